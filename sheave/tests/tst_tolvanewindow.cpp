/*
 * Builds sheave::Form1 windows directly, each beside a MessageRecorder that catches the message
 * boxes it raises, and checks the window's three phases. Command3 leads from choosing to entering,
 * Command1 from entering to reported, and Command4 back to choosing. verifyState is the shared
 * check of which controls each phase enables or hides. Other tests cover the sketches and optional
 * dimension rows, the units notice and its tick, the report box, stops, exit, a random session and
 * the fonts used. initTestCase turns on QStandardPaths test mode before any window reads its
 * settings.
 */
#include "runtime/testsupport/facecheck.h"
#include "runtime/testsupport/formtest.h"
#include "runtime/testsupport/monkeytest.h"
#include "ui/form1.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTextCursor>
#include <QTimer>

using formtest::Click;
using formtest::Find;
namespace field = sheave::field;

namespace {

// The phases verifyState checks for.
enum class State { Choosing, Entering, Reported };

QString optionName(int k) {
    // Options are numbered from 1 here, matching the data rows and the Option1 to Option10 names.
    return field::ArrangementOptions[k - 1];
}
QString pictureName(int k) {
    return QStringLiteral("Image%1").arg(k);
}

// Moves the mouse over a control without pressing a button.
void hover(QWidget *control) {
    // A point 8 pixels inside the control. The event is sent straight to the option, and Form1's
    // event filter turns it into a look at that arrangement.
    const QPointF inside(8, 8);
    QMouseEvent move(QEvent::MouseMove, inside, control->mapToGlobal(inside), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(control, &move);
}

QStringList reportLines(const QWidget &window) {
    return Find<QPlainTextEdit>(&window, field::Report)
        ->toPlainText()
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QStringList shownPictures(const QWidget &window) {
    // Uses isHidden rather than isVisible, so the result reflects the window's own show and hide
    // calls.
    QStringList shown;
    for (int k = 1; k <= sheave::ArrangementCount; ++k)
        if (!Find<QWidget>(&window, pictureName(k))->isHidden())
            shown << pictureName(k);
    return shown;
}

QStringList shownOptionalRows(const QWidget &window) {
    QStringList shown;
    // Names are returned in this fixed order, so the data rows must list small, then large, then
    // the arm rows.
    for (const QString &name :
         {QStringLiteral("Label8"), field::SmallSheave, QStringLiteral("Label9"),
          field::LargeSheave, QStringLiteral("Label13"), field::BalanceArmDrop,
          QStringLiteral("Label14"), field::BalanceArmX})
        if (!Find<QWidget>(&window, name)->isHidden())
            shown << name;
    return shown;
}

} // namespace

class TolvaneWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void textsInCutFaces();
    void absurdSessionShowsNoUndefinedValue();
    void startsChoosingWithEveryPicture();
    void noticeComesUntilTicked_data();
    void noticeComesUntilTicked();
    void arrangementRunsThroughItsStates_data();
    void arrangementRunsThroughItsStates();
    void nextChoiceResetsTheRows();
    void hoverShowsPictureOnlyWhileChoosing();
    void typedInputsAndTextAlreadyInTheBox();
    void stopIsToldInItsBox();
    void tabLeavesTheReportBox();
    void exitClosesTheWindow();

private:
    void verifyState(const QWidget &window, State state);
};

void TolvaneWindowTest::verifyState(const QWidget &window, State state) {
    // Options are enabled only while choosing, Command3 is shown only while choosing, Frame1 and
    // Command1 only while entering, and Command4 only once reported. Command2 is always shown and
    // enabled.
    for (int k = 1; k <= sheave::ArrangementCount; ++k)
        QCOMPARE(Find<QRadioButton>(&window, optionName(k))->isEnabled(), state == State::Choosing);
    QCOMPARE(Find<QPushButton>(&window, "Command3")->isHidden(), state != State::Choosing);
    QCOMPARE(Find<QGroupBox>(&window, "Frame1")->isEnabled(), state == State::Entering);
    QCOMPARE(Find<QPushButton>(&window, "Command1")->isHidden(), state != State::Entering);
    QCOMPARE(Find<QPushButton>(&window, "Command1")->isEnabled(), state == State::Entering);
    QCOMPARE(Find<QPushButton>(&window, "Command4")->isHidden(), state != State::Reported);
    auto *exit = Find<QPushButton>(&window, "Command2");
    QVERIFY(!exit->isHidden() && exit->isEnabled());
}

void TolvaneWindowTest::startsChoosingWithEveryPicture() {
    // The recorder must exist before the window is built, because the notice is raised from
    // Form1's constructor.
    formtest::MessageRecorder recorder;
    sheave::Form1 window;
    window.show();
    // Exactly one message: the units notice, of kind 0 and with its title.
    QCOMPARE(recorder.messages.size(), 1);
    QCOMPARE(recorder.messages[0].text, QStringLiteral("注意！本设计中所有长度单位为 mm "));
    QCOMPARE(recorder.messages[0].kind, 0);
    QCOMPARE(recorder.messages[0].title, QStringLiteral("信息提示"));

    QCOMPARE(window.objectName(), QStringLiteral("Form1"));
    QCOMPARE(window.windowTitle(), QStringLiteral("动滑轮与定滑轮相互尺寸的计算"));
    verifyState(window, State::Choosing);
    // Option1 is preset, so a calculation without a choice uses arrangement 1.
    QVERIFY(Find<QRadioButton>(&window, "Option1")->isChecked());
    QCOMPARE(shownPictures(window).size(), sheave::ArrangementCount);
    // Every sketch shares Image1's geometry, so only the hidden state tells which sketch is seen.
    const QRect place = Find<QWidget>(&window, "Image1")->geometry();
    for (int k = 2; k <= sheave::ArrangementCount; ++k)
        QCOMPARE(Find<QWidget>(&window, pictureName(k))->geometry(), place);
    QVERIFY(Find<QPlainTextEdit>(&window, field::Report)->toPlainText().isEmpty());

    // The preset dimensions; other tests rely on them, e.g. the 69 report lines and the distances
    // at the top.
    const QList<std::pair<QString, QString>> initialTexts = {
        {field::LiftHeight, "34000"},   {field::UpperLimit, "2884"},
        {field::FixedSheaveX, "1565"},  {field::FixedSheaveDrop, "0"},
        {field::DrumRadius, "800"},     {field::MovingSheave, "450"},
        {field::FixedSheave, "450"},    {field::SmallSheave, "300"},
        {field::LargeSheave, "560"},    {field::ReevingRatio, "6"},
        {field::BalanceArmDrop, "625"}, {field::BalanceArmX, "2068"}};
    for (const auto &[name, text] : initialTexts)
        QCOMPARE(Find<QLineEdit>(&window, name)->text(), text);
    QCOMPARE(Find<QLabel>(&window, "Label3")->text(), QStringLiteral("   l0"));
    QCOMPARE(Find<QLabel>(&window, "Label11")->text(), QStringLiteral(" 同侧下绳"));
}

// The rows, sketch and buttons each phase shows; the report's values are the form test's.
void TolvaneWindowTest::noticeComesUntilTicked_data() {
    QTest::addColumn<bool>("ticked");
    QTest::newRow("left unticked: shown at the next start") << false;
    QTest::newRow("ticked: not shown again") << true;
}

// The notice on the units comes at every start until the engineer ticks its check box.
void TolvaneWindowTest::noticeComesUntilTicked() {
    QFETCH(bool, ticked);
    // Clears the settings that hold the tick. It is done both before and after, so neither data
    // row nor a later test sees a tick left over.
    const auto forgetTheTick = [] {
        QSettings(QStringLiteral("cranecalc"), QCoreApplication::applicationName()).clear();
    };
    forgetTheTick();
    QString offered;
    QObject guard;
    // Answers the reminder box the first window raises, ticking it or not according to the data
    // row, and puts the box's offered text into offered.
    formtest::AnswerReminderBox(guard, offered, ticked);
    { sheave::Form1 first; }
    QCOMPARE(offered, QStringLiteral("以后不再提示"));

    formtest::MessageRecorder recorder;
    sheave::Form1 next;
    next.show();
    // Cleared only after the second window is built, so the tick can still take effect on that
    // window.
    forgetTheTick();
    QCOMPARE(recorder.texts(),
             ticked ? QStringList()
                    : QStringList{QStringLiteral("注意！本设计中所有长度单位为 mm ")});
}

void TolvaneWindowTest::arrangementRunsThroughItsStates_data() {
    QTest::addColumn<int>("arrangement");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("atTop");
    const QStringList none;
    const QStringList small{"Label8", field::SmallSheave};
    const QStringList large{"Label9", field::LargeSheave};
    const QStringList arm{"Label13", field::BalanceArmDrop, "Label14", field::BalanceArmX};
    // atTop is the distance printed on the first report line, at the preset height of 34000, with
    // the leading space the window writes.
    QTest::newRow("Option1") << 1 << none << " 1437";
    QTest::newRow("Option2") << 2 << small << " 1438";
    QTest::newRow("Option3") << 3 << large << " 1227";
    QTest::newRow("Option4") << 4 << none << " 1193";
    QTest::newRow("Option5") << 5 << small << " 1193";
    QTest::newRow("Option6") << 6 << large << " 972";
    QTest::newRow("Option7") << 7 << arm << " 1527";
    QTest::newRow("Option8") << 8 << large + arm << " 1526";
    QTest::newRow("Option9") << 9 << arm << " 1297";
    QTest::newRow("Option10") << 10 << large + arm << " 1293";
}

void TolvaneWindowTest::arrangementRunsThroughItsStates() {
    QFETCH(int, arrangement);
    QFETCH(QStringList, rows);
    QFETCH(QString, atTop);
    formtest::MessageRecorder recorder;
    sheave::Form1 window;
    window.show();
    // Clearing after show keeps the opening notice out of the empty-messages check below.
    recorder.clear();

    Click(Find<QRadioButton>(&window, optionName(arrangement)));
    Click(Find<QPushButton>(&window, "Command3"));
    verifyState(window, State::Entering);
    QCOMPARE(shownOptionalRows(window), rows);
    QCOMPARE(shownPictures(window), QStringList{pictureName(arrangement)});

    Click(Find<QPushButton>(&window, "Command1"));
    verifyState(window, State::Reported);
    const QStringList lines = reportLines(window);
    // With the preset dimensions, every arrangement gives 69 report lines.
    QCOMPARE(lines.size(), 69);
    QCOMPARE(lines.first(),
             QStringLiteral("  高度为： 34000mm 时, 滑轮与卷筒的距离x为：%1 mm").arg(atTop));
    QVERIFY(recorder.messages.isEmpty());

    // Command4 empties the report and reopens the choice, but leaves the rows and sketch as they
    // were.
    Click(Find<QPushButton>(&window, "Command4"));
    verifyState(window, State::Choosing);
    QVERIFY(Find<QPlainTextEdit>(&window, field::Report)->toPlainText().isEmpty());
    // Rows and picture stay as the last choice left them.
    QCOMPARE(shownOptionalRows(window), rows);
    QCOMPARE(shownPictures(window), QStringList{pictureName(arrangement)});
    QVERIFY(Find<QRadioButton>(&window, optionName(arrangement))->isChecked());
}

void TolvaneWindowTest::nextChoiceResetsTheRows() {
    formtest::MessageRecorder recorder;
    sheave::Form1 window;
    window.show();
    // Option8 shows the large and arm rows; after going round once, confirming Option2 must show
    // only the small rows and Image2.
    Click(Find<QRadioButton>(&window, "Option8"));
    Click(Find<QPushButton>(&window, "Command3"));
    Click(Find<QPushButton>(&window, "Command1"));
    Click(Find<QPushButton>(&window, "Command4"));

    Click(Find<QRadioButton>(&window, "Option2"));
    Click(Find<QPushButton>(&window, "Command3"));
    QCOMPARE(shownOptionalRows(window), (QStringList{"Label8", field::SmallSheave}));
    QCOMPARE(shownPictures(window), QStringList{"Image2"});
}

void TolvaneWindowTest::hoverShowsPictureOnlyWhileChoosing() {
    formtest::MessageRecorder recorder;
    sheave::Form1 window;
    window.show();
    // While choosing, hovering shows only the hovered option's sketch.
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

// What the engineer types into the box and the fields reaches the form: the report follows the
// notes in the box, added at its end, so that the caret stays in the notes and undo takes the
// report back out.
void TolvaneWindowTest::typedInputsAndTextAlreadyInTheBox() {
    formtest::MessageRecorder recorder;
    sheave::Form1 window;
    window.show();
    auto *report = Find<QPlainTextEdit>(&window, field::Report);
    // Notes are placed in the box with the caret after their second character, to check that the
    // calculation does not move it.
    report->setPlainText(QStringLiteral("上次结果"));
    QTextCursor caret = report->textCursor();
    caret.setPosition(2);
    report->setTextCursor(caret);
    Click(Find<QPushButton>(&window, "Command3"));
    // Typing 1000.5mm gives three report lines at 1000.5, 500.5 and .5, each 500 lower than the
    // one before; the last is written without a leading zero.
    formtest::TypeInto(Find<QLineEdit>(&window, field::LiftHeight), QStringLiteral("1000.5mm"));
    Click(Find<QPushButton>(&window, "Command1"));
    QCOMPARE(report->toPlainText(),
             QStringLiteral("上次结果\n"
                            "  高度为： 1000.5mm 时, 滑轮与卷筒的距离x为： 1437 mm\n"
                            "  高度为： 500.5mm 时, 滑轮与卷筒的距离x为： 1437 mm\n"
                            "  高度为： .5mm 时, 滑轮与卷筒的距离x为： 1437 mm"));
    // The opening notice is the only message, since the recorder was not cleared.
    QVERIFY(recorder.messages.size() == 1);
    // The caret stays at 2 because Form1 inserts the new rows with a cursor of its own at the end
    // of the document. A single undo then removes all the added text.
    QCOMPARE(report->textCursor().position(), 2);
    report->undo();
    QCOMPARE(report->toPlainText(), QStringLiteral("上次结果"));
    // The form's own text for the report follows the box back to the notes alone.
    QCOMPARE(window.form().text(field::Report), QStringLiteral("上次结果"));
}

// A stop is told in a box of its own, after the window has moved on to offer 重算.
void TolvaneWindowTest::stopIsToldInItsBox() {
    formtest::MessageRecorder recorder;
    sheave::Form1 window;
    window.show();
    recorder.clear();
    // Arrangement 1 with FixedSheaveDrop at 20000 stops at height 17500.
    Click(Find<QPushButton>(&window, "Command3"));
    formtest::TypeInto(Find<QLineEdit>(&window, field::FixedSheaveDrop), "20000");
    Click(Find<QPushButton>(&window, "Command1"));
    QCOMPARE(recorder.texts(),
             QStringList{
                 "高度为 17500 mm 时，动滑轮与定滑轮的中心距不大于 R1+R2，钢丝绳无法与两者相切"});
    // A plain message with no title.
    QCOMPARE(recorder.messages[0].kind, int(runtime::PlainMessage));
    QCOMPARE(recorder.messages[0].title, QString());
    // The 33 lines written before the stop are kept, and the window still moves on to the reported
    // phase.
    QCOMPARE(reportLines(window).size(), 33);
    verifyState(window, State::Reported);
    Click(Find<QPushButton>(&window, "Command4"));
    verifyState(window, State::Choosing);
}

// Tab moves on from the report box, as from any field, instead of typing a tab into it.
void TolvaneWindowTest::tabLeavesTheReportBox() {
    formtest::MessageRecorder recorder;
    sheave::Form1 window;
    window.show();
    // The window must be active for the key click to move focus.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *report = Find<QPlainTextEdit>(&window, field::Report);
    report->setFocus();
    QTest::keyClick(report, Qt::Key_Tab);
    QVERIFY(!report->hasFocus());
    QVERIFY(!report->toPlainText().contains(QLatin1Char('\t')));
}

void TolvaneWindowTest::initTestCase() {
    // The settings (the recent cases among them) are the test's from the first window on: a
    // window reads them when it is built, and they keep the place they were first read from, so
    // a session pressing a recent case must never reach the engineer's own files.
    QStandardPaths::setTestModeEnabled(true);
}

void TolvaneWindowTest::exitClosesTheWindow() {
    formtest::MessageRecorder recorder;
    sheave::Form1 window;
    window.show();
    QVERIFY(window.isVisible());
    // Command2 closes the window.
    Click(Find<QPushButton>(&window, "Command2"));
    QVERIFY(!window.isVisible());
}

void TolvaneWindowTest::absurdSessionShowsNoUndefinedValue() {
    formtest::MessageRecorder startMessage;
    sheave::Form1 window;
    window.show();
    // The random session must press more than 50 buttons and more than 5 menu entries, and leave
    // no undefined text behind.
    const formtest::MonkeyReport report = formtest::RunMonkey(&window, {"Command2"}, 1500, 2026);
    QVERIFY(report.buttonsPressed > 50);
    QVERIFY(report.menuEntriesPressed > 5);
    QVERIFY2(report.undefinedTexts.isEmpty(), qPrintable(report.undefinedTexts.join(" | ")));
}

// Every caption, and the report after a calculation, is drawn in the suite's cut faces.
void TolvaneWindowTest::textsInCutFaces() {
    formtest::MessageRecorder recorder;
    sheave::Form1 window;
    window.show();
    // Runs the preset calculation so the report holds text when the fonts are checked.
    Click(Find<QPushButton>(&window, "Command3"));
    Click(Find<QPushButton>(&window, "Command1"));
    QVERIFY(!Find<QPlainTextEdit>(&window, field::Report)->toPlainText().isEmpty());
    QCOMPARE(formtest::TextsOutsideCutFaces({&window}), QStringList());
}

QTEST_MAIN(TolvaneWindowTest)
#include "tst_tolvanewindow.moc"
