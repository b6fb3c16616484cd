#pragma once

#include "runtime/form/sheetcontent.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The calculation sheet as a document: its title block and its body as a list of blocks
// (headings, lines of text, formulas, tables, the picture), in the order they print. One
// function builds it from what the form says its sheet holds; the PDF, the Word file and the
// OpenDocument text each write the same blocks, so the three carry the same record.
namespace runtime {

// The A4 page every format lays the sheet on, in millimetres.
namespace sheetpage {
constexpr double Width = 210;
constexpr double Height = 297;
constexpr double Margin = 15;        // all four sides
constexpr double TitleRowHeight = 7; // each row of the title block
constexpr double TitleGap = 6;       // between the title block and the body
constexpr double PictureWidth = 130; // the program's picture, at most
} // namespace sheetpage

// One cell of the title block that heads every page: its caption ("项目名称"), its value, and
// its share of the row's width. A signature cell is left empty for a handwritten name; the page
// cell shows "第 X 页 共 Y 页", which each format fills in as it pages.
struct TitleCell {
    enum class Kind { Text, Signature, Page };
    QString caption;
    QString value;
    double width = 0; // share of the row, the row's shares add up to 1
    Kind kind = Kind::Text;
};
using TitleRow = QList<TitleCell>;

// The title block's rows: project, project number and revision; who calculated, checked and
// approved, each with room to sign; the program with its whole version and the date; the case
// file, its 校验码 and the page. The program's description gives way before its version.
QList<TitleRow> TitleBlockRows(const SheetContent &content);
// The sheet's title: the program's purpose as a 计算书.
QString SheetDocumentTitle(const ProgramInfo &program);
// "第 %1 页 共 %2 页"
QString PageText(int page, int pages);

// A table of the body. A row with fewer cells than columns spans its last cell over the rest.
// align gives each column's alignment: 'l', 'c' or 'r'.
struct SheetGrid {
    QStringList columns;
    QString align;
    QList<QStringList> rows;
    // Cells whose text marks a failure (不合格), printed in the failure's colour: row, column.
    QList<QPair<int, int>> failing;
    // A book's table of contents: for each row, empty or the anchor of the part (SheetDocument::
    // anchor) whose first page the row's last cell shows; each format fills that page in.
    QStringList pageAnchors;
};

struct SheetBlock {
    enum class Kind {
        Title,   // the sheet's title, centred: "主梁截面计算书"
        Heading, // a section: "1　输入参数"
        Caption, // a step's or a table's caption, kept with what follows it
        Formula, // a formula line, indented: "σ1 = 1000×V/(δ×L) = … = 19.05 N/mm²"
        Note,    // a line of text, indented
        Stop,    // the cause a calculation stopped on, in the failure's colour
        Table,   // grid
        Picture  // the program's picture under its heading (text), on a page of its own
    };
    Kind kind = Kind::Note;
    QString text;
    SheetGrid grid;
};

// A block of text of the kind given, and a table.
SheetBlock TextBlock(SheetBlock::Kind kind, const QString &text);
SheetBlock TableBlock(SheetGrid grid);

struct SheetDocument {
    QString title;   // "主梁截面计算书", the document's title in its properties
    QString creator; // "corvell 1.2.0"
    QList<TitleRow> titleBlock;
    QList<SheetBlock> blocks;
    SheetPicture picture; // drawn where the Picture block stands
    QString date;         // the sheet's date (yyyy-MM-dd), which also stamps the file's parts
    QString language = QStringLiteral("zh-CN");
    // In a book, the name a contents row points at to give this part's first page; empty: none.
    QString anchor;
};

// A book of calculation sheets bound into one document: its parts (a cover, the contents, a
// summary, then one sheet per chapter) each begin on a new page under their own title block,
// and the pages are numbered through the whole book ("第 N 页 共 M 页").
struct SheetBook {
    QString title;   // the document's title in its properties: "起重机计算书"
    QString creator; // "cranecalc 1.0.0"
    QString date;    // yyyy-MM-dd, which also stamps the file's parts
    QString language = QStringLiteral("zh-CN");
    QList<SheetDocument> parts;
};

// One sheet as a book of one part: its title, creator, date and language are the book's.
SheetBook BookOf(const SheetDocument &document);

// 结论: what a checker reads first. Every check with its numbers (校核项目, 计算值, 许用值, 利用率,
// 结论, 不合格 among failing), the conclusions the calculation states, and where it stopped; a
// calculation without checks says so once. A book's summary lists the checks and stops of every
// chapter alone, leaving the conclusions to the chapters.
enum class ConclusionRows { WithVerdicts, ChecksOnly };
SheetGrid ConclusionGrid(const SheetContent &content,
                         ConclusionRows rows = ConclusionRows::WithVerdicts);

// Whether any table of the part is a table of contents (a row with a page anchor).
bool HasContents(const SheetDocument &part);
// The first page of each part that has an anchor, counted through the book from the number of
// pages each part takes (partPages, in the parts' order).
QHash<QString, int> BookFirstPages(const SheetBook &book, const QList<int> &partPages);
// The part with the last cell of each contents row showing the first page of the part the row
// points at; a row pointing at no part of firstPages keeps its cell as it is.
SheetDocument WithContentsPages(SheetDocument part, const QHash<QString, int> &firstPages);

// The head every sheet and every part of a book begins with: the title (in the document's
// properties and as its first line), the creator (the program and the suite's version), the
// title block of the content (its title block, program, case file and 校验码) and the date.
SheetDocument SheetDocumentHead(const SheetContent &content, const QString &title);

// The sheet of a content: the title; 结论 (every check with value, allowable value, utilisation
// and verdict, the conclusions, the stop); 1 the inputs; 2 each step with its formula, the
// numbers and the result, and the tables; 3 each check as its rule, for a calculation that has
// checks; 4 the picture.
SheetDocument BuildSheetDocument(const SheetContent &content);

// Every text the document prints: its title block, headings, lines and the cells of its tables,
// in order.
QStringList DocumentTexts(const SheetDocument &document);

} // namespace runtime
