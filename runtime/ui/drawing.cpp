/*
 * Draws arrowheads and dimension lines with QPainter. ArrowHead computes a triangle, FillArrowHead
 * fills it, and the two dimension functions draw a line and then fill one head at each end in the
 * pen's colour.
 */
#include "runtime/ui/drawing.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace runtime {
namespace {

QPointF unit(const QPointF &direction) {
    return direction / std::hypot(direction.x(), direction.y());
}

} // namespace

// The base lies size.length back from the tip against direction, with the two corners
// size.halfWidth to either side. Mirrored only reverses the corner order.
QPolygonF ArrowHead(const QPointF &tip, const QPointF &direction, ArrowSize size) {
    const QPointF along = unit(direction);
    const QPointF across(-along.y(), along.x());
    const QPointF base = tip - along * size.length;
    const QPointF left = base + across * size.halfWidth;
    const QPointF right = base - across * size.halfWidth;
    return size.mirrored ? QPolygonF{tip, right, left} : QPolygonF{tip, left, right};
}

void FillArrowHead(QPainter &painter, const QPointF &tip, const QPointF &direction, ArrowSize size,
                   const QColor &colour) {
    // A zero direction has no unit vector, so no head is drawn.
    if (direction.isNull())
        return;
    QPainterPath head;
    head.addPolygon(ArrowHead(tip, direction, size));
    head.closeSubpath();
    painter.fillPath(head, colour);
}

void DrawDimensionLine(QPainter &painter, const QPointF &a, const QPointF &b, ArrowSize size) {
    painter.drawLine(a, b);
    const QColor colour = painter.pen().color();
    // Each head points away from the other end, with its tip on the end point.
    FillArrowHead(painter, a, a - b, size, colour);
    FillArrowHead(painter, b, b - a, size, colour);
}

// With a=(0,0), b=(10,0) and overshoot 5, the line runs from (-5,0) to (15,0) and the heads point
// inward onto a and b. With overshoot 0 no heads are drawn.
void DrawOuterDimension(QPainter &painter, const QPointF &a, const QPointF &b, double overshoot,
                        ArrowSize size) {
    const QPointF along = unit(b - a);
    const QPointF start = a - along * overshoot;
    const QPointF end = b + along * overshoot;
    painter.drawLine(start, end);
    const QColor colour = painter.pen().color();
    FillArrowHead(painter, a, a - start, size, colour);
    FillArrowHead(painter, b, b - end, size, colour);
}

} // namespace runtime
