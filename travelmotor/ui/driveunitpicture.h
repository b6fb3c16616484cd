#pragma once

#include <QFont>
#include <QIcon>
#include <QSizeF>
#include <QWidget>

class QPainter;

namespace travelmotor {

// The size the window shows the drive unit at.
const QSizeF DriveUnitPictureSize(246, 254);

// Draws the drive unit into a rectangle of size at the origin, keeping its shape, its callouts
// in the font given; the window and the calculation sheet draw it alike.
void PaintDriveUnit(QPainter &painter, const QFont &callouts,
                    const QSizeF &size = DriveUnitPictureSize);

// A line drawing of a three-in-one travel drive unit as it sits on the crane: the wheel on its
// rail, the reducer with its housing cut open to show the gear train, the motor and the brake
// at the motor's far end. Drawn in vector form so that it stays sharp at any screen scale.
class DriveUnitPicture : public QWidget {
    Q_OBJECT
public:
    explicit DriveUnitPicture(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The window icon: the wheel with its motor above it.
QIcon DriveUnitIcon();

} // namespace travelmotor
