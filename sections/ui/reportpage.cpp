/*
 * Lays out the report page of a section as positioned texts in fixed page units, and also yields
 * the list of its values and a tab-separated text of them. writePage picks the rows by shape
 * number: dimensions first, then the box layout for 1, 2 and 8 or the open layout for 3 to 7. All
 * of it is written through PageWriter, which records each text and the first value of each symbol.
 * DrawReportPage scales those units to a device and draws the texts and the shape picture;
 * ReportImage does the same into an unscaled image.
 */
#include "ui/reportpage.h"

#include "core/sectionsteps.h"
#include "runtime/ui/suitefaces.h"
#include "ui/sectionpictures.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

namespace fenwold {
namespace {

using sections::SectionRecord;

// The second column of the rows of second moments and section moduli: far enough right for a
// value of eleven digits with its unit in the first.
constexpr int WideSecondColumn = 550;

// Writes the page's texts and, beside them, each value with its symbol and unit once.
class PageWriter {
public:
    // Positions are in page units; DrawReportPage scales them to the device.
    void label(int x, int y, const QString &text) { items_.append({QPoint(x, y), text}); }
    // A symbol with "=" and its value with its unit 50 units to the right.
    void value(int x, int y, const char *symbol, float number) {
        // The unit is looked up by the symbol given, so the ring's "R" and "t" are looked up as
        // such even though they show B and t1.
        const QString unit = QString::fromUtf8(sections::PropertyUnit(symbol));
        label(x, y, QString::fromLatin1(symbol) + QLatin1Char('='));
        label(x + 50, y, ReportNumber(number) + QLatin1Char(' ') + unit);
        // Only the first value of each symbol is listed: boxResults writes x and y twice, at rows
        // 370 and 730, and the list keeps each of them once.
        const bool listed = std::any_of(values_.begin(), values_.end(), [symbol](const auto &v) {
            return v.symbol == QLatin1String(symbol);
        });
        if (!listed)
            values_.append({QString::fromLatin1(symbol), ReportNumber(number), unit});
    }

    const QList<ReportItem> &items() const { return items_; }
    const QList<ReportValue> &values() const { return values_; }

private:
    QList<ReportItem> items_;
    QList<ReportValue> values_;
};

// Rows are 30 units apart and columns sit at 300, 450 and 600; shapes 1 and 2 share the first ten
// values and shape 1 adds four more.
void dimensions(PageWriter &page, const SectionRecord &r) {
    page.label(300, 70, QStringLiteral("截面外形尺寸:"));
    switch (r.shape) {
    case 1:
    case 2:
        page.value(300, 100, "B", r.B);
        page.value(450, 100, "t5", r.t5);
        page.value(600, 100, "H", r.H);
        page.value(300, 130, "t3", r.t3);
        page.value(450, 130, "t4", r.t4);
        page.value(600, 130, "B1", r.B1);
        page.value(300, 160, "B2", r.B2);
        page.value(450, 160, "t6", r.t6);
        page.value(600, 160, "d1", r.d1);
        page.value(300, 190, "d2", r.d2);
        if (r.shape == 1) {
            page.value(450, 190, "b1", r.b1);
            page.value(600, 190, "t1", r.t1);
            page.value(300, 220, "t2", r.t2);
            page.value(450, 220, "h1", r.h1);
        }
        break;
    case 3:
    case 4:
        page.value(300, 100, "B1", r.B1);
        page.value(450, 100, "t1", r.t1);
        page.value(600, 100, "H", r.H);
        page.value(300, 130, "t3", r.t3);
        page.value(450, 130, "t2", r.t2);
        page.value(600, 130, "B2", r.B2);
        break;
    case 5:
    case 6:
        page.value(300, 100, "B", r.B);
        page.value(450, 100, "t1", r.t1);
        page.value(600, 100, "H", r.H);
        page.value(300, 130, "t2", r.t2);
        break;
    case 7:
        // The ring shows B and t1 under the symbols R and t.
        page.value(300, 100, "R", r.B);
        page.value(450, 100, "t", r.t1);
        break;
    case 8:
        page.value(300, 100, "B1", r.B1);
        page.value(450, 100, "t5", r.t5);
        page.value(600, 100, "H", r.H);
        page.value(300, 130, "t3", r.t3);
        page.value(450, 130, "t4", r.t4);
        page.value(600, 130, "B2", r.B2);
        page.value(300, 160, "t6", r.t6);
        page.value(450, 160, "d1", r.d1);
        page.value(600, 160, "d2", r.d2);
        page.value(300, 190, "d3", r.d3);
        page.value(450, 190, "d4", r.d4);
        page.value(600, 190, "l", r.l);
        break;
    default:
        break;
    }
}

// The three box sections: results from row 250 down.
void boxResults(PageWriter &page, const SectionRecord &r) {
    // Shape 8 drops the ex and ey rows and the Sx rows, leaving rows 400 to 430 and 640 to 670
    // empty.
    const bool trapezoid = r.shape == 8;
    page.label(300, 250, QStringLiteral("fenwold计算结果:"));
    page.label(300, 280, QStringLiteral("截面面积:"));
    page.value(300, 310, "A", r.A);
    page.label(300, 340, QStringLiteral("截面形心距:"));
    page.value(300, 370, "x", r.x);
    page.value(450, 370, "y", r.y);
    if (!trapezoid) {
        page.label(300, 400, QStringLiteral("截面弯心距:"));
        page.value(300, 430, "ex", r.ex);
        page.value(450, 430, "ey", r.ey);
    }
    page.label(300, 460, QStringLiteral("截面惯性距:"));
    page.value(300, 490, "Ix", r.Ix);
    page.value(WideSecondColumn, 490, "Iy", r.Iy);
    page.label(300, 520, QStringLiteral("截面抗弯系数:"));
    page.label(300, 550, QStringLiteral("截面抗弯系数(上右点及下右点):"));
    page.value(300, 580, "Wx1", r.Wx1);
    page.value(WideSecondColumn, 580, "Wy1", r.Wy1);
    page.value(300, 610, "Wx2", r.Wx2);
    page.value(WideSecondColumn, 610, "Wy2", r.Wy2);
    if (!trapezoid) {
        page.label(300, 640, QStringLiteral("中性轴以上截面对中性轴静面矩:"));
        page.value(300, 670, "Sx", r.Sx);
    }
    page.label(300, 700, QStringLiteral("形心矩:"));
    page.value(300, 730, "x", r.x);
    page.value(500, 730, "y", r.y);
    page.label(300, 760, QStringLiteral("自由扭转惯性矩:"));
    page.value(300, 790, "In", r.In);
}

// The open sections and the ring: results from row 160 down.
void openResults(PageWriter &page, const SectionRecord &r) {
    // Rows are fixed, so a shape that skips a block leaves those rows empty rather than moving
    // later rows up.
    const int shape = r.shape;
    page.label(300, 160, QStringLiteral("fenwold计算结果:"));
    page.label(300, 190, QStringLiteral("截面面积:"));
    page.value(300, 220, "A", r.A);
    // The ring (7) has no centroid row; shapes 4 and 5 give x and y, and shapes 3 and 6 give y
    // only.
    if (shape != 7) {
        page.label(300, 250, QStringLiteral("截面形心距:"));
        if (shape == 4 || shape == 5) {
            page.value(300, 280, "x", r.x);
            page.value(450, 280, "y", r.y);
        } else {
            page.value(300, 280, "y", r.y);
        }
    }
    page.label(300, 310, QStringLiteral("截面惯性距:"));
    page.value(300, 340, "Ix", r.Ix);
    page.value(300, 370, "Iy", r.Iy);
    page.label(300, 400, QStringLiteral("截面抗弯系数:"));
    // The ring lists Wx1 and Wy1 as Wx and Wy, starting at row 460 so that row 430 stays empty,
    // and ends with In.
    if (shape == 7) {
        page.value(300, 460, "Wx", r.Wx1);
        page.value(300, 490, "Wy", r.Wy1);
        page.label(300, 520, QStringLiteral("自由扭转惯性矩:"));
        page.value(300, 550, "In", r.In);
        return;
    }
    // Shape 7 has already returned above, so this flag covers shapes 5 and 6.
    const bool pointsOnly = shape >= 5; // angle and tee name the upper point alone
    page.label(300, 430,
               pointsOnly ? QStringLiteral("截面抗弯系数(上点):")
                          : QStringLiteral("截面抗弯系数(上右点):"));
    page.value(300, 460, "Wx1", r.Wx1);
    page.value(300, 490, "Wy1", r.Wy1);
    // Only shape 6 takes the first label; shapes 3, 4 and 5 take the second.
    page.label(300, 520,
               shape == 6 ? QStringLiteral("截面抗弯系数(下点):")
                          : QStringLiteral("截面抗弯系数(下右点):"));
    page.value(300, 550, "Wx2", r.Wx2);
    page.value(300, 580, "Wy2", r.Wy2);
    // Only shape 3 lists Sx, which pushes its In down to row 700.
    if (shape == 3) {
        page.label(300, 610, QStringLiteral("中性轴以上截面对中性轴静面矩:"));
        page.value(300, 640, "Sx", r.Sx);
        page.label(300, 670, QStringLiteral("自由扭转惯性矩:"));
        page.value(300, 700, "In", r.In);
    } else {
        page.label(300, 610, QStringLiteral("自由扭转惯性矩:"));
        page.value(300, 640, "In", r.In);
    }
}

// Shape numbers outside 1 to 8 get no dimensions, results or picture, only the heading.
bool isShape(int shape) {
    return shape >= 1 && shape <= 8;
}

// A fresh layout on each call: ReportItems and ReportValues each rebuild the page from the record.
PageWriter writePage(const SectionRecord &record) {
    PageWriter page;
    page.label(300, 40, QStringLiteral("截面外形尺寸及特性计算结果如下："));
    if (!isShape(record.shape))
        return page;
    dimensions(page, record);
    if (record.shape == 1 || record.shape == 2 || record.shape == 8)
        boxResults(page, record);
    else
        openResults(page, record);
    return page;
}

} // namespace

QList<ReportItem> ReportItems(const SectionRecord &record) {
    return writePage(record).items();
}

QList<ReportValue> ReportValues(const SectionRecord &record) {
    return writePage(record).values();
}

QString ReportValuesText(const SectionRecord &record) {
    const ShapeDescription *shape = ShapeOf(record.shape);
    // An unknown shape yields an empty text rather than a header alone.
    if (!shape)
        return {};
    // The first line names the shape; each later line is symbol, number and unit separated by
    // tabs, dimensions first, with a newline after the last.
    QStringList lines{QStringLiteral("截面形状\t") + shape->name};
    for (const ReportValue &value : ReportValues(record))
        lines << QStringList{value.symbol, value.number, value.unit}.join(u'\t');
    return lines.join(u'\n') + u'\n';
}

QFont ReportFont() {
    // SimSun sets letters and digits at half the character height, so "Wx1=" fits before its
    // value 50 units on; the suite's monospaced face keeps that.
    QFont font;
    font.setFamilies(runtime::SuiteFamilies(runtime::SuiteFace::SansMono));
    // The pixel size is in page units, and the painter's scale turns it into device size.
    font.setPixelSize(ReportFontHeight);
    font.setWeight(QFont::Normal);
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

qreal ReportScale(const QSize &deviceSize) {
    // The smaller ratio keeps the whole page on the device with its proportions; a device twice as
    // wide and three times as tall as the page gives 2.
    return std::min(qreal(deviceSize.width()) / ReportPageWidth,
                    qreal(deviceSize.height()) / ReportPageHeight);
}

void DrawReportPage(QPainter &painter, const SectionRecord &record, const QSize &deviceSize) {
    // save and restore keep the scale, font and pen from leaking into the caller's painter.
    painter.save();
    const qreal scale = ReportScale(deviceSize);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(ReportFont());
    painter.setPen(Qt::black);
    // Each text gets a box the page's width and two font heights tall; TextDontClip lets longer
    // text run past it.
    for (const ReportItem &item : ReportItems(record))
        painter.drawText(QRectF(item.at, QSizeF(ReportPageWidth, 2 * ReportFontHeight)),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip | Qt::TextSingleLine,
                         item.text);
    if (isShape(record.shape))
        DrawShapePicture(painter, record.shape, QRectF(ReportPictureRect));
    painter.restore();
}

QImage ReportImage(const SectionRecord &record) {
    // A new QImage starts with undefined pixels, so it is filled white first; its size equals the
    // page, so the scale is 1.
    QImage page(ReportPageWidth, ReportPageHeight, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    DrawReportPage(painter, record, page.size());
    return page;
}

} // namespace fenwold
