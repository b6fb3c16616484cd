/*
 * Drives corvell's main window the way an engineer would and checks what it shows. Each test
 * function and each data row gets a freshly built window. The checks cover control captions, field
 * colours and alignment, the results and verdicts after the estimate and solve buttons, and any
 * message boxes, which MessageRecorder catches. Helpers look widgets up by object name and type
 * text into them, so every check reaches the form through the window's own controls. A random
 * monkey session and a caption scan end the suite, guarding against undefined values and against
 * texts outside the cut faces.
 */
#include "corvellexamples.h"
#include "runtime/testsupport/facecheck.h"
#include "runtime/testsupport/formtest.h"
#include "runtime/testsupport/monkeytest.h"
#include "runtime/ui/formwidgets.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

using formtest::Click;
using formtest::Find;
using formtest::MessageRecorder;
using formtest::TypeInto;
namespace field = girder::field;
using namespace corvellexamples;

// What only corvell's window shows: its controls, colours and texts, the form reached through
// its fields, tabs and buttons, the form's messages in message boxes, and results shown from
// their first digit.
class CorvellWindowTest : public QObject {
    Q_OBJECT
private slots:
    void textsInCutFaces();
    void absurdSessionShowsNoUndefinedValue();
    void init();
    void cleanup();
    void controlsAsTheEngineerKnowsThem_data();
    void controlsAsTheEngineerKnowsThem();
    void coloursOfInputsAndResults();
    void workedExamplesThroughTheWindow_data();
    void workedExamplesThroughTheWindow();
    void estimateWithoutSpanNamesIt();
    void longResultsShowTheirLeadingDigits();
    void typedRequirementStaysAsTyped();
    void clearButtonEmptiesItsTab();
    void stopToldAndResultsPutBack();
    void refusedInputNamed();

private:
    QLineEdit *field(const QString &name) const { return Find<QLineEdit>(window_, name); }
    QPushButton *button(const QString &name) const { return Find<QPushButton>(window_, name); }
    // Fills each named field with TypeInto, in the order the entries are held, so a later entry
    // for the same field overrides an earlier one.
    void type(const Entries &entries) {
        for (const auto &[name, text] : entries)
            TypeInto(field(name), text);
    }
    // Index 0 is the box girder tab and 1 the I-beam girder tab, as workedExamplesThroughTheWindow
    // confirms through the form's shownKind.
    void showTab(int index) { Find<QTabWidget>(window_, field::Tabs)->setCurrentIndex(index); }

    // Owned here: it is created and shown in init and deleted in cleanup, so no typed text or
    // result survives into the next test function or data row.
    girder::MainWindow *window_ = nullptr;
};

// Qt Test calls init before every test function and every data row, so each check starts from a
// newly built, shown window.
void CorvellWindowTest::init() {
    window_ = new girder::MainWindow;
    window_->show();
}

// Deleting the window and nulling the pointer after each run keeps only one window alive at a
// time.
void CorvellWindowTest::cleanup() {
    delete window_;
    window_ = nullptr;
}

// Each row pairs an object name with the text its control must show; the last five rows are fields
// that must start empty.
void CorvellWindowTest::controlsAsTheEngineerKnowsThem_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    const QList<QPair<QString, QString>> controls = {
        {"Command1", "︻求  解︼"},
        {"Command2", "︻清  空︼"},
        {"Command3", "估算惯性距>>"},
        {"Command4", "︻求  解︼"},
        {"Command5", "︻清  空︼"},
        {"Frame1", "已知参数录入"},
        {"Frame2", "截面参数求解"},
        {"Frame3", "起重机基本参数"},
        {"Frame4", "结果"},
        {"Frame5", "已知参数录入"},
        {"Frame6", "截面参数求解"},
        {"Frame7", "结果"},
        {"Label1", "■主梁截面简图■"},
        {"Label39", "■主梁截面简图■"},
        {"Label36", "〖焊缝重量系数：1.015〗"},
        {"Label83", "〖焊缝重量系数：1.020〗"},
        {"Text20", "刚度校核"},
        {"Text21", "强度校核"},
        {"Text44", "刚度校核"},
        {"Text45", "强度校核"},
        {"Text1", ""},
        {"Text15", ""},
        {"Text17", ""},
        {"Text35", ""},
        {"Text43", ""},
    };
    // Row names are the object names, so a failing row names the control directly.
    for (const auto &[name, text] : controls)
        QTest::newRow(qPrintable(name)) << name << text;
}

void CorvellWindowTest::controlsAsTheEngineerKnowsThem() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QObject *control = Find<QObject>(window_, name);
    QString shown;
    // Buttons give their text, group boxes their title, and labels and line edits their text; any
    // other kind of control fails the row.
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        shown = button->text();
    else if (auto *frame = qobject_cast<QGroupBox *>(control))
        shown = frame->title();
    else if (auto *label = qobject_cast<QLabel *>(control))
        shown = label->text();
    else if (auto *edit = qobject_cast<QLineEdit *>(control))
        shown = edit->text();
    else
        QFAIL("unexpected kind of control");
    QCOMPARE(shown, text);

    // The window, its tabs, sketches and clock, whatever the row.
    QCOMPARE(window_->objectName(), QStringLiteral("mian"));
    QCOMPARE(window_->windowTitle(), QStringLiteral("【corvell】"));
    auto *tabs = Find<QTabWidget>(window_, "SSTab1");
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabText(0), QStringLiteral("欧标箱行主梁"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("国产工字钢包梁"));
    // A fresh window shows the box girder tab first.
    QCOMPARE(tabs->currentIndex(), 0);
    Find<QWidget>(window_, "Image1");
    Find<QWidget>(window_, "Image2");
    Find<QWidget>(window_, "St1");
    QCOMPARE(Find<QTimer>(window_, "Timer1")->interval(), 100);
}

void CorvellWindowTest::coloursOfInputsAndResults() {
    using namespace field;
    // A sample of inputs from both tabs and from the shared Frame3 row must carry the light blue
    // base.
    for (const QString &name :
         {BoxTopFlangeThickness, BoxWebHeight, Load, Span, BeamGirderWidth, BeamMomentY})
        QCOMPARE(field(name)->palette().color(QPalette::Base), runtime::LightBlueField);
    // The required moments of inertia, which the estimate fills, look like results.
    for (const QString &name : {BoxWeight, BoxModulusY, RequiredMomentX, RequiredMomentY,
                                BoxTotalWeight, BoxStiffness, BoxStrength, BeamGirderWeight,
                                BeamModulusY, BeamTotalWeight, BeamStiffness, BeamStrength})
        QCOMPARE(field(name)->palette().color(QPalette::Base), runtime::RedField);
    // Alignment is checked on a sample: some fields are centred, others are left-aligned and
    // vertically centred.
    for (const QString &name : {BoxWebThickness, Load, BoxStiffness, BeamStrength})
        QCOMPARE(field(name)->alignment(), Qt::AlignCenter);
    for (const QString &name : {BoxWeight, RequiredMomentX, RequiredMomentY, BeamTotalWeight})
        QCOMPARE(field(name)->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    // Fields coloured as results stay editable, just like the Span input.
    for (const QString &name : {BoxWeight, RequiredMomentY, BeamStrength, Span})
        QVERIFY(!field(name)->isReadOnly());
}

// Each row gives the tab to show, the load and span for the estimate, the section to type, the
// solve button, and every text expected afterwards.
void CorvellWindowTest::workedExamplesThroughTheWindow_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<Entries>("basic");
    QTest::addColumn<Entries>("section");
    QTest::addColumn<QString>("solve");
    QTest::addColumn<Texts>("shown");
    Texts box = BoxResults;
    // The required moments are what the estimate proposes; the rows of estimate_data fit Ix =
    // 80·P·L² and Iy = 20·P·L², so 80 × 10 × 20² = 320000 and 20 × 10 × 20² = 80000.
    box.insert({{field::RequiredMomentX, "320000"}, {field::RequiredMomentY, "80000"}});
    Texts beam = BeamResults;
    // For 5 t over 16 m: 80 × 5 × 16² = 102400 and 20 × 5 × 16² = 25600.
    beam.insert({{field::RequiredMomentX, "102400"}, {field::RequiredMomentY, "25600"}});
    QTest::newRow("box girder") << 0 << Entries{{field::Load, "10"}, {field::Span, "20"}}
                                << BoxExample << "Command1" << box;
    QTest::newRow("I-beam girder") << 1 << Entries{{field::Load, "5"}, {field::Span, "16"}}
                                   << BeamExample << "Command4" << beam;
}

// The tab shown, what is typed and the buttons clicked reach the form; what it computes shows.
void CorvellWindowTest::workedExamplesThroughTheWindow() {
    QFETCH(int, tab);
    QFETCH(Entries, basic);
    QFETCH(Entries, section);
    QFETCH(QString, solve);
    QFETCH(Texts, shown);
    MessageRecorder messages;
    showTab(tab);
    // The form's girder kind must follow the tab index before anything is typed.
    QCOMPARE(window_->form().shownKind(),
             tab == 0 ? girder::GirderKind::Box : girder::GirderKind::IBeam);
    type(basic);
    // The estimate runs before the section is typed, so its proposed requirements are in place
    // when the solve button reads them.
    Click(button("Command3"));
    type(section);
    Click(button(solve));
    for (auto result = shown.cbegin(); result != shown.cend(); ++result)
        QCOMPARE(field(result.key())->text(), result.value());
    // A worked example must solve without showing any message box.
    QVERIFY(messages.messages.isEmpty());
}

// The estimate reads load and span before it writes: a span left empty is named, and the
// requirements stay as they were.
void CorvellWindowTest::estimateWithoutSpanNamesIt() {
    // Created before the click so that the estimate's message is recorded.
    MessageRecorder messages;
    // These are preset with setText rather than typed, so the final checks show that the refused
    // estimate left them untouched.
    field(field::RequiredMomentX)->setText("999");
    field(field::RequiredMomentY)->setText("999");
    // Only the load is typed; the span stays empty.
    type({{field::Load, "10"}});
    Click(button("Command3"));
    QCOMPARE(messages.texts(), QStringList{"请输入跨度！"});
    QCOMPARE(field(field::RequiredMomentX)->text(), QStringLiteral("999"));
    QCOMPARE(field(field::RequiredMomentY)->text(), QStringLiteral("999"));
}

// A result longer than its field, such as 15 digits in exponent form, is shown from its first
// digit, never as a tail that reads like another number; the required moments too.
void CorvellWindowTest::longResultsShowTheirLeadingDigits() {
    using namespace field;
    // Typing BoxExample first and then overriding three fields keeps the other plates from the
    // worked example.
    type(BoxExample);
    // Huge values push the results into exponent form; RequiredMomentX becomes 80 × 1e9 × (3.3e8)²
    // = 8.712E+27.
    type({{BoxWebHeight, "3e7"}, {Load, "1e9"}, {Span, "3.3e8"}});
    Click(button("Command3"));
    Click(button("Command1"));
    QCOMPARE(field(BoxMomentX)->text(), QStringLiteral("2.70013500009E+18"));
    QCOMPARE(field(RequiredMomentX)->text(), QStringLiteral("8.712E+27"));
    // A cursor at 0 means each long text is scrolled to its start, so its leading digits are the
    // ones visible.
    for (const QString &name :
         {BoxWeight, BoxArea, BoxCentroidHeight, BoxMomentX, BoxModulusX, BoxMomentY, BoxModulusY,
          RequiredMomentX, RequiredMomentY, BoxTotalWeight})
        QCOMPARE(field(name)->cursorPosition(), 0);
}

// What the engineer types into a required moment stays as typed, the cursor where typing left
// it, and is what the solve reads.
void CorvellWindowTest::typedRequirementStaysAsTyped() {
    type(BoxExample);
    type({{field::Load, "10"}, {field::Span, "20"}});
    // 24132.49 lies 0.01 above the worked box's Iy of 24132.48, so the verdict turns on the solve
    // reading exactly the typed digits.
    type({{field::RequiredMomentX, "100000"}, {field::RequiredMomentY, "24132.49"}});
    // Cursor 8 is the end of the eight typed characters, so the field was not reformatted after
    // typing.
    QCOMPARE(field(field::RequiredMomentY)->cursorPosition(), 8);
    // The form reads the same text the field holds.
    QCOMPARE(window_->form().text(field::RequiredMomentY), QStringLiteral("24132.49"));
    Click(button("Command1"));
    QCOMPARE(field(field::BoxStiffness)->text(), QStringLiteral("刚度不合格"));
}

// Fills both the shared Frame3 row and the box tab, then clears. Only the box tab's inputs and
// results empty and its verdicts return to their prompts; load and the estimated requirement keep
// their values.
void CorvellWindowTest::clearButtonEmptiesItsTab() {
    type({{field::Load, "10"}, {field::Span, "20"}});
    Click(button("Command3"));
    type(BoxExample);
    Click(button("Command1"));
    Click(button("Command2"));
    for (const QString &name : {field::BoxTopFlangeThickness, field::BoxWebHeight, field::BoxWeight,
                                field::BoxTotalWeight})
        QCOMPARE(field(name)->text(), QString());
    QCOMPARE(field(field::BoxStiffness)->text(), QStringLiteral("刚度校核"));
    QCOMPARE(field(field::BoxStrength)->text(), QStringLiteral("强度校核"));
    QCOMPARE(field(field::Load)->text(), QStringLiteral("10"));
    QCOMPARE(field(field::RequiredMomentX)->text(), QStringLiteral("320000"));
}

// The form's words for a stop reach the engineer in a message box, and the results the solve
// did not reach show their initial texts again.
void CorvellWindowTest::stopToldAndResultsPutBack() {
    MessageRecorder messages;
    showTab(1);
    type(BeamExample);
    type({{field::Load, "5"}, {field::Span, "16"}});
    // The first solve succeeds with the worked example, so every result field holds a value before
    // the failing solve.
    Click(button("Command4"));
    // A 3000 mm girder height with a 1000 mm inclined plate drives the horizontal moment below
    // zero, which stops the solve before Wy.
    type({{field::BeamGirderHeight, "3000"}, {field::BeamInclinedPlateLength, "1000"}});
    Click(button("Command4"));
    QCOMPARE(messages.texts(),
             QStringList{"水平惯性距Iy不大于零，无法求截面模数Wy：斜板相对其垂直高度过短，"
                         "请检查侧板宽度L2、主梁总高度H和包板高度h1！"});
    // Results written before the stop stay, the negative Iy included; those after it return to
    // their initial texts, empty for Wy and the prompt for the verdict.
    QCOMPARE(field(field::BeamGirderMomentY)->text(), QStringLiteral("-721697.499733333"));
    QCOMPARE(field(field::BeamModulusY)->text(), QString());
    QCOMPARE(field(field::BeamStiffness)->text(), QStringLiteral("刚度校核"));
}

// A value a solve cannot take is named in a message box, and no result stands beside it.
void CorvellWindowTest::refusedInputNamed() {
    MessageRecorder messages;
    type(BoxExample);
    type({{field::Load, "10"}, {field::Span, "20"}});
    // A first successful solve fills every result, so the empty BoxArea afterwards shows that the
    // refusal removed them.
    Click(button("Command1"));
    // A web height of -900 mm is refused before any result is computed.
    type({{field::BoxWebHeight, "-900"}});
    Click(button("Command1"));
    QCOMPARE(messages.texts(), QStringList{"腹板高度H 必须大于 0"});
    QCOMPARE(field(field::BoxArea)->text(), QString());
    QCOMPARE(field(field::BoxStiffness)->text(), QStringLiteral("刚度校核"));
}

void CorvellWindowTest::absurdSessionShowsNoUndefinedValue() {
    // The monkey presses buttons and menu entries at random. The two counts prove it reached the
    // controls, and any undefined text it saw is listed in the failure message.
    const formtest::MonkeyReport report = formtest::RunMonkey(window_, {}, 1500, 2026);
    QVERIFY(report.buttonsPressed > 50);
    QVERIFY(report.menuEntriesPressed > 5);
    QVERIFY2(report.undefinedTexts.isEmpty(), qPrintable(report.undefinedTexts.join(" | ")));
}

// Every caption, list entry and preset text is in the suite's cut faces.
void CorvellWindowTest::textsInCutFaces() {
    QCOMPARE(formtest::TextsOutsideCutFaces({window_}), QStringList());
}

// QTEST_MAIN builds the QApplication the widgets need before running the slots.
QTEST_MAIN(CorvellWindowTest)
#include "tst_corvellwindow.moc"
