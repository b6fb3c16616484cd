#include "runtime/ui/desktop.h"

#include "runtime/ui/startuphooks.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QLibraryInfo>
#include <QLocale>
#include <QMainWindow>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>
#include <QWindow>

namespace runtime {
namespace {

QRect availableScreenArea(const QWidget *window) {
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

ScreenAreaFunction &screenAreaFunction() {
    static ScreenAreaFunction function = availableScreenArea;
    return function;
}

bool isEnterKey(const QKeyEvent *key) {
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !key->isAutoRepeat() &&
           (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// Check boxes and option buttons are set with Space; Enter on them stays the window's.
QAbstractButton *pressableButton(QObject *object) {
    auto *button = qobject_cast<QAbstractButton *>(object);
    if (!button || qobject_cast<QCheckBox *>(button) || qobject_cast<QRadioButton *>(button))
        return nullptr;
    return button;
}

// A key reaches a button only while the button has the focus.
class EnterPressesButton : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::KeyPress || !isEnterKey(static_cast<QKeyEvent *>(event)))
            return false;
        QAbstractButton *button = pressableButton(watched);
        if (!button || !button->isEnabled() || !button->isVisible())
            return false;
        button->click();
        return true;
    }
};

// Qt's own dialogs size themselves and keep their own layouts; only the program's windows are
// fitted.
bool isProgramWindow(const QWidget *widget) {
    const Qt::WindowType type = widget->windowType();
    if (type != Qt::Window && type != Qt::Dialog)
        return false;
    for (const char *qtDialog : {"QMessageBox", "QFileDialog", "QAbstractPrintDialog",
                                 "QPrintPreviewDialog", "QPageSetupDialog", "QColorDialog",
                                 "QFontDialog", "QInputDialog", "QProgressDialog", "QErrorMessage"})
        if (widget->inherits(qtDialog))
            return false;
    return true;
}

// Names of the properties a fitted window keeps.
const char *const FitCheckedProperty = "screenFitChecked";
const char *const AwaitedFrameProperty = "screenFitAwaitsFrame";
const char *const WantedSizeProperty = "screenFitWantedSize";

// The frame the window manager puts around the window, once the window is on the screen: null
// before, and while the frame is being made, when a window system may tell nonsense (a side
// below zero, or a title bar that is not the frame's widest side).
QMargins knownFrame(const QWidget *window) {
    const QMargins frame =
        window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
    const int widestOtherSide = qMax(frame.bottom(), qMax(frame.left(), frame.right()));
    const bool sensible = frame.left() >= 0 && frame.right() >= 0 && frame.bottom() >= 0 &&
                          frame.top() > 0 && frame.top() >= widestOtherSide;
    return sensible ? frame : QMargins();
}

// Before the window is first mapped its frame is not known. A title bar as tall as those of
// the common desktops at twice the scale, and thin borders, are counted; the window is fitted
// again once its real frame is known.
QMargins assumedFrame(const QWidget *window) {
    constexpr int likelyTitleBar = 40;
    constexpr int likelyBorder = 4;
    const int titleBar = qMax(
        likelyTitleBar, window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window));
    return QMargins(likelyBorder, titleBar, likelyBorder, likelyBorder);
}

bool fitsIn(const QSize &size, const QSize &room) {
    return size.width() <= room.width() && size.height() <= room.height();
}

// Fits every program window when it is first shown, and once more when the window manager has
// put its frame around it.
class FitOnFirstShow : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::Show && type != QEvent::Move && type != QEvent::WindowActivate)
            return false;
        if (!watched->isWidgetType() || !static_cast<QWidget *>(watched)->isWindow())
            return false;
        auto *window = static_cast<QWidget *>(watched);
        if (type == QEvent::Show && !window->property(FitCheckedProperty).isValid()) {
            window->setProperty(FitCheckedProperty, true);
            if (!isProgramWindow(window))
                return false;
            if (knownFrame(window).isNull())
                window->setProperty(AwaitedFrameProperty, true);
            FitWindowToScreen(window);
        } else if (window->property(AwaitedFrameProperty).toBool() &&
                   !knownFrame(window).isNull()) {
            window->setProperty(AwaitedFrameProperty, QVariant());
            // Once the events of the frame's making have all come in.
            QTimer::singleShot(0, window, [window] { FitWindowToScreen(window); });
        }
        return false;
    }
};

QScrollArea *scrollAreaAround(QWidget *content, const QSize &size) {
    content->setMinimumSize(size);
    content->resize(size);
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("screenFitScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    return scroll;
}

// The menu bar of a window: the one its layout holds, or one placed at its top by position.
QWidget *menuBarOf(QWidget *window) {
    if (QLayout *layout = window->layout(); layout && layout->menuBar())
        return layout->menuBar();
    return window->findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly);
}

// Moves everything inside the window, laid out or placed by position, into a scroll area that
// becomes the window's only content; a menu bar stays on top, outside the scrolled part, and
// the controls placed below it move up with it, so that the scrolled part starts with them.
void scrollWindowContents(QWidget *window) {
    QWidget *focus = window->focusWidget();
    auto *content = new QWidget;
    QWidget *menuBar = menuBarOf(window);
    const int menuBarHeight =
        menuBar && !menuBar->isHidden() ? menuBar->geometry().bottom() + 1 : 0;
    if (QLayout *layout = window->layout()) {
        layout->setMenuBar(nullptr);
        content->setLayout(layout); // takes the laid-out controls along
    }
    for (QWidget *child : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() || child == menuBar)
            continue;
        const QRect geometry = child->geometry().translated(0, -menuBarHeight);
        const bool hidden = child->isHidden();
        child->setParent(content);
        child->setGeometry(geometry);
        child->setHidden(hidden);
    }
    QScrollArea *scroll = scrollAreaAround(content, window->size() - QSize(0, menuBarHeight));
    auto *outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->setMenuBar(menuBar);
    outer->addWidget(scroll);
    scroll->show();
    content->show();
    if (focus)
        focus->setFocus();
}

void scrollCentralWidget(QMainWindow *window) {
    QWidget *central = window->centralWidget();
    if (!central || qobject_cast<QAbstractScrollArea *>(central))
        return; // nothing to hold, or it scrolls itself
    const QSize size = central->size();
    window->takeCentralWidget();
    QScrollArea *scroll = scrollAreaAround(central, size);
    window->setCentralWidget(scroll);
    central->show();
}

// The window's contents go into a scroll area, once; the size they want is kept.
void scrollContents(QWidget *window) {
    if (window->property(WantedSizeProperty).isValid())
        return;
    window->setProperty(WantedSizeProperty, window->size());
    if (auto *mainWindow = qobject_cast<QMainWindow *>(window))
        scrollCentralWidget(mainWindow);
    else
        scrollWindowContents(window);
}

// The size of a window in the room: all of it when it fits, else the room, with space for the
// scroll bar of the direction that scrolls so that the other one does not scroll too.
QSize sizeInRoom(const QWidget *window, const QSize &wanted, const QSize &room) {
    const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window);
    QSize fitted = wanted;
    if (wanted.height() > room.height())
        fitted.rwidth() += bar;
    if (wanted.width() > room.width())
        fitted.rheight() += bar;
    return fitted.boundedTo(room);
}

// Gives the window its size, at a place where its whole frame, the title bar first, is within
// the area; a window already there stays where it is. The place of a window is its frame's,
// until the window is on the screen with its frame known: then the place of its inside is
// asked for, which the window system takes as it is.
void placeWithin(QWidget *window, const QSize &size, const QRect &area, const QMargins &frame,
                 bool frameKnown) {
    const QPoint frameTopLeft =
        frameKnown ? window->geometry().topLeft() - QPoint(frame.left(), frame.top())
                   : window->pos();
    const QRect outer(frameTopLeft, size.grownBy(frame));
    const QPoint topLeft(
        qBound(area.left(), outer.left(), area.left() + area.width() - outer.width()),
        qBound(area.top(), outer.top(), area.top() + area.height() - outer.height()));
    if (topLeft == frameTopLeft && size == window->size())
        return;
    if (frameKnown) {
        window->setGeometry(QRect(topLeft + QPoint(frame.left(), frame.top()), size));
    } else {
        window->resize(size);
        window->move(topLeft);
    }
}

} // namespace

bool LoadChineseTranslations() {
    // Qt's own dialogs carry the translated texts; a desktop's native ones would not.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    // Dates and file types in those dialogs follow the default locale. The programs' own
    // numbers never do: they go through the runtime's conversions.
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    QLocale::setDefault(chinese);
    auto *translator = new QTranslator(qApp);
    if (!translator->load(chinese, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

void PressFocusedButtonsWithEnter() {
    qApp->installEventFilter(new EnterPressesButton(qApp));
}

void FitShownWindowsToScreen() {
    qApp->installEventFilter(new FitOnFirstShow(qApp));
}

void InstallDesktopConventions() {
    LoadChineseTranslations();
    PressFocusedButtonsWithEnter();
    // The suite's pictures show each window as it is laid out, whatever screen takes them.
    if (!InToolingMode())
        FitShownWindowsToScreen();
}

QRect ScreenArea(const QWidget *window) {
    return screenAreaFunction()(window);
}

bool FitWindowToScreen(QWidget *window) {
    const QRect area = ScreenArea(window);
    if (area.isEmpty())
        return false;
    const QMargins known = knownFrame(window);
    const QMargins frame = known.isNull() ? assumedFrame(window) : known;
    const QSize room = area.size().shrunkBy(frame);
    // A window fitted before keeps the size its contents want.
    const QVariant fittedBefore = window->property(WantedSizeProperty);
    const QSize wanted = fittedBefore.isValid() ? fittedBefore.toSize() : window->size();
    if (!fittedBefore.isValid() && fitsIn(wanted, room)) {
        // Where the window manager will place a window is its own affair until the window is
        // on the screen, unless the program chose the place.
        if (!known.isNull() || window->testAttribute(Qt::WA_Moved))
            placeWithin(window, window->size(), area, frame, !known.isNull());
        return false;
    }

    scrollContents(window);
    window->setMinimumSize(0, 0);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    placeWithin(window, sizeInRoom(window, wanted, room), area, frame, !known.isNull());
    return true;
}

ScreenAreaFunction SetScreenAreaFunction(ScreenAreaFunction function) {
    ScreenAreaFunction previous = std::move(screenAreaFunction());
    screenAreaFunction() = function ? std::move(function) : availableScreenArea;
    return previous;
}

} // namespace runtime
