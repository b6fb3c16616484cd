/*
 * Draws the program's icon, a box section seen end on, in a 32-unit design that is scaled to any
 * rectangle. The icon is rendered at five pixmap sizes and is also painted by a small widget.
 * PrepareFixedWindow gives a window its name, caption, icon, fixed size, border and centred place.
 * KeepInPlace attaches a filter that moves a window back when it is dragged from outside.
 */
#include "ui/programicon.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace elsbrook {

void DrawProgramIcon(QPainter &painter, const QRectF &target) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(target.topLeft());
    // This scales the 32-unit design to the target, for example by a factor of 1.5 for 48 pixels.
    painter.scale(target.width() / 32, target.height() / 32);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(28, 64, 128));
    painter.drawRoundedRect(QRectF(0.5, 0.5, 31, 31), 5, 5);
    // Flanges overhanging two webs, as the girder is seen end on.
    painter.setBrush(QColor(236, 240, 246));
    // The flanges span x 5 to 27. The webs, at x 9 and 20, run from y 8.5 to 23.5, so they meet
    // both flanges.
    painter.drawRect(QRectF(5, 5, 22, 3.5));
    painter.drawRect(QRectF(5, 23.5, 22, 3.5));
    painter.drawRect(QRectF(9, 8.5, 3, 15));
    painter.drawRect(QRectF(20, 8.5, 3, 15));
    painter.restore();
}

QIcon ProgramIcon() {
    QIcon icon;
    // Each size is drawn on its own rather than being scaled down from one pixmap.
    for (int size : {16, 24, 32, 48, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        DrawProgramIcon(painter, QRectF(0, 0, size, size));
        // Painting must end before the pixmap is copied into the icon.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

IconPicture::IconPicture(QWidget *parent) : QWidget(parent) {}

void IconPicture::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    // The icon stays square at the smaller side, so a 48×60 widget draws it at 48.
    const double side = std::min(width(), height());
    DrawProgramIcon(painter, QRectF(0, 0, side, side));
}

void PrepareFixedWindow(QWidget *window, const QString &name, const QString &caption,
                        const QSize &size) {
    window->setObjectName(name);
    window->setWindowTitle(caption);
    window->setWindowIcon(ProgramIcon());
    // There is no maximise button, which matches the fixed size set next.
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint);
    window->setFixedSize(size);
    CentreOnScreen(window);
}

namespace {

class PlaceKeeper : public QObject {
public:
    explicit PlaceKeeper(QWidget *window)
        : QObject(window), window_(window), place_(window->pos()) {
        // The filter returns false, so the window still handles every event it watches.
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        // The place is where the window is shown, after it has been fitted to the screen.
        if (watched == window_ && event->type() == QEvent::Show)
            place_ = window_->pos();
        // Only moves from outside (the title bar, the window manager) are undone.
        if (watched == window_ && event->type() == QEvent::Move && event->spontaneous())
            moved();
        return false;
    }

private:
    void moved() {
        // At most two move-backs are queued until a spontaneous move reports the window at its
        // place, which resets the count. A zero-delay timer runs the move-back after the current
        // event.
        if (window_->pos() == place_) {
            tries_ = 0;
            return;
        }
        if (tries_ >= 2)
            return;
        ++tries_;
        QTimer::singleShot(0, this, [this] { window_->move(place_); });
    }

    QWidget *window_;
    QPoint place_;
    int tries_ = 0;
};

} // namespace

void KeepInPlace(QWidget *window) {
    // The keeper's parent is the window, so it is freed along with it.
    new PlaceKeeper(window); // owned by the window
}

void CentreOnScreen(QWidget *window) {
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        // If there is no primary screen, the window keeps its position.
        const QRect available = screen->availableGeometry();
        window->move(available.center() - QPoint(window->width() / 2, window->height() / 2));
    }
}

} // namespace elsbrook
