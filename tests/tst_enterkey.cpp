// Enter on a focused calculate button does what a click does, in every form program: the same
// results, verdicts, windows and messages.

#include "boxgirder/ui/inputwindow.h"
#include "boxgirder/ui/programend.h"
#include "girder/ui/mainwindow.h"
#include "hoistrope/ui/ropeselectionwindow.h"
#include "lug/ui/lugcheckwindow.h"
#include "programwindows.h"
#include "ropesize/ui/plinthwindow5.h"
#include "runtime/testsupport/formtest.h"
#include "runtime/ui/desktop.h"
#include "sheave/ui/form1.h"
#include "travelmotor/ui/mainwindow.h"
#include "workclass/ui/mainwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <functional>

using formtest::Find;

namespace {

// What the engineer does before pressing the button: "type Name text", "pick Name item" or
// "click Name", the name of a control in any window of the program.
using Steps = QStringList;

// The control of that name in whichever window of the program shows it.
template <typename Control> Control *control(const QString &name) {
    // Scans the visible top-level windows and returns the first control of this type and name it
    // finds, so a name shown in two windows at once gives whichever window Qt lists first.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible())
            if (auto *found = window->findChild<Control *>(name))
                return found;
    // qFatal ends the whole test run, so a misspelt step or button name stops every row rather
    // than failing just one.
    qFatal("control %s not found in a shown window", qPrintable(name));
}

// Splits each step on spaces. For example, "pick Combo1 桥式起重机" gives the action "pick", the name
// "Combo1" and the text "桥式起重机"; the text takes everything after the second word, so it may hold
// spaces.
void perform(const Steps &steps) {
    for (const QString &step : steps) {
        const QString action = step.section(QLatin1Char(' '), 0, 0);
        const QString name = step.section(QLatin1Char(' '), 1, 1);
        const QString text = step.section(QLatin1Char(' '), 2);
        if (action == QLatin1String("type")) {
            formtest::TypeInto(control<QLineEdit>(name), text);
        } else if (action == QLatin1String("pick")) {
            auto *list = control<QComboBox>(name);
            // findText gives -1 when no item matches, and index -1 leaves the list with no
            // selection, so a wrong item name does not stop the run.
            list->setCurrentIndex(list->findText(text));
        } else {
            // Any action word other than "type" or "pick" is taken as a click.
            formtest::Click(control<QAbstractButton>(name));
        }
    }
}

// Every named text the engineer reads in the shown named windows, the status clock aside.
// What the windows show, but the status bar's clock, which moves on by itself between two
// readings.
QStringList screenTexts() {
    return formtest::ShownTexts([](const QWidget *window, const QWidget *control) {
        return !window->objectName().isEmpty() && !control->objectName().isEmpty() &&
               control->objectName() != QLatin1String("Panel2");
    });
}

// Flushes pending deferred deletes, then deletes one parentless top-level window at a time and
// flushes again. The window list is read afresh on each pass because every delete can remove or
// schedule further windows. The loop ends only when no parentless window is left.
void closeAllWindows() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (;;) {
        QWidget *left = nullptr;
        for (QWidget *window : QApplication::topLevelWidgets())
            if (!window->parentWidget())
                left = window;
        if (!left)
            return;
        delete left;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// before holds the screen texts after the steps but before the press, after holds them after the
// press, and messages holds the texts the recorder saw.
struct Outcome {
    QStringList before, after, messages;
};

// Runs the steps in a fresh main window and presses the button with the mouse, or with Enter
// (Return, or the keypad's Enter) while it has the focus.
Outcome run(const QString &program, const Steps &steps, const QString &button, int key) {
    // Made before the window so that it exists through the window's creation, the steps and the
    // press.
    formtest::MessageRecorder messages;
    QWidget *window = MakeProgramWindow(program);
    window->show();
    window->activateWindow();
    // A window that never becomes active only draws a warning, and the run goes on.
    if (!QTest::qWaitForWindowActive(window))
        qWarning("the window of %s is not active", qPrintable(program));
    perform(steps);
    Outcome outcome;
    outcome.before = screenTexts();
    auto *pressed = control<QAbstractButton>(button);
    // Key 0 stands for a mouse click; any other value is the key to send.
    if (key == 0) {
        formtest::Click(pressed);
    } else {
        // The focus goes to the button first so the key event reaches it, as it would once the
        // engineer tabbed there.
        pressed->setFocus();
        // Key_Enter is sent with the keypad modifier, as the keypad key sends it; Key_Return is
        // sent with no modifier.
        QTest::keyClick(pressed, Qt::Key(key),
                        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    }
    outcome.after = screenTexts();
    outcome.messages = messages.texts();
    // Closing everything keeps this run's windows out of the next run's control lookups.
    closeAllWindows();
    return outcome;
}

} // namespace

class EnterKeyTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        runtime::PressFocusedButtonsWithEnter();
        // A no-op replaces the program-end action for the whole run.
        elsbrook::SetProgramEndFunction([] {});
    }

    // Each row gives a program, the steps that fill its form and the name of the button to press.
    void enterPressesCalculateButton_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<QString>("button");
        QTest::newRow("tolvane 计算")
            << "tolvane" << Steps{"click Option1", "click Command3"} << "Command1";
        QTest::newRow("ardmere 工作级别计算")
            << "ardmere" << Steps{"type Text1 8",  "type Text2 5",  "type Text3 20",
                                  "type Text4 10", "type Text5 10", "type Text6 50"}
            << "Command1";
        QTest::newRow("corvell 求解")
            << "corvell" << Steps{"type Text1 10",  "type Text2 10",  "type Text3 6",
                                  "type Text4 300", "type Text5 300", "type Text6 280",
                                  "type Text7 800", "type Text15 10", "type Text16 20"}
            << "Command1";
        QTest::newRow("dunmoor 计算")
            << "dunmoor" << Steps{"pick Combo1 桥式起重机", "type Text1 10000", "type Text2 5000",
                                  "type Text3 0",           "type Text4 400",   "type Text5 30",
                                  "type Text6 2",           "type Text7 0.9",   "type Text8 1.2"}
            << "Command1";
        // Two elsbrook rows share this crane data; the second also clicks begin first and then
        // presses xyjs.
        const Steps craneData{"click Option2", "type TextG 5", "type TextGxc 2", "type TextS 10",
                              "pick ComboC A3"};
        QTest::newRow("elsbrook 开始") << "elsbrook" << craneData << "begin";
        QTest::newRow("elsbrook 校验计算")
            << "elsbrook" << (craneData + Steps{"click begin"}) << "xyjs";
        QTest::newRow("galtry 计算")
            << "galtry" << Steps{"type Text1 3",   "type Text2 4",     "type Text5 10",
                                 "pick klqd 1770", "pick sxcz 纤维芯", "pick ddfb 二点起吊"}
            << "Command1";
        QTest::newRow("harnock 计算")
            << "harnock" << Steps{"type Text1(0) 10", "type Text2 90",    "type Text1(1) 200",
                                  "type Text1(2) 50", "type Text1(3) 60", "type Text1(4) 20",
                                  "type Text6 170"}
            << "Command1";
        QTest::newRow("ibbrin 计算")
            << "ibbrin" << Steps{"type NT(0) 5", "type NT(1) 6", "pick ComS 150", "pick ComT 6×19"}
            << "cacu";
    }
    // The click runs first as the baseline and must change the screen, or an equal Enter run would
    // prove nothing. Each key then starts from a new window and must match the click's texts
    // before and after the press and its messages.
    void enterPressesCalculateButton() {
        QFETCH(QString, program);
        QFETCH(Steps, steps);
        QFETCH(QString, button);
        const Outcome clicked = run(program, steps, button, 0);
        QVERIFY2(clicked.after != clicked.before, "the click computed nothing");
        for (int key : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
            const Outcome entered = run(program, steps, button, key);
            QCOMPARE(entered.before, clicked.before);
            QCOMPARE(entered.after, clicked.after);
            QCOMPARE(entered.messages, clicked.messages);
        }
    }
};

// Builds the application, runs every slot and each row of the data table.
QTEST_MAIN(EnterKeyTest)
#include "tst_enterkey.moc"
