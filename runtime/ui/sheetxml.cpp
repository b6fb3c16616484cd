#include "runtime/ui/sheetxml.h"

#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace runtime {
namespace {

// A column is never narrower than a short number; each holds three letters more than its
// longest text for its cell's padding and a bold or wide face.
constexpr int NarrowestColumn = 4; // letters
constexpr int CellPadding = 3;     // letters
// A line of the body, 180 mm at 10.5 pt, holds 48 Chinese characters, but fewer than 96 Latin
// letters and digits in a wide face (DejaVu Serif stands in for Times New Roman on Debian):
// columns are shared out as if it held 80.
constexpr int LettersPerLine = 80;
// A table of this many rows fits a page well below its title block, so it never breaks.
constexpr int RowsKeptWhole = 12;

bool isWide(char16_t code) {
    return (code >= 0x2E80 && code <= 0xD7A3) || (code >= 0xF900 && code <= 0xFAFF) ||
           (code >= 0xFE30 && code <= 0xFE4F) || (code >= 0xFF00 && code <= 0xFF60) ||
           (code >= 0xFFE0 && code <= 0xFFE6);
}

// The width of a text in letters, a Chinese character two; of its longest line.
int letters(const QString &text) {
    int longest = 0;
    for (const QString &line : text.split(u'\n')) {
        int width = 0;
        for (const QChar character : line)
            width += isWide(character.unicode()) ? 2 : 1;
        longest = std::max(longest, width);
    }
    return longest;
}

// The line shared out among columns needing the given letters: each gets what it needs when
// that is no more than an even share of what is left, so that captions and numbers keep their
// line and only the longest texts wrap, in columns of equal width.
QList<double> sharedLine(const QList<int> &needs) {
    QList<qsizetype> order(needs.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](qsizetype a, qsizetype b) { return needs[a] < needs[b]; });
    QList<double> shares(needs.size());
    double left = LettersPerLine;
    qsizetype sharing = needs.size();
    for (const qsizetype column : order) {
        shares[column] = std::min<double>(needs[column], left / sharing);
        left -= shares[column];
        --sharing;
    }
    return shares;
}

bool allowedInXml(char32_t code) {
    if (code < 0x20)
        return code == u'\t' || code == u'\n' || code == u'\r';
    return code != 0xFFFE && code != 0xFFFF;
}

// An edge of the title block as a whole number of ten-thousandths, so that edges that are the
// same share in two rows fall together.
constexpr double EdgeSteps = 10000;

QList<double> rowShares(const TitleRow &row) {
    QList<double> shares;
    for (const TitleCell &cell : row)
        shares << cell.width;
    const bool usable = std::all_of(shares.begin(), shares.end(), [](double s) { return s > 0; });
    if (!usable)
        std::fill(shares.begin(), shares.end(), 1.0);
    return shares;
}

// The right edges of a row's cells, in steps of the whole width.
QList<int> rowEdges(const TitleRow &row) {
    const QList<double> shares = rowShares(row);
    const double total = std::accumulate(shares.begin(), shares.end(), 0.0);
    QList<int> edges;
    double reached = 0;
    for (const double share : shares) {
        reached += share;
        edges << static_cast<int>(std::lround(reached / total * EdgeSteps));
    }
    return edges;
}

} // namespace

QByteArray XmlPart(const std::function<void(QXmlStreamWriter &xml)> &write) {
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    write(xml);
    xml.writeEndDocument();
    return bytes;
}

void StartElement(QXmlStreamWriter &xml, const char *name, XmlAttributes attributes) {
    xml.writeStartElement(QLatin1String(name));
    for (const auto &[attribute, value] : attributes)
        xml.writeAttribute(QLatin1String(attribute), value);
}

void EmptyElement(QXmlStreamWriter &xml, const char *name, XmlAttributes attributes) {
    xml.writeEmptyElement(QLatin1String(name));
    for (const auto &[attribute, value] : attributes)
        xml.writeAttribute(QLatin1String(attribute), value);
}

void TextElement(QXmlStreamWriter &xml, const char *name, const QString &text) {
    xml.writeTextElement(QLatin1String(name), XmlText(text));
}

QString XmlText(const QString &text) {
    QString kept;
    kept.reserve(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar character = text.at(at);
        if (character.isHighSurrogate() && at + 1 < text.size() &&
            text.at(at + 1).isLowSurrogate()) {
            kept += character;
            kept += text.at(++at);
        } else if (!character.isSurrogate() && allowedInXml(character.unicode())) {
            kept += character;
        }
    }
    return kept;
}

QList<int> SplitWidth(const QList<double> &shares, int total) {
    const double sum = std::accumulate(shares.begin(), shares.end(), 0.0);
    QList<int> widths;
    double reached = 0;
    int edge = 0;
    for (const double share : shares) {
        reached += share;
        const int next = sum > 0 ? static_cast<int>(std::lround(reached / sum * total)) : 0;
        widths << next - edge;
        edge = next;
    }
    return widths;
}

QList<double> ColumnShares(const SheetGrid &grid) {
    QList<int> widest;
    for (const QString &caption : grid.columns)
        widest << letters(caption);
    for (const QStringList &row : grid.rows) {
        const QStringList cells = PrintedCells(grid, row);
        for (int column = 0; column < cells.size(); ++column)
            if (CellSpan(grid, cells, column) == 1)
                widest[column] = std::max(widest[column], letters(cells[column]));
    }
    QList<int> needs;
    for (const int width : widest)
        needs << std::max(width, NarrowestColumn) + CellPadding;
    return sharedLine(needs);
}

int CellSpan(const SheetGrid &grid, const QStringList &row, int column) {
    const int columns = static_cast<int>(grid.columns.size());
    const int cells = static_cast<int>(std::min<qsizetype>(row.size(), columns));
    return column == cells - 1 ? columns - column : 1;
}

QStringList PrintedCells(const SheetGrid &grid, const QStringList &row) {
    return row.mid(0, grid.columns.size());
}

QChar CellAlignment(const SheetGrid &grid, int column, int span) {
    return span == 1 && column < grid.align.size() ? grid.align[column] : QChar(u'l');
}

bool KeptWhole(const SheetGrid &grid) {
    return grid.rows.size() <= RowsKeptWhole;
}

bool IsFailing(const SheetGrid &grid, int row, int column) {
    return grid.failing.contains(qMakePair(row, column));
}

TitleGrid TitleGridOf(const QList<TitleRow> &rows) {
    QList<QList<int>> edgesOfRows;
    QList<int> edges;
    for (const TitleRow &row : rows) {
        edgesOfRows << rowEdges(row);
        edges << edgesOfRows.last();
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    edges.removeAll(0);

    TitleGrid grid;
    int left = 0;
    for (const int edge : edges) {
        grid.shares << (edge - left) / EdgeSteps;
        left = edge;
    }
    for (const QList<int> &rowEdgeList : edgesOfRows) {
        QList<int> spans;
        qsizetype from = 0;
        for (const int edge : rowEdgeList) {
            const qsizetype to = edges.indexOf(edge) + 1;
            spans << static_cast<int>(to - from);
            from = to;
        }
        grid.spans << spans;
    }
    return grid;
}

QString TitleCellText(const TitleCell &cell) {
    if (cell.kind == TitleCell::Kind::Signature)
        return cell.caption;
    return cell.caption.isEmpty() ? cell.value : cell.caption + QStringLiteral("：") + cell.value;
}

PageTextParts PageTextAroundFields() {
    // PageText holds the wording once; its numbers mark where the fields stand.
    const QString text = PageText(1, 2);
    const qsizetype page = text.indexOf(u'1');
    const qsizetype count = text.indexOf(u'2', page + 1);
    return {text.left(page), text.mid(page + 1, count - page - 1), text.mid(count + 1)};
}

} // namespace runtime
