#include "runtime/ui/sheetwriters.h"

#include "runtime/testsupport/sheetbook.h"
#include "runtime/ui/calcsheet.h"

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QXmlStreamReader>

#include <zip.h>

namespace {

using runtime::SheetBlock;
using runtime::SheetDocument;
using Kind = runtime::SheetBlock::Kind;

const QString Project = QStringLiteral("A&B <甲> \"乙\"");
const QString Formula = QStringLiteral("Ix = b×h³/12 = 20×100³/12 = 1667\u00A0cm⁴");
const QString SpacedNote = QStringLiteral(" 注：  两个空格");

SheetBlock block(Kind kind, const QString &text) {
    SheetBlock made;
    made.kind = kind;
    made.text = text;
    return made;
}

SheetBlock table(runtime::SheetGrid grid) {
    SheetBlock made;
    made.kind = Kind::Table;
    made.grid = std::move(grid);
    return made;
}

// A sheet with every kind of block: a conclusion table with a failing cell and a row spanning
// the rest, a step with its formula, a note with spaces a reader could collapse, a second
// table, a stop, and the picture (a circle) on a page of its own. The project's name holds
// what XML must escape, and a control character no XML can carry.
SheetDocument sheet(bool withPicture) {
    using Cell = runtime::TitleCell;
    SheetDocument document;
    document.title = QStringLiteral("滑轮计算书");
    document.creator = QStringLiteral("tolvane 9.9.9");
    document.date = QStringLiteral("2024-05-06");
    document.titleBlock = {
        {{QStringLiteral("项目名称"), QStringLiteral("A&B <甲>\u0001 \"乙\""), 0.6},
         {QStringLiteral("版次"), QStringLiteral("B"), 0.4}},
        {{QStringLiteral("计算"), QStringLiteral("张三"), 0.3},
         {QStringLiteral("签字"), {}, 0.3, Cell::Kind::Signature},
         {{}, {}, 0.4, Cell::Kind::Page}},
    };
    runtime::SheetGrid checks;
    checks.columns = {QStringLiteral("校核项目"), QStringLiteral("计算值"), QStringLiteral("结论")};
    checks.align = QStringLiteral("lrc");
    checks.rows = {
        {QStringLiteral("应力 σ"), QStringLiteral("19.05 N/mm²"), QStringLiteral("合格")},
        {QStringLiteral("挠度 f"), QStringLiteral("12.3 mm"), QStringLiteral("不合格")},
        {QStringLiteral("结论说明跨满整行")}};
    checks.failing = {{1, 2}};
    runtime::SheetGrid heights;
    heights.columns = {QStringLiteral("起升高度"), QStringLiteral("平衡距离")};
    heights.align = QStringLiteral("cc");
    heights.rows = {{QStringLiteral("10"), QStringLiteral("1.25")}};
    document.blocks = {block(Kind::Title, document.title),
                       block(Kind::Heading, QStringLiteral("结论")),
                       table(checks),
                       block(Kind::Heading, QStringLiteral("2　计算过程")),
                       block(Kind::Caption, QStringLiteral("(1) 惯性矩　Ix")),
                       block(Kind::Formula, Formula),
                       block(Kind::Note, SpacedNote),
                       table(heights),
                       block(Kind::Stop, QStringLiteral("计算中止：挠度超出许用值"))};
    if (withPicture) {
        document.blocks << block(Kind::Picture, QStringLiteral("4　简图"));
        document.picture.size = QSizeF(200, 100);
        document.picture.paint = [](QPainter &painter, const QFont &) {
            painter.drawEllipse(QRectF(60, 10, 80, 80));
        };
    }
    return document;
}

struct ZipPart {
    QByteArray bytes;
    bool stored = false;
    QDateTime time;
};

// The archive read back through libzip: its entries in order.
QList<QPair<QString, ZipPart>> unzip(const QByteArray &archive) {
    QList<QPair<QString, ZipPart>> parts;
    zip_source_t *source =
        zip_source_buffer_create(archive.constData(), archive.size(), 0, nullptr);
    zip_t *zip =
        source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, nullptr) : nullptr;
    if (!zip) {
        zip_source_free(source);
        return parts;
    }
    for (zip_int64_t index = 0; index < zip_get_num_entries(zip, 0); ++index) {
        zip_stat_t stat;
        zip_stat_index(zip, index, 0, &stat);
        ZipPart part;
        part.stored = stat.comp_method == ZIP_CM_STORE;
        part.time = QDateTime::fromSecsSinceEpoch(stat.mtime);
        part.bytes.resize(static_cast<qsizetype>(stat.size));
        zip_file_t *file = zip_fopen_index(zip, index, 0);
        zip_fread(file, part.bytes.data(), stat.size);
        zip_fclose(file);
        parts.append({QString::fromUtf8(stat.name), part});
    }
    zip_discard(zip);
    return parts;
}

QHash<QString, QByteArray> partsByName(const QByteArray &archive) {
    QHash<QString, QByteArray> parts;
    for (const auto &[name, part] : unzip(archive))
        parts.insert(name, part.bytes);
    return parts;
}

struct Scope {
    QString text;
    QStringList marks;
    bool wellFormed = false;
};

// Characters as a reader of the format shows them: Word keeps a run's text as it is (the runs
// say xml:space="preserve"); OpenDocument shows white space as one space, none at a line's
// start, so that only text:s, text:tab and text:line-break give more.
void appendShown(QString &shown, QStringView characters, bool collapsing) {
    for (const QChar character : characters) {
        // Only these are white space to ODF; the ideographic space of "2　计算过程" is a letter.
        const bool white =
            character == u' ' || character == u'\t' || character == u'\n' || character == u'\r';
        if (!collapsing || !white)
            shown += character;
        else if (!shown.isEmpty() && !shown.endsWith(u'\n') && !shown.endsWith(u' '))
            shown += u' ';
    }
}

// What a part holds inside every element named scope (empty: the whole part): its text as
// shown (paragraphs ended by a line), and its elements, attributes and Word's field codes as
// marks ("<w:tblHeader", "w:lang@w:val=zh-CN", "field:PAGE").
Scope read(const QByteArray &part, const QString &scope) {
    Scope found;
    QXmlStreamReader xml(part);
    QStringList open; // the elements read into, within the scope
    while (!xml.atEnd()) {
        xml.readNext();
        const QString name = xml.qualifiedName().toString();
        if (xml.isStartElement()) {
            if (open.isEmpty() && !scope.isEmpty() && name != scope)
                continue;
            open << name;
            found.marks << QLatin1Char('<') + name;
            for (const QXmlStreamAttribute &attribute : xml.attributes())
                found.marks << QStringLiteral("%1@%2=%3")
                                   .arg(name, attribute.qualifiedName(), attribute.value());
            if (name == QLatin1String("text:s"))
                found.text += QString(xml.attributes().value("text:c").toInt(), u' ');
            if (name == QLatin1String("w:tab") || name == QLatin1String("text:tab"))
                found.text += u'\t';
            if (name == QLatin1String("w:br") || name == QLatin1String("text:line-break"))
                found.text += u'\n';
        } else if (xml.isEndElement() && !open.isEmpty()) {
            open.removeLast();
            if (name == QLatin1String("w:p") || name == QLatin1String("text:p") ||
                name == QLatin1String("text:h"))
                found.text += u'\n';
        } else if (xml.isCharacters() && !open.isEmpty()) {
            // A Word field's code is no text of the page.
            if (open.last() == QLatin1String("w:instrText"))
                found.marks << QStringLiteral("field:") + xml.text().trimmed().toString();
            else
                appendShown(found.text, xml.text(), open.last().startsWith(u"text:"));
        }
    }
    found.wellFormed = !xml.hasError();
    return found;
}

// The texts printed in the failure's colour: a Word run coloured C00000, an OpenDocument span
// in the failing style.
QStringList failingTexts(const QByteArray &part) {
    QStringList texts;
    QXmlStreamReader xml(part);
    QString run;
    bool failing = false;
    int depth = 0; // inside a run or span
    while (!xml.atEnd()) {
        xml.readNext();
        const QString name = xml.qualifiedName().toString();
        if (xml.isStartElement()) {
            if (name == QLatin1String("w:r") || name == QLatin1String("text:span")) {
                depth = 1;
                run.clear();
                failing = xml.attributes().value("text:style-name") == QLatin1String("Failing");
            } else if (depth > 0) {
                ++depth;
                failing |= name == QLatin1String("w:color") &&
                           xml.attributes().value("w:val") == QLatin1String("C00000");
            }
        } else if (xml.isEndElement() && depth > 0) {
            if (--depth == 0 && failing)
                texts << run;
        } else if (xml.isCharacters() && depth > 0) {
            run += xml.text();
        }
    }
    return texts;
}

// Where each format keeps what the tests look for.
struct Format {
    QByteArray (*write)(const SheetDocument &);
    QString body; // part, element
    QString bodyScope;
    QString head; // part, element of the page header
    QString headScope;
    QString foot;
    QString footScope;
    QString styles;
    QString image;
    QStringList pageFields; // marks of the page number and count
    QString table;          // marks of a table, its repeated header, a cell's span
    QString headerRows;
    QString span;         // mark of a cell spanning columns, without their number
    QStringList language; // marks of zh-CN and the Chinese face in the styles
    QString first;        // the archive's first entry
    QString stored;       // an entry kept uncompressed; empty: none needs to be
    QString metadata;
    QString metadataDate;
    QByteArray (*writeBook)(const runtime::SheetBook &);
    QString bookmark;  // mark of a bookmark named %1
    QString reference; // mark of a reference to the page of the bookmark %1
};

Format format(const QString &name) {
    if (name == QLatin1String("docx"))
        return {runtime::SheetDocx,
                "word/document.xml",
                "w:body",
                "word/header1.xml",
                "w:hdr",
                "word/footer1.xml",
                "w:ftr",
                "word/styles.xml",
                "word/media/image1.png",
                {"field:PAGE", "field:NUMPAGES"},
                "<w:tbl",
                "<w:tblHeader",
                "w:gridSpan@w:val=",
                {"w:lang@w:val=zh-CN", "w:lang@w:eastAsia=zh-CN",
                 "w:rFonts@w:eastAsia=Noto Serif CJK SC"},
                "[Content_Types].xml",
                {},
                "docProps/core.xml",
                "2024-05-06T12:00:00Z",
                runtime::SheetBookDocx,
                "w:bookmarkStart@w:name=%1",
                "field:PAGEREF %1 \\h"};
    return {runtime::SheetOdf,
            "content.xml",
            "office:text",
            "styles.xml",
            "style:header",
            "styles.xml",
            "style:footer",
            "styles.xml",
            "Pictures/picture.png",
            {"<text:page-number", "<text:page-count"},
            "<table:table",
            "<table:table-header-rows",
            "table:table-cell@table:number-columns-spanned=",
            {"style:text-properties@fo:language=zh", "style:text-properties@fo:country=CN",
             "style:text-properties@style:language-asian=zh",
             "style:text-properties@style:country-asian=CN",
             "style:text-properties@style:font-name-asian=Noto Serif CJK SC"},
            "mimetype",
            "mimetype",
            "meta.xml",
            "2024-05-06T12:00:00",
            runtime::SheetBookOdf,
            "text:bookmark@text:name=%1",
            "text:bookmark-ref@text:ref-name=%1"};
}

// The targets of a package's relationships by their ids.
QHash<QString, QString> relationTargets(const QByteArray &relations) {
    QHash<QString, QString> targets;
    QXmlStreamReader xml(relations);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement &&
            xml.name() == QLatin1String("Relationship"))
            targets.insert(xml.attributes().value("Id").toString(),
                           xml.attributes().value("Target").toString());
    return targets;
}

// The values of an attribute, in the order the marks hold them ("w:headerReference@r:id").
QStringList markValues(const Scope &scope, const QString &attribute) {
    QStringList values;
    for (const QString &mark : scope.marks)
        if (mark.startsWith(attribute + u'='))
            values << mark.mid(attribute.size() + 1);
    return values;
}

void addFormats() {
    QTest::addColumn<QString>("formatName");
    QTest::newRow("Word") << "docx";
    QTest::newRow("OpenDocument") << "odt";
}

} // namespace

class SheetWritersTest : public QObject {
    Q_OBJECT
private slots:
    void everyPageCarriesTitleBlockAndPageNumber_data() { addFormats(); }
    void everyPageCarriesTitleBlockAndPageNumber();
    void bodyHoldsEveryBlockInOrder_data() { addFormats(); }
    void bodyHoldsEveryBlockInOrder();
    void languageIsSimplifiedChinese_data() { addFormats(); }
    void languageIsSimplifiedChinese();
    void pictureIsAnImageOnlyWhenDrawn_data();
    void pictureIsAnImageOnlyWhenDrawn();
    void sameDocumentSameBytes_data() { addFormats(); }
    void sameDocumentSameBytes();
    void wordBookHasASectionPerPart();
    void odfBookHasAMasterPagePerTitleBlock();
    void bookContentsReferToPartStarts_data() { addFormats(); }
    void bookContentsReferToPartStarts();
};

void SheetWritersTest::everyPageCarriesTitleBlockAndPageNumber() {
    QFETCH(QString, formatName);
    const Format f = format(formatName);
    const auto parts = partsByName(f.write(sheet(true)));
    const Scope head = read(parts.value(f.head), f.headScope);
    QVERIFY(head.wellFormed);
    // The escaped project name reads back whole, without the control character.
    for (const QString &text : {QStringLiteral("项目名称：") + Project, QStringLiteral("版次：B"),
                                QStringLiteral("计算：张三"), QStringLiteral("签字")})
        QVERIFY2(head.text.contains(text), qPrintable(head.text));
    QVERIFY(head.marks.contains(f.table));
    // The second row's edges cut the first row's project cell in two.
    QVERIFY2(head.marks.contains(f.span + u'2'), qPrintable(head.marks.join(' ')));
    const Scope foot = read(parts.value(f.foot), f.footScope);
    for (const Scope &scope : {head, foot}) {
        for (const QString &field : f.pageFields)
            QCOMPARE(scope.marks.count(field), 1);
        QVERIFY2(scope.text.contains(QStringLiteral("第 1 页 共 1 页")), qPrintable(scope.text));
    }
}

void SheetWritersTest::bodyHoldsEveryBlockInOrder() {
    QFETCH(QString, formatName);
    const Format f = format(formatName);
    const SheetDocument document = sheet(true);
    const QByteArray part = partsByName(f.write(document)).value(f.body);
    const Scope body = read(part, f.bodyScope);
    QVERIFY(body.wellFormed);
    qsizetype from = 0;
    for (const SheetBlock &block : document.blocks) {
        QStringList texts{block.text};
        if (block.kind == Kind::Table) {
            texts = block.grid.columns;
            for (const QStringList &row : block.grid.rows)
                texts << row;
        }
        for (const QString &text : texts) {
            const qsizetype at = body.text.indexOf(text, from);
            QVERIFY2(at >= 0,
                     qPrintable(
                         QStringLiteral("%1 after %2 in\n%3").arg(text).arg(from).arg(body.text)));
            from = at + text.size();
        }
    }
    QVERIFY(body.text.contains(u'\n' + SpacedNote + u'\n'));
    QCOMPARE(body.marks.count(f.table), 2);
    QCOMPARE(body.marks.count(f.headerRows), 2);
    QCOMPARE(body.marks.count(f.span + u'3'), 1);
    QCOMPARE(failingTexts(part), QStringList{QStringLiteral("不合格")});
}

void SheetWritersTest::languageIsSimplifiedChinese() {
    QFETCH(QString, formatName);
    const Format f = format(formatName);
    const Scope styles = read(partsByName(f.write(sheet(false))).value(f.styles), {});
    QVERIFY(styles.wellFormed);
    for (const QString &mark : f.language)
        QVERIFY2(styles.marks.contains(mark), qPrintable(mark));
}

void SheetWritersTest::pictureIsAnImageOnlyWhenDrawn_data() {
    QTest::addColumn<QString>("formatName");
    QTest::addColumn<bool>("withPicture");
    for (const char *name : {"docx", "odt"})
        for (const bool withPicture : {true, false})
            QTest::addRow("%s %s", name, withPicture ? "with picture" : "without")
                << name << withPicture;
}

void SheetWritersTest::pictureIsAnImageOnlyWhenDrawn() {
    QFETCH(QString, formatName);
    QFETCH(bool, withPicture);
    const Format f = format(formatName);
    const auto parts = partsByName(f.write(sheet(withPicture)));
    QCOMPARE(parts.contains(f.image), withPicture);
    // The package names the image (relationship, manifest) exactly when it holds one.
    const QString listing = formatName == QLatin1String("docx")
                                ? QStringLiteral("word/_rels/document.xml.rels")
                                : QStringLiteral("META-INF/manifest.xml");
    const QString imageName = f.image.section(u'/', -1);
    QCOMPARE(QString::fromUtf8(parts.value(listing)).contains(imageName), withPicture);
    const Scope body = read(parts.value(f.body), f.bodyScope);
    QCOMPARE(body.marks.contains(QStringLiteral("<w:drawing")) ||
                 body.marks.contains(QStringLiteral("<draw:image")),
             withPicture);
    if (!withPicture)
        return;
    QImage image;
    QVERIFY(image.loadFromData(parts.value(f.image), "PNG"));
    QCOMPARE(image.size(), QSize(600, 300));
    QCOMPARE(image.pixelColor(10, 10), QColor(Qt::white));
    QVERIFY(image.pixelColor(180, 150) != QColor(Qt::white)); // the circle's left edge
}

void SheetWritersTest::sameDocumentSameBytes() {
    QFETCH(QString, formatName);
    const Format f = format(formatName);
    const QByteArray written = f.write(sheet(true));
    QCOMPARE(f.write(sheet(true)), written);
    SheetDocument nextDay = sheet(true);
    nextDay.date = QStringLiteral("2024-05-07");
    QVERIFY(f.write(nextDay) != written);

    const auto entries = unzip(written);
    QVERIFY(!entries.isEmpty());
    QCOMPARE(entries.first().first, f.first);
    for (const auto &[name, part] : entries) {
        // A zip's time has no zone: noon of the sheet's date, read in any.
        QCOMPARE(part.time, QDateTime(QDate(2024, 5, 6), QTime(12, 0)));
        QCOMPARE(part.stored, name == f.stored);
        if (name.endsWith(QLatin1String(".xml")) || name.endsWith(QLatin1String(".rels")))
            QVERIFY2(read(part.bytes, {}).wellFormed, qPrintable(name));
    }
    if (formatName == QLatin1String("odt"))
        QCOMPARE(entries.first().second.bytes,
                 QByteArray("application/vnd.oasis.opendocument.text"));
    QVERIFY(partsByName(written).value(f.metadata).contains(f.metadataDate.toUtf8()));
}

// Word: each part a section starting a new page under its own page header (its title block),
// the page fields numbering on through the sections.
void SheetWritersTest::wordBookHasASectionPerPart() {
    const auto parts = partsByName(runtime::SheetBookDocx(formtest::SmallBook()));
    const Scope body = read(parts.value("word/document.xml"), "w:body");
    QVERIFY(body.wellFormed);
    const QList<formtest::BookPartMark> &marks = formtest::SmallBookMarks();
    QCOMPARE(body.marks.count("<w:sectPr"), marks.size());
    QCOMPARE(body.marks.count("w:type@w:val=nextPage"), marks.size());
    QVERIFY(!body.marks.join(' ').contains("w:pgNumType")); // numbering never restarts
    const QStringList headers = markValues(body, "w:headerReference@r:id");
    QCOMPARE(headers.size(), marks.size());
    const QHash<QString, QString> targets =
        relationTargets(parts.value("word/_rels/document.xml.rels"));
    for (qsizetype part = 0; part < marks.size(); ++part) {
        const Scope head = read(parts.value("word/" + targets.value(headers[part])), "w:hdr");
        QVERIFY2(head.text.contains("校验码：" + marks[part].fingerprint), qPrintable(head.text));
        QVERIFY(head.text.contains("算例：" + marks[part].caseFile));
        QCOMPARE(head.marks.count("field:PAGE"), 1);
        QCOMPARE(head.marks.count("field:NUMPAGES"), 1);
    }
}

// OpenDocument: each part starts on the master page of its title block; the page number and
// count run on through the master pages.
void SheetWritersTest::odfBookHasAMasterPagePerTitleBlock() {
    const auto parts = partsByName(runtime::SheetBookOdf(formtest::SmallBook()));
    const Scope content = read(parts.value("content.xml"), {});
    QVERIFY(content.wellFormed);
    const Scope styles = read(parts.value("styles.xml"), {});
    const QList<formtest::BookPartMark> &marks = formtest::SmallBookMarks();
    // Every part's title block differs (its 校验码), so each has a master page of its own,
    // named by its first paragraph's style, in the book's order.
    const QStringList masters = markValues(styles, "style:master-page@style:name");
    QCOMPARE(masters.size(), marks.size());
    QCOMPARE(markValues(content, "style:style@style:master-page-name"), masters);
    QVERIFY(!content.marks.join(' ').contains("style:page-number")); // no restart
    const Scope heads = read(parts.value("styles.xml"), "style:header");
    qsizetype from = 0;
    for (const formtest::BookPartMark &mark : marks) {
        from = heads.text.indexOf("校验码：" + mark.fingerprint, from);
        QVERIFY2(from >= 0, qPrintable(mark.fingerprint + " in " + heads.text));
    }
    QCOMPARE(heads.marks.count("<text:page-number"), marks.size());
}

// Each part starts with a bookmark named after its anchor; each contents row's page is a
// reference to it, showing the first page the PDF gives the part.
void SheetWritersTest::bookContentsReferToPartStarts() {
    QFETCH(QString, formatName);
    const Format f = format(formatName);
    const runtime::SheetBook book = formtest::SmallBook();
    const QByteArray written = f.writeBook(book);
    QCOMPARE(f.writeBook(formtest::SmallBook()), written);
    const Scope body = read(partsByName(written).value(f.body), f.bodyScope);
    QVERIFY(body.wellFormed);
    for (const formtest::BookPartMark &mark : formtest::SmallBookMarks())
        QCOMPARE(body.marks.count(f.bookmark.arg(mark.anchor)), 1);
    const QHash<QString, int> firstPages =
        runtime::BookFirstPages(book, runtime::BookPartPages(book));
    const QStringList anchors{"girder", "lug"};
    for (qsizetype chapter = 0; chapter < anchors.size(); ++chapter) {
        QCOMPARE(body.marks.count(f.reference.arg(anchors[chapter])), 1);
        const QString row = formtest::SmallBookChapters()[chapter] + u'\n' +
                            QString::number(firstPages.value(anchors[chapter])) + u'\n';
        QVERIFY2(body.text.contains(row), qPrintable(body.text.left(400)));
    }
    QVERIFY(firstPages.value("lug") > firstPages.value("girder") + 1);
}

QTEST_MAIN(SheetWritersTest)
#include "tst_sheetwriters.moc"
