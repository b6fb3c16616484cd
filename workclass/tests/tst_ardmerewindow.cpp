/*
 * Drives ardmere's main window through its named controls. Each test gets a fresh, shown
 * MainWindow from init, types into line edits found by object name and clicks buttons named
 * Command1 to Command4. Cleanup deletes that window and any other top-level widget left open, such
 * as the reference tables that Command2 and Command3 open. Messages are read from a
 * MessageRecorder that lives for the length of a test. Test mode for QStandardPaths is set once,
 * before any window is built.
 */
#include "runtime/testsupport/casetest.h"
#include "runtime/testsupport/facecheck.h"
#include "runtime/testsupport/formtest.h"
#include "runtime/testsupport/monkeytest.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>

using formtest::Click;
using formtest::Find;
using formtest::MessageRecorder;
using formtest::TypeInto;
namespace field = workclass::field;

// What only the window shows of ardmere: its controls, texts and colours, the reference tables,
// and the form's actions and messages reached through its buttons and boxes. The classes
// themselves are the form test's.
class ArdmereWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void textsInCutFaces();
    void absurdSessionShowsNoUndefinedValue();
    // QTest calls initTestCase, init and cleanup by name and runs the other slots in declaration
    // order, so textsInCutFaces and the monkey session run first, each on its own fresh window.
    void init();
    void cleanup();
    void buttonsRunTheFormsActions();
    void controlTextsAndColours_data();
    void controlTextsAndColours();
    void missingInputsAreToldInBoxes();
    void tablesOpenOnce();

private:
    QLineEdit *lineEdit(const QString &name) const { return Find<QLineEdit>(window_, name); }
    void type(const QList<QPair<QString, QString>> &entries) {
        for (const auto &[name, text] : entries)
            TypeInto(lineEdit(name), text);
    }
    // Command1 is the button the tests press to get a class into the class field.
    void calculate() { Click(Find<QPushButton>(window_, "Command1")); }

    // Owned by the test: created in init and deleted in cleanup; tablesOpenOnce deletes it early
    // and sets it to null.
    workclass::MainWindow *window_ = nullptr;
};

void ArdmereWindowTest::initTestCase() {
    // The settings (the recent cases among them) are the test's from the first window on: a
    // window reads them when it is built, and they keep the place they were first read from, so
    // a session pressing a recent case must never reach the engineer's own files.
    QStandardPaths::setTestModeEnabled(true);
}

void ArdmereWindowTest::init() {
    // A new window per test starts from the initial texts, with no input or class left by an
    // earlier test.
    window_ = new workclass::MainWindow;
    window_->show();
}

void ArdmereWindowTest::cleanup() {
    delete window_;
    // Removes top-level widgets still alive, such as the tables, so window counts in a later test
    // see only its own.
    for (QWidget *widget : QApplication::topLevelWidgets())
        delete widget;
}

// What is typed reaches the form, 计算 shows its class and 全部清除 empties every field.
void ArdmereWindowTest::buttonsRunTheFormsActions() {
    // Created before the actions so it records every box they raise; the worked example must raise
    // none.
    MessageRecorder messages;
    QCOMPARE(window_->objectName(), QStringLiteral("mian"));
    QCOMPARE(window_->windowTitle(), QStringLiteral("【ardmere】"));
    QCOMPARE(lineEdit(field::WorkingClass)->text(), QStringLiteral("A/m"));
    type({{field::HoursPerDay, "8"},
          {field::MinutesPerCycle, "5"},
          {field::DesignLife, "20"},
          {field::MaximumLoad, "10"},
          {field::Loads[0], "10"},
          {field::Shares[0], "50"},
          {field::Loads[1], "5"},
          {field::Shares[1], "30"},
          {field::Loads[2], "2"},
          {field::Shares[2], "20"}});
    // C = 8 × 270 × 20 × 60 / 5 = 518400 and Kp = 0.5391 give A8/5m.
    calculate();
    QCOMPARE(lineEdit(field::WorkingClass)->text(), QStringLiteral("A8/5m"));
    QVERIFY(messages.messages.isEmpty());

    // Command4 empties every input listed by the case fields and puts A/m back into the class
    // field.
    Click(Find<QPushButton>(window_, "Command4"));
    for (const QString &name : formtest::Cases(window_)->fields().inputNames())
        QVERIFY(lineEdit(name)->text().isEmpty());
    QCOMPARE(lineEdit(field::WorkingClass)->text(), QStringLiteral("A/m"));
}

void ArdmereWindowTest::controlTextsAndColours_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour"); // text colour, or background of a field
    const QColor black(Qt::black);
    const QColor red(255, 0, 0);
    const QColor darkBlue(0, 0, 192);
    const QColor lightBlue(192, 192, 255);
    QTest::newRow("Label3") << "Label3"
                            << "2、每" << black;
    QTest::newRow("Label6") << "Label6"
                            << "年(270天/年)" << black;
    QTest::newRow("Label19") << "Label19"
                             << "%" << black;
    QTest::newRow("Label10") << "Label10"
                             << "吨      占" << black;
    QTest::newRow("Label20") << "Label20"
                             << "说明：仅以5次载荷为代表" << red;
    QTest::newRow("Label21") << "Label21"
                             << "A0-A3/1Bm：不经常使用" << black;
    QTest::newRow("Label22") << "Label22"
                             << "   A4/1Am：经常轻闲地使用" << black;
    QTest::newRow("Label27") << "Label27"
                             << "    A8/5m：繁忙地使用" << black;
    QTest::newRow("Label30") << "Label30" << QString(38, QLatin1Char('<')) << black;
    QTest::newRow("Label26") << "Label26"
                             << "〖机构、零部件工作级别可按此方法计算〗" << red;
    QTest::newRow("Label28") << "Label28"
                             << "机构工作级别：M1～M8" << darkBlue;
    QTest::newRow("Label29") << "Label29"
                             << "零部件工作级别：E1～E8" << darkBlue;
    QTest::newRow("Text1") << "Text1" << QString() << lightBlue;
    QTest::newRow("Text14") << "Text14" << QString() << lightBlue;
    QTest::newRow("Text15") << "Text15"
                            << "A/m" << red;
}

void ArdmereWindowTest::controlTextsAndColours() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    // Names starting with Text are line edits, checked by background colour and centred alignment;
    // the rest are labels, checked by text colour.
    if (name.startsWith("Text")) {
        auto *edit = Find<QLineEdit>(window_, name);
        QCOMPARE(edit->text(), text);
        QCOMPARE(edit->palette().color(QPalette::Base), colour);
        QCOMPARE(edit->alignment(), Qt::AlignCenter);
    } else {
        auto *label = Find<QLabel>(window_, name);
        QCOMPARE(label->text(), text);
        QCOMPARE(label->palette().color(QPalette::WindowText), colour);
    }
}

// The form's messages reach the engineer in boxes of their kind and title.
void ArdmereWindowTest::missingInputsAreToldInBoxes() {
    MessageRecorder messages;
    type({{field::HoursPerDay, "8"}, {field::DesignLife, "20"}});
    calculate();
    // Cycle time and maximum load are both left empty, so the same box appears once for each.
    QCOMPARE(messages.texts(), QStringList({"参数未全部输入！", "参数未全部输入！"}));
    QCOMPARE(messages.messages[0].kind, 64);
    QCOMPARE(messages.messages[0].title, QStringLiteral("出错啦！"));
    QCOMPARE(lineEdit(field::WorkingClass)->text(), QStringLiteral("A/m"));
}

void ArdmereWindowTest::tablesOpenOnce() {
    // Counts only visible top-level widgets with the name, so a table that is hidden but not yet
    // deleted is not counted.
    auto countWindows = [](const QString &name) {
        int count = 0;
        for (QWidget *widget : QApplication::topLevelWidgets())
            count += widget->objectName() == name && widget->isVisible();
        return count;
    };
    Click(Find<QPushButton>(window_, "Command2"));
    // A second click must not open a second crane table.
    Click(Find<QPushButton>(window_, "Command2"));
    QCOMPARE(countWindows("Form2"), 1);
    Click(Find<QPushButton>(window_, "Command3"));
    QCOMPARE(countWindows("Form3"), 1);

    QWidget *craneTable = nullptr;
    QWidget *mechanismTable = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == "Form2")
            craneTable = widget;
        if (widget->objectName() == "Form3")
            mechanismTable = widget;
    }
    QCOMPARE(craneTable->windowTitle(), QStringLiteral("常用起重机工作级别"));
    QCOMPARE(mechanismTable->windowTitle(), QStringLiteral("常用机构工作级别"));
    auto texts = [](QWidget *table) {
        QStringList list;
        for (QLabel *label : table->findChildren<QLabel *>())
            list << label->text();
        return list;
    };
    QVERIFY(texts(craneTable).contains("干坞起重机，船厂臂架起重机，拆卸用臂架起重机"));
    QVERIFY(texts(mechanismTable).contains("干船坞起重机，船厂臂架起重机，拆卸用臂架起重机"));
    QVERIFY(texts(mechanismTable).contains("用途特征"));
    QVERIFY(texts(craneTable).contains("用途特点"));
    // The mechanism table shows 23 labels that hold only a dash.
    QCOMPARE(texts(mechanismTable).count("—"), 23);

    // Closing the main window ends the program, so the open tables go with it.
    delete window_;
    // Set to null so that cleanup's delete does nothing to the window already deleted.
    window_ = nullptr;
    QCOMPARE(countWindows("Form2") + countWindows("Form3"), 0);
}

void ArdmereWindowTest::absurdSessionShowsNoUndefinedValue() {
    // The report must show enough buttons and menu entries pressed and no undefined text; any
    // found are listed, joined by " | ", when the check fails.
    const formtest::MonkeyReport report = formtest::RunMonkey(window_, {}, 1500, 2026);
    QVERIFY(report.buttonsPressed > 50);
    QVERIFY(report.menuEntriesPressed > 5);
    QVERIFY2(report.undefinedTexts.isEmpty(), qPrintable(report.undefinedTexts.join(" | ")));
}

// Every caption of the main window and of both reference tables is in the suite's cut faces.
void ArdmereWindowTest::textsInCutFaces() {
    Click(Find<QPushButton>(window_, "Command2"));
    Click(Find<QPushButton>(window_, "Command3"));
    QVERIFY(QApplication::topLevelWidgets().size() >= 3);
    QCOMPARE(formtest::TextsOutsideCutFaces(QApplication::topLevelWidgets()), QStringList());
}

// QTEST_MAIN creates a QApplication, which the widgets need.
QTEST_MAIN(ArdmereWindowTest)
#include "tst_ardmerewindow.moc"
