/*
 * A status bar laid over the bottom of a form window, and a clock that keeps its text panel
 * current. PanelStatusBar is a child of the window that places itself by hand and watches the
 * window's resizes to keep its width. StatusClock owns a repeating timer whose tick writes
 * ClockText of the current moment into panel 2. ClockText uses the system locale, or Chinese when
 * the system is on the C locale.
 */
#include "runtime/ui/statusclock.h"

#include "runtime/ui/formwidgets.h"
#include "runtime/ui/startuphooks.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QRegularExpression>
#include <QTimer>

namespace runtime {
namespace {

// The bar sets its own geometry from this height, not from a layout of the window.
constexpr int statusBarHeight = 22;
constexpr int picturePanelWidth = 28;

// The engineer's own locale; a machine left on the bare C locale reads the date in Chinese,
// like the rest of the window.
QLocale clockLocale() {
    const QLocale system = QLocale::system();
    return system.language() == QLocale::C ? QLocale(QLocale::Chinese, QLocale::China) : system;
}

// A 16×16 clock face, drawn once for each bar when it is built.
QPixmap clockPicture() {
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 0, 128), 1.5));
    painter.setBrush(QColor(255, 255, 224));
    painter.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    painter.drawLine(QPointF(8, 8), QPointF(8, 4));
    painter.drawLine(QPointF(8, 8), QPointF(11, 9.5));
    return picture;
}

QLabel *sunkenPanel(QWidget *parent, const QString &name) {
    auto *panel = new QLabel(parent);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    return panel;
}

} // namespace

PanelStatusBar::PanelStatusBar(const QString &name, QWidget *window)
    : QWidget(window), picturePanel_(sunkenPanel(this, QStringLiteral("Panel1"))),
      textPanel_(sunkenPanel(this, QStringLiteral("Panel2"))) {
    setObjectName(name);
    picturePanel_->setFixedWidth(picturePanelWidth);
    picturePanel_->setAlignment(Qt::AlignCenter);
    picturePanel_->setPixmap(clockPicture());
    textPanel_->setIndent(4);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(1, 2, 1, 1);
    layout->setSpacing(2);
    layout->addWidget(picturePanel_);
    layout->addWidget(textPanel_, 1);
    // Watching the window lets its resizes reach eventFilter; the bar is placed at once because no
    // resize may arrive before the window is shown.
    window->installEventFilter(this);
    followWindowWidth();
}

QString PanelStatusBar::panelText(int panel) const {
    // Any number other than 1 reads the text panel, so 0 or 3 act as 2.
    return panel == 1 ? picturePanel_->text() : textPanel_->text();
}

void PanelStatusBar::setPanelText(int panel, const QString &text) {
    (panel == 1 ? picturePanel_ : textPanel_)->setText(text);
}

bool PanelStatusBar::eventFilter(QObject *watched, QEvent *event) {
    // Only the parent window's resizes move the bar; every event is passed on, none is swallowed.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        followWindowWidth();
    return QWidget::eventFilter(watched, event);
}

void PanelStatusBar::followWindowWidth() {
    const QWidget *window = parentWidget();
    // A 400×300 window puts the bar at y 278, 400 wide and 22 high.
    setGeometry(0, window->height() - statusBarHeight, window->width(), statusBarHeight);
}

QString ClockText(const QDateTime &moment) {
    const QLocale locale = clockLocale();
    // The zone is not part of the clock: drop it with the brackets and blanks around it.
    QString timeFormat = locale.timeFormat(QLocale::LongFormat);
    // The zone letters are removed with any brackets and blanks around them: "HH:mm:ss [t]"
    // becomes "HH:mm:ss".
    timeFormat.remove(QRegularExpression(QStringLiteral("\\s*\\[?t+\\]?\\s*")));
    return locale.toString(moment.date(), QLocale::LongFormat) + QStringLiteral("   ") +
           locale.toString(moment.time(), timeFormat.trimmed());
}

StatusClock::StatusClock(const QString &timerName, PanelStatusBar *statusBar)
    : QObject(statusBar), statusBar_(statusBar), timer_(new QTimer(this)) {
    timer_->setObjectName(timerName);
    timer_->setInterval(100);
    connect(timer_, &QTimer::timeout, this, &StatusClock::tick);
    timer_->start();
    // The first tick runs at once, so the panel shows the time before the first 100 ms timeout.
    tick();
}

void StatusClock::tick() {
    // A picture of the window for the documentation shows one fixed moment, so that it changes
    // only when the window does.
    const QDateTime moment = InSnapshotMode() ? QDateTime(QDate(2026, 12, 11), QTime(9, 30, 0))
                                              : QDateTime::currentDateTime();
    statusBar_->setPanelText(2, ClockText(moment));
}

} // namespace runtime
