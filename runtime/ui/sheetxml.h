#pragma once

#include "runtime/form/sheetdocument.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <initializer_list>
#include <utility>

class QXmlStreamWriter;

// What the Word and the OpenDocument writer of the calculation sheet share: an XML part written
// through QXmlStreamWriter, texts made fit for XML, and the layout of their tables (the widths
// of a table's columns, the grid of the title block, the page cell's text around its fields).
namespace runtime {

// The bytes of one XML part: its declaration, then what write puts in, in UTF-8.
QByteArray XmlPart(const std::function<void(QXmlStreamWriter &xml)> &write);

// Elements by their qualified names ("w:p"), the namespaces declared as attributes of the root.
using XmlAttributes = std::initializer_list<std::pair<const char *, QString>>;
void StartElement(QXmlStreamWriter &xml, const char *name, XmlAttributes attributes = {});
void EmptyElement(QXmlStreamWriter &xml, const char *name, XmlAttributes attributes = {});
// An element holding a text, the text made fit for XML.
void TextElement(QXmlStreamWriter &xml, const char *name, const QString &text);

// The text without the characters XML cannot carry (control characters other than tab and
// line feed, a lone half of a surrogate pair, U+FFFE and U+FFFF), so that no typed name can
// make a file an office suite refuses to open.
QString XmlText(const QString &text);

// Integer widths that add up to total exactly, in proportion to the shares.
QList<int> SplitWidth(const QList<double> &shares, int total);

// The shares of a table's width its columns take, after the longest text each holds (a
// Chinese character counted as two letters): every column as wide as its text when the line
// holds them all, otherwise the longest texts wrap in columns of equal width.
QList<double> ColumnShares(const SheetGrid &grid);
// The columns a row's cell covers: one, or for the last cell of a short row the rest of them.
int CellSpan(const SheetGrid &grid, const QStringList &row, int column);
// The cells of a row the table prints: a row longer than the columns loses the surplus.
QStringList PrintedCells(const SheetGrid &grid, const QStringList &row);
bool IsFailing(const SheetGrid &grid, int row, int column);
// A body cell's alignment, 'l', 'c' or 'r': its column's, but a cell spanning the rest of its
// row holds a sentence, which reads from the left.
QChar CellAlignment(const SheetGrid &grid, int column, int span);
// A short table stays whole on one page; a longer one may break between rows, but never so
// that its header or its last row stands alone.
bool KeptWhole(const SheetGrid &grid);

// The title block as one table: its rows have cells of different widths, so its columns are
// cut at every cell edge of any row, and each cell spans the columns between its edges.
struct TitleGrid {
    QList<double> shares;    // each column's share of the width
    QList<QList<int>> spans; // per row, per cell: the columns it covers
};
TitleGrid TitleGridOf(const QList<TitleRow> &rows);
// "项目名称：某项目"; a signature cell shows its caption and leaves room to sign.
QString TitleCellText(const TitleCell &cell);

// "第 X 页 共 Y 页" cut around its two numbers, which each format writes as fields.
struct PageTextParts {
    QString beforePage;
    QString betweenNumbers;
    QString afterCount;
};
PageTextParts PageTextAroundFields();

} // namespace runtime
