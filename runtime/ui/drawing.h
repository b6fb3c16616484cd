#pragma once

#include <QColor>
#include <QPointF>
#include <QPolygonF>

class QPainter;

// The arrows and dimension lines of the suite's pictures and printed pages: one drawing for
// the reeving sketches, the girder sections, the lug and fenwold's shapes, so that a dimension
// looks alike wherever it stands.
namespace runtime {

// The size of an arrowhead: from its tip back to its base, and half its width there.
struct ArrowSize {
    double length = 7;
    double halfWidth = 2.5;
    // The back corners in the other order. The triangle is the same, but its antialiased
    // edges fall a little differently: each picture keeps the order it has always drawn.
    bool mirrored = false;
};

// The triangle of an arrowhead with its tip at tip, pointing along direction (from the tail
// towards the tip; any length but zero).
QPolygonF ArrowHead(const QPointF &tip, const QPointF &direction, ArrowSize size);

// Fills the arrowhead in colour, without an outline; the painter's pen and brush stay. A zero
// direction draws nothing.
void FillArrowHead(QPainter &painter, const QPointF &tip, const QPointF &direction, ArrowSize size,
                   const QColor &colour);

// A dimension between a and b: the line in the painter's pen, and an arrowhead in the pen's
// colour at each end pointing out at the end it marks.
void DrawDimensionLine(QPainter &painter, const QPointF &a, const QPointF &b, ArrowSize size);

// The dimension of a thin plate between its faces a and b: the line runs on overshoot beyond
// both faces, and the arrowheads point in at the faces from outside.
void DrawOuterDimension(QPainter &painter, const QPointF &a, const QPointF &b, double overshoot,
                        ArrowSize size);

} // namespace runtime
