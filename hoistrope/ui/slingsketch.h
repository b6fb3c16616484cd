#pragma once

#include <QFont>
#include <QSizeF>
#include <QWidget>

class QPainter;

namespace hoistrope {

// The size the window shows the sketch at.
const QSizeF SlingSketchSize(448, 270);

// Draws the sketch into a rectangle of size at the origin, its letters in the font given; the
// window and the calculation sheet draw it alike.
void PaintSlingSketch(QPainter &painter, const QFont &letters,
                      const QSizeF &size = SlingSketchSize);

// The sketch beside the inputs: on the left a long load on two slings from one hook, with the
// hook height H and the spread L; on the right a rectangular load on four slings, with H, the
// length L and the width B.
class SlingSketch : public QWidget {
public:
    explicit SlingSketch(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace hoistrope
