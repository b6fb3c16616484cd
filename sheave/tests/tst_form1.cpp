/*
 * Drives a shown sheave::Form1 through clicks, typing, hovering and key presses, and checks the
 * three states it moves through: choosing an arrangement, entering dimensions and reading the
 * report. verifyState holds the rule for which options, buttons and the Frame1 group are enabled
 * or shown in each state. The helpers read back the report box, the shown pictures and the
 * optional rows. A formtest::MessageRecorder is made before each window so the message shown at
 * start is caught, and tests that count later messages clear it after show(). The reported
 * distances must equal those WriteReport gives for the initial dimensions.
 */
#include "runtime/testsupport/facecheck.h"
#include "runtime/testsupport/formtest.h"
#include "runtime/testsupport/monkeytest.h"
#include "ui/form1.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

using formtest::Click;
using formtest::Find;

namespace {

enum class State { Choosing, Entering, Reported };

QString optionName(int k) {
    return QStringLiteral("Option%1").arg(k);
}
QString pictureName(int k) {
    return QStringLiteral("Image%1").arg(k);
}

// Moves the mouse over a control without pressing a button.
void hover(QWidget *control) {
    // A point 8 pixels into the control, given in both local and global coordinates so the event
    // agrees with itself wherever the window sits.
    const QPointF inside(8, 8);
    QMouseEvent move(QEvent::MouseMove, inside, control->mapToGlobal(inside), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(control, &move);
}

// Empty parts are dropped, so a leading or doubled line feed adds no line to the count.
QStringList reportLines(const QWidget &window) {
    return Find<QPlainTextEdit>(&window, "Text13")
        ->toPlainText()
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString distanceOf(const QString &line) {
    return line.section(QStringLiteral("距离x为："), 1).section(QStringLiteral(" mm"), 0, 0);
}

// isHidden reads each picture's own hidden flag, so the result does not depend on whether the
// window itself is visible.
QStringList shownPictures(const QWidget &window) {
    QStringList shown;
    for (int k = 1; k <= sheave::ArrangementCount; ++k)
        if (!Find<QWidget>(&window, pictureName(k))->isHidden())
            shown << pictureName(k);
    return shown;
}

// The order of this list fixes the order of the result, which the tests compare with their
// expected lists as they stand.
QStringList shownOptionalRows(const QWidget &window) {
    QStringList shown;
    for (const char *name :
         {"Label8", "Text8", "Label9", "Text9", "Label13", "Text11", "Label14", "Text12"})
        if (!Find<QWidget>(&window, name)->isHidden())
            shown << name;
    return shown;
}

} // namespace

class Form1Test : public QObject {
    Q_OBJECT
private slots:
    void textsInCutFaces();
    void absurdSessionShowsNoUndefinedValue();
    void startsChoosingWithEveryPicture();
    void arrangementRunsThroughItsStates_data();
    void arrangementRunsThroughItsStates();
    void nextChoiceResetsTheRows();
    void hoverShowsPictureOnlyWhileChoosing();
    void typedInputsAndTextAlreadyInTheBox();
    void undefinedGeometryStopsWithItsCause_data();
    void undefinedGeometryStopsWithItsCause();
    void tabLeavesTheReportBox();
    void exitClosesTheWindow();

private:
    void verifyState(const QWidget &window, State state);
};

// Options are enabled only while choosing. Command3 is shown only while choosing, Frame1 is
// enabled and Command1 shown only while entering, Command4 is shown only after a report, and
// Command2 stays shown and enabled in all three.
void Form1Test::verifyState(const QWidget &window, State state) {
    for (int k = 1; k <= sheave::ArrangementCount; ++k)
        QCOMPARE(Find<QRadioButton>(&window, optionName(k))->isEnabled(), state == State::Choosing);
    QCOMPARE(Find<QPushButton>(&window, "Command3")->isHidden(), state != State::Choosing);
    QCOMPARE(Find<QGroupBox>(&window, "Frame1")->isEnabled(), state == State::Entering);
    QCOMPARE(Find<QPushButton>(&window, "Command1")->isHidden(), state != State::Entering);
    QCOMPARE(Find<QPushButton>(&window, "Command4")->isHidden(), state != State::Reported);
    auto *exit = Find<QPushButton>(&window, "Command2");
    QVERIFY(!exit->isHidden() && exit->isEnabled());
}

void Form1Test::startsChoosingWithEveryPicture() {
    formtest::MessageRecorder recorder;
    sheave::Form1 window;
    window.show();
    // Exactly one message, of kind 0, appears when the window is first shown.
    QCOMPARE(recorder.messages.size(), 1);
    QCOMPARE(recorder.messages[0].text, QStringLiteral("注意！本设计中所有长度单位为 mm "));
    QCOMPARE(recorder.messages[0].kind, 0);
    QCOMPARE(recorder.messages[0].title, QStringLiteral("信息提示"));

    QCOMPARE(window.objectName(), QStringLiteral("Form1"));
    QCOMPARE(window.windowTitle(), QStringLiteral("动滑轮与定滑轮相互尺寸的计算"));
    verifyState(window, State::Choosing);
    QVERIFY(Find<QRadioButton>(&window, "Option1")->isChecked());
    // Every picture starts shown, each at Image1's geometry, so they lie stacked in one place.
    QCOMPARE(shownPictures(window).size(), sheave::ArrangementCount);
    const QRect place = Find<QWidget>(&window, "Image1")->geometry();
    for (int k = 2; k <= sheave::ArrangementCount; ++k)
        QCOMPARE(Find<QWidget>(&window, pictureName(k))->geometry(), place);
    QVERIFY(Find<QPlainTextEdit>(&window, "Text13")->toPlainText().isEmpty());

    // Text1 to Text12 open with the lift 34000 and then h0, l0, h, R0, R1, R2, R3, R4, n, h1 and
    // l1 of initialLayout, in that order.
    const QStringList initialTexts = {"34000", "2884", "1565", "0", "800", "450",
                                      "450",   "300",  "560",  "6", "625", "2068"};
    for (int i = 0; i < initialTexts.size(); ++i)
        QCOMPARE(Find<QLineEdit>(&window, QStringLiteral("Text%1").arg(i + 1))->text(),
                 initialTexts[i]);
    QCOMPARE(Find<QLabel>(&window, "Label3")->text(), QStringLiteral("   l0"));
    QCOMPARE(Find<QLabel>(&window, "Label11")->text(), QStringLiteral(" 同侧下绳"));
}

void Form1Test::arrangementRunsThroughItsStates_data() {
    QTest::addColumn<int>("arrangement");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("atTop");
    QTest::addColumn<QString>("atBottom");
    const QStringList none;
    // Arrangements 2 and 5 add the Label8/Text8 row, 3 and 6 the Label9/Text9 row, 7 and 9 the two
    // arm rows, and 8 and 10 the Label9 row plus the arm rows; 1 and 4 add none.
    const QStringList small{"Label8", "Text8"};
    const QStringList large{"Label9", "Text9"};
    const QStringList arm{"Label13", "Text11", "Label14", "Text12"};
    // The distances match the top and bottom tables of the balance search tests, since the form
    // starts from the same dimensions.
    QTest::newRow("Option1") << 1 << none << " 1437"
                             << " 1437";
    QTest::newRow("Option2") << 2 << small << " 1438"
                             << " 1437";
    QTest::newRow("Option3") << 3 << large << " 1227"
                             << " 1231";
    QTest::newRow("Option4") << 4 << none << " 1193"
                             << " 1171";
    QTest::newRow("Option5") << 5 << small << " 1193"
                             << " 1171";
    QTest::newRow("Option6") << 6 << large << " 972"
                             << " 964";
    QTest::newRow("Option7") << 7 << arm << " 1527"
                             << " 1522";
    QTest::newRow("Option8") << 8 << large + arm << " 1526"
                             << " 1522";
    QTest::newRow("Option9") << 9 << arm << " 1297"
                             << " 1256";
    QTest::newRow("Option10") << 10 << large + arm << " 1293"
                              << " 1256";
}

void Form1Test::arrangementRunsThroughItsStates() {
    QFETCH(int, arrangement);
    QFETCH(QStringList, rows);
    QFETCH(QString, atTop);
    QFETCH(QString, atBottom);
    formtest::MessageRecorder recorder;
    sheave::Form1 window;
    window.show();
    // Drops the start message, so only messages raised by the calculation would be counted.
    recorder.clear();

    Click(Find<QRadioButton>(&window, optionName(arrangement)));
    Click(Find<QPushButton>(&window, "Command3"));
    verifyState(window, State::Entering);
    QCOMPARE(shownOptionalRows(window), rows);
    QCOMPARE(shownPictures(window), QStringList{pictureName(arrangement)});

    Click(Find<QPushButton>(&window, "Command1"));
    verifyState(window, State::Reported);
    const QStringList lines = reportLines(window);
    QCOMPARE(lines.size(), 69);
    // The form shows WriteReport's line without its line feed and carriage return.
    QCOMPARE(lines.first(),
             QStringLiteral("  高度为： 34000mm 时, 滑轮与卷筒的距离x为：%1 mm").arg(atTop));
    QCOMPARE(distanceOf(lines.last()), atBottom);
    QVERIFY(recorder.messages.isEmpty());

    Click(Find<QPushButton>(&window, "Command4"));
    verifyState(window, State::Choosing);
    QVERIFY(Find<QPlainTextEdit>(&window, "Text13")->toPlainText().isEmpty());
    // Rows and picture stay as the last choice left them.
    QCOMPARE(shownOptionalRows(window), rows);
    QCOMPARE(shownPictures(window), QStringList{pictureName(arrangement)});
    QVERIFY(Find<QRadioButton>(&window, optionName(arrangement))->isChecked());
}

void Form1Test::nextChoiceResetsTheRows() {
    formtest::MessageRecorder recorder;
    sheave::Form1 window;
    window.show();
    // Option8 shows the most optional rows, so the next choice must hide the ones it does not use.
    Click(Find<QRadioButton>(&window, "Option8"));
    Click(Find<QPushButton>(&window, "Command3"));
    Click(Find<QPushButton>(&window, "Command1"));
    Click(Find<QPushButton>(&window, "Command4"));

    Click(Find<QRadioButton>(&window, "Option2"));
    Click(Find<QPushButton>(&window, "Command3"));
    QCOMPARE(shownOptionalRows(window), (QStringList{"Label8", "Text8"}));
    QCOMPARE(shownPictures(window), QStringList{"Image2"});
    Click(Find<QPushButton>(&window, "Command1"));
    // 1438 is arrangement 2's distance at the top, so the calculation used the new choice and not
    // Option8.
    QCOMPARE(distanceOf(reportLines(window).first()), QStringLiteral(" 1438"));
}

void Form1Test::hoverShowsPictureOnlyWhileChoosing() {
    formtest::MessageRecorder recorder;
    sheave::Form1 window;
    window.show();
    // While choosing, hovering over an option shows its picture alone, even though Option1 stays
    // selected.
    hover(Find<QRadioButton>(&window, "Option5"));
    QCOMPARE(shownPictures(window), QStringList{"Image5"});
    hover(Find<QRadioButton>(&window, "Option10"));
    QCOMPARE(shownPictures(window), QStringList{"Image10"});
    // Hovering alone chooses nothing: 确定 takes the set option and its picture.
    Click(Find<QPushButton>(&window, "Command3"));
    QCOMPARE(shownPictures(window), QStringList{"Image1"});
    hover(Find<QRadioButton>(&window, "Option7"));
    QCOMPARE(shownPictures(window), QStringList{"Image1"});
}

void Form1Test::typedInputsAndTextAlreadyInTheBox() {
    formtest::MessageRecorder recorder;
    sheave::Form1 window;
    window.show();
    auto *report = Find<QPlainTextEdit>(&window, "Text13");
    // Text already in the report box stays in front of the new lines.
    report->setPlainText(QStringLiteral("上次结果"));
    Click(Find<QPushButton>(&window, "Command3"));
    // Trailing letters are ignored; the fraction of the lift is kept in every height.
    formtest::TypeInto(Find<QLineEdit>(&window, "Text1"), QStringLiteral("1000.5mm"));
    Click(Find<QPushButton>(&window, "Command1"));
    QCOMPARE(report->toPlainText(),
             QStringLiteral("上次结果\n"
                            "  高度为： 1000.5mm 时, 滑轮与卷筒的距离x为： 1437 mm\n"
                            "  高度为： 500.5mm 时, 滑轮与卷筒的距离x为： 1437 mm\n"
                            "  高度为： .5mm 时, 滑轮与卷筒的距离x为： 1437 mm"));
    // Only the start message was recorded, as the recorder is not cleared in this test.
    QVERIFY(recorder.messages.size() == 1);
}

void Form1Test::undefinedGeometryStopsWithItsCause_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("linesKept");
    QTest::addColumn<QString>("cause");
    // Text3 holds l0, Text4 h, Text2 h0 and Text10 n, so these rows repeat stops of the
    // calculation tests through the form, with the same 33 kept lines where the block meets the
    // fixed sheave.
    QTest::newRow("l0 = 1") << "Text3"
                            << "1" << 0 << "水平距离l0过小";
    QTest::newRow("block meets the fixed sheave")
        << "Text4"
        << "20000" << 33 << "动滑轮与定滑轮的中心距不大于 R1+R2";
    QTest::newRow("upper limit within the drum")
        << "Text2"
        << "100" << 0 << "卷筒与动滑轮的中心距不大于 R0+R1";
    QTest::newRow("reeving ratio beyond measure")
        << "Text10"
        << "1e308" << 0 << "高度为 34000 mm 时，滑轮倍率n过大，超出计算范围（溢出）";
    // 1e999 is beyond any double, so its cause carries no height, unlike 1e308, which is a valid
    // double and fails at height 34000.
    QTest::newRow("reeving ratio beyond any number")
        << "Text10"
        << "1e999" << 0 << "滑轮倍率n 的数值过大，超出计算范围（溢出）";
}

void Form1Test::undefinedGeometryStopsWithItsCause() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(int, linesKept);
    QFETCH(QString, cause);
    formtest::MessageRecorder recorder;
    sheave::Form1 window;
    window.show();
    recorder.clear();
    Click(Find<QPushButton>(&window, "Command3"));
    formtest::TypeInto(Find<QLineEdit>(&window, field), text);
    Click(Find<QPushButton>(&window, "Command1"));
    // Exactly one message names the cause, and the lines written before the stop stay in the box.
    QCOMPARE(recorder.messages.size(), 1);
    QVERIFY2(recorder.messages[0].text.contains(cause), qPrintable(recorder.messages[0].text));
    QCOMPARE(reportLines(window).size(), linesKept);
    // A stopped calculation still leaves the form in the reported state, and Command4 leads back
    // to choosing.
    verifyState(window, State::Reported);
    Click(Find<QPushButton>(&window, "Command4"));
    verifyState(window, State::Choosing);
}

// Tab moves on from the report box, as from any field, instead of typing a tab into it.
void Form1Test::tabLeavesTheReportBox() {
    formtest::MessageRecorder recorder;
    sheave::Form1 window;
    window.show();
    // Key clicks reach the focus widget only in the active window, so the test waits for
    // activation first.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *report = Find<QPlainTextEdit>(&window, "Text13");
    report->setFocus();
    QTest::keyClick(report, Qt::Key_Tab);
    QVERIFY(!report->hasFocus());
    QVERIFY(!report->toPlainText().contains(QLatin1Char('\t')));
}

void Form1Test::exitClosesTheWindow() {
    formtest::MessageRecorder recorder;
    sheave::Form1 window;
    window.show();
    QVERIFY(window.isVisible());
    Click(Find<QPushButton>(&window, "Command2"));
    QVERIFY(!window.isVisible());
}

void Form1Test::absurdSessionShowsNoUndefinedValue() {
    formtest::MessageRecorder startMessage;
    sheave::Form1 window;
    window.show();
    // The press counts show that the random session reached well into the form, so an empty
    // undefinedTexts list carries weight.
    const formtest::MonkeyReport report = formtest::RunMonkey(&window, {"Command2"}, 1500, 2026);
    QVERIFY(report.buttonsPressed > 50);
    QVERIFY(report.menuEntriesPressed > 5);
    QVERIFY2(report.undefinedTexts.isEmpty(), qPrintable(report.undefinedTexts.join(" | ")));
}

// Every caption, and the report after a calculation, is drawn in the suite's cut faces.
void Form1Test::textsInCutFaces() {
    formtest::MessageRecorder recorder;
    sheave::Form1 window;
    window.show();
    Click(Find<QPushButton>(&window, "Command3"));
    // One calculation runs first, so the report box has text whose face is checked too.
    Click(Find<QPushButton>(&window, "Command1"));
    QVERIFY(!Find<QPlainTextEdit>(&window, "Text13")->toPlainText().isEmpty());
    QCOMPARE(formtest::TextsOutsideCutFaces({&window}), QStringList());
}

QTEST_MAIN(Form1Test)
#include "tst_form1.moc"
