#include "runtime/ui/calcsheet.h"

#include "runtime/core/numbers.h"
#include "runtime/form/casefile.h"
#include "runtime/form/savefile.h"
#include "runtime/form/sheetdocument.h"
#include "runtime/ui/filedialogs.h"
#include "runtime/ui/formfields.h"
#include "runtime/ui/handlers.h"
#include "runtime/ui/message.h"
#include "runtime/ui/sheetwriters.h"
#include "runtime/ui/suitefaces.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QBuffer>
#include <QCoreApplication>
#include <QDate>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHashSeed>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextObjectInterface>
#include <QTextTable>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>

namespace runtime {
namespace {

constexpr double MillimetresPerInch = 25.4;
constexpr double PageMargin = sheetpage::Margin;
constexpr double TitleRowHeight = sheetpage::TitleRowHeight;
// Mark a caption, and a section's heading, that keep with what follows them on the printed
// page.
constexpr char KeepMark[] = "sheet-keep";
constexpr char SectionMark[] = "sheet-section";
constexpr double TitleGap = sheetpage::TitleGap;
constexpr double PictureWidth = sheetpage::PictureWidth;
constexpr double PictureHeadingRoom = 20; // mm of the picture's page its heading takes
constexpr int PictureObjectType = QTextFormat::UserObject + 1;

QFont sheetFont(double points, bool bold = false) {
    QFont font;
    font.setFamilies(SuiteFamilies(SuiteFace::Serif));
    font.setPointSizeF(points);
    font.setBold(bold);
    // Shaped Latin runs take digits from the face's substitutions, glyphs that no character maps
    // to, and a PDF would give them back as nothing; unshaped they read back as printed.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

double pixelsPerMillimetre(const QPaintDevice &device) {
    return device.logicalDpiY() / MillimetresPerInch;
}

QString escaped(const QString &text) {
    return text.toHtmlEscaped();
}

QString tableStart() {
    return QStringLiteral("<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"4\" "
                          "style=\"border-collapse: collapse; border-color: #000000;\">");
}

QString alignment(const SheetGrid &grid, qsizetype column) {
    switch (column < grid.align.size() ? grid.align[column].unicode() : u'l') {
    case 'c':
        return QStringLiteral("center");
    case 'r':
        return QStringLiteral("right");
    default:
        return QStringLiteral("left");
    }
}

// A table as HTML: its header row, then each row, a short row spanning its last cell.
QString gridHtml(const SheetGrid &grid) {
    QString html = tableStart() + QStringLiteral("<tr>");
    for (const QString &caption : grid.columns)
        html += QStringLiteral("<th align=\"center\">%1</th>").arg(escaped(caption));
    html += QStringLiteral("</tr>");
    for (qsizetype row = 0; row < grid.rows.size(); ++row) {
        const QStringList &cells = grid.rows[row];
        html += QStringLiteral("<tr>");
        for (qsizetype column = 0; column < cells.size(); ++column) {
            const bool last = column + 1 == cells.size();
            const qsizetype span = last ? grid.columns.size() - column : 1;
            const bool failing = grid.failing.contains({int(row), int(column)});
            html += QStringLiteral("<td align=\"%1\" colspan=\"%2\"%3>%4</td>")
                        .arg(span > 1 ? QStringLiteral("left") : alignment(grid, column))
                        .arg(span)
                        .arg(failing ? QStringLiteral(" style=\"color: #c00000;\"") : QString(),
                             escaped(cells[column]));
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

// A block kept on the page of what follows it: a heading or a caption with its formula or
// table. The anchor marks it for the page-keeping of the printed sheet.
QString kept(const QString &style, const QString &text, const char *mark = KeepMark) {
    return QStringLiteral("<p style=\"%1\"><a name=\"%2\">%3</a></p>")
        .arg(style, QLatin1String(mark), escaped(text));
}

QString blockHtml(const SheetBlock &block) {
    using Kind = SheetBlock::Kind;
    switch (block.kind) {
    case Kind::Title:
        return QStringLiteral("<p align=\"center\" style=\"font-size: 16pt; font-weight: bold;\">"
                              "%1</p>")
            .arg(escaped(block.text));
    case Kind::Heading:
        return kept(QStringLiteral("font-size: 12pt; font-weight: bold; margin-top: 10px;"),
                    block.text, SectionMark);
    case Kind::Caption:
        return kept(QStringLiteral("margin-top: 6px;"), block.text);
    case Kind::Formula:
    case Kind::Note:
        return QStringLiteral("<p style=\"margin-left: 24px; font-size: 9.5pt;\">%1</p>")
            .arg(escaped(block.text));
    case Kind::Stop:
        return QStringLiteral("<p style=\"margin-left: 24px; color: #c00000;\">%1</p>")
            .arg(escaped(block.text));
    case Kind::Table:
        return gridHtml(block.grid);
    case Kind::Picture:
        // The picture starts a page of its own, so that it is never cut by a page's end.
        return QStringLiteral("<p style=\"font-size: 12pt; font-weight: bold; "
                              "page-break-before: always;\">%1</p>")
            .arg(escaped(block.text));
    }
    return {};
}

QString bodyHtml(const SheetDocument &document) {
    QString html;
    for (const SheetBlock &block : document.blocks)
        html += blockHtml(block);
    return html;
}

bool hasPicture(const SheetDocument &document) {
    return document.picture.paint &&
           std::any_of(document.blocks.begin(), document.blocks.end(), [](const SheetBlock &block) {
               return block.kind == SheetBlock::Kind::Picture;
           });
}

// The program's picture inside the text of the sheet, drawn when the page is painted, so that
// it stays a vector drawing on paper and in the PDF.
class PictureObject : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    PictureObject(SheetPicture picture, QSizeF sizeOnPage)
        : picture_(std::move(picture)), sizeOnPage_(sizeOnPage) {}

    QSizeF intrinsicSize(QTextDocument *, int, const QTextFormat &) override { return sizeOnPage_; }

    void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *, int,
                    const QTextFormat &) override {
        painter->save();
        painter->setClipRect(rect);
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / picture_.size.width(),
                       rect.height() / picture_.size.height());
        picture_.paint(*painter, pictureFont());
        painter->restore();
    }

    // The window's 9-point text, at the window's 96 pixels an inch, in the picture's units.
    static QFont pictureFont() {
        QFont font = sheetFont(9);
        font.setPixelSize(12);
        return font;
    }

private:
    SheetPicture picture_;
    QSizeF sizeOnPage_;
};

// The picture 130 mm wide, or less where it would not fit under its heading on one page.
QSizeF pictureSizeOnPage(const SheetPicture &picture, double pixelsPerMm, double bodyHeight) {
    const QSizeF wide(PictureWidth * pixelsPerMm,
                      PictureWidth * pixelsPerMm * picture.size.height() / picture.size.width());
    const double room = bodyHeight - PictureHeadingRoom * pixelsPerMm;
    return wide.height() <= room ? wide : wide * (room / wide.height());
}

void appendCentredBlock(QTextCursor &cursor) {
    cursor.movePosition(QTextCursor::End);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.insertBlock(centred);
}

// The page of the text document a block starts on.
int pageOf(const QTextDocument &document, const QTextBlock &block) {
    const double top = document.documentLayout()->blockBoundingRect(block).top();
    return static_cast<int>(top / document.pageSize().height());
}

bool isMarked(const QTextBlock &block, const char *mark) {
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
        if (fragment.fragment().charFormat().anchorNames().contains(QLatin1String(mark)))
            return true;
    return false;
}

bool isKept(const QTextBlock &block) {
    return isMarked(block, KeepMark) || isMarked(block, SectionMark);
}

bool startsPage(const QTextBlock &block) {
    return block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
}

// A section's last block: the one before the next section or page break, or the document's.
QTextBlock sectionEnd(const QTextBlock &heading) {
    QTextBlock last = heading;
    for (QTextBlock block = heading.next(); block.isValid(); block = block.next()) {
        if (isMarked(block, SectionMark) || startsPage(block))
            break;
        last = block;
    }
    return last;
}

// A short section (half a page or less) split over two pages, which leaves its last
// lines alone on a page: it starts on the next page whole.
bool shortSectionSplit(const QTextDocument &document, const QTextBlock &heading) {
    const QTextBlock last = sectionEnd(heading);
    const QRectF end = document.documentLayout()->blockBoundingRect(last);
    const double top = document.documentLayout()->blockBoundingRect(heading).top();
    const double page = document.pageSize().height();
    return pageOf(document, last) != pageOf(document, heading) && end.bottom() - top < page / 2;
}

// The first block of what is to start a new page, with the headings and captions before it
// that keep with it.
QTextBlock withItsCaptions(QTextBlock block) {
    for (QTextBlock previous = block.previous(); previous.isValid() && isKept(previous);
         previous = previous.previous())
        block = previous;
    return block;
}

// Lays the whole document out anew. A change of format lays out only part of it at once and
// leaves the rest to the event loop, which a sheet written from the command line never runs.
void relayOut(QTextDocument &document) {
    document.setPageSize(document.pageSize());
}

// Moves a block to the top of the next page; false when it is there already.
bool startPage(const QTextBlock &block) {
    if (startsPage(block))
        return false;
    QTextBlockFormat format = block.blockFormat();
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor(block).setBlockFormat(format);
    return true;
}

QTextBlock cellBlock(const QTextTable &table, int row) {
    return table.cellAt(row, 0).firstCursorPosition().block();
}

// A table split so that its header stands alone at a page's foot or its last row alone at the
// head of the next page. (A split elsewhere is fine: the header repeats on the new page.)
bool splitBadly(const QTextDocument &document, const QTextTable &table) {
    const int rows = table.rows();
    if (rows < 2)
        return false;
    const int first = pageOf(document, cellBlock(table, 0));
    const int last = pageOf(document, cellBlock(table, rows - 1));
    if (first == last)
        return false;
    return pageOf(document, cellBlock(table, 1)) != first ||
           pageOf(document, cellBlock(table, rows - 2)) != last;
}

// One pass over the laid-out body: the first heading or caption left at a page's foot apart
// from what follows it, or table split badly, starts a new page. True when something moved.
bool keepOnePage(QTextDocument &document) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (QTextTable *table = QTextCursor(block).currentTable();
            table && cellBlock(*table, 0) == block) {
            if (splitBadly(document, *table) &&
                startPage(withItsCaptions(document.findBlock(table->firstPosition() - 1))))
                return true;
            continue;
        }
        if (isMarked(block, SectionMark) && shortSectionSplit(document, block) && startPage(block))
            return true;
        const QTextBlock next = block.next();
        if (isKept(block) && next.isValid() && pageOf(document, next) != pageOf(document, block) &&
            startPage(withItsCaptions(block)))
            return true;
    }
    return false;
}

// Lays the body out so that a heading stays with its formula and a table with its header:
// moves what would be parted to the next page until nothing is, a bounded number of times.
void keepTogether(QTextDocument &document) {
    for (int pass = 0; pass < 200 && keepOnePage(document); ++pass)
        relayOut(document);
}

// The body for a printer or PDF writer: laid out on the device, the picture as an object.
std::unique_ptr<QTextDocument> pagedBody(const SheetDocument &sheet, QPagedPaintDevice &device,
                                         const QSizeF &bodySize) {
    auto document = std::make_unique<QTextDocument>();
    document->documentLayout()->setPaintDevice(&device);
    document->setDefaultFont(sheetFont(10.5));
    document->setDocumentMargin(0);
    document->setPageSize(bodySize);
    document->setHtml(bodyHtml(sheet));
    for (QTextFrame *frame : document->rootFrame()->childFrames())
        if (auto *table = qobject_cast<QTextTable *>(frame)) {
            QTextTableFormat format = table->format();
            format.setHeaderRowCount(1);
            table->setFormat(format);
        }
    relayOut(*document);
    keepTogether(*document);
    if (hasPicture(sheet)) {
        auto *pictureObject = new PictureObject(
            sheet.picture,
            pictureSizeOnPage(sheet.picture, pixelsPerMillimetre(device), bodySize.height()));
        pictureObject->setParent(document.get());
        document->documentLayout()->registerHandler(PictureObjectType, pictureObject);
        QTextCursor cursor(document.get());
        appendCentredBlock(cursor);
        QTextCharFormat format;
        format.setObjectType(PictureObjectType);
        cursor.insertText(QString(QChar::ObjectReplacementCharacter), format);
    }
    return document;
}

// One cell of the title block: its caption, its value after it; a signature cell leaves its
// room empty, the page cell gives the page.
void drawTitleCell(QPainter &painter, const QRectF &box, const TitleCell &cell, int page,
                   int pages) {
    painter.drawRect(box);
    const QRectF inner = box.adjusted(box.height() * 0.15, 0, -box.height() * 0.15, 0);
    QString text;
    switch (cell.kind) {
    case TitleCell::Kind::Page:
        text = PageText(page, pages);
        break;
    case TitleCell::Kind::Signature:
        text = cell.caption + QStringLiteral("：");
        break;
    case TitleCell::Kind::Text:
        text = cell.caption + QStringLiteral("：") + cell.value;
        break;
    }
    const QString fitted =
        painter.fontMetrics().elidedText(text, Qt::ElideRight, static_cast<int>(inner.width()));
    painter.drawText(inner, Qt::AlignVCenter | Qt::AlignLeft, fitted);
}

// The title block over the body, row by row as the sheet document lays it out.
void drawTitleBlock(QPainter &painter, const SheetDocument &sheet, double width, double mm,
                    int page, int pages) {
    painter.save();
    painter.setPen(QPen(Qt::black, 0.25 * mm));
    painter.setFont(sheetFont(9));
    const double h = TitleRowHeight * mm;
    for (qsizetype row = 0; row < sheet.titleBlock.size(); ++row) {
        double left = 0;
        for (const TitleCell &cell : sheet.titleBlock[row]) {
            drawTitleCell(painter, QRectF(left * width, row * h, cell.width * width, h), cell, page,
                          pages);
            left += cell.width;
        }
    }
    painter.restore();
}

// A part of the book laid out for its device: its body under its own title block.
struct PagedPart {
    SheetDocument sheet;
    double bodyTop = 0; // the body's top, under the title block, in the device's pixels
    QSizeF bodySize;
    std::unique_ptr<QTextDocument> body;

    int pages() const { return body->pageCount(); }
};

PagedPart pagedPart(SheetDocument sheet, QPagedPaintDevice &device) {
    const double mm = pixelsPerMillimetre(device);
    const QRectF paintable = device.pageLayout().paintRectPixels(device.logicalDpiY());
    PagedPart part;
    part.bodyTop = (static_cast<double>(sheet.titleBlock.size()) * TitleRowHeight + TitleGap) * mm;
    part.bodySize = QSizeF(paintable.width(), paintable.height() - part.bodyTop);
    part.body = pagedBody(sheet, device, part.bodySize);
    part.sheet = std::move(sheet);
    return part;
}

struct PagedBook {
    std::vector<PagedPart> parts;

    QList<int> partPages() const {
        QList<int> pages;
        for (const PagedPart &part : parts)
            pages << part.pages();
        return pages;
    }
};

// A table of contents can change its own length, and so every later part's first page, as the
// numbers it shows grow longer; it is laid out again until the pages it shows are the pages
// the parts take, a bounded number of times.
constexpr int ContentsPasses = 8;

// Every part of the book laid out on the device, the contents showing the first pages of the
// parts they point at.
PagedBook pagedBook(const SheetBook &book, QPagedPaintDevice &device) {
    PagedBook paged;
    for (const SheetDocument &part : book.parts)
        paged.parts.push_back(pagedPart(part, device));
    QHash<QString, int> shown;
    for (int pass = 0; pass < ContentsPasses; ++pass) {
        const QHash<QString, int> firstPages = BookFirstPages(book, paged.partPages());
        if (firstPages == shown)
            break;
        shown = firstPages;
        for (std::size_t part = 0; part < paged.parts.size(); ++part)
            if (HasContents(book.parts[part]))
                paged.parts[part] = pagedPart(WithContentsPages(book.parts[part], shown), device);
    }
    return paged;
}

// One page of a part's body, under the title block.
void paintBodyPage(QPainter &painter, const PagedPart &part, int page) {
    const double width = part.bodySize.width();
    const double height = part.bodySize.height();
    painter.save();
    painter.translate(0, part.bodyTop - page * height);
    const QRectF shown(0, page * height, width, height);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = shown;
    context.palette.setColor(QPalette::Text, Qt::black);
    painter.setClipRect(shown);
    part.body->documentLayout()->draw(&painter, context);
    painter.restore();
}

// Every page of the book, each under its part's title block, numbered through the book.
void paintBook(QPagedPaintDevice &device, const PagedBook &book) {
    const double mm = pixelsPerMillimetre(device);
    int total = 0;
    for (const PagedPart &part : book.parts)
        total += part.pages();
    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing);
    int printed = 0;
    for (const PagedPart &part : book.parts)
        for (int page = 0; page < part.pages(); ++page) {
            if (printed > 0)
                device.newPage();
            drawTitleBlock(painter, part.sheet, part.bodySize.width(), mm, ++printed, total);
            paintBodyPage(painter, part, page);
        }
}

int runDialogModally(QDialog &dialog) {
    return dialog.exec();
}

SheetDialogFunction &sheetDialogFunction() {
    static SheetDialogFunction function = runDialogModally;
    return function;
}

int runSheetDialog(QDialog &dialog) {
    return sheetDialogFunction()(dialog);
}

QString settingsKey(const char *key) {
    return QStringLiteral("sheet/") + QLatin1String(key);
}

void prepareA4(QPagedPaintDevice &device) {
    device.setPageSize(QPageSize(QPageSize::A4));
    device.setPageMargins(QMarginsF(PageMargin, PageMargin, PageMargin, PageMargin),
                          QPageLayout::Millimeter);
}

void preparePdfWriter(QPdfWriter &writer, const SheetBook &book) {
    writer.setResolution(600);
    prepareA4(writer);
    writer.setCreator(book.creator);
    writer.setTitle(book.title);
}

// Prints the book made by makeBook once a printer is chosen; printed to a file, it goes to
// outputFile unless the engineer names another (empty: the printer's own choice).
void printBook(QWidget *parent, const std::function<SheetBook()> &makeBook,
               const QString &outputFile) {
    QPrinter printer(QPrinter::HighResolution);
    prepareA4(printer);
    if (!outputFile.isEmpty()) {
        printer.setOutputFileName(outputFile);
        printer.setOutputFormat(QPrinter::NativeFormat);
    }
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("sheetPrintDialog"));
    if (runSheetDialog(dialog) == QDialog::Accepted)
        PaintSheetBook(printer, makeBook());
}

SheetTitle titleIn(const QSettings &settings) {
    SheetTitle title;
    for (const SheetTitleKey &key : SheetTitleKeys())
        title.*key.member = settings.value(settingsKey(key.key)).toString();
    return title;
}

} // namespace

void PaintSheet(QPagedPaintDevice &device, const SheetContent &content) {
    PaintSheetBook(device, BookOf(BuildSheetDocument(content)));
}

QByteArray SheetPdf(const SheetContent &content) {
    return SheetBookPdf(BookOf(BuildSheetDocument(content)));
}

void PaintSheetBook(QPagedPaintDevice &device, const SheetBook &book) {
    paintBook(device, pagedBook(book, device));
}

QByteArray SheetBookPdf(const SheetBook &book) {
    // The writer keeps its fonts in a hash and writes them in the hash's order: a fixed seed
    // gives every run the same order, and two prints of one case the same bytes.
    QHashSeed::setDeterministicGlobalSeed();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        preparePdfWriter(writer, book);
        PaintSheetBook(writer, book);
    }
    return ReproduciblePdf(buffer.data(), book.date);
}

QList<int> BookPartPages(const SheetBook &book) {
    // Laid out on the same writer as the PDF, so that the counts are the PDF's pages; nothing
    // is painted, so nothing is written.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    preparePdfWriter(writer, book);
    return pagedBook(book, writer).partPages();
}

QByteArray ReproduciblePdf(QByteArray pdf, const QString &date) {
    // The writer stamps the moment of writing, "(D:20261213104848Z)" or with the zone as
    // "+01'00'"; the sheet's date at noon takes its place at the same length, so that the
    // offsets of the file's cross-reference table stay right.
    static const QRegularExpression stamp(QStringLiteral(R"(/CreationDate \((D:[^)]*)\))"));
    const QRegularExpressionMatch found = stamp.match(QString::fromLatin1(pdf));
    const QString day = QDate::fromString(date, Qt::ISODate).isValid() ? QString(date).remove(u'-')
                                                                       : QStringLiteral("20000101");
    if (!found.hasMatch())
        return pdf;
    const QString noon = QStringLiteral("D:") + day + QStringLiteral("120000");
    for (const QString &fixed : {noon + u'Z', noon + QStringLiteral("+00'00'")})
        if (fixed.size() == found.capturedLength(1)) {
            pdf.replace(found.capturedStart(1), fixed.size(), fixed.toLatin1());
            break;
        }
    return pdf;
}

QString ExportSheet(const QString &path, const SheetContent &content) {
    return ExportSheetBook(path, BookOf(BuildSheetDocument(content)));
}

QString ExportSheetBook(const QString &path, const SheetBook &book) {
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == QLatin1String("pdf"))
        return SaveFile(path, SheetBookPdf(book));
    if (extension == QLatin1String("docx"))
        return SaveFile(path, SheetBookDocx(book));
    if (extension == QLatin1String("odt"))
        return SaveFile(path, SheetBookOdf(book));
    return QStringLiteral("无法导出计算书“%1”：文件名须以 .pdf、.docx 或 .odt 结尾。").arg(path);
}

void PreviewSheetBook(QWidget *parent, const SheetBook &book) {
    QPrinter printer(QPrinter::HighResolution);
    prepareA4(printer);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("sheetPreviewDialog"));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&book](QPrinter *device) { PaintSheetBook(*device, book); });
    runSheetDialog(dialog);
}

void PrintSheetBook(QWidget *parent, const SheetBook &book, const QString &outputFile) {
    printBook(
        parent, [&book] { return book; }, outputFile);
}

SheetTitle RememberedSheetTitle(const QString &program) {
    const QSettings suite = SuiteSettings();
    // Title blocks kept per program before the suite shared one are read as the start of the
    // shared one, until it is first written.
    const bool shared = std::any_of(
        SheetTitleKeys().begin(), SheetTitleKeys().end(),
        [&suite](const SheetTitleKey &key) { return suite.contains(settingsKey(key.key)); });
    if (shared || program.isEmpty())
        return titleIn(suite);
    return titleIn(ProgramSettings(program));
}

void RememberSheetTitle(const SheetTitle &title) {
    QSettings settings = SuiteSettings();
    for (const SheetTitleKey &key : SheetTitleKeys())
        settings.setValue(settingsKey(key.key), title.*key.member);
}

SheetDialogFunction SetSheetDialogFunction(SheetDialogFunction function) {
    SheetDialogFunction previous = std::move(sheetDialogFunction());
    sheetDialogFunction() = function ? std::move(function) : runDialogModally;
    return previous;
}

SheetController::SheetController(CaseController *cases, std::function<SheetContent()> content)
    : QObject(cases), cases_(cases), content_(std::move(content)) {
    setObjectName(QStringLiteral("sheetController"));
    if (cases_->sheet().isEmpty())
        cases_->setSheet(RememberedSheetTitle(cases_->info().name).toJson());
    auto action = [this](const char *text, const char *name) {
        auto *entry = new QAction(QString::fromUtf8(text), cases_->menuBar());
        entry->setObjectName(QLatin1String(name));
        return entry;
    };
    QAction *info = action("计算书信息(&I)...", "sheetInfo");
    QAction *previewEntry = action("打印预览(&V)...", "sheetPreview");
    QAction *printEntry = action("打印计算书(&P)...", "sheetPrint");
    printEntry->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    QAction *exportEntry = action("导出计算书(&E)...", "sheetExport");
    connect(info, &QAction::triggered, this, [this] { RunHandler([this] { editTitle(); }); });
    connect(previewEntry, &QAction::triggered, this, [this] { RunHandler([this] { preview(); }); });
    connect(printEntry, &QAction::triggered, this, [this] { RunHandler([this] { print(); }); });
    connect(exportEntry, &QAction::triggered, this,
            [this] { RunHandler([this] { exportChosen(); }); });
    cases_->addFileActions({info, previewEntry, printEntry, exportEntry});
}

QWidget *SheetController::window() const {
    return cases_->menuBar()->parentWidget();
}

SheetController *SheetController::Of(const QWidget *window) {
    const CaseController *cases = CaseController::Of(window);
    return cases ? cases->findChild<SheetController *>(QStringLiteral("sheetController"),
                                                       Qt::FindDirectChildrenOnly)
                 : nullptr;
}

SheetContent SheetController::content() const {
    // The window, the case and the sheet agree: stale results are computed anew first.
    cases_->updateResults();
    SheetContent content = content_();
    content.program = cases_->info();
    content.title = title();
    content.caseFile = QFileInfo(cases_->currentFile()).fileName();
    return content;
}

SheetTitle SheetController::title() const {
    return SheetTitle::FromJson(cases_->sheet());
}

void SheetController::setTitle(const SheetTitle &title) {
    cases_->setSheet(title.toJson(), true);
    RememberSheetTitle(title);
}

bool EditSheetTitle(QWidget *parent, SheetTitle &title) {
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("sheetInfoDialog"));
    dialog.setWindowTitle(QStringLiteral("计算书信息"));
    auto *form = new QFormLayout(&dialog);
    QList<QLineEdit *> edits;
    for (const SheetTitleKey &key : SheetTitleKeys()) {
        auto *edit = new QLineEdit(title.*key.member, &dialog);
        edit->setObjectName(QLatin1String(key.key));
        edit->setMaxLength(200);
        form->addRow(QString::fromUtf8(key.caption) + QStringLiteral("："), edit);
        edits << edit;
    }
    edits.last()->setPlaceholderText(QStringLiteral("留空为打印当天"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("取消"));
    form->addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (runSheetDialog(dialog) != QDialog::Accepted)
        return false;
    for (qsizetype i = 0; i < edits.size(); ++i)
        title.*SheetTitleKeys()[static_cast<std::size_t>(i)].member = edits[i]->text().trimmed();
    return true;
}

void SheetController::editTitle() {
    SheetTitle edited = title();
    if (EditSheetTitle(window(), edited))
        setTitle(edited);
}

void SheetController::preview() {
    PreviewSheetBook(window(), BookOf(BuildSheetDocument(content())));
}

void SheetController::print() {
    // Printed to a file, the sheet goes beside its case, under its name. The sheet is made
    // once the printer is chosen.
    printBook(
        window(), [this] { return BookOf(BuildSheetDocument(content())); },
        cases_->suggestedPath(QStringLiteral("pdf")));
}

QString AskSheetExportPath(QWidget *parent, const QString &suggested) {
    QString path = AskFileName(
        FileDialogMode::Save, parent, QStringLiteral("导出计算书"), suggested,
        QStringLiteral("PDF 文件 (*.pdf);;Word 文档 (*.docx);;OpenDocument 文本 (*.odt)"));
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    return path;
}

void SheetController::exportChosen() {
    if (const QString path = AskSheetExportPath(window(), cases_->suggestedPath("pdf"));
        !path.isEmpty())
        exportTo(path);
}

bool SheetController::exportTo(const QString &path) {
    const QString cause = ExportSheet(path, content());
    if (!cause.isEmpty())
        ShowMessage(cause);
    return cause.isEmpty();
}

int SheetCommandStatus(QString cause) {
    if (cause.isEmpty())
        return 0;
    cause.replace(QLatin1Char('\n'), QLatin1Char(' '));
    std::fputs(qPrintable(QCoreApplication::applicationName() + QStringLiteral("：") + cause +
                          QLatin1Char('\n')),
               stderr);
    return 2;
}

} // namespace runtime

#include "calcsheet.moc"
