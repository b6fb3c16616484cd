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

class FitOnFirstShow : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        static const char *const seen = "screenFitChecked";
        if (widget->isWindow() && !widget->property(seen).isValid()) {
            widget->setProperty(seen, true);
            if (isProgramWindow(widget))
                FitWindowToScreen(widget);
        }
        return false;
    }
};

QScrollArea *scrollAreaAround(QWidget *content, const QSize &size) {
    content->setMinimumSize(size);
    content->resize(size);
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    return scroll;
}

// Moves everything inside the window, laid out or placed by position, into a scroll area that
// becomes the window's only content; a menu bar stays on top, outside the scrolled part.
void scrollWindowContents(QWidget *window) {
    QWidget *focus = window->focusWidget();
    auto *content = new QWidget;
    QLayout *layout = window->layout();
    QWidget *menuBar = layout ? layout->menuBar() : nullptr;
    if (layout) {
        layout->setMenuBar(nullptr);
        content->setLayout(layout); // takes the laid-out controls along
    }
    for (QWidget *child : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() || child == menuBar)
            continue;
        if (!menuBar && qobject_cast<QMenuBar *>(child)) {
            menuBar = child;
            continue;
        }
        const QRect geometry = child->geometry();
        const bool hidden = child->isHidden();
        child->setParent(content);
        child->setGeometry(geometry);
        child->setHidden(hidden);
    }
    QScrollArea *scroll = scrollAreaAround(content, window->size());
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
    // The window manager's frame around the window; before the window is first mapped it is
    // not known, so a title bar is counted.
    QMargins frame = window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
    if (frame.isNull())
        frame.setTop(window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window));
    const QSize room = area.size().shrunkBy(frame);
    const QSize size = window->size();
    if (size.width() <= room.width() && size.height() <= room.height())
        return false;

    if (auto *mainWindow = qobject_cast<QMainWindow *>(window))
        scrollCentralWidget(mainWindow);
    else
        scrollWindowContents(window);

    // Room for the scroll bar of the direction that scrolls, so that the other one does not.
    const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window);
    QSize fitted = size;
    if (size.height() > room.height())
        fitted.rwidth() += bar;
    if (size.width() > room.width())
        fitted.rheight() += bar;
    fitted = fitted.boundedTo(room);
    window->setMinimumSize(0, 0);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window->resize(fitted);
    const QSize outer = fitted.grownBy(frame);
    window->move(qBound(area.left(), window->x(), area.left() + area.width() - outer.width()),
                 qBound(area.top(), window->y(), area.top() + area.height() - outer.height()));
    return true;
}

ScreenAreaFunction SetScreenAreaFunction(ScreenAreaFunction function) {
    ScreenAreaFunction previous = std::move(screenAreaFunction());
    screenAreaFunction() = function ? std::move(function) : availableScreenArea;
    return previous;
}

} // namespace runtime
