#pragma once

#include <QFont>
#include <QSizeF>
#include <QWidget>

class QPainter;

namespace lug {

// The size the window shows the lug at.
const QSizeF LugPictureSize(388, 300);

// Draws the lug into a rectangle of size at the origin, its letters in labels; the window and
// the calculation sheet draw it alike.
void PaintLugPicture(QPainter &painter, const QFont &labels, const QSizeF &size = LugPictureSize);

// The lug as the engineer dimensions it: the base A1–B1 of length L welded down, the
// horizontal section A2–B2 through the hole centre, the vertical section A3–B3 above the hole,
// the top radius R, the hole radius r and the pull F at the angle θ.
class LugPicture : public QWidget {
public:
    explicit LugPicture(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The reference grid of allowable stresses [σ] by steel and plate thickness, drawn with lines
// under the [σ] field; the window only shows it.
class AllowableStressGrid : public QWidget {
public:
    explicit AllowableStressGrid(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace lug
