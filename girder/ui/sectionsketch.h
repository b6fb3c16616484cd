#pragma once

#include <QWidget>

class QPainter;

namespace girder {

// The size the window shows either sketch at.
const QSizeF SectionSketchSize(218, 376);

// Draws the sketch of the welded box girder or of the I-beam girder into a rectangle of size at
// the origin; the window and the calculation sheet draw it alike.
void PaintBoxSection(QPainter &painter, const QSizeF &size = SectionSketchSize);
void PaintIBeamSection(QPainter &painter, const QSizeF &size = SectionSketchSize);

// A cross-section line drawing with its dimension letters, drawn in its own drawing units and
// scaled to the widget so that it stays sharp at any size and screen scale.
class SectionSketch : public QWidget {
    Q_OBJECT
public:
    using Paint = void (*)(QPainter &painter, const QSizeF &size);
    SectionSketch(const QString &name, Paint paint, QWidget *parent);

    // Fits a drawing of drawingSize into a white, framed rectangle of size at the origin,
    // keeping its proportions, centred, and draws it.
    static void PaintFitted(QPainter &painter, const QSizeF &size, const QSizeF &drawingSize,
                            void (*draw)(QPainter &painter));

protected:
    void paintEvent(QPaintEvent *event) override;

    // Drawing helpers in drawing units.
    static void drawPlate(QPainter &painter, const QRectF &plate);
    static void drawDimension(QPainter &painter, const QPointF &from, const QPointF &to,
                              const QString &letter, const QPointF &letterOffset);
    static void drawExtension(QPainter &painter, const QPointF &from, const QPointF &to);
    static void drawLetter(QPainter &painter, const QPointF &centre, const QString &letter);
    static void drawLeader(QPainter &painter, const QPointF &letterAt, const QPointF &pointAt,
                           const QString &letter);
    static void drawCentroidLine(QPainter &painter, double left, double right, double y);

private:
    Paint paint_;
};

// The welded box girder: flanges B1 × t1 and B2 × t2, webs t3 × H standing B3 apart, the
// centroid height Yc above the underside.
class BoxSectionSketch : public SectionSketch {
    Q_OBJECT
public:
    explicit BoxSectionSketch(QWidget *parent);

    static void drawSection(QPainter &painter);
};

// The plate box on a rolled I-beam: top and side plates (L1, t1, h1), inclined plates (t2, L2),
// the I-beam (h2, B) free over h3, the reinforcing plate (L3, t3), total height H and the
// centroid height C.
class IBeamSectionSketch : public SectionSketch {
    Q_OBJECT
public:
    explicit IBeamSectionSketch(QWidget *parent);

    static void drawSection(QPainter &painter);
};

} // namespace girder
