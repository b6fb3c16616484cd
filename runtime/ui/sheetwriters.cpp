/*
 * Writes a calculation sheet, or a book of several, as a DOCX (WordprocessingML) or an ODT
 * (OpenDocument text) zip. Each public entry first puts the contents rows' page numbers in with
 * withContentsPages. It then plans where each part's own pieces go (docx::partFiles,
 * odf::bookPlan), builds every XML part from that plan through XmlPart, and zips them with the
 * sheet's date. In DOCX each part is a section with a header file of its own holding its title
 * block, and one footer serves them all; in ODT, parts with equal title blocks share a master
 * page, which the style of a part's first paragraph selects. Both formats number pictures only
 * among the parts that have one, draw them with the same picturePng, and take the page geometry
 * from sheetpage. Names written in one place and referred to in another (relation ids, file names,
 * style and table names) come from the same small helpers on both sides, so the two ends agree.
 */
#include "runtime/ui/sheetwriters.h"

#include "runtime/ui/calcsheet.h"
#include "runtime/ui/sheetxml.h"
#include "runtime/ui/sheetzip.h"
#include "runtime/ui/suitefaces.h"

#include <QBuffer>
#include <QDate>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <utility>

namespace runtime {
namespace {

// The page: A4 with 15 mm margins, the title block from the top margin down, the body 6 mm
// below it, the page number in the bottom margin.
constexpr double PageWidth = sheetpage::Width;
constexpr double PageHeight = sheetpage::Height;
constexpr double PageMargin = sheetpage::Margin;
constexpr double TitleRowHeight = sheetpage::TitleRowHeight;
constexpr double TitleGap = sheetpage::TitleGap;
constexpr double FooterDistance = 8; // mm from the page's foot to the page number
constexpr double FooterGap = 4;      // mm between the body and the page number
constexpr double IndentWidth = 7.4;  // mm, two Chinese characters at 10.5 pt
// Every table, title block included, is as wide as the text between the two margins; an A4 page
// 210 mm wide gives 210 − 2 × 15 = 180 mm.
constexpr double TextWidth = PageWidth - 2 * PageMargin;
// The picture: 130 mm wide, and never taller than a page holds below its heading.
constexpr double PictureWidth = sheetpage::PictureWidth;
// This cap on the drawn height is why pictureSize narrows a tall picture below PictureWidth
// instead of letting it run past a page.
constexpr double PictureHeightMost = 200; // mm
// A picture 200 units wide becomes a PNG 600 pixels wide; its size on the page still comes from
// pictureSize, through the resolution picturePng stamps on the image.
constexpr int PictureScale = 3;           // pixels of the image for each of the picture's units
constexpr int PicturePixelSize = 12;      // the window's 9-point text at 96 pixels an inch

// Latin text takes LatinFont and Chinese takes ChineseFont in both formats: DOCX names them in
// w:rFonts, and ODT names them in its font-face declarations and default style.
const QString LatinFont = QStringLiteral("Times New Roman");
const QString ChineseFont = QStringLiteral("Noto Serif CJK SC");
// A hexadecimal RGB value without '#': DOCX takes it as w:color unchanged, and ODT's
// textProperties puts '#' in front.
const QString FailingColour = QStringLiteral("C00000");
// The name a picture bears in either format, as wp:docPr in DOCX and as draw:frame in ODT.
const QString PictureName = QStringLiteral("简图");

QString millimetres(double value) {
    // Always two decimals with the unit, as ODF lengths are written: 12.5 gives "12.50mm" and 180
    // gives "180.00mm".
    return QString::number(value, 'f', 2) + QStringLiteral("mm");
}

// The sheet's date, which stamps the file's parts and its properties; a date typed in
// another form stamps nothing but the zip's earliest day.
QDate sheetDate(const QString &date) {
    // Qt::ISODate reads a yyyy-MM-dd day here; any other text gives an invalid QDate, which
    // coreProperties and metaPart test for before they write a date.
    return QDate::fromString(date, Qt::ISODate);
}

// At noon UTC the day reads the same in every time zone within twelve hours of UTC; DOCX core
// properties get the Z, while ODT metadata is written without a zone.
QString noonOf(QDate date, bool withZone) {
    return date.toString(Qt::ISODate) + QStringLiteral("T12:00:00") +
           (withZone ? QStringLiteral("Z") : QString());
}

// The book with each contents row showing the first page of the part it points at, as the PDF
// pages the book, so that the page references read right before a word processor updates them.
SheetBook withContentsPages(SheetBook book) {
    // A book without a contents table comes back unchanged, and BookPartPages is not called for it
    // at all.
    if (std::none_of(book.parts.begin(), book.parts.end(), HasContents))
        return book;
    // The first pages are worked out once for the whole book, and the same table goes to every
    // part, since a contents row in one part may point at any other part.
    const QHash<QString, int> firstPages = BookFirstPages(book, BookPartPages(book));
    for (SheetDocument &part : book.parts)
        part = WithContentsPages(std::move(part), firstPages);
    return book;
}

// "rIdHeader", "rIdHeader2", …: the first of a kind keeps the plain name.
QString numbered(const QString &name, int number) {
    // Numbers start at 1: callers pass a picture number, a part's header number, or a master or
    // part index plus one.
    return number == 1 ? name : name + QString::number(number);
}

bool hasPicture(const SheetDocument &document) {
    const auto &blocks = document.blocks;
    // A part gets a picture file only when it has a painter, a size with both sides above zero,
    // and a Picture block to put it under; pictureSize and picturePng divide by that size, so they
    // are only reached for such parts.
    return document.picture.paint && !document.picture.size.isEmpty() &&
           std::any_of(blocks.begin(), blocks.end(), [](const SheetBlock &block) {
               return block.kind == SheetBlock::Kind::Picture;
           });
}

// The picture's size on the page in mm: 130 mm wide at its own proportions.
QSizeF pictureSize(const SheetPicture &picture) {
    // aspect is height over width, and the width is the smaller of PictureWidth and the width that
    // makes the height PictureHeightMost. Example: 100 units wide and 300 tall gives aspect 3, so
    // 200 / 3 ≈ 66.7 mm wide and 200 mm tall; a 400 × 300 picture keeps PictureWidth and is 0.75
    // of it tall.
    const double aspect = picture.size.height() / picture.size.width();
    const double width = std::min(PictureWidth, PictureHeightMost / aspect);
    return {width, width * aspect};
}

// The picture as a PNG: drawn at three times its size on white, smooth, with the window's font,
// and marked with the resolution that gives its size on the page.
QByteArray picturePng(const SheetPicture &picture) {
    // The image is PictureScale pixels for each unit of the picture, so 200 × 150 units give 600 ×
    // 450 pixels; RGB32 has no alpha, so the white fill is the background everywhere the painter
    // leaves.
    QImage image((picture.size * PictureScale).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    constexpr double millimetresPerMetre = 1000;
    // The resolution makes the pixels span the width pictureSize gives on the page: 600 pixels
    // over 130 mm is 600 / 130 × 1000 ≈ 4615 dots a metre. It is set alike on both axes, so the
    // picture keeps its proportions.
    const int dotsPerMetre =
        qRound(image.width() / pictureSize(picture).width() * millimetresPerMetre);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    QFont font;
    // The painter's scale enlarges this 12-pixel font along with the drawing, so text is 36 image
    // pixels tall on a picture drawn three pixels to a unit.
    font.setFamilies(SuiteFamilies(SuiteFace::Serif));
    font.setPixelSize(PicturePixelSize);
    {
        // The painter lives only in this block, so it has finished painting before the image is
        // saved below.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(PictureScale, PictureScale);
        picture.paint(painter, font);
    }
    // The PNG is saved into a QBuffer and stays in memory for the zip; no file is written.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// Office Open XML (WordprocessingML): lengths in twentieths of a point, font sizes in half
// points, drawings in EMU.
namespace docx {

// 1440 twips an inch over 25.4 mm an inch is about 56.69 twips a millimetre, so a 15 mm margin is
// 850 twips.
constexpr double TwipsPerMillimetre = 1440 / 25.4;
// 914400 EMU an inch over 25.4 mm gives exactly 36000 EMU a millimetre, so a 130 mm picture is
// 4,680,000 EMU wide.
constexpr int EmuPerMillimetre = 36000;
// Sizes are in half points, so 21 is 10.5 pt, 32 is 16 pt, 24 is 12 pt and 18 is 9 pt.
constexpr int BodyHalfPoints = 21;  // 10.5 pt, 五号
constexpr int TitleHalfPoints = 32; // 16 pt
constexpr int HeadingHalfPoints = 24;
constexpr int TitleBlockHalfPoints = 18; // 9 pt

const QString MainNamespace =
    QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");
const QString RelationNamespace =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
const QString RelationTypes =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/");

// The relation ids that document.xml uses and that its relations part defines. numbered gives the
// later headers and pictures the suffixes 2, 3, …, while the footer has the same id for every
// part.
const QString ImageRelation = QStringLiteral("rIdImage");
const QString HeaderRelation = QStringLiteral("rIdHeader");
const QString FooterRelation = QStringLiteral("rIdFooter");

int twips(double mm) {
    // Rounded to the nearest whole twip, halves away from zero, because WordprocessingML lengths
    // are integers; twips(1) = 57, the cell margin that tableStart sets.
    return static_cast<int>(std::lround(mm * TwipsPerMillimetre));
}

QString twipsText(double mm) {
    return QString::number(twips(mm));
}

QString emu(double mm) {
    // EMU are whole numbers too, rounded the same way as twips.
    return QString::number(std::lround(mm * EmuPerMillimetre));
}

void value(QXmlStreamWriter &xml, const char *name, const QString &text) {
    // Most WordprocessingML properties carry their setting in a single w:val attribute, for
    // example w:pStyle with w:val Title.
    EmptyElement(xml, name, {{"w:val", text}});
}

// How a run differs from its paragraph style. With every field at its default, the run takes the
// style's look and gets no w:rPr.
struct RunLook {
    bool bold = false;
    bool failing = false;
    int halfPoints = 0; // 0: the paragraph style's size
};

void runProperties(QXmlStreamWriter &xml, const RunLook &look) {
    // When nothing is set, no w:rPr is written at all. Otherwise the elements follow in the b,
    // bCs, color, sz, szCs order that the schema fixes for run properties; bCs and szCs repeat the
    // setting for complex-script text.
    if (!look.bold && !look.failing && look.halfPoints == 0)
        return;
    StartElement(xml, "w:rPr");
    if (look.bold) {
        EmptyElement(xml, "w:b");
        EmptyElement(xml, "w:bCs");
    }
    if (look.failing)
        value(xml, "w:color", FailingColour);
    if (look.halfPoints > 0) {
        value(xml, "w:sz", QString::number(look.halfPoints));
        value(xml, "w:szCs", QString::number(look.halfPoints));
    }
    xml.writeEndElement();
}

// A run of text: its line feeds as breaks, its tabs as tabs.
void run(QXmlStreamWriter &xml, const QString &text, const RunLook &look = {}) {
    // An empty text writes no run at all, so callers can pass optional pieces such as the words
    // around the page numbers.
    if (text.isEmpty())
        return;
    StartElement(xml, "w:r");
    runProperties(xml, look);
    // The text is split after XmlText. For example, "a", tab, "b", line feed, "c" is written as t
    // a, tab, t b, br, t c; an empty piece between two tabs writes only its w:tab.
    const QStringList lines = XmlText(text).split(u'\n');
    for (qsizetype line = 0; line < lines.size(); ++line) {
        if (line > 0)
            EmptyElement(xml, "w:br");
        const QStringList pieces = lines[line].split(u'\t');
        for (qsizetype piece = 0; piece < pieces.size(); ++piece) {
            if (piece > 0)
                EmptyElement(xml, "w:tab");
            if (pieces[piece].isEmpty())
                continue;
            // xml:space preserve keeps leading, trailing and repeated spaces, which a reader would
            // otherwise drop.
            StartElement(xml, "w:t", {{"xml:space", QStringLiteral("preserve")}});
            xml.writeCharacters(pieces[piece]);
            xml.writeEndElement();
        }
    }
    xml.writeEndElement();
}

// A run holding one mark of a field: its begin, the separation of its code from its result,
// or its end.
void fieldMark(QXmlStreamWriter &xml, const char *mark, const RunLook &look) {
    // Each mark is a run of its own and takes the field's run look, so a failing or bold field is
    // coloured or bold throughout.
    StartElement(xml, "w:r");
    runProperties(xml, look);
    EmptyElement(xml, "w:fldChar", {{"w:fldCharType", QLatin1String(mark)}});
    xml.writeEndElement();
}

// A field the word processor fills in as it pages (PAGE, NUMPAGES), showing shown until then.
// Written as a complex field, its result an ordinary run, so that a reader that knows no
// fields still reads a number there.
void field(QXmlStreamWriter &xml, const QString &instruction, const QString &shown,
           const RunLook &look) {
    // The order is begin, the instruction in w:instrText, separate, the shown result, end. The
    // instruction is written with a space on either side, for example " PAGE ".
    fieldMark(xml, "begin", look);
    StartElement(xml, "w:r");
    runProperties(xml, look);
    StartElement(xml, "w:instrText", {{"xml:space", QStringLiteral("preserve")}});
    xml.writeCharacters(QLatin1Char(' ') + instruction + QLatin1Char(' '));
    xml.writeEndElement();
    xml.writeEndElement();
    fieldMark(xml, "separate", look);
    // The result is written through run, so an empty shown text leaves nothing between separate
    // and end.
    run(xml, shown, look);
    fieldMark(xml, "end", look);
}

// "第 X 页 共 Y 页" with X and Y as fields.
void pageFields(QXmlStreamWriter &xml, const RunLook &look = {}) {
    // PageTextAroundFields gives the words around the two numbers, and run skips any empty one.
    // Both fields show 1 until the word processor updates them.
    const PageTextParts parts = PageTextAroundFields();
    run(xml, parts.beforePage, look);
    field(xml, QStringLiteral("PAGE"), QStringLiteral("1"), look);
    run(xml, parts.betweenNumbers, look);
    field(xml, QStringLiteral("NUMPAGES"), QStringLiteral("1"), look);
    run(xml, parts.afterCount, look);
}

// A body paragraph's style and what it adds to it. keepNext keeps a table row on the page of the
// row after it, pageBreakBefore starts a picture heading on a new page, and an empty align leaves
// the style's alignment.
struct ParagraphLook {
    QString style;
    QString align{}; // empty: the style's
    bool keepNext = false;
    bool pageBreakBefore = false;
};

void paragraphStart(QXmlStreamWriter &xml, const ParagraphLook &look) {
    // Writes and closes w:pPr but leaves w:p open: the caller writes the runs and then ends the
    // paragraph itself.
    StartElement(xml, "w:p");
    StartElement(xml, "w:pPr");
    value(xml, "w:pStyle", look.style);
    if (look.keepNext)
        EmptyElement(xml, "w:keepNext");
    if (look.pageBreakBefore)
        EmptyElement(xml, "w:pageBreakBefore");
    if (!look.align.isEmpty())
        value(xml, "w:jc", look.align);
    xml.writeEndElement();
}

// A paragraph's properties that make it take next to no room: a line of 1 pt.
void tinyParagraph(QXmlStreamWriter &xml) {
    // Spacing is in twentieths of a point: nothing before or after, and an exact line of 20, which
    // is 1 pt. The paragraph mark's run is 2 half points, also 1 pt, so the empty line cannot grow
    // to the default text size.
    EmptyElement(xml, "w:spacing",
                 {{"w:before", QStringLiteral("0")},
                  {"w:after", QStringLiteral("0")},
                  {"w:line", QStringLiteral("20")},
                  {"w:lineRule", QStringLiteral("exact")}});
    StartElement(xml, "w:rPr");
    value(xml, "w:sz", QStringLiteral("2"));
    xml.writeEndElement();
}

// An empty paragraph after a table, which a table cell, a header and the body must end with;
// in a header or footer it takes next to no room.
void closingParagraph(QXmlStreamWriter &xml, const QString &style, bool tiny) {
    // tiny is passed for the header, where this paragraph follows the title block. The body's
    // closing paragraphs keep their normal height.
    StartElement(xml, "w:p");
    StartElement(xml, "w:pPr");
    value(xml, "w:pStyle", style);
    if (tiny)
        tinyParagraph(xml);
    xml.writeEndElement();
    xml.writeEndElement();
}

void border(QXmlStreamWriter &xml, const char *side) {
    // A single black line of size 4 in eighths of a point, which is half a point, the same weight
    // as the 0.5 pt line ODT cells get.
    EmptyElement(xml, side,
                 {{"w:val", QStringLiteral("single")},
                  {"w:sz", QStringLiteral("4")},
                  {"w:space", QStringLiteral("0")},
                  {"w:color", QStringLiteral("000000")}});
}

// A table's properties and grid: fixed column widths, lined all round and between cells.
void tableStart(QXmlStreamWriter &xml, const QList<int> &widths) {
    // The table's width is the sum of its column widths in twips, so with a fixed layout and a
    // w:tblGrid each column keeps exactly its width; columns of 3000, 4000 and 3205 make a table
    // 10205 wide.
    int total = 0;
    for (const int width : widths)
        total += width;
    StartElement(xml, "w:tbl");
    StartElement(xml, "w:tblPr");
    EmptyElement(xml, "w:tblW",
                 {{"w:w", QString::number(total)}, {"w:type", QStringLiteral("dxa")}});
    StartElement(xml, "w:tblBorders");
    for (const char *side : {"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"})
        border(xml, side);
    xml.writeEndElement();
    EmptyElement(xml, "w:tblLayout", {{"w:type", QStringLiteral("fixed")}});
    StartElement(xml, "w:tblCellMar");
    // One millimetre of cell margin on each side, 57 twips.
    EmptyElement(xml, "w:left", {{"w:w", twipsText(1)}, {"w:type", QStringLiteral("dxa")}});
    EmptyElement(xml, "w:right", {{"w:w", twipsText(1)}, {"w:type", QStringLiteral("dxa")}});
    xml.writeEndElement();
    xml.writeEndElement();
    StartElement(xml, "w:tblGrid");
    for (const int width : widths)
        EmptyElement(xml, "w:gridCol", {{"w:w", QString::number(width)}});
    xml.writeEndElement();
}

struct CellLook {
    // width is the sum of the grid columns the cell spans, and span is how many it spans; a span
    // of 1 writes no w:gridSpan.
    int width = 0; // twips
    int span = 1;
};

void cellStart(QXmlStreamWriter &xml, const CellLook &look) {
    // w:tcW matches the spanned grid columns, so a spanning cell is exactly as wide as they are;
    // vAlign center puts the text in the middle of a row of any height.
    StartElement(xml, "w:tc");
    StartElement(xml, "w:tcPr");
    EmptyElement(xml, "w:tcW",
                 {{"w:w", QString::number(look.width)}, {"w:type", QStringLiteral("dxa")}});
    if (look.span > 1)
        value(xml, "w:gridSpan", QString::number(look.span));
    value(xml, "w:vAlign", QStringLiteral("center"));
    xml.writeEndElement();
}

int spannedWidth(const QList<int> &widths, int first, int span) {
    // Sums the widths of span columns starting at first; first + span must not pass the end of
    // widths. For widths 1000, 2000 and 3000, first 1 and span 2 give 5000.
    int width = 0;
    for (int column = first; column < first + span; ++column)
        width += widths[column];
    return width;
}

// header makes a row that the word processor repeats at the top of each page a table runs over;
// keepNext goes to the row's cell paragraphs.
struct RowLook {
    bool header = false;
    bool keepNext = false;
};

QString cellAlignment(const SheetGrid &grid, int column, int span, bool header) {
    // Header cells are always centred. Body cells follow CellAlignment's letter: r is right, c is
    // centre, and anything else is left.
    if (header)
        return QStringLiteral("center");
    const QChar align = CellAlignment(grid, column, span);
    return align == u'r'   ? QStringLiteral("right")
           : align == u'c' ? QStringLiteral("center")
                           : QStringLiteral("left");
}

void tableRow(QXmlStreamWriter &xml, const SheetGrid &grid, const QList<int> &widths,
              const QStringList &cells, int rowIndex, const RowLook &look) {
    // cantSplit keeps each row on one page, and tblHeader marks the header row for repeating.
    StartElement(xml, "w:tr");
    StartElement(xml, "w:trPr");
    EmptyElement(xml, "w:cantSplit");
    if (look.header)
        EmptyElement(xml, "w:tblHeader");
    xml.writeEndElement();
    int column = 0;
    for (int cell = 0; cell < cells.size(); ++cell) {
        // Header cells never span. A body cell spans CellSpan's count of grid columns, and column
        // steps on by that count, so each cell's width starts at its own grid column. For example,
        // cells spanning 1, 2 and 1 over four columns take the widths of column 0, columns 1 and
        // 2, and column 3.
        const int span = look.header ? 1 : CellSpan(grid, cells, cell);
        cellStart(xml, {spannedWidth(widths, column, span), span});
        paragraphStart(xml, {QStringLiteral("TableText"),
                             cellAlignment(grid, column, span, look.header), look.keepNext});
        // Header text is bold and never failing. A body cell is shown in FailingColour when
        // IsFailing says so for its row and cell.
        const RunLook runLook{look.header, !look.header && IsFailing(grid, rowIndex, cell), 0};
        // A row with a page anchor is a contents row. Its last cell becomes a PAGEREF field to the
        // anchor's bookmark, showing the page already in the cell, and the \h switch makes it a
        // link.
        const QString anchor = look.header ? QString() : grid.pageAnchors.value(rowIndex);
        if (!anchor.isEmpty() && cell + 1 == cells.size())
            field(xml, QStringLiteral("PAGEREF %1 \\h").arg(anchor), cells[cell], runLook);
        else
            run(xml, cells[cell], runLook);
        // Closes the cell's paragraph and then the cell.
        xml.writeEndElement();
        xml.writeEndElement();
        column += span;
    }
    xml.writeEndElement();
}

// Rows are kept with the next one by their paragraphs: the header with the first row, and the
// last row with the one before it; a short table every row, so that it stays whole.
bool rowKeepsWithNext(const SheetGrid &grid, int rowIndex) {
    // With 5 rows not kept whole, only row 3 keeps with row 4. When the table is kept whole, every
    // row but the last keeps with the next. A table of one row keeps none, since its only row is
    // the last.
    const int rows = static_cast<int>(grid.rows.size());
    if (rowIndex == rows - 1)
        return false;
    return KeptWhole(grid) || rowIndex == rows - 2;
}

void table(QXmlStreamWriter &xml, const SheetGrid &grid) {
    // The column shares are split over the text width in twips.
    const QList<int> widths = SplitWidth(ColumnShares(grid), twips(TextWidth));
    tableStart(xml, widths);
    // The header row gets index -1, so no anchor or failing cell is looked up for it; it keeps
    // with the next row only when a row follows it.
    tableRow(xml, grid, widths, grid.columns, -1, {true, !grid.rows.isEmpty()});
    for (int row = 0; row < grid.rows.size(); ++row)
        tableRow(xml, grid, widths, PrintedCells(grid, grid.rows[row]), row,
                 {false, rowKeepsWithNext(grid, row)});
    xml.writeEndElement();
}

// The picture's relation and file in the package: the book's first picture is image1.png.
QString imageRelation(int number) {
    // The picture number, not the part's index, names both the relation and the file, so the
    // numbers run 1, 2, … without gaps.
    return numbered(ImageRelation, number);
}

QString imageFile(int number) {
    return QStringLiteral("image%1.png").arg(number);
}

void drawing(QXmlStreamWriter &xml, const SheetPicture &picture, int number) {
    // The size is written twice, as wp:extent for the page and as a:ext for the shape, both in EMU
    // from pictureSize. The number serves as both ids and picks the image relation; partFiles
    // counts the pictures through the book, so each picture's number is different.
    const QSizeF size = pictureSize(picture);
    const QString width = emu(size.width());
    const QString height = emu(size.height());
    const QString drawingMain =
        QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/main");
    const QString pictureNamespace =
        QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/picture");
    // The drawing stands alone in a centred Normal paragraph right after the picture's heading.
    paragraphStart(xml, {QStringLiteral("Normal"), QStringLiteral("center")});
    StartElement(xml, "w:r");
    StartElement(xml, "w:drawing");
    StartElement(xml, "wp:inline",
                 {{"distT", QStringLiteral("0")},
                  {"distB", QStringLiteral("0")},
                  {"distL", QStringLiteral("0")},
                  {"distR", QStringLiteral("0")}});
    EmptyElement(xml, "wp:extent", {{"cx", width}, {"cy", height}});
    EmptyElement(xml, "wp:docPr", {{"id", QString::number(number)}, {"name", PictureName}});
    StartElement(xml, "wp:cNvGraphicFramePr");
    // noChangeAspect keeps the proportions when the picture is resized. The a and pic namespaces
    // are declared on the elements that use them, since the root declares only w, r and wp.
    EmptyElement(xml, "a:graphicFrameLocks", {{"xmlns:a", drawingMain}, {"noChangeAspect", "1"}});
    xml.writeEndElement();
    StartElement(xml, "a:graphic", {{"xmlns:a", drawingMain}});
    StartElement(xml, "a:graphicData", {{"uri", pictureNamespace}});
    StartElement(xml, "pic:pic", {{"xmlns:pic", pictureNamespace}});
    StartElement(xml, "pic:nvPicPr");
    EmptyElement(xml, "pic:cNvPr", {{"id", QString::number(number)}, {"name", imageFile(number)}});
    EmptyElement(xml, "pic:cNvPicPr");
    xml.writeEndElement();
    StartElement(xml, "pic:blipFill");
    EmptyElement(xml, "a:blip", {{"r:embed", imageRelation(number)}});
    StartElement(xml, "a:stretch");
    EmptyElement(xml, "a:fillRect");
    xml.writeEndElement();
    xml.writeEndElement();
    StartElement(xml, "pic:spPr");
    StartElement(xml, "a:xfrm");
    EmptyElement(xml, "a:off", {{"x", QStringLiteral("0")}, {"y", QStringLiteral("0")}});
    EmptyElement(xml, "a:ext", {{"cx", width}, {"cy", height}});
    xml.writeEndElement();
    StartElement(xml, "a:prstGeom", {{"prst", QStringLiteral("rect")}});
    EmptyElement(xml, "a:avLst");
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement(); // pic:pic
    xml.writeEndElement(); // a:graphicData
    xml.writeEndElement(); // a:graphic
    xml.writeEndElement(); // wp:inline
    xml.writeEndElement(); // w:drawing
    xml.writeEndElement(); // w:r
    xml.writeEndElement(); // w:p
}

QString paragraphStyle(SheetBlock::Kind kind) {
    // A picture's heading looks like any heading. Note falls to SheetNote, and so does Table,
    // which body never sends here.
    switch (kind) {
    case SheetBlock::Kind::Title:
        return QStringLiteral("Title");
    case SheetBlock::Kind::Heading:
    case SheetBlock::Kind::Picture:
        return QStringLiteral("Heading1");
    case SheetBlock::Kind::Caption:
        return QStringLiteral("SheetCaption");
    case SheetBlock::Kind::Formula:
        return QStringLiteral("SheetFormula");
    case SheetBlock::Kind::Stop:
        return QStringLiteral("SheetStop");
    case SheetBlock::Kind::Note:
    case SheetBlock::Kind::Table:
        break;
    }
    return QStringLiteral("SheetNote");
}

// Where a part's own pieces go in the package: its page header, its picture if it has one.
struct PartFiles {
    // A part's numbers for its files: header<n>.xml is always its index plus one, while picture
    // counts only among the parts that have a picture.
    int index = 0;   // the part's place in the book, from 0
    int header = 0;  // header<n>.xml
    int picture = 0; // media/image<n>.png; 0: none
};

QList<PartFiles> partFiles(const SheetBook &book) {
    // For parts without, with and with a picture, the headers are 1, 2 and 3 and the pictures 0, 1
    // and 2, so the files are header1–3.xml, image1.png and image2.png.
    QList<PartFiles> files;
    int pictures = 0;
    for (int part = 0; part < book.parts.size(); ++part)
        files.append({part, part + 1, hasPicture(book.parts[part]) ? ++pictures : 0});
    return files;
}

QString headerRelation(const PartFiles &files) {
    return numbered(HeaderRelation, files.header);
}

QString headerFile(const PartFiles &files) {
    return QStringLiteral("header%1.xml").arg(files.header);
}

// The mark a contents row's page reference points at: the part's start. None for an empty
// name.
void bookmark(QXmlStreamWriter &xml, const PartFiles &files, const QString &anchor) {
    // The part's index is the bookmark id; body writes each part's anchor at most once, so the ids
    // do not repeat. Start and end stand together, so the bookmark marks a point, not a range.
    if (anchor.isEmpty())
        return;
    const QString id = QString::number(files.index);
    EmptyElement(xml, "w:bookmarkStart", {{"w:id", id}, {"w:name", anchor}});
    EmptyElement(xml, "w:bookmarkEnd", {{"w:id", id}});
}

// A part's blocks, the first carrying the part's bookmark; true when the last is a table,
// which a paragraph must follow.
bool body(QXmlStreamWriter &xml, const SheetDocument &document, const PartFiles &files) {
    // afterTable tells the caller whether a paragraph still has to close the part.
    bool afterTable = false;
    QString mark = document.anchor; // spent on the first block written
    for (const SheetBlock &block : document.blocks) {
        if (block.kind == SheetBlock::Kind::Table) {
            // A table without columns writes nothing, and the part's bookmark then waits for the
            // next block that is written.
            if (block.grid.columns.isEmpty())
                continue;
            // Two tables in a row would run together into one.
            if (afterTable)
                closingParagraph(xml, QStringLiteral("Normal"), false);
            // A table can only take the bookmark before it, since a bookmark cannot sit inside
            // w:tbl outside a cell here.
            bookmark(xml, files, std::exchange(mark, {}));
            table(xml, block.grid);
            afterTable = true;
            continue;
        }
        afterTable = false;
        const bool picture = block.kind == SheetBlock::Kind::Picture;
        // A picture block's heading starts a new page through pageBreakBefore, and its Heading1
        // style keeps it with the drawing that follows.
        paragraphStart(xml, {paragraphStyle(block.kind), {}, false, picture});
        bookmark(xml, files, std::exchange(mark, {}));
        run(xml, block.text);
        xml.writeEndElement();
        // Without a picture file (no painter, or an empty size) the heading stands alone.
        if (picture && files.picture > 0)
            drawing(xml, document.picture, files.picture);
    }
    // mark is still set here only when no block was written, for example when a part's only tables
    // have no columns; the bookmark then stands on its own in the body.
    bookmark(xml, files, mark); // a part without blocks
    return afterTable;
}

// A part's pages: its title block as the page header over a top margin that makes room for
// it, the page number in the footer, numbered on from the part before. In a book each part is
// a section that starts a new page.
void sectionProperties(QXmlStreamWriter &xml, const SheetDocument &document, const PartFiles &files,
                       bool inBook) {
    // The top margin leaves room for the header: PageMargin down to the header, then one
    // TitleRowHeight for each row of the title block, then TitleGap. Three rows give PageMargin +
    // 3 × TitleRowHeight + TitleGap.
    const double titleBlockHeight = document.titleBlock.size() * TitleRowHeight;
    StartElement(xml, "w:sectPr");
    EmptyElement(xml, "w:headerReference",
                 {{"w:type", QStringLiteral("default")}, {"r:id", headerRelation(files)}});
    EmptyElement(xml, "w:footerReference",
                 {{"w:type", QStringLiteral("default")}, {"r:id", FooterRelation}});
    // Only in a book does the section start a new page with nextPage; a single sheet's one section
    // has no break type.
    if (inBook)
        value(xml, "w:type", QStringLiteral("nextPage"));
    EmptyElement(xml, "w:pgSz", {{"w:w", twipsText(PageWidth)}, {"w:h", twipsText(PageHeight)}});
    // The header starts at PageMargin from the top edge, where the body would start without a
    // title block. The footer stands FooterDistance above the foot, inside the PageMargin bottom
    // margin.
    EmptyElement(xml, "w:pgMar",
                 {{"w:top", twipsText(PageMargin + titleBlockHeight + TitleGap)},
                  {"w:right", twipsText(PageMargin)},
                  {"w:bottom", twipsText(PageMargin)},
                  {"w:left", twipsText(PageMargin)},
                  {"w:header", twipsText(PageMargin)},
                  {"w:footer", twipsText(FooterDistance)},
                  {"w:gutter", QStringLiteral("0")}});
    xml.writeEndElement();
}

// The end of a part that another follows: a paragraph of next to no height holding the
// part's section.
void sectionBreak(QXmlStreamWriter &xml, const SheetDocument &document, const PartFiles &files) {
    // WordprocessingML keeps each section but the last in the pPr of its final paragraph, so this
    // paragraph ends the part. Being tiny, it adds no visible line, and it also closes a table
    // that ends the part.
    StartElement(xml, "w:p");
    StartElement(xml, "w:pPr");
    value(xml, "w:pStyle", QStringLiteral("Normal"));
    tinyParagraph(xml);
    sectionProperties(xml, document, files, true);
    xml.writeEndElement();
    xml.writeEndElement();
}

void namespaces(QXmlStreamWriter &xml) {
    // Every WordprocessingML part here needs w, and r for the relation ids that headers, footers
    // and drawings name.
    xml.writeAttribute(QStringLiteral("xmlns:w"), MainNamespace);
    xml.writeAttribute(QStringLiteral("xmlns:r"), RelationNamespace);
}

QByteArray documentPart(const SheetBook &book) {
    const QList<PartFiles> files = partFiles(book);
    // inBook needs at least two parts; a single sheet's section gets no break type.
    const bool inBook = book.parts.size() > 1;
    return XmlPart([&](QXmlStreamWriter &xml) {
        StartElement(xml, "w:document");
        namespaces(xml);
        // wp is declared on the root, since an inline drawing may appear in any part of the body.
        xml.writeAttribute(
            QStringLiteral("xmlns:wp"),
            QStringLiteral(
                "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing"));
        StartElement(xml, "w:body");
        for (const PartFiles &part : files) {
            const SheetDocument &document = book.parts[part.index];
            const bool afterTable = body(xml, document, part);
            // A part with another after it ends with the section break paragraph, which already
            // follows any table. Only the last part may need an extra empty paragraph, because its
            // sectPr stands directly in w:body.
            if (part.index + 1 < files.size()) {
                sectionBreak(xml, document, part);
                continue;
            }
            if (afterTable)
                closingParagraph(xml, QStringLiteral("Normal"), false);
            // The last part's sectPr is the body's own and must be the last child of w:body.
            sectionProperties(xml, document, part, inBook);
        }
        xml.writeEndElement();
        xml.writeEndElement();
    });
}

// The title block: every row of it one row of a table whose columns are cut at each cell's
// edge, a cell spanning the columns between its edges.
void titleBlock(QXmlStreamWriter &xml, const QList<TitleRow> &rows) {
    // The title block is laid over the text width in twips, with its columns cut by TitleGridOf.
    // Each row is at least TitleRowHeight tall, which is the height sectionProperties reserves for
    // each row.
    const TitleGrid grid = TitleGridOf(rows);
    const QList<int> widths = SplitWidth(grid.shares, twips(TextWidth));
    tableStart(xml, widths);
    // Each title block run is set to 9 pt on the run itself, as well as in the Header style.
    const RunLook look{false, false, TitleBlockHalfPoints};
    for (int row = 0; row < rows.size(); ++row) {
        StartElement(xml, "w:tr");
        StartElement(xml, "w:trPr");
        EmptyElement(xml, "w:cantSplit");
        EmptyElement(
            xml, "w:trHeight",
            {{"w:val", twipsText(TitleRowHeight)}, {"w:hRule", QStringLiteral("atLeast")}});
        xml.writeEndElement();
        int column = 0;
        for (int cell = 0; cell < rows[row].size(); ++cell) {
            const TitleCell &titleCell = rows[row][cell];
            // The span from the grid is the number of cut columns a cell covers; column advances
            // by it, so spannedWidth sums the right columns.
            const int span = grid.spans[row][cell];
            cellStart(xml, {spannedWidth(widths, column, span), span});
            paragraphStart(xml, {QStringLiteral("Header")});
            // A page cell gets the PAGE and NUMPAGES fields instead of fixed text.
            if (titleCell.kind == TitleCell::Kind::Page)
                pageFields(xml, look);
            else
                run(xml, TitleCellText(titleCell), look);
            xml.writeEndElement();
            xml.writeEndElement();
            column += span;
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

// One header part for each part of the book, even when two parts' title blocks are equal, so each
// section's headerReference has its own file.
QByteArray headerPart(const SheetDocument &document) {
    return XmlPart([&](QXmlStreamWriter &xml) {
        StartElement(xml, "w:hdr");
        namespaces(xml);
        titleBlock(xml, document.titleBlock);
        closingParagraph(xml, QStringLiteral("Header"), true);
        xml.writeEndElement();
    });
}

// A single footer serves every section, and its fields number pages through the whole document.
QByteArray footerPart() {
    return XmlPart([&](QXmlStreamWriter &xml) {
        StartElement(xml, "w:ftr");
        namespaces(xml);
        paragraphStart(xml, {QStringLiteral("Footer")});
        pageFields(xml);
        xml.writeEndElement();
        xml.writeEndElement();
    });
}

// A style's look in points and millimetres; paragraphStyleDefinition turns points into twentieths
// of a point and millimetres into twips.
struct StyleLook {
    bool keepNext = false;
    bool bold = false;
    bool centred = false;
    bool failing = false;
    bool outline = false;   // a heading of the document's outline
    int halfPoints = 0;     // 0: the document's
    double indent = 0;      // mm
    double spaceBefore = 0; // pt
    double spaceAfter = 0;  // pt
};

void paragraphStyleDefinition(QXmlStreamWriter &xml, const QString &id, const QString &name,
                              const StyleLook &look) {
    // Normal is the default paragraph style and has no base. Every other style is based on Normal,
    // and Normal is also the style of the paragraph typed after it.
    StartElement(xml, "w:style", {{"w:type", QStringLiteral("paragraph")}, {"w:styleId", id}});
    if (id == QLatin1String("Normal"))
        xml.writeAttribute(QStringLiteral("w:default"), QStringLiteral("1"));
    value(xml, "w:name", name);
    if (id != QLatin1String("Normal")) {
        value(xml, "w:basedOn", QStringLiteral("Normal"));
        value(xml, "w:next", QStringLiteral("Normal"));
    }
    EmptyElement(xml, "w:qFormat");
    StartElement(xml, "w:pPr");
    // keepNext always comes with keepLines, so a heading or caption stays whole and on the page of
    // what follows it.
    if (look.keepNext) {
        EmptyElement(xml, "w:keepNext");
        EmptyElement(xml, "w:keepLines");
    }
    // Spacing is in twentieths of a point: 12 pt before a heading is 240, and 6 pt after it is
    // 120.
    constexpr int twipsPerPoint = 20;
    EmptyElement(xml, "w:spacing",
                 {{"w:before", QString::number(std::lround(look.spaceBefore * twipsPerPoint))},
                  {"w:after", QString::number(std::lround(look.spaceAfter * twipsPerPoint))}});
    // The indent is in twips: IndentWidth, 7.4 mm, is 420.
    if (look.indent > 0)
        EmptyElement(xml, "w:ind", {{"w:left", twipsText(look.indent)}});
    if (look.centred)
        value(xml, "w:jc", QStringLiteral("center"));
    // outlineLvl counts from 0, so 0 is the top level of the outline, where Heading1 goes.
    if (look.outline)
        value(xml, "w:outlineLvl", QStringLiteral("0"));
    xml.writeEndElement();
    // The style's run look follows its paragraph look, and a size in half points overrides the
    // document default of 21.
    runProperties(xml, {look.bold, look.failing, look.halfPoints});
    xml.writeEndElement();
}

// The document's defaults: 10.5 pt serif, Chinese in the Simplified Chinese face, the
// language zh-CN, so that a word processor neither picks a Japanese face nor marks the
// Chinese as misspelt.
void documentDefaults(QXmlStreamWriter &xml) {
    // Latin, high-ANSI and complex-script runs take LatinFont, and East Asian runs take
    // ChineseFont, all at 21 half points, 10.5 pt.
    StartElement(xml, "w:docDefaults");
    StartElement(xml, "w:rPrDefault");
    StartElement(xml, "w:rPr");
    EmptyElement(xml, "w:rFonts",
                 {{"w:ascii", LatinFont},
                  {"w:hAnsi", LatinFont},
                  {"w:eastAsia", ChineseFont},
                  {"w:cs", LatinFont}});
    value(xml, "w:sz", QString::number(BodyHalfPoints));
    value(xml, "w:szCs", QString::number(BodyHalfPoints));
    EmptyElement(xml, "w:lang",
                 {{"w:val", QStringLiteral("zh-CN")}, {"w:eastAsia", QStringLiteral("zh-CN")}});
    xml.writeEndElement();
    xml.writeEndElement();
    StartElement(xml, "w:pPrDefault");
    StartElement(xml, "w:pPr");
    EmptyElement(xml, "w:spacing",
                 {{"w:after", QStringLiteral("0")},
                  {"w:line", QStringLiteral("288")},
                  {"w:lineRule", QStringLiteral("auto")}});
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
}

void normalTableStyle(QXmlStreamWriter &xml) {
    // The default table style: the tables here name no style in their tblPr, so they take this
    // one, and their borders and margins come from their own tblPr.
    StartElement(xml, "w:style",
                 {{"w:type", QStringLiteral("table")},
                  {"w:default", QStringLiteral("1")},
                  {"w:styleId", QStringLiteral("TableNormal")}});
    value(xml, "w:name", QStringLiteral("Normal Table"));
    xml.writeEndElement();
}

QByteArray stylesPart() {
    return XmlPart([](QXmlStreamWriter &xml) {
        StartElement(xml, "w:styles");
        namespaces(xml);
        documentDefaults(xml);
        paragraphStyleDefinition(xml, QStringLiteral("Normal"), QStringLiteral("Normal"), {});
        paragraphStyleDefinition(
            xml, QStringLiteral("Title"), QStringLiteral("Title"),
            {.bold = true, .centred = true, .halfPoints = TitleHalfPoints, .spaceAfter = 12});
        paragraphStyleDefinition(xml, QStringLiteral("Heading1"), QStringLiteral("heading 1"),
                                 {.keepNext = true,
                                  .bold = true,
                                  .outline = true,
                                  .halfPoints = HeadingHalfPoints,
                                  .spaceBefore = 12,
                                  .spaceAfter = 6});
        paragraphStyleDefinition(
            xml, QStringLiteral("SheetCaption"), QStringLiteral("Sheet Caption"),
            {.keepNext = true, .bold = true, .spaceBefore = 6, .spaceAfter = 2});
        paragraphStyleDefinition(xml, QStringLiteral("SheetFormula"),
                                 QStringLiteral("Sheet Formula"),
                                 {.indent = IndentWidth, .spaceAfter = 2});
        paragraphStyleDefinition(xml, QStringLiteral("SheetNote"), QStringLiteral("Sheet Note"),
                                 {.indent = IndentWidth, .spaceAfter = 2});
        // SheetStop looks like a note, indented the same, but in FailingColour.
        paragraphStyleDefinition(xml, QStringLiteral("SheetStop"), QStringLiteral("Sheet Stop"),
                                 {.failing = true, .indent = IndentWidth, .spaceAfter = 2});
        paragraphStyleDefinition(xml, QStringLiteral("TableText"), QStringLiteral("Table Text"),
                                 {.spaceBefore = 1, .spaceAfter = 1});
        // Header and Footer are 9 pt, the size of the title block and page number text; the footer
        // is centred.
        paragraphStyleDefinition(xml, QStringLiteral("Header"), QStringLiteral("header"),
                                 {.halfPoints = TitleBlockHalfPoints});
        paragraphStyleDefinition(xml, QStringLiteral("Footer"), QStringLiteral("footer"),
                                 {.centred = true, .halfPoints = TitleBlockHalfPoints});
        normalTableStyle(xml);
        xml.writeEndElement();
    });
}

QByteArray settingsPart() {
    return XmlPart([](QXmlStreamWriter &xml) {
        StartElement(xml, "w:settings");
        xml.writeAttribute(QStringLiteral("xmlns:w"), MainNamespace);
        EmptyElement(xml, "w:zoom", {{"w:percent", QStringLiteral("100")}});
        // Tab stops fall every IndentWidth, 420 twips, the width of two Chinese characters at 10.5
        // pt.
        value(xml, "w:defaultTabStop", twipsText(IndentWidth));
        // compressPunctuation lets the word processor narrow full-width punctuation in Chinese
        // text.
        value(xml, "w:characterSpacingControl", QStringLiteral("compressPunctuation"));
        StartElement(xml, "w:compat");
        EmptyElement(xml, "w:compatSetting",
                     {{"w:name", QStringLiteral("compatibilityMode")},
                      {"w:uri", QStringLiteral("http://schemas.microsoft.com/office/word")},
                      {"w:val", QStringLiteral("15")}});
        xml.writeEndElement();
        // themeFontLang zh-CN makes the theme's East Asian fonts the Simplified Chinese ones.
        EmptyElement(xml, "w:themeFontLang",
                     {{"w:val", QStringLiteral("zh-CN")}, {"w:eastAsia", QStringLiteral("zh-CN")}});
        xml.writeEndElement();
    });
}

void relationship(QXmlStreamWriter &xml, const QString &id, const QString &type,
                  const QString &target) {
    EmptyElement(xml, "Relationship", {{"Id", id}, {"Type", type}, {"Target", target}});
}

QByteArray packageRelations() {
    // The package's root relations point to document.xml as the office document and to the two
    // property parts; their targets are the same entry names SheetBookDocx zips.
    return XmlPart([](QXmlStreamWriter &xml) {
        StartElement(
            xml, "Relationships",
            {{"xmlns",
              QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships")}});
        relationship(xml, QStringLiteral("rIdDocument"), RelationTypes + "officeDocument",
                     QStringLiteral("word/document.xml"));
        relationship(xml, QStringLiteral("rIdCore"),
                     QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships/"
                                    "metadata/core-properties"),
                     QStringLiteral("docProps/core.xml"));
        relationship(xml, QStringLiteral("rIdApp"), RelationTypes + "extended-properties",
                     QStringLiteral("docProps/app.xml"));
        xml.writeEndElement();
    });
}

QByteArray documentRelations(const QList<PartFiles> &files) {
    // These ids match the r:id values document.xml writes: one headerRelation for each part, the
    // single footer, and one imageRelation for each picture. Targets are relative to word/, so
    // media/image1.png is word/media/image1.png.
    return XmlPart([&](QXmlStreamWriter &xml) {
        StartElement(
            xml, "Relationships",
            {{"xmlns",
              QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships")}});
        relationship(xml, QStringLiteral("rIdStyles"), RelationTypes + "styles",
                     QStringLiteral("styles.xml"));
        relationship(xml, QStringLiteral("rIdSettings"), RelationTypes + "settings",
                     QStringLiteral("settings.xml"));
        for (const PartFiles &part : files)
            relationship(xml, headerRelation(part), RelationTypes + "header", headerFile(part));
        relationship(xml, FooterRelation, RelationTypes + "footer", QStringLiteral("footer1.xml"));
        for (const PartFiles &part : files)
            if (part.picture > 0)
                relationship(xml, imageRelation(part.picture), RelationTypes + "image",
                             QStringLiteral("media/") + imageFile(part.picture));
        xml.writeEndElement();
    });
}

QByteArray contentTypes(const QList<PartFiles> &files) {
    // Every entry in the zip needs a content type: xml and rels files by their extension, png only
    // when a picture is packed, and an override for each WordprocessingML part, one for each
    // header file.
    const QString office =
        QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.");
    const bool withPicture = std::any_of(files.begin(), files.end(),
                                         [](const PartFiles &part) { return part.picture > 0; });
    return XmlPart([&](QXmlStreamWriter &xml) {
        StartElement(
            xml, "Types",
            {{"xmlns",
              QStringLiteral("http://schemas.openxmlformats.org/package/2006/content-types")}});
        EmptyElement(
            xml, "Default",
            {{"Extension", QStringLiteral("rels")},
             {"ContentType",
              QStringLiteral("application/vnd.openxmlformats-package.relationships+xml")}});
        EmptyElement(xml, "Default",
                     {{"Extension", QStringLiteral("xml")},
                      {"ContentType", QStringLiteral("application/xml")}});
        if (withPicture)
            EmptyElement(xml, "Default",
                         {{"Extension", QStringLiteral("png")},
                          {"ContentType", QStringLiteral("image/png")}});
        const auto override = [&](const QString &part, const QString &type) {
            EmptyElement(xml, "Override", {{"PartName", part}, {"ContentType", type}});
        };
        override(QStringLiteral("/word/document.xml"), office + "document.main+xml");
        override(QStringLiteral("/word/styles.xml"), office + "styles+xml");
        override(QStringLiteral("/word/settings.xml"), office + "settings+xml");
        for (const PartFiles &part : files)
            override(QStringLiteral("/word/") + headerFile(part), office + "header+xml");
        override(QStringLiteral("/word/footer1.xml"), office + "footer+xml");
        override(QStringLiteral("/docProps/core.xml"),
                 QStringLiteral("application/vnd.openxmlformats-package.core-properties+xml"));
        override(QStringLiteral("/docProps/app.xml"),
                 QStringLiteral(
                     "application/vnd.openxmlformats-officedocument.extended-properties+xml"));
        xml.writeEndElement();
    });
}

QByteArray coreProperties(const SheetBook &document) {
    // dc:title, dc:creator and dc:language come from the book. created and modified are both the
    // sheet's day at noon UTC, and they are written only for a valid date.
    return XmlPart([&](QXmlStreamWriter &xml) {
        StartElement(
            xml, "cp:coreProperties",
            {{"xmlns:cp",
              QStringLiteral(
                  "http://schemas.openxmlformats.org/package/2006/metadata/core-properties")},
             {"xmlns:dc", QStringLiteral("http://purl.org/dc/elements/1.1/")},
             {"xmlns:dcterms", QStringLiteral("http://purl.org/dc/terms/")},
             {"xmlns:xsi", QStringLiteral("http://www.w3.org/2001/XMLSchema-instance")}});
        TextElement(xml, "dc:title", document.title);
        TextElement(xml, "dc:creator", document.creator);
        TextElement(xml, "dc:language", document.language);
        const QDate date = sheetDate(document.date);
        if (date.isValid()) {
            for (const char *name : {"dcterms:created", "dcterms:modified"}) {
                StartElement(xml, name, {{"xsi:type", QStringLiteral("dcterms:W3CDTF")}});
                xml.writeCharacters(noonOf(date, true));
                xml.writeEndElement();
            }
        }
        xml.writeEndElement();
    });
}

QByteArray appProperties(const SheetBook &document) {
    // The book's creator is given as the application.
    return XmlPart([&](QXmlStreamWriter &xml) {
        StartElement(
            xml, "Properties",
            {{"xmlns", QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/"
                                      "extended-properties")}});
        TextElement(xml, "Application", document.creator);
        xml.writeEndElement();
    });
}

} // namespace docx

// OpenDocument text: lengths in mm, the page's header and footer in the master page of
// styles.xml, the body in content.xml.
namespace odf {

// The type goes both into the uncompressed mimetype entry and into the manifest's root entry.
const QString MimeType = QStringLiteral("application/vnd.oasis.opendocument.text");
// The ODF version is written as office:version on each root and in the manifest.
const QString Version = QStringLiteral("1.2");
// The first picture's path; picturePath numbers the later ones.
const QString PicturePath = QStringLiteral("Pictures/picture.png");
// ODT sizes are in points, the DOCX half points halved: 10.5, 16, 12 and 9.
constexpr double BodyPoints = 10.5;
constexpr double TitlePoints = 16;
constexpr double HeadingPoints = 12;
constexpr double TitleBlockPoints = 9;

void namespaces(QXmlStreamWriter &xml) {
    // Every ODF root declares all of these, whether or not its part uses them, so one helper
    // serves content, styles and meta.
    const std::pair<const char *, const char *> declared[] = {
        {"xmlns:office", "urn:oasis:names:tc:opendocument:xmlns:office:1.0"},
        {"xmlns:style", "urn:oasis:names:tc:opendocument:xmlns:style:1.0"},
        {"xmlns:text", "urn:oasis:names:tc:opendocument:xmlns:text:1.0"},
        {"xmlns:table", "urn:oasis:names:tc:opendocument:xmlns:table:1.0"},
        {"xmlns:draw", "urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"},
        {"xmlns:fo", "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"},
        {"xmlns:svg", "urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"},
        {"xmlns:xlink", "http://www.w3.org/1999/xlink"},
        {"xmlns:dc", "http://purl.org/dc/elements/1.1/"},
        {"xmlns:meta", "urn:oasis:names:tc:opendocument:xmlns:meta:1.0"},
    };
    for (const auto &[name, uri] : declared)
        xml.writeAttribute(QLatin1String(name), QLatin1String(uri));
    xml.writeAttribute(QStringLiteral("office:version"), Version);
}

QString points(double value) {
    // points(10.5) gives "10.5pt" and points(16) gives "16pt"; QString::number writes no trailing
    // zeros.
    return QString::number(value) + QStringLiteral("pt");
}

// Text as ODF keeps it: a space is kept as it is only between two letters, any other (at an
// edge, or more than one) as text:s, which no reader collapses; line feeds and tabs as
// their elements.
void text(QXmlStreamWriter &xml, const QString &content) {
    // plain collects ordinary characters, and flush writes them out before each element, so text
    // and elements keep their order.
    const QString kept = XmlText(content);
    QString plain;
    const auto flush = [&] {
        xml.writeCharacters(plain);
        plain.clear();
    };
    // A position counts as ordinary when it lies in the text and holds no space, line feed or tab;
    // positions off either end do not count, so a space at an edge is always written as text:s.
    const auto ordinary = [&](qsizetype at) {
        return at >= 0 && at < kept.size() && kept[at] != u' ' && kept[at] != u'\n' &&
               kept[at] != u'\t';
    };
    for (qsizetype at = 0; at < kept.size(); ++at) {
        const QChar character = kept[at];
        if (character == u'\n' || character == u'\t') {
            flush();
            EmptyElement(xml, character == u'\n' ? "text:line-break" : "text:tab");
        } else if (character == u' ' && !(ordinary(at - 1) && ordinary(at + 1))) {
            qsizetype end = at;
            while (end < kept.size() && kept[end] == u' ')
                ++end;
            flush();
            EmptyElement(xml, "text:s", {{"text:c", QString::number(end - at)}});
            at = end - 1;
        } else if (character != u'\r') {
            plain += character;
        }
    }
    flush();
}

void span(QXmlStreamWriter &xml, const QString &content, bool failing) {
    // Failing text goes into a span of the Failing text style that contentStyles defines; other
    // text goes straight into the paragraph.
    if (!failing) {
        text(xml, content);
        return;
    }
    StartElement(xml, "text:span", {{"text:style-name", QStringLiteral("Failing")}});
    text(xml, content);
    xml.writeEndElement();
}

// The mark a contents row's page reference points at; none for an empty name.
void bookmark(QXmlStreamWriter &xml, const QString &name) {
    if (!name.isEmpty())
        EmptyElement(xml, "text:bookmark", {{"text:name", name}});
}

void paragraph(QXmlStreamWriter &xml, const QString &style, const QString &content,
               bool failing = false, const QString &bookmarkName = {}) {
    // The bookmark comes before the text, so a page reference lands at the paragraph's start.
    StartElement(xml, "text:p", {{"text:style-name", style}});
    bookmark(xml, bookmarkName);
    span(xml, content, failing);
    xml.writeEndElement();
}

// "第 X 页 共 Y 页" with X and Y as fields.
void pageFields(QXmlStreamWriter &xml) {
    // text:page-number with select-page current, and text:page-count, both show 1 until the office
    // suite pages the document.
    const PageTextParts parts = PageTextAroundFields();
    text(xml, parts.beforePage);
    StartElement(xml, "text:page-number", {{"text:select-page", QStringLiteral("current")}});
    xml.writeCharacters(QStringLiteral("1"));
    xml.writeEndElement();
    text(xml, parts.betweenNumbers);
    StartElement(xml, "text:page-count");
    xml.writeCharacters(QStringLiteral("1"));
    xml.writeEndElement();
    text(xml, parts.afterCount);
}

// One style of a family, with its properties written by properties.
void style(QXmlStreamWriter &xml, const QString &name, const char *family, XmlAttributes attributes,
           const std::function<void()> &properties) {
    // The extra attributes are written right after the start tag and before properties adds any
    // child, since QXmlStreamWriter takes attributes only while the element has no content yet.
    StartElement(xml, "style:style",
                 {{"style:name", name}, {"style:family", QLatin1String(family)}});
    for (const auto &[attribute, value] : attributes)
        xml.writeAttribute(QLatin1String(attribute), value);
    properties();
    xml.writeEndElement();
}

// size is in points, and 0 leaves the parent's size.
struct TextLook {
    double size = 0; // pt; 0: the parent's
    bool bold = false;
    bool failing = false;
};

// The properties of text, for the Latin and the Chinese faces alike.
void textProperties(QXmlStreamWriter &xml, const TextLook &look) {
    StartElement(xml, "style:text-properties");
    // fo:font-size sets Latin text and style:font-size-asian sets Chinese text, so the two scripts
    // keep the same size and weight.
    if (look.size > 0) {
        xml.writeAttribute(QStringLiteral("fo:font-size"), points(look.size));
        xml.writeAttribute(QStringLiteral("style:font-size-asian"), points(look.size));
    }
    if (look.bold) {
        xml.writeAttribute(QStringLiteral("fo:font-weight"), QStringLiteral("bold"));
        xml.writeAttribute(QStringLiteral("style:font-weight-asian"), QStringLiteral("bold"));
    }
    if (look.failing)
        xml.writeAttribute(QStringLiteral("fo:color"), QLatin1Char('#') + FailingColour);
    xml.writeEndElement();
}

void tableStyles(QXmlStreamWriter &xml, const QString &name, const QList<double> &shares,
                 bool keptWhole) {
    // The table spans the whole text width between the margins. When it is kept whole it may not
    // break between rows, so it moves to the next page in one piece.
    style(xml, name, "table", {}, [&] {
        EmptyElement(xml, "style:table-properties",
                     {{"style:width", millimetres(TextWidth)},
                      {"table:align", QStringLiteral("margins")},
                      {"table:border-model", QStringLiteral("collapsing")},
                      {"style:may-break-between-rows",
                       keptWhole ? QStringLiteral("false") : QStringLiteral("true")}});
    });
    // Each column gets its share of 10000 as a relative width, for example 2500*, and the same
    // share of TextWidth in millimetres as an absolute width.
    constexpr int relativeWhole = 10000;
    const QList<int> relative = SplitWidth(shares, relativeWhole);
    for (int column = 0; column < shares.size(); ++column)
        style(xml, name + QStringLiteral(".C%1").arg(column + 1), "table-column", {}, [&] {
            EmptyElement(
                xml, "style:table-column-properties",
                {{"style:column-width", millimetres(TextWidth * relative[column] / relativeWhole)},
                 {"style:rel-column-width", QString::number(relative[column]) + u'*'}});
        });
}

// The styles of a table's rows and cells: rows that never break across pages, cells lined
// all round.
void rowAndCellStyles(QXmlStreamWriter &xml, const QString &prefix, double minimumRowHeight) {
    // prefix is empty for body tables, giving Row and Cell, and TitleBlock for the title blocks,
    // giving TitleBlockRow and TitleBlockCell. A minimum height of 0 writes none, and
    // keep-together keeps each row on one page.
    style(xml, prefix + QStringLiteral("Row"), "table-row", {}, [&] {
        StartElement(xml, "style:table-row-properties",
                     {{"fo:keep-together", QStringLiteral("always")}});
        if (minimumRowHeight > 0)
            xml.writeAttribute(QStringLiteral("style:min-row-height"),
                               millimetres(minimumRowHeight));
        xml.writeEndElement();
    });
    style(xml, prefix + QStringLiteral("Cell"), "table-cell", {}, [&] {
        // Half a millimetre of padding above and below and one millimetre on each side, inside a
        // 0.5 pt black border that matches the DOCX line.
        EmptyElement(xml, "style:table-cell-properties",
                     {{"fo:border", QStringLiteral("0.5pt solid #000000")},
                      {"fo:padding-top", millimetres(0.5)},
                      {"fo:padding-bottom", millimetres(0.5)},
                      {"fo:padding-left", millimetres(1)},
                      {"fo:padding-right", millimetres(1)},
                      {"style:vertical-align", QStringLiteral("middle")}});
    });
}

void cellStart(QXmlStreamWriter &xml, const QString &cellStyle, int span) {
    // value-type string marks the cell's content as text. The span attribute is added before any
    // child is written.
    StartElement(
        xml, "table:table-cell",
        {{"table:style-name", cellStyle}, {"office:value-type", QStringLiteral("string")}});
    if (span > 1)
        xml.writeAttribute(QStringLiteral("table:number-columns-spanned"), QString::number(span));
}

void cellEnd(QXmlStreamWriter &xml, int span) {
    // ODF wants a covered cell for each column a spanning cell takes beyond its first, so a span
    // of 3 writes two.
    xml.writeEndElement();
    for (int covered = 1; covered < span; ++covered)
        EmptyElement(xml, "table:covered-table-cell");
}

void columns(QXmlStreamWriter &xml, const QString &table, qsizetype count) {
    // One column element for each grid column, each naming its column style, table.C1 and onwards.
    for (qsizetype column = 0; column < count; ++column)
        EmptyElement(xml, "table:table-column",
                     {{"table:style-name", table + QStringLiteral(".C%1").arg(column + 1)}});
}

// A contents row's page: a reference to the page of the part's bookmark, showing the page it
// had when written.
void pageReference(QXmlStreamWriter &xml, const QString &style, const QString &anchor,
                   const QString &shown) {
    // The reference shows the page already in the cell; an office suite that updates fields
    // replaces it with the bookmark's page.
    StartElement(xml, "text:p", {{"text:style-name", style}});
    StartElement(xml, "text:bookmark-ref",
                 {{"text:reference-format", QStringLiteral("page")}, {"text:ref-name", anchor}});
    text(xml, shown);
    xml.writeEndElement();
    xml.writeEndElement();
}

QString cellParagraphStyle(const SheetGrid &grid, int column, int span, bool header) {
    // These four paragraph styles are the ones contentStyles defines on top of Table Contents and
    // Table Heading.
    if (header)
        return QStringLiteral("CellHeading");
    const QChar align = CellAlignment(grid, column, span);
    return align == u'r'   ? QStringLiteral("CellRight")
           : align == u'c' ? QStringLiteral("CellCentre")
                           : QStringLiteral("CellLeft");
}

void tableRow(QXmlStreamWriter &xml, const SheetGrid &grid, const QStringList &cells, int rowIndex,
              bool header) {
    // Every body table row and cell uses the Row and Cell styles that rowAndCellStyles writes with
    // an empty prefix.
    StartElement(xml, "table:table-row", {{"table:style-name", QStringLiteral("Row")}});
    int column = 0;
    for (int cell = 0; cell < cells.size(); ++cell) {
        // Spans and column steps work as in the DOCX table row: header cells never span, and
        // column advances by each cell's span.
        const int span = header ? 1 : CellSpan(grid, cells, cell);
        cellStart(xml, QStringLiteral("Cell"), span);
        const QString style = cellParagraphStyle(grid, column, span, header);
        const QString anchor = header ? QString() : grid.pageAnchors.value(rowIndex);
        if (!anchor.isEmpty() && cell + 1 == cells.size())
            pageReference(xml, style, anchor, cells[cell]);
        else
            paragraph(xml, style, cells[cell], !header && IsFailing(grid, rowIndex, cell));
        cellEnd(xml, span);
        column += span;
    }
    xml.writeEndElement();
}

// The style name of the nth table in the book, from 1: Table1, Table2, ….
QString tableName(int number) {
    return QStringLiteral("Table%1").arg(number);
}

void table(QXmlStreamWriter &xml, const SheetGrid &grid, int number) {
    // table:name is the visible name 表1, 表2, …. The style name must be the one contentStyles wrote
    // for the same table, and it is, since both count only tables with columns, in the book's
    // order.
    StartElement(xml, "table:table",
                 {{"table:name", QStringLiteral("表%1").arg(number)},
                  {"table:style-name", tableName(number)}});
    columns(xml, tableName(number), grid.columns.size());
    // The header row stands in table-header-rows, so the office suite repeats it on each page the
    // table runs over.
    StartElement(xml, "table:table-header-rows");
    tableRow(xml, grid, grid.columns, -1, true);
    xml.writeEndElement();
    for (int row = 0; row < grid.rows.size(); ++row)
        tableRow(xml, grid, PrintedCells(grid, grid.rows[row]), row, false);
    xml.writeEndElement();
}

void pictureFrame(QXmlStreamWriter &xml, const SheetPicture &picture, const QString &path) {
    // Anchored as a character in a centred paragraph, the frame flows with the text like the DOCX
    // inline drawing; its size is pictureSize in millimetres.
    const QSizeF size = pictureSize(picture);
    StartElement(xml, "text:p", {{"text:style-name", QStringLiteral("PictureParagraph")}});
    StartElement(xml, "draw:frame",
                 {{"draw:name", PictureName},
                  {"text:anchor-type", QStringLiteral("as-char")},
                  {"svg:width", millimetres(size.width())},
                  {"svg:height", millimetres(size.height())},
                  {"draw:z-index", QStringLiteral("0")}});
    EmptyElement(xml, "draw:image",
                 {{"xlink:href", path},
                  {"xlink:type", QStringLiteral("simple")},
                  {"xlink:show", QStringLiteral("embed")},
                  {"xlink:actuate", QStringLiteral("onLoad")}});
    xml.writeEndElement();
    xml.writeEndElement();
}

void heading(QXmlStreamWriter &xml, const QString &style, const QString &content,
             const QString &bookmarkName = {}) {
    // Outline level 1 puts the heading at the top of the outline, like outlineLvl 0 in DOCX.
    StartElement(xml, "text:h",
                 {{"text:style-name", style}, {"text:outline-level", QStringLiteral("1")}});
    bookmark(xml, bookmarkName);
    text(xml, content);
    xml.writeEndElement();
}

QString paragraphStyle(SheetBlock::Kind kind) {
    // _20_ stands for a space in an ODF style name, so Sheet_20_Caption shows as Sheet Caption.
    // Heading and Picture blocks are written by body with their own styles, so only Note and Table
    // fall through to Sheet Note here.
    switch (kind) {
    case SheetBlock::Kind::Title:
        return QStringLiteral("Title");
    case SheetBlock::Kind::Caption:
        return QStringLiteral("Sheet_20_Caption");
    case SheetBlock::Kind::Formula:
        return QStringLiteral("Sheet_20_Formula");
    case SheetBlock::Kind::Stop:
        return QStringLiteral("Sheet_20_Stop");
    case SheetBlock::Kind::Heading:
    case SheetBlock::Kind::Picture:
    case SheetBlock::Kind::Note:
    case SheetBlock::Kind::Table:
        break;
    }
    return QStringLiteral("Sheet_20_Note");
}

// How the book's parts lie in the document: each starts on the master page of its title block
// (one master page for each title block that differs), and has its picture, if any.
struct PartPlace {
    // Where one part lies in the ODT: its index in the book, the master page of its title block,
    // and its picture number, 0 when it has none.
    int index = 0;   // the part's place in the book, from 0
    int master = 0;  // its master page, from 0
    int picture = 0; // its picture's number, from 1; 0: none
};

struct BookPlan {
    QList<PartPlace> parts;
    // Entry n is the first part whose title block master page n shows.
    QList<int> masterParts; // each master page's first part
};

bool sameTitleBlock(const QList<TitleRow> &one, const QList<TitleRow> &other) {
    // Two title blocks are the same when they have as many rows, each with as many cells, and
    // every cell agrees in caption, value, width and kind; a part whose block differs in any of
    // these gets a master page of its own.
    const auto sameCell = [](const TitleCell &a, const TitleCell &b) {
        return a.caption == b.caption && a.value == b.value && a.width == b.width &&
               a.kind == b.kind;
    };
    return std::equal(one.begin(), one.end(), other.begin(), other.end(),
                      [&](const TitleRow &a, const TitleRow &b) {
                          return std::equal(a.begin(), a.end(), b.begin(), b.end(), sameCell);
                      });
}

BookPlan bookPlan(const SheetBook &book) {
    BookPlan plan;
    int pictures = 0;
    for (int part = 0; part < book.parts.size(); ++part) {
        const SheetDocument &document = book.parts[part];
        // Looks for an earlier part with the same title block. For parts A, B and C where A and C
        // are equal, masterParts becomes 0 and 1, and the parts get masters 0, 1 and 0.
        const auto known =
            std::find_if(plan.masterParts.begin(), plan.masterParts.end(), [&](int first) {
                return sameTitleBlock(book.parts[first].titleBlock, document.titleBlock);
            });
        const int masterIndex = static_cast<int>(known - plan.masterParts.begin());
        if (known == plan.masterParts.end())
            plan.masterParts << part;
        // Pictures are counted only among the parts that have one, as in the DOCX plan.
        plan.parts.append({part, masterIndex, hasPicture(document) ? ++pictures : 0});
    }
    return plan;
}

// "Standard", "Standard2", …: the master page of the first title block is the default one.
QString masterPageName(int master) {
    // Master 0 is "Standard", master 1 is "Standard2".
    return numbered(QStringLiteral("Standard"), master + 1);
}

QString picturePath(int number) {
    // Picture 1 is Pictures/picture.png and picture 2 is Pictures/picture2.png.
    return number == 1 ? PicturePath : QStringLiteral("Pictures/picture%1.png").arg(number);
}

// The common style a part's first paragraph takes its look from.
QString startStyleParent(SheetBlock::Kind kind) {
    // A part that starts with a table starts with the empty paragraph that body writes before it,
    // so that paragraph takes Standard; a part that starts with a picture takes the heading look.
    switch (kind) {
    case SheetBlock::Kind::Heading:
    case SheetBlock::Kind::Picture:
        return QStringLiteral("Heading_20_1");
    case SheetBlock::Kind::Table:
        return QStringLiteral("Standard");
    default:
        return paragraphStyle(kind);
    }
}

// The style of a part's first paragraph, which starts a page of the part's master page: its
// common style's name with "OnPage" ("TitleOnPage" for a sheet, which starts with its title),
// numbered on for the parts after the first.
QString startStyle(SheetBlock::Kind kind, int part) {
    // Part 0 starting with a heading gets Heading_20_1OnPage, and part 2 gets Heading_20_1OnPage3,
    // so each part has a start style of its own.
    return numbered(startStyleParent(kind) + QStringLiteral("OnPage"), part + 1);
}

SheetBlock::Kind firstKind(const SheetDocument &document) {
    // A part without blocks counts as starting with a table, so body still writes the empty start
    // paragraph that carries its master page and bookmark.
    return document.blocks.isEmpty() ? SheetBlock::Kind::Table : document.blocks.first().kind;
}

// The styles content.xml's body names: its tables', each part's first paragraph's, which
// starts the master page that carries the part's title block, and the picture's.
void contentStyles(QXmlStreamWriter &xml, const SheetBook &book, const BookPlan &plan) {
    StartElement(xml, "office:automatic-styles");
    // Tables are counted here in the same order and with the same test as body counts them, so
    // Table<n> names the same table in both places.
    int number = 0;
    for (const SheetDocument &document : book.parts)
        for (const SheetBlock &block : document.blocks)
            if (block.kind == SheetBlock::Kind::Table && !block.grid.columns.isEmpty())
                tableStyles(xml, tableName(++number), ColumnShares(block.grid),
                            KeptWhole(block.grid));
    // Body rows and cells take the plain Row and Cell styles, with no minimum height.
    rowAndCellStyles(xml, {}, 0);
    const std::pair<const char *, const char *> cellAlignments[] = {
        {"CellLeft", "start"}, {"CellCentre", "center"}, {"CellRight", "end"}};
    for (const auto &[name, align] : cellAlignments)
        style(xml, QLatin1String(name), "paragraph",
              {{"style:parent-style-name", QStringLiteral("Table_20_Contents")}}, [&] {
                  EmptyElement(xml, "style:paragraph-properties",
                               {{"fo:text-align", QLatin1String(align)}});
              });
    style(xml, QStringLiteral("CellHeading"), "paragraph",
          {{"style:parent-style-name", QStringLiteral("Table_20_Heading")}}, [] {});
    // Each part's start style names the part's master page; a paragraph whose style names a master
    // page begins a new page with that master, so each part starts on a fresh page under its own
    // title block.
    for (const PartPlace &part : plan.parts) {
        const SheetBlock::Kind kind = firstKind(book.parts[part.index]);
        style(xml, startStyle(kind, part.index), "paragraph",
              {{"style:parent-style-name", startStyleParent(kind)},
               {"style:master-page-name", masterPageName(part.master)}},
              [] {});
    }
    style(xml, QStringLiteral("PictureHeading"), "paragraph",
          {{"style:parent-style-name", QStringLiteral("Heading_20_1")}}, [&] {
              EmptyElement(xml, "style:paragraph-properties",
                           {{"fo:break-before", QStringLiteral("page")}});
          });
    style(xml, QStringLiteral("PictureParagraph"), "paragraph",
          {{"style:parent-style-name", QStringLiteral("Standard")}}, [&] {
              EmptyElement(xml, "style:paragraph-properties",
                           {{"fo:text-align", QStringLiteral("center")}});
          });
    style(xml, QStringLiteral("Failing"), "text", {},
          [&] { textProperties(xml, {.failing = true}); });
    xml.writeEndElement();
}

// A part's blocks, its first paragraph starting its master page and carrying its bookmark (a
// part that starts with a table starts with an empty paragraph for them); tables numbers the
// tables through the book.
void body(QXmlStreamWriter &xml, const SheetDocument &document, const PartPlace &place,
          int &tables) {
    // The start style goes on the first block, or on an empty paragraph of its own when the part
    // starts with a table or has no blocks.
    const SheetBlock::Kind first = firstKind(document);
    const QString start = startStyle(first, place.index);
    if (first == SheetBlock::Kind::Table)
        paragraph(xml, start, {}, false, document.anchor);
    for (qsizetype index = 0; index < document.blocks.size(); ++index) {
        const SheetBlock &block = document.blocks[index];
        const bool starts = index == 0;
        // Only the first block carries the bookmark; a table first leaves it to the empty start
        // paragraph written above.
        const QString mark = starts ? document.anchor : QString();
        switch (block.kind) {
        case SheetBlock::Kind::Table:
            if (!block.grid.columns.isEmpty())
                table(xml, block.grid, ++tables);
            break;
        case SheetBlock::Kind::Heading:
            heading(xml, starts ? start : QStringLiteral("Heading_20_1"), block.text, mark);
            break;
        case SheetBlock::Kind::Picture:
            // Without a picture file the heading stands alone, as in DOCX.
            heading(xml, starts ? start : QStringLiteral("PictureHeading"), block.text, mark);
            if (place.picture > 0)
                pictureFrame(xml, document.picture, picturePath(place.picture));
            break;
        default:
            paragraph(xml, starts ? start : paragraphStyle(block.kind), block.text, false, mark);
        }
    }
}

QByteArray contentPart(const SheetBook &book, const BookPlan &plan) {
    return XmlPart([&](QXmlStreamWriter &xml) {
        StartElement(xml, "office:document-content");
        namespaces(xml);
        contentStyles(xml, book, plan);
        StartElement(xml, "office:body");
        StartElement(xml, "office:text");
        // tables counts on across the parts, so table numbers run through the whole book.
        int tables = 0;
        for (const PartPlace &part : plan.parts)
            body(xml, book.parts[part.index], part, tables);
        xml.writeEndElement();
        xml.writeEndElement();
        xml.writeEndElement();
    });
}

void fontFaces(QXmlStreamWriter &xml) {
    // The faces are declared by name here so that the default style's font names refer to them.
    StartElement(xml, "office:font-face-decls");
    EmptyElement(xml, "style:font-face",
                 {{"style:name", LatinFont},
                  {"svg:font-family", QLatin1Char('\'') + LatinFont + QLatin1Char('\'')},
                  {"style:font-family-generic", QStringLiteral("roman")},
                  {"style:font-pitch", QStringLiteral("variable")}});
    EmptyElement(xml, "style:font-face",
                 {{"style:name", ChineseFont},
                  {"svg:font-family", QLatin1Char('\'') + ChineseFont + QLatin1Char('\'')},
                  {"style:font-family-generic", QStringLiteral("roman")},
                  {"style:font-pitch", QStringLiteral("variable")}});
    xml.writeEndElement();
}

// The document's defaults: 10.5 pt serif, Chinese in the Simplified Chinese face, the
// language zh-CN for Latin and Chinese text alike, so that the office suite neither picks a
// Japanese face nor marks the Chinese as misspelt.
void defaultStyle(QXmlStreamWriter &xml) {
    StartElement(xml, "style:default-style", {{"style:family", QStringLiteral("paragraph")}});
    // A line height of 120% matches the 1.2 lines of the DOCX defaults. Text is 10.5 pt in both
    // scripts, with Latin text in LatinFont and Chinese in ChineseFont, and both languages are
    // zh-CN.
    EmptyElement(xml, "style:paragraph-properties",
                 {{"style:writing-mode", QStringLiteral("lr-tb")},
                  {"fo:line-height", QStringLiteral("120%")}});
    EmptyElement(xml, "style:text-properties",
                 {{"style:font-name", LatinFont},
                  {"fo:font-size", points(BodyPoints)},
                  {"fo:language", QStringLiteral("zh")},
                  {"fo:country", QStringLiteral("CN")},
                  {"style:font-name-asian", ChineseFont},
                  {"style:font-size-asian", points(BodyPoints)},
                  {"style:language-asian", QStringLiteral("zh")},
                  {"style:country-asian", QStringLiteral("CN")},
                  {"style:font-name-complex", LatinFont}});
    xml.writeEndElement();
}

// Spacing here is in millimetres, where DOCX's is in points: 4 mm is about 11.3 pt against DOCX's
// 12, and 0.7 mm is about 2 pt.
struct ParagraphLook {
    QString name;
    QString displayName;
    QString parent = QStringLiteral("Standard");
    TextLook text{};
    bool keepWithNext = false;
    bool centred = false;
    double indent = 0;      // mm
    double spaceBefore = 0; // mm
    double spaceAfter = 0;  // mm
    int outlineLevel = 0;   // 0: not a heading
};

void paragraphStyleDefinition(QXmlStreamWriter &xml, const ParagraphLook &look) {
    StartElement(xml, "style:style",
                 {{"style:name", look.name},
                  {"style:display-name", look.displayName},
                  {"style:family", QStringLiteral("paragraph")}});
    // Only Standard is written without a parent. Every other style inherits from Standard, except
    // Table Heading, which inherits from Table Contents.
    if (!look.parent.isEmpty())
        xml.writeAttribute(QStringLiteral("style:parent-style-name"), look.parent);
    if (look.outlineLevel > 0)
        xml.writeAttribute(QStringLiteral("style:default-outline-level"),
                           QString::number(look.outlineLevel));
    // The top and bottom margins are always written, zero included, so a style does not inherit
    // its parent's spacing.
    StartElement(xml, "style:paragraph-properties",
                 {{"fo:margin-top", millimetres(look.spaceBefore)},
                  {"fo:margin-bottom", millimetres(look.spaceAfter)}});
    if (look.indent > 0)
        xml.writeAttribute(QStringLiteral("fo:margin-left"), millimetres(look.indent));
    if (look.keepWithNext)
        xml.writeAttribute(QStringLiteral("fo:keep-with-next"), QStringLiteral("always"));
    if (look.centred)
        xml.writeAttribute(QStringLiteral("fo:text-align"), QStringLiteral("center"));
    xml.writeEndElement();
    textProperties(xml, look.text);
    xml.writeEndElement();
}

void commonStyles(QXmlStreamWriter &xml) {
    StartElement(xml, "office:styles");
    defaultStyle(xml);
    const ParagraphLook looks[] = {
        {.name = QStringLiteral("Standard"),
         .displayName = QStringLiteral("Standard"),
         .parent = {}},
        {.name = QStringLiteral("Title"),
         .displayName = QStringLiteral("Title"),
         .text = {.size = TitlePoints, .bold = true},
         .centred = true,
         .spaceAfter = 4},
        {.name = QStringLiteral("Heading_20_1"),
         .displayName = QStringLiteral("Heading 1"),
         .text = {.size = HeadingPoints, .bold = true},
         .keepWithNext = true,
         .spaceBefore = 4,
         .spaceAfter = 2,
         .outlineLevel = 1},
        {.name = QStringLiteral("Sheet_20_Caption"),
         .displayName = QStringLiteral("Sheet Caption"),
         .text = {.bold = true},
         .keepWithNext = true,
         .spaceBefore = 2,
         .spaceAfter = 0.7},
        {.name = QStringLiteral("Sheet_20_Formula"),
         .displayName = QStringLiteral("Sheet Formula"),
         .indent = IndentWidth,
         .spaceAfter = 0.7},
        {.name = QStringLiteral("Sheet_20_Note"),
         .displayName = QStringLiteral("Sheet Note"),
         .indent = IndentWidth,
         .spaceAfter = 0.7},
        {.name = QStringLiteral("Sheet_20_Stop"),
         .displayName = QStringLiteral("Sheet Stop"),
         .text = {.failing = true},
         .indent = IndentWidth,
         .spaceAfter = 0.7},
        {.name = QStringLiteral("Table_20_Contents"),
         .displayName = QStringLiteral("Table Contents")},
        {.name = QStringLiteral("Table_20_Heading"),
         .displayName = QStringLiteral("Table Heading"),
         .parent = QStringLiteral("Table_20_Contents"),
         .text = {.bold = true},
         .centred = true},
        {.name = QStringLiteral("Header"),
         .displayName = QStringLiteral("Header"),
         .text = {.size = TitleBlockPoints}},
        {.name = QStringLiteral("Footer"),
         .displayName = QStringLiteral("Footer"),
         .text = {.size = TitleBlockPoints},
         .centred = true},
    };
    for (const ParagraphLook &look : looks)
        paragraphStyleDefinition(xml, look);
    xml.writeEndElement();
}

void pageLayout(QXmlStreamWriter &xml) {
    // Unlike DOCX, the header lies inside the page area: the top margin is only PageMargin, and
    // the header grows from zero height to hold the title block, with TitleGap below it, so no
    // margin has to be sized to the title block.
    StartElement(xml, "style:page-layout", {{"style:name", QStringLiteral("A4")}});
    EmptyElement(xml, "style:page-layout-properties",
                 {{"fo:page-width", millimetres(PageWidth)},
                  {"fo:page-height", millimetres(PageHeight)},
                  {"style:print-orientation", QStringLiteral("portrait")},
                  {"fo:margin-top", millimetres(PageMargin)},
                  {"fo:margin-bottom", millimetres(FooterDistance)},
                  {"fo:margin-left", millimetres(PageMargin)},
                  {"fo:margin-right", millimetres(PageMargin)},
                  {"style:writing-mode", QStringLiteral("lr-tb")}});
    StartElement(xml, "style:header-style");
    // dynamic-spacing false keeps TitleGap fixed between the header and the body.
    EmptyElement(xml, "style:header-footer-properties",
                 {{"fo:min-height", millimetres(0)},
                  {"fo:margin-bottom", millimetres(TitleGap)},
                  {"style:dynamic-spacing", QStringLiteral("false")}});
    xml.writeEndElement();
    StartElement(xml, "style:footer-style");
    // The footer sits above the FooterDistance bottom margin, with FooterGap between it and the
    // body.
    EmptyElement(xml, "style:header-footer-properties",
                 {{"fo:min-height", millimetres(0)},
                  {"fo:margin-top", millimetres(FooterGap)},
                  {"style:dynamic-spacing", QStringLiteral("false")}});
    xml.writeEndElement();
    xml.writeEndElement();
}

// The title block's table style and the prefix of its row and cell styles share the same text: the
// tables are TitleBlock, TitleBlock2, …, and the rows and cells TitleBlockRow and TitleBlockCell.
const QString TitleBlockTable = QStringLiteral("TitleBlock");
const QString TitleBlockPrefix = QStringLiteral("TitleBlock");

// The title block as one table whose columns are cut at each cell's edge, a cell spanning the
// columns between its edges.
void titleBlock(QXmlStreamWriter &xml, const QList<TitleRow> &rows, int master) {
    const TitleGrid grid = TitleGridOf(rows);
    // Master 0's table style is TitleBlock, master 1's is TitleBlock2, the names stylesPart writes
    // for them.
    const QString tableStyle = numbered(TitleBlockTable, master + 1);
    StartElement(xml, "table:table",
                 {{"table:name", numbered(QStringLiteral("标题栏"), master + 1)},
                  {"table:style-name", tableStyle}});
    // The column styles TitleBlock.C1 and onwards are those stylesPart wrote from the same
    // TitleGridOf shares.
    columns(xml, tableStyle, grid.shares.size());
    for (int row = 0; row < rows.size(); ++row) {
        StartElement(xml, "table:table-row", {{"table:style-name", TitleBlockPrefix + "Row"}});
        for (int cell = 0; cell < rows[row].size(); ++cell) {
            const TitleCell &titleCell = rows[row][cell];
            const int span = grid.spans[row][cell];
            cellStart(xml, TitleBlockPrefix + "Cell", span);
            StartElement(xml, "text:p", {{"text:style-name", QStringLiteral("Header")}});
            // A page cell gets the page number and count fields instead of fixed text.
            if (titleCell.kind == TitleCell::Kind::Page)
                pageFields(xml);
            else
                text(xml, TitleCellText(titleCell));
            xml.writeEndElement();
            cellEnd(xml, span);
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

// A master page for each title block: the title block as its header, the page number in its
// footer.
void masterPages(QXmlStreamWriter &xml, const SheetBook &book, const BookPlan &plan) {
    // Master page n carries the title block of the first part that has it, masterParts[n], and its
    // footer holds the page fields.
    StartElement(xml, "office:master-styles");
    for (int master = 0; master < plan.masterParts.size(); ++master) {
        StartElement(xml, "style:master-page",
                     {{"style:name", masterPageName(master)},
                      {"style:page-layout-name", QStringLiteral("A4")}});
        StartElement(xml, "style:header");
        titleBlock(xml, book.parts[plan.masterParts[master]].titleBlock, master);
        xml.writeEndElement();
        StartElement(xml, "style:footer");
        StartElement(xml, "text:p", {{"text:style-name", QStringLiteral("Footer")}});
        pageFields(xml);
        xml.writeEndElement();
        xml.writeEndElement();
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

QByteArray stylesPart(const SheetBook &book, const BookPlan &plan) {
    // The title block tables' styles sit among styles.xml's automatic styles, beside the master
    // pages that use them. They are kept whole, and each row is at least TitleRowHeight tall.
    return XmlPart([&](QXmlStreamWriter &xml) {
        StartElement(xml, "office:document-styles");
        namespaces(xml);
        fontFaces(xml);
        commonStyles(xml);
        StartElement(xml, "office:automatic-styles");
        pageLayout(xml);
        for (int master = 0; master < plan.masterParts.size(); ++master)
            tableStyles(xml, numbered(TitleBlockTable, master + 1),
                        TitleGridOf(book.parts[plan.masterParts[master]].titleBlock).shares, true);
        rowAndCellStyles(xml, TitleBlockPrefix, TitleRowHeight);
        xml.writeEndElement();
        masterPages(xml, book, plan);
        xml.writeEndElement();
    });
}

QByteArray metaPart(const SheetBook &document) {
    // Metadata dates are written without a zone, unlike the DOCX core properties.
    return XmlPart([&](QXmlStreamWriter &xml) {
        StartElement(xml, "office:document-meta");
        namespaces(xml);
        StartElement(xml, "office:meta");
        TextElement(xml, "meta:generator", document.creator);
        TextElement(xml, "dc:title", document.title);
        TextElement(xml, "dc:language", document.language);
        const QDate date = sheetDate(document.date);
        if (date.isValid()) {
            TextElement(xml, "meta:creation-date", noonOf(date, false));
            TextElement(xml, "dc:date", noonOf(date, false));
        }
        xml.writeEndElement();
        xml.writeEndElement();
    });
}

QByteArray manifest(const BookPlan &plan) {
    // Lists every entry of the zip except mimetype itself: the root with the document's type and
    // version, the three XML parts, and each picture.
    return XmlPart([&](QXmlStreamWriter &xml) {
        StartElement(xml, "manifest:manifest",
                     {{"xmlns:manifest",
                       QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:manifest:1.0")},
                      {"manifest:version", Version}});
        const auto entry = [&](const QString &path, const QString &type) {
            EmptyElement(xml, "manifest:file-entry",
                         {{"manifest:full-path", path}, {"manifest:media-type", type}});
        };
        EmptyElement(xml, "manifest:file-entry",
                     {{"manifest:full-path", QStringLiteral("/")},
                      {"manifest:version", Version},
                      {"manifest:media-type", MimeType}});
        for (const char *part : {"content.xml", "styles.xml", "meta.xml"})
            entry(QLatin1String(part), QStringLiteral("text/xml"));
        for (const PartPlace &part : plan.parts)
            if (part.picture > 0)
                entry(picturePath(part.picture), QStringLiteral("image/png"));
        xml.writeEndElement();
    });
}

} // namespace odf

} // namespace

QByteArray SheetDocx(const SheetDocument &document) {
    // A single document is written as a book of one part, so it gets one section, no break type,
    // and header1.xml.
    return SheetBookDocx(BookOf(document));
}

QByteArray SheetOdf(const SheetDocument &document) {
    return SheetBookOdf(BookOf(document));
}

QByteArray SheetBookDocx(const SheetBook &unnumbered) {
    // withContentsPages runs first, so every writer below sees the page numbers already in the
    // contents rows.
    const SheetBook book = withContentsPages(unnumbered);
    const QList<docx::PartFiles> files = docx::partFiles(book);
    // Every name here has a content type in contentTypes and, where it is related, a relation in
    // packageRelations or documentRelations.
    QList<ZipEntry> entries{
        {QStringLiteral("[Content_Types].xml"), docx::contentTypes(files)},
        {QStringLiteral("_rels/.rels"), docx::packageRelations()},
        {QStringLiteral("docProps/core.xml"), docx::coreProperties(book)},
        {QStringLiteral("docProps/app.xml"), docx::appProperties(book)},
        {QStringLiteral("word/document.xml"), docx::documentPart(book)},
        {QStringLiteral("word/_rels/document.xml.rels"), docx::documentRelations(files)},
        {QStringLiteral("word/styles.xml"), docx::stylesPart()},
        {QStringLiteral("word/settings.xml"), docx::settingsPart()},
    };
    // One header file for each part, named as documentRelations and contentTypes name it.
    for (const docx::PartFiles &part : files)
        entries.append({QStringLiteral("word/") + docx::headerFile(part),
                        docx::headerPart(book.parts[part.index])});
    entries.append({QStringLiteral("word/footer1.xml"), docx::footerPart()});
    // Only parts with a picture number get an image, drawn from the same part's picture.
    for (const docx::PartFiles &part : files)
        if (part.picture > 0)
            entries.append({QStringLiteral("word/media/") + docx::imageFile(part.picture),
                            picturePng(book.parts[part.index].picture)});
    // An invalid or missing date is passed on as an invalid QDate.
    return ZipArchive(entries, sheetDate(book.date));
}

QByteArray SheetBookOdf(const SheetBook &unnumbered) {
    const SheetBook book = withContentsPages(unnumbered);
    // The plan is made once and shared by the manifest, styles.xml and content.xml, so master
    // pages and picture paths agree among them.
    const odf::BookPlan plan = odf::bookPlan(book);
    // The mimetype comes first and uncompressed, so that a reader knows the file by its bytes.
    QList<ZipEntry> entries{
        {QStringLiteral("mimetype"), odf::MimeType.toUtf8(), true},
        {QStringLiteral("META-INF/manifest.xml"), odf::manifest(plan)},
        {QStringLiteral("meta.xml"), odf::metaPart(book)},
        {QStringLiteral("styles.xml"), odf::stylesPart(book, plan)},
        {QStringLiteral("content.xml"), odf::contentPart(book, plan)},
    };
    // Picture paths come from the plan, the same ones the manifest lists and content.xml links to.
    for (const odf::PartPlace &part : plan.parts)
        if (part.picture > 0)
            entries.append(
                {odf::picturePath(part.picture), picturePng(book.parts[part.index].picture)});
    return ZipArchive(entries, sheetDate(book.date));
}

} // namespace runtime
