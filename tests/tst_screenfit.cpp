// Every program's main window at twice the scale on a laptop's screen (1366×768) and an office
// monitor's (1920×1080): the window with its frame stays within the screen's free area, a
// window too large for it scrolls from the top left of its controls, and every control can be
// scrolled into view and reached there.

#include "programwindows.h"
#include "runtime/testsupport/formtest.h"
#include "runtime/ui/desktop.h"
#include "sections/ui/mainframe.h"
#include "sections/ui/mydoc.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <memory>

namespace {

// The two screens side by side, in pixels of the screen.
const QList<std::pair<QString, QSize>> Screens{{"1366x768", QSize(1366, 768)},
                                               {"1920x1080", QSize(1920, 1080)}};

// Builds the offscreen platform's configuration with the screens side by side: 1366x768 at x 0 and
// 1920x1080 at x 1366, each at 96 dpi and a device pixel ratio of 1.
QByteArray screensConfiguration() {
    QByteArray screens;
    int left = 0;
    for (const auto &[name, size] : Screens) {
        // The first argument puts a comma before every screen except the first, keeping the JSON
        // array valid.
        screens += QStringLiteral("%1{\"name\":\"%2\",\"x\":%3,\"y\":0,\"width\":%4,"
                                  "\"height\":%5,\"logicalDpi\":96,\"logicalBaseDpi\":96,"
                                  "\"dpr\":1}")
                       .arg(screens.isEmpty() ? "" : ",", name)
                       .arg(left)
                       .arg(size.width())
                       .arg(size.height())
                       .toUtf8();
        left += size.width();
    }
    return "{\"screens\":[" + screens + "]}";
}

// Finds a screen by the name the configuration gave it; if that name is missing, the configuration
// was not read, and the test program stops.
QScreen *screenNamed(const QString &name) {
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    qFatal("no screen %s", qPrintable(name));
}

QWidget *makeMainWindow(const QString &program) {
    if (program == QLatin1String("fenwold"))
        return new fenwold::CMainFrame(new fenwold::CMyDoc);
    return MakeProgramWindow(program);
}

// Only these classes count as controls the engineer works with; labels, frames and plain
// containers are not checked.
bool isControl(const QWidget *widget) {
    return qobject_cast<const QAbstractButton *>(widget) ||
           qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QComboBox *>(widget) ||
           qobject_cast<const QAbstractSpinBox *>(widget) ||
           qobject_cast<const QPlainTextEdit *>(widget) || qobject_cast<const QTextEdit *>(widget);
}

// The controls the engineer can see and use: shown, of some size, and not the parts of a
// scroll bar.
QList<QWidget *> visibleControls(QWidget *window) {
    QList<QWidget *> controls;
    // isVisibleTo(window) judges visibility up to the window alone, so a control on a hidden tab
    // page is left out.
    for (QWidget *widget : window->findChildren<QWidget *>())
        if (isControl(widget) && widget->isVisibleTo(window) && !widget->size().isEmpty() &&
            !qobject_cast<QScrollBar *>(widget->parentWidget()))
            controls << widget;
    return controls;
}

// Scrolls every scroll area around the control so that the whole control shows.
void scrollIntoView(QWidget *control) {
    for (QWidget *outer = control->parentWidget(); outer; outer = outer->parentWidget())
        if (auto *scroll = qobject_cast<QScrollArea *>(outer); scroll && scroll->widget()) {
            // ensureVisible takes the point in the coordinates of the scrolled widget, so the
            // centre is mapped there.
            const QPoint centre = control->mapTo(scroll->widget(), control->rect().center());
            // Margins of half the size plus one cover the whole control. For a 100×20 control with
            // its centre at 50,10, the margins 51 and 11 reach from -1 to 101 and from -1 to 21.
            scroll->ensureVisible(centre.x(), centre.y(), control->width() / 2 + 1,
                                  control->height() / 2 + 1);
        }
}

// How far the topmost control stands below the menu bar of a window whose controls are placed
// by position.
int topMarginBelowMenuBar(QWidget *window) {
    const auto *menuBar = window->findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly);
    QRect controls;
    // QRect's |= gives the bounding rectangle, and an empty rectangle united with one geometry
    // gives that geometry.
    for (QWidget *child : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (child != menuBar && !child->isWindow() && !child->isHidden())
            controls |= child->geometry();
    // QRect::bottom is top plus height minus 1, hence the +1. For example, a 22-pixel menu bar
    // ends at 21, so controls starting at 30 leave a margin of 8. Without a menu bar, the margin
    // is the controls' top.
    return controls.top() - (menuBar ? menuBar->geometry().bottom() + 1 : 0);
}

// Writes a rectangle as "x,y wxh" for the failure messages.
QString placeText(const QRect &rect) {
    return QStringLiteral("%1,%2 %3x%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

} // namespace

class ScreenFitTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Standard paths lead to test locations, so nothing the programs write reaches the user's
        // own folders.
        QStandardPaths::setTestModeEnabled(true);
        // Called before any window exists, so every window the rows show is fitted as it is shown.
        runtime::FitShownWindowsToScreen();
    }

    // Nine programs on two screens give eighteen rows.
    void everyControlReachable_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("screen");
        for (const char *program : {"tolvane", "ardmere", "corvell", "dunmoor", "elsbrook",
                                    "galtry", "harnock", "ibbrin", "fenwold"})
            for (const auto &[screen, size] : Screens)
                QTest::addRow("%s on %s", program, qPrintable(screen))
                    << QString::fromLatin1(program) << screen;
    }
    void everyControlReachable() {
        QFETCH(QString, program);
        QFETCH(QString, screen);
        formtest::MessageRecorder messages;
        QScreen *shownOn = screenNamed(screen);
        const QRect area = shownOn->availableGeometry();
        std::unique_ptr<QWidget> window(makeMainWindow(program));
        window->setScreen(shownOn);
        // Placed at the top left of the free area of the chosen screen before it is shown.
        window->move(area.topLeft());
        // A window that is neither a QMainWindow nor has a layout places its controls by position.
        const bool placedControls = !qobject_cast<QMainWindow *>(window.get()) && !window->layout();
        // Measured before show, while the controls are still direct children of the window.
        const int topMargin = placedControls ? topMarginBelowMenuBar(window.get()) : 0;
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));

        // frameGeometry includes the window's frame, so the frame must fit as well.
        QVERIFY2(area.contains(window->frameGeometry()),
                 qPrintable(placeText(window->frameGeometry()) + " in " + placeText(area)));
        // Present only for a window that had to scroll. It must start at its top-left, and
        // positioned controls must keep the margin they had below the menu bar.
        if (auto *scroll = window->findChild<QScrollArea *>(QStringLiteral("screenFitScroll"))) {
            QCOMPARE(scroll->horizontalScrollBar()->value(), 0);
            QCOMPARE(scroll->verticalScrollBar()->value(), 0);
            if (placedControls)
                QCOMPARE(scroll->widget()->childrenRect().top(), topMargin);
        }
        QStringList unreachable;
        for (QWidget *control : visibleControls(window.get())) {
            scrollIntoView(control);
            const QPoint centre = control->mapTo(window.get(), control->rect().center());
            // The hit test must land on the control or on a child of it, such as a list's own
            // editor, and the control's centre must lie inside both the window and the screen's
            // free area.
            QWidget *found = window->childAt(centre);
            if (!window->rect().contains(centre) || !area.contains(window->mapToGlobal(centre)) ||
                !(found == control || control->isAncestorOf(found)))
                unreachable << control->objectName() + u'/' + control->metaObject()->className();
        }
        QVERIFY2(unreachable.isEmpty(), qPrintable(unreachable.join(QStringLiteral(", "))));
    }
};

int main(int argc, char **argv) {
    // The screens are those of the offscreen platform, at twice the scale.
    const QTemporaryDir folder;
    QFile configuration(folder.filePath(QStringLiteral("screens.json")));
    if (!configuration.open(QIODevice::WriteOnly) ||
        configuration.write(screensConfiguration()) < 0)
        qFatal("cannot write the screens");
    // Closed so that everything is written before the platform reads the file.
    configuration.close();
    // Set before QApplication is built, because the platform is chosen when it is created.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + configuration.fileName().toUtf8());
    // At a scale of 2, the 1366×768 screen gives windows 683×384 device-independent pixels.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication application(argc, argv);
    ScreenFitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screenfit.moc"
