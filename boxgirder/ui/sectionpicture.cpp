/*
 * Draws the box girder section as a fixed sketch in a 340×340 drawing space and maps it into a
 * target rectangle with one uniform, centred scale. drawSketch paints the plates, the symmetry
 * axis, the extension lines and seven dimension lines in that space. TextPlace gives each
 * dimension's text rectangle in the same space. DrawWithTexts paints the texts there for the PDF,
 * while SectionPicture::PlaceLabel maps the same places onto QLabel children through the same
 * fitting transform. The sketch never scales with the girder's real sizes; only the texts change.
 */
#include "ui/sectionpicture.h"

#include "runtime/ui/drawing.h"
#include "runtime/ui/formwidgets.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace elsbrook {
namespace {

// The sketch in drawing space: flanges 210 wide, webs set in by 35 from the flange edges.
constexpr double FlangeLeft = 70, FlangeRight = 280;
// Each flange is 14 units thick, and the webs fill the 232 units between them.
constexpr double TopFlangeTop = 40, TopFlangeBottom = 54;
constexpr double BottomFlangeTop = 286, BottomFlangeBottom = 300;
// Each web is 12 wide. B1 spans from LeftWebRight 117 to RightWebLeft 233, which is 116 units.
constexpr double LeftWebLeft = 105, LeftWebRight = 117;
constexpr double RightWebLeft = 233, RightWebRight = 245;

constexpr double HeightLineX = 35;      // dimension line of H, left of the section
constexpr double WidthLineY = 20;       // dimension line of B, above the section
constexpr double ClearWidthLineY = 170; // dimension line of B1, between the webs
constexpr double FlangeLineX = 305;     // dimension lines of T1 and T2, right of the section
constexpr double WebLineY = 240;        // dimension lines of T3, across the webs

const QColor PlateColor(196, 208, 224);
const QColor DimensionColor(0, 0, 160);

// The arrowheads of the section's dimensions.
constexpr runtime::ArrowSize DimensionArrow{7, 2.5};

// A dimension between a and b with arrows pointing at both ends from inside.
void innerDimension(QPainter &painter, QPointF a, QPointF b) {
    // Used for H, B and B1, whose lines are long enough to hold both arrows inside.
    runtime::DrawDimensionLine(painter, a, b, DimensionArrow);
}

// A dimension of a thin plate: the arrows come from outside and point at the two faces.
void outerDimension(QPainter &painter, QPointF a, QPointF b) {
    // Used for T1, T2 and T3, which are only 12 to 14 units across, too little room for arrows
    // between the faces.
    runtime::DrawOuterDimension(painter, a, b, 18, DimensionArrow);
}

// All coordinates are in drawing space; the caller sets the transform. The white fill makes the
// sketch look the same on any widget or page ground.
void drawSketch(QPainter &painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(0, 0, SectionDrawing::Width, SectionDrawing::Height), Qt::white);

    // The four plates.
    QPen outline(Qt::black, 1.2);
    painter.setPen(outline);
    painter.setBrush(PlateColor);
    // The webs run from under the top flange down to the top of the bottom flange.
    const double webTop = TopFlangeBottom, webHeight = BottomFlangeTop - TopFlangeBottom;
    painter.drawRect(
        QRectF(FlangeLeft, TopFlangeTop, FlangeRight - FlangeLeft, TopFlangeBottom - TopFlangeTop));
    painter.drawRect(QRectF(FlangeLeft, BottomFlangeTop, FlangeRight - FlangeLeft,
                            BottomFlangeBottom - BottomFlangeTop));
    painter.drawRect(QRectF(LeftWebLeft, webTop, LeftWebRight - LeftWebLeft, webHeight));
    painter.drawRect(QRectF(RightWebLeft, webTop, RightWebRight - RightWebLeft, webHeight));

    // Axis of symmetry.
    QPen axis(QColor(120, 120, 120), 0.8, Qt::DashDotLine);
    painter.setPen(axis);
    const double middle = (FlangeLeft + FlangeRight) / 2;
    // The axis runs 8 units above the section and 12 below it.
    painter.drawLine(QPointF(middle, TopFlangeTop - 8), QPointF(middle, BottomFlangeBottom + 12));

    // Extension lines, thin, then the dimension lines.
    QPen thin(DimensionColor, 0.7);
    painter.setPen(thin);
    // The brush is cleared so that nothing drawn after this point is filled with the plate colour.
    painter.setBrush(Qt::NoBrush);
    // Extension lines leave a 3-unit gap at the section and run 4 units past their dimension line.
    for (double y : {TopFlangeTop, BottomFlangeBottom})
        painter.drawLine(QPointF(FlangeLeft - 3, y), QPointF(HeightLineX - 4, y));
    for (double x : {FlangeLeft, FlangeRight})
        painter.drawLine(QPointF(x, TopFlangeTop - 3), QPointF(x, WidthLineY - 4));
    for (double y : {TopFlangeTop, TopFlangeBottom, BottomFlangeTop, BottomFlangeBottom})
        painter.drawLine(QPointF(FlangeRight + 3, y), QPointF(FlangeLineX + 4, y));

    QPen dimension(DimensionColor, 0.9);
    painter.setPen(dimension);
    innerDimension(painter, QPointF(HeightLineX, TopFlangeTop),
                   QPointF(HeightLineX, BottomFlangeBottom));
    innerDimension(painter, QPointF(FlangeLeft, WidthLineY), QPointF(FlangeRight, WidthLineY));
    innerDimension(painter, QPointF(LeftWebRight, ClearWidthLineY),
                   QPointF(RightWebLeft, ClearWidthLineY));
    outerDimension(painter, QPointF(FlangeLineX, TopFlangeTop),
                   QPointF(FlangeLineX, TopFlangeBottom));
    outerDimension(painter, QPointF(FlangeLineX, BottomFlangeTop),
                   QPointF(FlangeLineX, BottomFlangeBottom));
    outerDimension(painter, QPointF(LeftWebLeft, WebLineY), QPointF(LeftWebRight, WebLineY));
    outerDimension(painter, QPointF(RightWebLeft, WebLineY), QPointF(RightWebRight, WebLineY));
}

// Maps drawing space into target, proportions kept, centred.
QTransform fitting(const QRectF &target) {
    // The smaller ratio wins. A 340×374 picture gives min(1, 1.1) = 1, so the sketch is centred
    // with a top offset of (374 − 340)/2 = 17.
    const double scale =
        std::min(target.width() / SectionDrawing::Width, target.height() / SectionDrawing::Height);
    const double left = target.left() + (target.width() - SectionDrawing::Width * scale) / 2;
    const double top = target.top() + (target.height() - SectionDrawing::Height * scale) / 2;
    return QTransform(scale, 0, 0, scale, left, top);
}

} // namespace

void SectionDrawing::Draw(QPainter &painter, const QRectF &target) {
    painter.save();
    // combine is true, so the fit is composed with any transform the painter already has, such as
    // the PDF page's.
    painter.setTransform(fitting(target), true);
    drawSketch(painter);
    painter.restore();
}

std::array<QString, DimensionCount> DimensionTexts(const std::array<QString, 6> &plates) {
    // Index 5, the web thickness, fills both DimT3Left and DimT3Right.
    return {plates[0], plates[1], plates[2], plates[3], plates[4], plates[5], plates[5]};
}

void SectionDrawing::DrawWithTexts(QPainter &painter, const QRectF &target,
                                   const std::array<QString, DimensionCount> &texts) {
    // Draw saves and restores its own state, so the transform has to be set again here.
    Draw(painter, target);
    painter.save();
    painter.setTransform(fitting(target), true);
    painter.setPen(Qt::black);
    for (int i = 0; i < DimensionCount; ++i) {
        // Measured in the painter's current font, which is the 10-point font on the PDF. The 6×2
        // padding and the white fill break the dimension line under each text.
        const QSizeF size = painter.fontMetrics().size(Qt::TextSingleLine, texts[i]);
        const QRectF place = TextPlace(static_cast<SectionDimension>(i), size + QSizeF(6, 2));
        painter.fillRect(place, Qt::white);
        painter.drawText(place, Qt::AlignCenter, texts[i]);
    }
    painter.restore();
}

QRectF SectionDrawing::TextPlace(SectionDimension dimension, const QSizeF &size) {
    const double w = size.width(), h = size.height();
    // Texts of the long dimensions sit on their lines and break them; the thicknesses are
    // written beside their short lines.
    switch (dimension) {
    case DimH:
        // Centred on the H line at half the section height, (40 + 300)/2 = 170.
        return QRectF(HeightLineX - w / 2, (TopFlangeTop + BottomFlangeBottom) / 2 - h / 2, w, h);
    case DimB:
        return QRectF((FlangeLeft + FlangeRight) / 2 - w / 2, WidthLineY - h / 2, w, h);
    case DimB1:
        return QRectF((LeftWebRight + RightWebLeft) / 2 - w / 2, ClearWidthLineY - h / 2, w, h);
    case DimT1:
        return QRectF(FlangeLineX + 4, (TopFlangeTop + TopFlangeBottom) / 2 - h / 2, w, h);
    case DimT2:
        return QRectF(FlangeLineX + 4, (BottomFlangeTop + BottomFlangeBottom) / 2 - h / 2, w, h);
    case DimT3Left:
        // T3 texts sit 20 units outside each web. The left one ends at that gap because its width
        // is subtracted.
        return QRectF(LeftWebLeft - 20 - w, WebLineY - h / 2, w, h);
    case DimT3Right:
        return QRectF(RightWebRight + 20, WebLineY - h / 2, w, h);
    // DimensionCount is not a place, so it falls through to an empty rect.
    case DimensionCount:
        break;
    }
    return {};
}

SectionPicture::SectionPicture(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PicOutput"));
    runtime::SetBackground(this, Qt::white);
}

void SectionPicture::PlaceLabel(QLabel *label, SectionDimension dimension) const {
    label->setAlignment(Qt::AlignCenter);
    runtime::SetBackground(label, Qt::white);
    const QTransform toWidget = fitting(QRectF(rect()));
    // The label's size hint plus 4 px is divided by the scale. TextPlace then works in drawing
    // units and the mapped rect comes back at the label's pixel size; at scale 1 nothing changes.
    const QSizeF size = QSizeF(label->sizeHint() + QSize(4, 0)) / toWidget.m11();
    label->setGeometry(
        toWidget.mapRect(SectionDrawing::TextPlace(dimension, size)).toAlignedRect());
    // Puts the label above any sibling labels it overlaps.
    label->raise();
}

void SectionPicture::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    SectionDrawing::Draw(painter, QRectF(rect()));
    painter.setPen(QColor(128, 128, 128));
    // The rect is shrunk by 1 so the grey frame's right and bottom edges fall inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace elsbrook
