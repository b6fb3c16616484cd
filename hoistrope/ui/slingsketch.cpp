/*
 * Draws galtry's sling sketch with QPainter, each position a fraction of the given width and
 * height, so one drawing fits both the widget and the sheet's picture. SlingSketch's paintEvent
 * calls PaintSlingSketch with the window's font and its own size. The helpers draw a hook, a
 * dimension and a dotted extension line, and each one restores the painter's state when it is
 * done.
 */
#include "ui/slingsketch.h"

#include "runtime/ui/formwidgets.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// The eye is at the given point. A ring of radius 4 is centred 12 above it, so the ring's lowest
// point is at −8, where the shank starts. The curl hangs below.
void drawHook(QPainter &painter, QPointF eye) {
    painter.save();
    // Without this, the ring and the curl would be filled with whatever brush the caller last set,
    // such as the load's grey.
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(eye + QPointF(0, -12), 4, 4);
    painter.drawLine(eye + QPointF(0, -8), eye);
    QPainterPath hook;
    hook.moveTo(eye);
    // The arc's ellipse is centred 3 below the eye with radius 6, so the arc starts at its top, 3
    // above the eye. arcTo joins that point to the eye with a short line, then turns 240°
    // counter-clockwise.
    hook.arcTo(QRectF(eye.x() - 6, eye.y() - 3, 12, 12), 90, 240);
    painter.drawPath(hook);
    painter.restore();
}

// A dimension line with arrow heads at both ends and its letter beside the middle.
void drawDimension(QPainter &painter, QPointF from, QPointF to, const QString &letter,
                   QPointF letterOffset) {
    painter.save();
    QPen pen(QColor(0, 0, 160), 1);
    painter.setPen(pen);
    painter.drawLine(from, to);
    const QLineF line(from, to);
    // The near end takes the line's own direction and the far end that direction turned by 180°,
    // so the wings of both heads point inward along the line from their tips.
    for (const auto &[tip, angle] :
         {std::pair{from, line.angle()}, std::pair{to, line.angle() + 180}}) {
        QLineF wing1 = QLineF::fromPolar(7, angle + 20);
        QLineF wing2 = QLineF::fromPolar(7, angle - 20);
        painter.drawLine(tip, tip + QPointF(wing1.dx(), wing1.dy()));
        painter.drawLine(tip, tip + QPointF(wing2.dx(), wing2.dy()));
    }
    QFont font = painter.font();
    font.setItalic(true);
    font.setBold(true);
    painter.setFont(font);
    const QPointF middle = (from + to) / 2 + letterOffset;
    painter.drawText(QRectF(middle.x() - 10, middle.y() - 10, 20, 20), Qt::AlignCenter, letter);
    painter.restore();
}

void drawExtension(QPainter &painter, QPointF from, QPointF to) {
    painter.save();
    painter.setPen(QPen(QColor(0, 0, 160), 1, Qt::DotLine));
    painter.drawLine(from, to);
    painter.restore();
}

} // namespace

namespace hoistrope {

SlingSketch::SlingSketch(QWidget *parent) : QWidget(parent) {
    // PaintSlingSketch first fills its whole area with white, so Qt need not clear the background
    // before each paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SlingSketch::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    // The widget's own size is passed, so the sketch stretches with the widget instead of keeping
    // SlingSketchSize.
    PaintSlingSketch(painter, runtime::FormFont(QStringLiteral("宋体"), 12), size());
}

void PaintSlingSketch(QPainter &painter, const QFont &letters, const QSizeF &size) {
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect area(QPoint(0, 0), size.toSize());
    painter.fillRect(area, Qt::white);
    painter.setPen(QPen(Qt::gray, 1));
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    painter.setFont(letters);

    const double w = size.width();
    const double h = size.height();
    const QPen ropePen(Qt::black, 1.5);
    const QBrush loadBrush(QColor(200, 200, 200));

    // Two slings: a long load hanging from its two ends.
    {
        // At the default 448 × 270, the hook sits at (112, 37.8) and the lifting points at x 31.36
        // and 192.64, both on y 189.
        const QPointF hook(w * 0.25, h * 0.14);
        const double loadTop = h * 0.70;
        const QPointF leftPoint(w * 0.07, loadTop);
        const QPointF rightPoint(w * 0.43, loadTop);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(loadBrush);
        painter.drawRect(
            QRectF(leftPoint.x() - 4, loadTop, rightPoint.x() - leftPoint.x() + 8, h * 0.09));
        painter.setPen(ropePen);
        painter.drawLine(hook, leftPoint);
        painter.drawLine(hook, rightPoint);
        drawHook(painter, hook);

        const double hLine = w * 0.29;
        // The dotted line runs from the hook to 6 past the H line, so the top arrow of the
        // dimension meets a line.
        drawExtension(painter, hook, QPointF(hLine + 6, hook.y()));
        drawDimension(painter, QPointF(hLine, hook.y()), QPointF(hLine, loadTop), "H",
                      QPointF(12, 0));
        const double lLine = h * 0.90;
        drawExtension(painter, leftPoint, QPointF(leftPoint.x(), lLine + 6));
        drawExtension(painter, rightPoint, QPointF(rightPoint.x(), lLine + 6));
        drawDimension(painter, QPointF(leftPoint.x(), lLine), QPointF(rightPoint.x(), lLine), "L",
                      QPointF(0, -11));
    }

    painter.setPen(QPen(Qt::lightGray, 1, Qt::DashLine));
    painter.drawLine(QPointF(w * 0.5, h * 0.06), QPointF(w * 0.5, h * 0.94));

    // Four slings: a rectangular load seen obliquely, a sling to each corner.
    {
        const QPointF depth(w * 0.06, -h * 0.11); // the width B runs back into the picture
        const QPointF frontLeft(w * 0.60, h * 0.76);
        const QPointF frontRight(w * 0.88, h * 0.76);
        const QPointF backLeft = frontLeft + depth;
        const QPointF backRight = frontRight + depth;
        // The midpoint of this diagonal is the centre of the top face, and the hook is placed
        // straight above it.
        const QPointF centre = (frontLeft + backRight) / 2;
        const QPointF hook(centre.x(), h * 0.12);
        const double thickness = h * 0.07;

        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(loadBrush);
        const QPointF down(0, thickness);
        // Faces are drawn front, then top, then right side, each in its own grey: lighter on top,
        // darker on the side. The slings are drawn afterwards, so they lie over the load.
        painter.drawPolygon(QPolygonF{frontLeft, frontRight, frontRight + down, frontLeft + down});
        painter.setBrush(QColor(225, 225, 225));
        painter.drawPolygon(QPolygonF{frontLeft, backLeft, backRight, frontRight});
        painter.setBrush(QColor(170, 170, 170));
        painter.drawPolygon(QPolygonF{frontRight, backRight, backRight + down, frontRight + down});

        painter.setPen(ropePen);
        for (const QPointF &corner : {backLeft, backRight, frontLeft, frontRight})
            painter.drawLine(hook, corner);
        drawHook(painter, hook);

        // Hook height from the hook down to the plane of the lifting points, dimensioned to
        // the left of the load.
        const double hLine = w * 0.555;
        // At 0.555 w, the H line is left of the front-left corner at 0.60 w. The dotted line from
        // the hook to the centre, and the level line from the centre, carry the height of the
        // lifting plane over to it.
        drawExtension(painter, hook, QPointF(hLine - 6, hook.y()));
        drawExtension(painter, hook, centre);
        drawExtension(painter, centre, QPointF(hLine - 6, centre.y()));
        drawDimension(painter, QPointF(hLine, hook.y()), QPointF(hLine, centre.y()), "H",
                      QPointF(12, 0));

        // This sits 0.09 h below the bottom of the front face: 0.76 + 0.07 + 0.09 = 0.92 h, which
        // is 248.4 at the default height.
        const double lLine = frontLeft.y() + thickness + h * 0.09;
        drawExtension(painter, frontLeft + down, QPointF(frontLeft.x(), lLine + 6));
        drawExtension(painter, frontRight + down, QPointF(frontRight.x(), lLine + 6));
        drawDimension(painter, QPointF(frontLeft.x(), lLine), QPointF(frontRight.x(), lLine), "L",
                      QPointF(0, -11));

        const QPointF bOffset(w * 0.035, 0);
        // The B dimension sits at half the load's thickness, 0.035 w to the right. The extensions
        // run 1.3 times that offset, so they overshoot the dimension line.
        drawExtension(painter, frontRight + down * 0.5, frontRight + down * 0.5 + bOffset * 1.3);
        drawExtension(painter, backRight + down * 0.5, backRight + down * 0.5 + bOffset * 1.3);
        drawDimension(painter, frontRight + down * 0.5 + bOffset, backRight + down * 0.5 + bOffset,
                      "B", QPointF(13, 4));
    }
}

} // namespace hoistrope
