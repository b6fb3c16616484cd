#include "runtime/testsupport/facecheck.h"
#include "runtime/testsupport/formtest.h"
#include "runtime/testsupport/monkeytest.h"
#include "runtime/ui/formwidgets.h"
#include "runtime/ui/statusclock.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>

using formtest::Click;
using formtest::Find;
using formtest::TypeInto;
namespace field = travelmotor::field;

namespace {

const QString prompt = QStringLiteral("起重机类型");
const QString wheelMessage = QStringLiteral("您选择的车轮不在范围内");

// The known quantities in reading order, and the results.
const QStringList quantities{field::HoistLoad,     field::DeadWeight,  field::WindResistance,
                             field::WheelDiameter, field::TravelSpeed, field::MotorCount,
                             field::Efficiency,    field::PowerFactor};
const QStringList resultFields{field::Power, field::Torque, field::WheelSpeed};

// The worked example: 10 t hoisted, 5 t dead weight, no wind, 400 mm wheels, 30 m/min, two
// motors, efficiency 0.9, power increase 1.2.
const QStringList workedExample = {"10000", "5000", "0", "400", "30", "2", "0.9", "1.2"};

} // namespace

// What only dunmoor's window shows: its controls at start, the crane type picked or typed in
// its list, the form's notice in a message box before any result, results that fit their
// fields from the first digit, and the clear button.
class DunmoorWindowTest : public QObject {
    Q_OBJECT
private slots:
    void textsInCutFaces();
    void absurdSessionShowsNoUndefinedValue();
    void initTestCase();
    void init();
    void cleanup();

    void startsWithPromptAndEmptyFields();
    void calculate_data();
    void calculate();
    void clearEmptiesInputsAndResults();
    void stopToldAndResultsEmptied();

private:
    QLineEdit *field(const QString &name) const { return Find<QLineEdit>(window_, name); }
    QComboBox *craneType() const { return Find<QComboBox>(window_, field::CraneType); }
    void enter(const QString &type, bool typed, const QStringList &inputs);
    QStringList results() const;

    travelmotor::MainWindow *window_ = nullptr;
    formtest::MessageRecorder *recorder_ = nullptr;
};

// The form font the program runs with, so that the fields are measured as the engineer sees them.
void DunmoorWindowTest::initTestCase() {
    QApplication::setFont(runtime::FormFont());
    // The settings (the recent cases among them) are the test's from the first window on: a
    // window reads them when it is built, and they keep the place they were first read from, so
    // a session pressing a recent case must never reach the engineer's own files.
    QStandardPaths::setTestModeEnabled(true);
}

void DunmoorWindowTest::init() {
    recorder_ = new formtest::MessageRecorder;
    window_ = new travelmotor::MainWindow;
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
}

void DunmoorWindowTest::cleanup() {
    delete window_;
    delete recorder_;
}

// Picks the crane type from the list, or types it into the box when it is not listed.
void DunmoorWindowTest::enter(const QString &type, bool typed, const QStringList &inputs) {
    QComboBox *combo = craneType();
    if (typed) {
        // Chinese reaches the box as the input method's committed text.
        QLineEdit *text = combo->lineEdit();
        text->setFocus();
        text->selectAll();
        QTest::keyClick(text, Qt::Key_Delete);
        QInputMethodEvent commit;
        commit.setCommitString(type);
        QCoreApplication::sendEvent(text, &commit);
        QCOMPARE(combo->currentText(), type);
    } else {
        const int position = combo->findText(type);
        QVERIFY2(position >= 0, qPrintable(type));
        combo->setCurrentIndex(position);
    }
    for (int i = 0; i < inputs.size(); ++i)
        TypeInto(field(quantities[i]), inputs[i]);
}

QStringList DunmoorWindowTest::results() const {
    return {field(field::Power)->text(), field(field::Torque)->text(),
            field(field::WheelSpeed)->text()};
}

void DunmoorWindowTest::startsWithPromptAndEmptyFields() {
    QCOMPARE(window_->objectName(), QStringLiteral("mian"));
    QCOMPARE(window_->windowTitle(), QStringLiteral("【dunmoor】(3合1电机)"));
    QComboBox *combo = craneType();
    QVERIFY(combo->isEditable());
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    QCOMPARE(items, QStringList({prompt, "桥式起重机", "门式和门座式起重机", "铁路起重机",
                                 "建筑塔式起重机", "桥架上的小车"}));
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(combo->currentText(), prompt);
    for (const QString &name : quantities + resultFields)
        QVERIFY2(field(name)->text().isEmpty(), qPrintable(name));
    for (const QString &name : quantities) {
        QCOMPARE(field(name)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        QCOMPARE(field(name)->palette().color(QPalette::Base), QColor(192, 192, 255));
    }
    for (const QString &name : resultFields)
        QCOMPARE(field(name)->palette().color(QPalette::Base), QColor(255, 0, 0));
    QCOMPARE(Find<QPushButton>(window_, "Command1")->text(), QStringLiteral("电机参数计算>>"));
    QCOMPARE(Find<QPushButton>(window_, "Command2")->text(), QStringLiteral("︻清  空︼"));
    QCOMPARE(Find<QLabel>(window_, "Label24")->text(), QStringLiteral("三合一电机"));
    QVERIFY(Find<QWidget>(window_, "Image1")->isVisible());
    QCOMPARE(Find<QGroupBox>(window_, "Frame2")->title(), QStringLiteral("已知参数录入"));
    QVERIFY(Find<runtime::PanelStatusBar>(window_, "St1")->panelText(2).contains("   "));
}

// The form's sizing of every type and wheel is its own test; here the list picked or typed
// into, the notice shown before any result, and results that fit their fields.
void DunmoorWindowTest::calculate_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("expected"); // power, torque, wheel speed
    QTest::addColumn<bool>("wheelOutside");

    QStringList wheelOutside = workedExample;
    wheelOutside[3] = "801";
    QTest::newRow("worked example") << QStringLiteral("桥式起重机") << false << workedExample
                                    << QStringList{"1.05", "315", "23.87324"} << false;
    QTest::newRow("wheel 801 outside, goes on without it")
        << QStringLiteral("桥式起重机") << false << wheelOutside
        << QStringList{"0.05", "30.0375", "11.92172"} << true;
    QTest::newRow("gantry crane, four motors, wind: 15 digits")
        << QStringLiteral("门式和门座式起重机") << false
        << QStringList{"20000", "8000", "300", "500", "40", "4", "0.85", "1.2"}
        << QStringList{"1.89176470588235", "1005", "25.46479"} << false;
    QTest::newRow("type typed in full") << QStringLiteral("桥架上的小车") << true << workedExample
                                        << QStringList{"1.1", "330", "23.87324"} << false;
}

void DunmoorWindowTest::calculate() {
    QFETCH(QString, type);
    QFETCH(bool, typed);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, expected);
    QFETCH(bool, wheelOutside);

    enter(type, typed, inputs);
    QCOMPARE(window_->form().text(field::CraneType), type);
    // The wheel message comes before any result is written.
    QStringList resultsWhenAsked;
    runtime::SetMessageFunction([&](const QString &text, int kind, const QString &title) {
        recorder_->messages.append({text, kind, title});
        resultsWhenAsked = results();
    });
    Click(Find<QPushButton>(window_, "Command1"));

    QCOMPARE(results(), expected);
    // Up to 15 digits fit their field and are shown from the first digit.
    for (const QString &name : resultFields) {
        QLineEdit *result = field(name);
        QVERIFY2(result->fontMetrics().horizontalAdvance(result->text()) + 8 <= result->width(),
                 qPrintable(result->text()));
        QCOMPARE(result->cursorPosition(), 0);
    }
    if (wheelOutside) {
        QCOMPARE(recorder_->messages.size(), 1);
        QCOMPARE(recorder_->messages[0].text, wheelMessage);
        QCOMPARE(recorder_->messages[0].kind, 64);
        QCOMPARE(recorder_->messages[0].title, QStringLiteral("注意！"));
        QCOMPARE(resultsWhenAsked, QStringList({"", "", ""}));
    } else {
        QCOMPARE(recorder_->texts(), QStringList());
    }
}

void DunmoorWindowTest::clearEmptiesInputsAndResults() {
    enter(QStringLiteral("铁路起重机"), false, workedExample);
    Click(Find<QPushButton>(window_, "Command1"));
    QCOMPARE(results(), QStringList({"1.2", "360", "23.87324"}));

    Click(Find<QPushButton>(window_, "Command2"));
    for (const QString &name : quantities + resultFields)
        QVERIFY2(field(name)->text().isEmpty(), qPrintable(name));
    QCOMPARE(craneType()->currentText(), prompt);

    // A typed type is put back to the prompt as well, and the prompt is no type: the sizing
    // asks for one.
    enter(QStringLiteral("起重机"), true, workedExample);
    Click(Find<QPushButton>(window_, "Command2"));
    QCOMPARE(craneType()->currentText(), prompt);
    QCOMPARE(craneType()->currentIndex(), 0);
    enter(prompt, false, workedExample);
    Click(Find<QPushButton>(window_, "Command1"));
    QCOMPARE(results(), QStringList({"", "", ""}));
    QCOMPARE(recorder_->texts(), QStringList{"请选择起重机类型！"});
}

// The form's words for a stop reach the engineer in a message box, and the results the sizing
// did not reach are emptied on the screen.
void DunmoorWindowTest::stopToldAndResultsEmptied() {
    enter(QStringLiteral("桥式起重机"), false, workedExample);
    Click(Find<QPushButton>(window_, "Command1"));
    TypeInto(field(field::TravelSpeed), "1E300");
    TypeInto(field(field::WheelDiameter), "1");
    Click(Find<QPushButton>(window_, "Command1"));
    QCOMPARE(recorder_->texts(), QStringList{"转速计算溢出，请检查输入的数值"});
    QCOMPARE(results(), QStringList({"4.33333333333333E+298", "0.975", ""}));
    QVERIFY(window_->isVisible());
}

void DunmoorWindowTest::absurdSessionShowsNoUndefinedValue() {
    const formtest::MonkeyReport report = formtest::RunMonkey(window_, {}, 1500, 2026);
    QVERIFY(report.buttonsPressed > 50);
    QVERIFY(report.menuEntriesPressed > 5);
    QVERIFY2(report.undefinedTexts.isEmpty(), qPrintable(report.undefinedTexts.join(" | ")));
}

// Every caption, list entry and preset text is in the suite's cut faces.
void DunmoorWindowTest::textsInCutFaces() {
    QCOMPARE(formtest::TextsOutsideCutFaces({window_}), QStringList());
}

QTEST_MAIN(DunmoorWindowTest)
#include "tst_dunmoorwindow.moc"
