/*
 * Assembles the crane's calculation book. Each chapter of the project is computed first through
 * its program's sheetOfFile, giving a BookChapter and an optional sheet kept side by side by
 * index. The book's fingerprint and verdict are then derived from the chapters. Then the cover,
 * contents and summary parts are built, followed by one part per chapter. Every part carries the
 * book's title block, and the contents rows point at the anchors that the summary and chapter
 * parts carry, so ChapterAnchor and SummaryAnchor must agree with what those parts set.
 */
#include "project/form/projectbook.h"

#include "runtime/form/programinfo.h"
#include "runtime/form/sheetcontent.h"

#include <QCryptographicHash>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <utility>

namespace project {
namespace {

using runtime::SheetBlock;
using runtime::SheetDocument;
using runtime::SheetGrid;
using runtime::TableBlock;
using runtime::TextBlock;

const QString BookTitle = QStringLiteral("起重机计算书");
const QString SummaryAnchor = QStringLiteral("summary");

runtime::ProgramInfo projectProgram() {
    return {ProjectProgram, QStringLiteral("起重机设计计算"), QStringLiteral("起重机整机计算书")};
}

QString chapterNumber(int number) {
    return QStringLiteral("第%1章").arg(number);
}

// The project's own parts (cover, contents, summary) under the book's title block, naming the
// project file and the book's 校验码.
SheetDocument projectPart(const Project &project, const QString &fingerprint, const QString &title,
                          const QString &anchor) {
    runtime::SheetContent content;
    content.program = projectProgram();
    content.title = runtime::SheetTitle::FromJson(project.file.sheet);
    // Only the project file's name is shown, not its directory.
    content.caseFile = QFileInfo(project.path).fileName();
    content.fingerprint = fingerprint;
    SheetDocument part = runtime::SheetDocumentHead(content, title);
    part.anchor = anchor;
    return part;
}

// An empty value stays empty, so the cover shows a blank cell rather than a lone unit. Otherwise a
// no-break space keeps number and unit together: "22.5" and "t" give "22.5 t" on one line.
QString withUnit(const QString &value, const QString &unit) {
    return value.isEmpty() ? QString() : value + QChar(0x00A0) + unit;
}

// Reads book.chapters and book.fingerprint, so it must be built after both are filled, as
// BuildProjectBook does.
SheetDocument cover(const Project &project, const ProjectBook &book) {
    const runtime::SheetTitle title = runtime::SheetTitle::FromJson(project.file.sheet);
    const CraneData &crane = project.file.crane;
    SheetDocument part = projectPart(project, book.fingerprint, BookTitle, QStringLiteral("cover"));
    SheetGrid data;
    data.columns = {QStringLiteral("项目"), QStringLiteral("内容")};
    data.align = QStringLiteral("ll");
    data.rows = {{QStringLiteral("项目名称"), title.project},
                 {QStringLiteral("工程编号"), title.projectNumber},
                 {QStringLiteral("起重机"), crane.name},
                 {QStringLiteral("起重量"), withUnit(crane.capacity, QStringLiteral("t"))},
                 {QStringLiteral("小车重"), withUnit(crane.trolley, QStringLiteral("t"))},
                 {QStringLiteral("跨度"), withUnit(crane.span, QStringLiteral("m"))},
                 {QStringLiteral("工作级别"), crane.craneClass},
                 {QStringLiteral("章数"), QString::number(book.chapters.size())},
                 {QStringLiteral("版次"), title.revision},
                 {QStringLiteral("日期"), title.printedDate()},
                 {QStringLiteral("校验码"), book.fingerprint}};
    part.blocks << TextBlock(SheetBlock::Kind::Heading, QStringLiteral("工程与起重机"));
    part.blocks << TableBlock(std::move(data));
    // The names as typed, with room beside each for the handwritten signature and its date.
    SheetGrid signatures;
    signatures.columns = {QStringLiteral("职责"), QStringLiteral("姓名"), QStringLiteral("签字"),
                          QStringLiteral("日期")};
    signatures.align = QStringLiteral("clcc");
    // The signature and date cells are left empty.
    signatures.rows = {{QStringLiteral("计算"), title.calculatedBy, QString(), QString()},
                       {QStringLiteral("校核"), title.checkedBy, QString(), QString()},
                       {QStringLiteral("审核"), title.approvedBy, QString(), QString()}};
    part.blocks << TextBlock(SheetBlock::Kind::Heading, QStringLiteral("签署"));
    part.blocks << TableBlock(std::move(signatures));
    return part;
}

SheetDocument contents(const Project &project, const ProjectBook &book) {
    SheetDocument part =
        projectPart(project, book.fingerprint, QStringLiteral("目录"), QStringLiteral("contents"));
    SheetGrid grid;
    grid.columns = {QStringLiteral("章"), QStringLiteral("标题"), QStringLiteral("程序"),
                    QStringLiteral("算例"), QStringLiteral("页码")};
    grid.align = QStringLiteral("clllr");
    // The summary's row comes first, without a chapter number. Each row appends exactly one anchor
    // in the same order, so pageAnchors stays parallel to rows.
    grid.rows.append({QString(), QStringLiteral("结论汇总"), QString(), QString(), QString()});
    grid.pageAnchors << SummaryAnchor;
    for (const BookChapter &chapter : book.chapters) {
        grid.rows.append({chapterNumber(chapter.number), chapter.title, chapter.program,
                          chapter.caseFile, QString()});
        grid.pageAnchors << ChapterAnchor(chapter.number);
    }
    part.blocks << TableBlock(std::move(grid));
    return part;
}

// The summary's rows of one chapter: its sheet's checks (or that it makes none) and its stop as
// its 结论 gives them, with the chapter in front; or the cause it has no sheet.
void addSummaryRows(const BookChapter &chapter, const runtime::SheetContent *sheet,
                    SheetGrid &summary) {
    // The chapter's first row in the summary. Conclusion cells are indexed from the conclusion's
    // own first row, so they shift down by this index and right by one for the prepended chapter
    // column. With 5 rows already present, a failing cell (2,3) becomes (7,4).
    const int first = static_cast<int>(summary.rows.size());
    if (!sheet) {
        // Without a sheet the chapter takes a single row, and its second cell, the cause, is
        // marked failing.
        summary.failing.append({first, 1});
        summary.rows.append(
            {chapterNumber(chapter.number),
             QStringLiteral("无计算书：") + runtime::RecordSentence(chapter.failure)});
        return;
    }
    const SheetGrid conclusion =
        runtime::ConclusionGrid(*sheet, runtime::ConclusionRows::ChecksOnly);
    for (const QStringList &row : conclusion.rows)
        summary.rows.append(QStringList{chapterNumber(chapter.number)} + row);
    for (const auto &[row, column] : conclusion.failing)
        summary.failing.append({first + row, column + 1});
}

QString verdictText(const ProjectBook &book) {
    // Counts every chapter whose passes is false. That covers failing checks, stopped calculations
    // and chapters with no sheet. With 4 chapters and 1 not passing, the text names 1 chapter.
    const auto failed = std::count_if(book.chapters.begin(), book.chapters.end(),
                                      [](const BookChapter &chapter) { return !chapter.passes; });
    if (failed == 0)
        return QStringLiteral("全部 %1 章计算完成，所有校核合格。").arg(book.chapters.size());
    return QStringLiteral("不合格。%1 章有不合格的校核项目、计算中止或无法计算。").arg(failed);
}

SheetDocument summary(const Project &project, const ProjectBook &book,
                      const QList<std::optional<runtime::SheetContent>> &sheets) {
    SheetDocument part =
        projectPart(project, book.fingerprint, QStringLiteral("结论汇总"), SummaryAnchor);
    SheetGrid grid;
    grid.columns = {QStringLiteral("章"),     QStringLiteral("校核项目"), QStringLiteral("计算值"),
                    QStringLiteral("许用值"), QStringLiteral("利用率"),   QStringLiteral("结论")};
    grid.align = QStringLiteral("clrrrc");
    // sheets is indexed like book.chapters; BuildProjectBook appends one entry to each per
    // chapter.
    for (qsizetype i = 0; i < book.chapters.size(); ++i)
        addSummaryRows(book.chapters[i], sheets[i] ? &*sheets[i] : nullptr, grid);
    part.blocks << TableBlock(std::move(grid));
    part.blocks << TextBlock(SheetBlock::Kind::Heading, QStringLiteral("全书结论"));
    // A passing book's verdict prints as a Note, any other as a Stop.
    part.blocks << TextBlock(book.passes ? SheetBlock::Kind::Note : SheetBlock::Kind::Stop,
                             verdictText(book));
    return part;
}

// The width of a title in the widths of a Chinese character (a Latin letter, digit or blank is
// about half of one), and how many of them a line of the sheet's title holds: 16 pt over the
// 180 mm between the margins.
double titleWidth(const QString &text) {
    // Counts each UTF-16 unit: a code below U+2E80 counts 0.55, anything else 1.0. For example
    // "主梁AB" gives 1+1+0.55+0.55 = 3.1.
    double width = 0;
    for (const QChar character : text)
        width += character.unicode() < 0x2E80 ? 0.55 : 1.0;
    return width;
}
constexpr double TitleLineWidth = 31.5;
// What a title line leaves free at its end, for the faces' own widths.
constexpr double TitleLineSlack = 2.5;

int titleLines(const QString &text) {
    // An empty title still counts one line. A width of 40 gives ceil(40/31.5) = 2 lines.
    return std::max(1, static_cast<int>(std::ceil(titleWidth(text) / TitleLineWidth)));
}

// The chapter's title line, numbered ("第2章　主梁截面选择"), on as many lines as its sheet's own
// title takes alone, so that the chapter pages exactly as its sheet printed alone: the
// chapter's title where the sheet's own takes one line, the sheet's own numbered where it
// takes more; a numbered title that might wrap once more is shortened.
QString numberedTitle(const BookChapter &chapter, const QString &ownTitle) {
    const int lines = titleLines(ownTitle);
    QString title = chapterNumber(chapter.number) + QStringLiteral("　") +
                    (lines == 1 ? chapter.title : ownTitle);
    // The width the numbered title may take. One line gives 31.5 − 2.5 = 29; two lines give 60.5.
    const double room = lines * TitleLineWidth - TitleLineSlack;
    // Each round drops the last two characters, including the previous ellipsis after the first
    // round, and appends one ellipsis. The title therefore loses one character per round and keeps
    // a single trailing ellipsis. The size guard ends the loop if nothing fits.
    while (titleWidth(title) > room && title.size() > 1)
        title = title.left(title.size() - 2) + QStringLiteral("…");
    return title;
}

// A chapter's part: its sheet as printed alone, under the book's title block, its title line
// numbered; or, without a sheet, the cause.
SheetDocument chapterPart(const Project &project, const BookChapter &chapter,
                          const runtime::SheetContent *sheet, const SuiteProgram *program) {
    // The title used when there is no sheet; with a sheet it is replaced by numberedTitle.
    QString title = chapterNumber(chapter.number) + QStringLiteral("　") + chapter.title;
    SheetDocument part;
    if (sheet) {
        part = runtime::BuildSheetDocument(*sheet);
        // Relies on the built document's first block being the sheet's title line, so that block
        // must exist.
        title = numberedTitle(chapter, part.blocks.first().text);
        part.blocks.first().text = title;
    } else {
        runtime::SheetContent content;
        // The program's own info when the file belongs to a suite program, else the project's, so
        // the head always names a program.
        content.program = program ? program->info : projectProgram();
        content.title = runtime::SheetTitle::FromJson(project.file.sheet);
        content.caseFile = QFileInfo(chapter.caseFile).fileName();
        part = runtime::SheetDocumentHead(content, title);
        part.blocks << TextBlock(SheetBlock::Kind::Stop,
                                 QStringLiteral("本章没有计算书：") +
                                     runtime::RecordSentence(chapter.failure));
    }
    part.anchor = ChapterAnchor(chapter.number);
    return part;
}

// The chapter's sheet computed now, under the book's title block.
std::optional<runtime::SheetContent> chapterSheet(const Project &project, const Suite &suite,
                                                  qsizetype index, BookChapter &chapter) {
    // Fills chapter in place; its number is the 1-based position in the project.
    const Chapter &given = project.file.chapters[index];
    chapter.number = static_cast<int>(index) + 1;
    chapter.caseFile = given.casePath;
    chapter.title = given.title;
    const SuiteProgram *program = ProgramOfFile(suite, given.casePath);
    if (!program) {
        chapter.failure = QStringLiteral("%1 不是本套程序的算例文件").arg(given.casePath);
        return std::nullopt;
    }
    chapter.program = program->info.name;
    runtime::SheetContent sheet;
    // sheetOfFile reports failure by returning a non-empty cause.
    if (QString cause = program->sheetOfFile(ChapterFile(project.path, given), sheet);
        !cause.isEmpty()) {
        chapter.failure = cause;
        if (chapter.title.isEmpty())
            chapter.title = runtime::SheetDocumentTitle(program->info);
        return std::nullopt;
    }
    // The sheet's own title block is replaced by the project's, so every chapter prints under the
    // book's title block.
    sheet.title = runtime::SheetTitle::FromJson(project.file.sheet);
    if (chapter.title.isEmpty())
        chapter.title = runtime::SheetDocumentTitle(sheet.program);
    // computed is set even when the calculation stopped. failure then holds the stop's message,
    // while passes follows outcome.passes().
    chapter.computed = true;
    chapter.fingerprint = sheet.fingerprint;
    chapter.passes = sheet.outcome.passes();
    chapter.checks = static_cast<int>(
        std::count_if(sheet.outcome.steps.begin(), sheet.outcome.steps.end(),
                      [](const runtime::CalculationStep &step) { return step.check.has_value(); }));
    if (sheet.outcome.stop)
        chapter.failure = QString::fromStdString(sheet.outcome.stop->what());
    return sheet;
}

} // namespace

QString ChapterAnchor(int number) {
    return QStringLiteral("chapter-%1").arg(number);
}

QString BookFingerprint(const QList<BookChapter> &chapters) {
    QByteArray canonical;
    // Only the program (or, without one, the case file) and the chapter's fingerprint enter the
    // hash, in book order. Reordering chapters changes the result; retitling them does not.
    for (const BookChapter &chapter : chapters)
        canonical += (chapter.program.isEmpty() ? chapter.caseFile : chapter.program).toUtf8() +
                     '\t' + chapter.fingerprint.toUtf8() + '\n';
    // Hex digits are ASCII, so Latin-1 decoding is exact; eight of them keep 32 bits of the
    // digest.
    return QString::fromLatin1(
        QCryptographicHash::hash(canonical, QCryptographicHash::Sha256).toHex().left(8));
}

ProjectBook BuildProjectBook(const Project &project, const Suite &suite) {
    ProjectBook book;
    QList<std::optional<runtime::SheetContent>> sheets;
    // sheets and book.chapters grow together, one entry each per chapter.
    for (qsizetype index = 0; index < project.file.chapters.size(); ++index) {
        BookChapter chapter;
        sheets << chapterSheet(project, suite, index, chapter);
        book.chapters << chapter;
    }
    // Fingerprint and verdict are set before any part is built, because the cover and summary read
    // them.
    book.fingerprint = BookFingerprint(book.chapters);
    book.passes = std::all_of(book.chapters.begin(), book.chapters.end(),
                              [](const BookChapter &chapter) { return chapter.passes; });
    const QString date = runtime::SheetTitle::FromJson(project.file.sheet).printedDate();
    book.book.title = BookTitle;
    book.book.creator = QStringLiteral("%1 %2").arg(ProjectProgram, runtime::SuiteVersion());
    book.book.date = date;
    // The book's part order: cover, contents, summary, then the chapters appended below.
    book.book.parts << cover(project, book) << contents(project, book)
                    << summary(project, book, sheets);
    for (qsizetype i = 0; i < book.chapters.size(); ++i) {
        const BookChapter &chapter = book.chapters[i];
        // chapterPart accepts a null program and then names the project's own program instead.
        book.book.parts << chapterPart(project, chapter, sheets[i] ? &*sheets[i] : nullptr,
                                       ProgramNamed(suite, chapter.program));
    }
    return book;
}

} // namespace project
