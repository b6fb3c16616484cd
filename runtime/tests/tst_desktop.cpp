// The desktop conventions of every program: Qt's own texts in Chinese, Enter on a focused
// button, and windows larger than the screen.

#include "runtime/testsupport/formtest.h"
#include "runtime/ui/desktop.h"
#include "runtime/ui/message.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace {

// Only visible buttons count, so the list shows what the engineer would see in the open dialog.
QStringList buttonTexts(const QWidget *dialog) {
    QStringList texts;
    for (const QAbstractButton *button : dialog->findChildren<QAbstractButton *>())
        if (button->isVisible())
            texts << button->text();
    return texts;
}

// A window of the given size with a button in its lower right corner, laid out or placed by
// position as the form windows are.
std::unique_ptr<QWidget> windowWithFarButton(const QString &kind, const QSize &size) {
    std::unique_ptr<QWidget> window;
    QWidget *body = nullptr;
    // For a main window the button goes into a central widget, so it sits one level below the
    // window.
    if (kind == QLatin1String("main window")) {
        auto *mainWindow = new QMainWindow;
        body = new QWidget;
        mainWindow->setCentralWidget(body);
        window.reset(mainWindow);
    } else {
        window = std::make_unique<QWidget>();
        body = window.get();
    }
    auto *button = new QPushButton(QStringLiteral("计算"));
    button->setObjectName(QStringLiteral("Command1"));
    // The label's stretch factor of 1 takes the free height, which pushes the right-aligned button
    // to the bottom of the layout.
    if (kind == QLatin1String("laid out")) {
        auto *layout = new QVBoxLayout(body);
        layout->addWidget(new QLabel(QStringLiteral("载荷")), 1);
        layout->addWidget(button, 0, Qt::AlignRight);
        window->resize(size);
    } else {
        // Placed by position, the 80×30 button ends 10 px from the right and bottom edges: a
        // 1000×640 window puts it at 910,600.
        button->setParent(body);
        button->setGeometry(size.width() - 90, size.height() - 40, 80, 30);
        // A placed form gets a fixed size, as a form without a layout has; the main window is only
        // resized.
        if (kind == QLatin1String("main window"))
            window->resize(size);
        else
            window->setFixedSize(size);
    }
    return window;
}

} // namespace

class DesktopTest : public QObject {
    Q_OBJECT
private slots:
    // The three runtime conventions are installed once for every test. The text tests cannot pass
    // unless the translations load.
    void initTestCase() {
        QVERIFY(runtime::LoadChineseTranslations());
        runtime::PressFocusedButtonsWithEnter();
        runtime::FitShownWindowsToScreen();
    }

    // The real message function, not a recorder: the box is read while it is open.
    void messageBoxButtonReadsChinese() {
        QString okText;
        // ShowMessage blocks until its box is closed, so the box is read from a zero timer that
        // fires inside the box's own event loop. Clicking OK then ends the call.
        QTimer::singleShot(0, [&okText] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            // A message given without a key has no check box.
            QVERIFY(!box->checkBox());
            okText = box->button(QMessageBox::Ok)->text();
            box->button(QMessageBox::Ok)->click();
        });
        runtime::ShowMessage(QStringLiteral("参数未全部输入！"));
        QCOMPARE(okText, QStringLiteral("确定"));
    }

    // A reminder's box offers "以后不再提示"; once ticked the reminder stays away, later
    // messages without the key still come, and an unticked reminder comes back.
    void reminderStaysAwayOnceTicked_data() {
        QTest::addColumn<bool>("ticked");
        QTest::newRow("left unticked") << false;
        QTest::newRow("ticked") << true;
    }
    // Two rows: the box is answered with the tick left off and with it on.
    void reminderStaysAwayOnceTicked() {
        QFETCH(bool, ticked);
        // The stored answers are cleared before and after, so a tick from an earlier row or run
        // cannot hide the reminder here.
        QSettings(QStringLiteral("cranecalc"), QCoreApplication::applicationName()).clear();
        const QString reminder = QStringLiteral("注意！本设计中所有长度单位为 mm ");
        QString offered;
        QObject guard;
        formtest::AnswerReminderBox(guard, offered, ticked);
        runtime::ShowMessage(reminder, 0, QStringLiteral("信息提示"), QStringLiteral("units"));
        QCOMPARE(offered, QStringLiteral("以后不再提示"));

        QStringList shown;
        // For the second round a recorder takes the place of the real box, so shown lists exactly
        // the messages that come through. The previous function is put back before comparing.
        const auto previous = runtime::SetMessageFunction(
            [&shown](const QString &text, int, const QString &) { shown << text; });
        runtime::ShowMessage(reminder, 0, QStringLiteral("信息提示"), QStringLiteral("units"));
        runtime::ShowMessage(QStringLiteral("参数未全部输入！"));
        runtime::SetMessageFunction(previous);
        QSettings(QStringLiteral("cranecalc"), QCoreApplication::applicationName()).clear();
        const QStringList expected =
            ticked ? QStringList{QStringLiteral("参数未全部输入！")}
                   : QStringList{reminder, QStringLiteral("参数未全部输入！")};
        QCOMPARE(shown, expected);
    }

    void fileDialogReadsChinese() {
        // The test needs Qt's own file dialog to be in force, since only its buttons are widgets
        // whose texts can be read.
        QVERIFY(QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs));
        QFileDialog dialog(nullptr, QStringLiteral("打开"));
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.show();
        const QStringList texts = buttonTexts(&dialog);
        // The translated open button carries its access key, as in "打开(&O)".
        QVERIFY2(texts.contains(QStringLiteral("打开(&O)")), qPrintable(texts.join(" | ")));
        QVERIFY2(texts.contains(QStringLiteral("取消")), qPrintable(texts.join(" | ")));
    }

    void fieldMenuReadsChinese() {
        QLineEdit field(QStringLiteral("1200"));
        std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
        QStringList texts;
        for (const QAction *action : menu->actions())
            texts << action->text().section(QLatin1Char('\t'), 0, 0);
        for (const char *entry : {"复制(&C)", "粘贴(&P)", "全选"})
            QVERIFY2(texts.contains(QString::fromUtf8(entry)), qPrintable(texts.join(" | ")));
    }

    // "pressed" names the one button whose clicked signal must fire for the key given with that
    // focus.
    void enterPressesFocusedButton_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("pressed");
        QTest::newRow("Return on a button of a window") << int(Qt::Key_Return) << "plain"
                                                        << "plain";
        QTest::newRow("keypad Enter on a button") << int(Qt::Key_Enter) << "plain"
                                                  << "plain";
        QTest::newRow("Return on a dialog's other button") << int(Qt::Key_Return) << "other"
                                                           << "other";
        QTest::newRow("Return in a dialog's field takes its default button")
            << int(Qt::Key_Return) << "field"
            << "default";
        QTest::newRow("Return on a check box takes the default button")
            << int(Qt::Key_Return) << "check"
            << "default";
    }
    void enterPressesFocusedButton() {
        QFETCH(int, key);
        QFETCH(QString, focus);
        QFETCH(QString, pressed);
        QWidget window;
        auto *plain = new QPushButton(QStringLiteral("计算"), &window);
        QDialog dialog;
        auto *layout = new QVBoxLayout(&dialog);
        auto *field = new QLineEdit;
        auto *check = new QCheckBox(QStringLiteral("双梁"));
        auto *other = new QPushButton(QStringLiteral("重算"));
        auto *defaultButton = new QPushButton(QStringLiteral("确定"));
        // With auto-default off, QDialog's own Return handling would press the default button. The
        // "other" row expects the focused button instead, and that comes from
        // PressFocusedButtonsWithEnter.
        other->setAutoDefault(false);
        defaultButton->setDefault(true);
        for (QWidget *control :
             std::initializer_list<QWidget *>{field, check, other, defaultButton})
            layout->addWidget(control);
        const QList<std::pair<QString, QAbstractButton *>> buttons{
            {"plain", plain}, {"other", other}, {"default", defaultButton}, {"check", check}};
        QStringList clicked;
        for (const auto &[name, button] : buttons)
            connect(button, &QAbstractButton::clicked, &window,
                    [&clicked, name = name] { clicked << name; });

        // Any focus other than plain, field or check goes to the dialog's other button.
        QWidget *target = focus == QLatin1String("plain")   ? static_cast<QWidget *>(plain)
                          : focus == QLatin1String("field") ? static_cast<QWidget *>(field)
                          : focus == QLatin1String("check") ? static_cast<QWidget *>(check)
                                                            : static_cast<QWidget *>(other);
        // The plain button lives in the window and the rest in the dialog, so only the window
        // holding the target is shown and activated.
        QWidget *shown = target->window();
        shown->show();
        shown->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(shown));
        target->setFocus();
        // Keypad Enter is sent with the keypad modifier, as a real keypad key arrives.
        QTest::keyClick(target, Qt::Key(key),
                        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(clicked, QStringList{pressed});
        // Return must not toggle the focused check box.
        QVERIFY(!check->isChecked());
    }

    // A window larger than the screen area opens inside scroll bars within that area, and its
    // far button can be scrolled to and clicked; a window that fits is left as it is.
    void windowLargerThanScreenScrolls_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("fitted");
        QTest::newRow("form placed by position, too tall and wide")
            << "placed" << QSize(1000, 640) << true;
        QTest::newRow("form placed by position, too tall") << "placed" << QSize(380, 500) << true;
        QTest::newRow("laid-out form") << "laid out" << QSize(700, 500) << true;
        QTest::newRow("main window") << "main window" << QSize(900, 700) << true;
        QTest::newRow("form that fits") << "placed" << QSize(380, 240) << false;
    }
    void windowLargerThanScreenScrolls() {
        QFETCH(QString, kind);
        QFETCH(QSize, size);
        QFETCH(bool, fitted);
        const QRect area(0, 0, 480, 320);
        // Fitting happens when the window is shown, so the fixed area is needed only up to the
        // show and is put back at once.
        const auto previous =
            runtime::SetScreenAreaFunction([area](const QWidget *) { return area; });
        std::unique_ptr<QWidget> window = windowWithFarButton(kind, size);
        auto *button = window->findChild<QPushButton *>(QStringLiteral("Command1"));
        QSignalSpy clicks(button, &QPushButton::clicked);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        runtime::SetScreenAreaFunction(previous);

        auto *scroll = window->findChild<QScrollArea *>();
        // A scroll area is found exactly when the window was fitted.
        QCOMPARE(scroll != nullptr, fitted);
        if (!fitted) {
            // A window that fits keeps its size, and its button stays inside that window.
            QCOMPARE(window->size(), size);
            QCOMPARE(button->window(), window.get());
            return;
        }
        // On failure the message gives the frame's position and the window's size.
        QVERIFY2(area.contains(window->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(window->frameGeometry().x())
                                .arg(window->frameGeometry().y())
                                .arg(window->width())
                                .arg(window->height())));
        // Before scrolling, the far button's centre lies outside the fitted window. After
        // ensureWidgetVisible it lies inside, and childAt must find the button itself there, so
        // the one click reaches it.
        QVERIFY(!window->rect().contains(button->mapTo(window.get(), button->rect().center())));
        scroll->ensureWidgetVisible(button);
        const QPoint centre = button->mapTo(window.get(), button->rect().center());
        QVERIFY(window->rect().contains(centre));
        QCOMPARE(window->childAt(centre), button);
        QTest::mouseClick(window->childAt(centre), Qt::LeftButton);
        QCOMPARE(clicks.count(), 1);
    }

    // A window that fits but was placed partly off the screen area comes back onto it whole,
    // its title bar first, at its size and without scroll bars.
    void windowPlacedPartlyOffScreenComesBack_data() {
        QTest::addColumn<QPoint>("place");
        // At 300,200 a 380×240 window would reach 680,440, past both edges of the 480×320 area.
        QTest::newRow("past the lower right corner") << QPoint(300, 200);
        QTest::newRow("title bar above the top") << QPoint(-50, -30);
    }
    void windowPlacedPartlyOffScreenComesBack() {
        QFETCH(QPoint, place);
        const QRect area(0, 0, 480, 320);
        const auto previous =
            runtime::SetScreenAreaFunction([area](const QWidget *) { return area; });
        std::unique_ptr<QWidget> window = windowWithFarButton(QStringLiteral("placed"), {380, 240});
        window->move(place);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        runtime::SetScreenAreaFunction(previous);

        // The frame geometry includes the title bar, so the whole window, title bar too, is on the
        // area.
        QVERIFY(area.contains(window->frameGeometry()));
        QCOMPARE(window->size(), QSize(380, 240));
        QVERIFY(!window->findChild<QScrollArea *>());
    }
};

// Widgets need a full QApplication, so QTEST_MAIN is used here rather than the GUI-less main.
QTEST_MAIN(DesktopTest)
#include "tst_desktop.moc"
