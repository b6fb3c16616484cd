/*
 * Tests elsbrook's three flow windows with Qt Test as the engineer uses them: clicking the flow
 * buttons, typing into fields, and saving or opening case files. savedCase types one fixed crane
 * and section and saves the case at a chosen step. Most tests then close that window with 不保存
 * answered, open the saved or edited file in a new window, and compare the windows shown, their
 * field texts, their titles and the recorded messages. TypedDeflectionLine runs the same inputs
 * through a BoxGirderForm with no windows, which gives the deflection line the results window must
 * agree with.
 */
#include "flowwindows.h"
#include "runtime/testsupport/casetest.h"
#include "runtime/testsupport/formtest.h"
#include "runtime/ui/casecontroller.h"
#include "runtime/ui/message.h"
#include "ui/inputwindow.h"
#include "ui/programend.h"
#include "ui/resultwindow.h"

#include <QComboBox>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using flowwindows::VisibleWindows;
using flowwindows::Window;
using formtest::Click;
using formtest::Find;
using formtest::TriggerWithFile;
using formtest::TypeInto;

namespace {

// Every field of the flow windows now loaded, by objectName.
QMap<QString, QString> FlowTexts() {
    // Only loaded windows add their fields, so two maps compare equal only when the same windows
    // are loaded with the same texts.
    QMap<QString, QString> texts;
    for (const char *name : {"inputwin", "outputwin", "showform"})
        if (QWidget *window = Window(name))
            texts.insert(formtest::FieldTexts(window));
    return texts;
}

// The titles compared below are this caption, then " - ", then the case file's name; any window
// other than the two named gets the program's name.
QString Caption(const QString &window) {
    if (window == "outputwin")
        return QStringLiteral("截面几何参数");
    if (window == "showform")
        return QStringLiteral("截面参数计算结果");
    return QStringLiteral("elsbrook");
}

// The deflection line of the case savedCase types, on its section or on the initial one.
QString TypedDeflectionLine(bool typedSection = true) {
    // Takes the same inputs as savedCase; with typedSection false, Texth and Textt3 keep what
    // Begin leaves them, which is the section of a case saved at inputwin.
    elsbrook::BoxGirderForm form;
    for (const auto &[name, text] : {std::pair{"Option2", "1"},
                                     {"TextG", "5"},
                                     {"TextGxc", "2"},
                                     {"TextS", "10"},
                                     {"ComboC", "A4"}})
        form.setText(name, text);
    if (typedSection) {
        form.setText("Texth", "520");
        form.setText("Textt3", "7");
    }
    // Check comes after Begin because Begin keeps the crane data the check is made under.
    form.run(elsbrook::action::Begin);
    form.run(elsbrook::action::Check);
    return form.text(elsbrook::field::DeflectionLine);
}

// Goes on from the window shown to the results, as the engineer does.
void ContinueToResults() {
    // The two ifs run in turn, so a case at inputwin goes through both steps; if Begin stops with
    // a message, inputwin stays shown and the second click is skipped.
    if (VisibleWindows() == QStringList{"inputwin"})
        Click(Find<QPushButton>(Window("inputwin"), "begin"));
    if (VisibleWindows() == QStringList{"outputwin"})
        Click(Find<QPushButton>(Window("outputwin"), "xyjs"));
}

// A case file of the program with one input (or result) changed.
QString ChangedCase(const QString &path, const QString &input, const QString &text,
                    const QString &part = "inputs") {
    // part selects which object of the file is edited, "inputs" or "results"; insert replaces any
    // value already there with the text.
    QJsonObject root = formtest::ReadJson(path);
    QJsonObject inputs = root.value(part).toObject();
    inputs.insert(input, text);
    root.insert(part, inputs);
    // left(size - 9) drops ".elsbrook", so "stop.elsbrook" with input TextS becomes
    // "stop-TextS.elsbrook" in the same folder.
    const QString changed = path.left(path.size() - 9) + "-" + input + ".elsbrook";
    QFile file(changed);
    // If the file cannot be written, the test run ends here instead of opening a missing file.
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(changed));
    file.write(QJsonDocument(root).toJson());
    return changed;
}

} // namespace

// window_, folder_, recorder_, newWindow, compareTabWithReading and refusalProblem used below come
// from this fixture.
class ElsbrookCasesTest : public QObject, formtest::CaseFixture<elsbrook::InputWindow> {
    Q_OBJECT
public:
    ElsbrookCasesTest() : CaseFixture("elsbrook") {}

private slots:
    void initTestCase() { startTests(); }
    void init() { startTest(); }
    void cleanup() { endTest(); }
    void tabFollowsReadingOrder_data();
    void tabFollowsReadingOrder();
    void roundTrip_data();
    void roundTrip();
    void caseSharedByTheFlowWindows();
    void onlyLeavingTheProgramAsks();
    void aboutOpensTheInfoWindow_data();
    void aboutOpensTheInfoWindow();
    void flowStopOpensAtItsStep_data();
    void flowStopOpensAtItsStep();
    void resultsBelongToTheOpenedCase();
    void resultsOpenedCheckAgainUnderTheirCraneData();
    void openedFromTheCommandLine_data();
    void openedFromTheCommandLine();
    void refusals_data();
    void refusals();

private:
    // A double-girder crane of 5 t, trolley 2 t, span 10 m, duty A4, on a 520 mm section with
    // 7 mm webs, taken as far as the window step and saved there as name.
    QString savedCase(elsbrook::InputWindow *input, const QString &step, const QString &name) {
        Click(Find<QRadioButton>(input, "Option2"));
        TypeInto(Find<QLineEdit>(input, "TextG"), "5");
        TypeInto(Find<QLineEdit>(input, "TextGxc"), "2");
        TypeInto(Find<QLineEdit>(input, "TextS"), "10");
        auto *duty = Find<QComboBox>(input, "ComboC");
        duty->setCurrentIndex(duty->findText("A4"));
        // at is the window whose caseSave action saves the case, so the file records the step the
        // flow was at.
        QWidget *at = input;
        // Past the crane data, Begin opens the section window; the typed 520 and 7 replace what it
        // shows for Texth and Textt3.
        if (step != "inputwin") {
            Click(Find<QPushButton>(input, "begin"));
            at = Window("outputwin");
            TypeInto(Find<QLineEdit>(at, "Texth"), "520");
            TypeInto(Find<QLineEdit>(at, "Textt3"), "7");
        }
        // xyjs runs the check on that section and opens the results window.
        if (step == "showform") {
            Click(Find<QPushButton>(at, "xyjs"));
            at = Window("showform");
        }
        // Cases go into the fixture's folder, so the tests open and change files only there.
        const QString path = QDir(folder_.path()).filePath(name);
        TriggerWithFile(at, "caseSave", path);
        return path;
    }
    // Shared data rows: one row for each of the three flow windows, named after it.
    static void steps() {
        QTest::addColumn<QString>("step");
        for (const char *step : {"inputwin", "outputwin", "showform"})
            QTest::newRow(step) << QString(step);
    }
};

void ElsbrookCasesTest::tabFollowsReadingOrder_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("inputs");
    // The expected order is the order of inputNames, which tab must follow on the form.
    QTest::newRow("crane data") << "inputwin" << QStringList{"Option1", "Option2", "TextG",
                                                             "TextGxc", "TextS",   "ComboC"};
    QTest::newRow("section") << "outputwin" << QStringList{"Texth",  "Textb",  "Textb1",
                                                           "Textt1", "Textt2", "Textt3"};
}

void ElsbrookCasesTest::tabFollowsReadingOrder() {
    QFETCH(QString, window);
    QFETCH(QStringList, inputs);
    // The window comes from the step's objectName, so it must already be loaded when this row
    // runs.
    QWidget *form = Window(window);
    QCOMPARE(formtest::Cases(form)->fields().inputNames(), inputs);
    compareTabWithReading(form, inputs);
}

// Saved at each step of the flow, the case opens in a fresh program at that step, with the
// crane data, the section and the results as saved; the engineer goes on from there.
void ElsbrookCasesTest::roundTrip_data() {
    // One row for each step, so the round trip is checked at inputwin, outputwin and showform.
    steps();
}

void ElsbrookCasesTest::roundTrip() {
    QFETCH(QString, step);
    const QString name = step + ".elsbrook";
    const QString saved = savedCase(window_.get(), step, name);
    // Taken before the first window is closed, so the reopened case can be compared with exactly
    // what the engineer saw.
    const QMap<QString, QString> shown = FlowTexts();
    QCOMPARE(Window(step)->windowTitle(), Caption(step) + " - " + name);
    // An empty problem text is read as the file and the shown window agreeing.
    const QString problem = formtest::CaseFileProblem(saved, Window(step));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const QJsonObject json = formtest::ReadJson(saved);
    QCOMPARE(json.value("window").toString(), step);
    const QJsonObject inputs = json.value("inputs").toObject();
    QCOMPARE(inputs.value("Option2"), QJsonValue(true));
    QCOMPARE(inputs.value("ComboC").toString(), QStringLiteral("A4"));
    // A case saved before Begin still carries a section; its Texth is 500 because no section was
    // typed, and 520 once one was.
    QCOMPARE(inputs.value("Texth").toString(), step == "inputwin" ? "500" : "520");
    // Only a case saved at the results has results; the deflection line must be the one the
    // windowless form computes.
    if (step == "showform")
        QCOMPARE(json.value("results").toObject().value("LabNd").toString(), TypedDeflectionLine());

    {
        // Answers 不保存 to any question asked while the window closes; the block limits the answer
        // to this reset.
        formtest::QuestionAnswerer discard("不保存");
        window_.reset();
    }
    window_ = newWindow();
    TriggerWithFile(window_.get(), "caseOpen", saved);
    // The case opens at its saved step and shows no other flow window.
    QCOMPARE(VisibleWindows(), QStringList{step});
    QCOMPARE(FlowTexts(), shown);
    QCOMPARE(Window(step)->windowTitle(), Caption(step) + " - " + name);
    // Opening a case that goes through raises no message.
    QVERIFY(recorder_->messages.isEmpty());

    // From the step opened, the engineer can still reach the results.
    ContinueToResults();
    QCOMPARE(VisibleWindows(), QStringList{"showform"});
    // A case saved at inputwin reaches the results on the section Begin gives it, so its line is
    // that of the untyped section.
    QCOMPARE(flowwindows::LabelText("showform", "LabNd"), TypedDeflectionLine(step != "inputwin"));
    QCOMPARE(Window("showform")->windowTitle(), Caption("showform") + " - " + name);
}

// One case for the three windows: saved in one, it is the case of all, and a change in any
// window is a change to it.
void ElsbrookCasesTest::caseSharedByTheFlowWindows() {
    // Saved from the section window, not from the input window.
    savedCase(window_.get(), "outputwin", "shared.elsbrook");
    // The input window's title names the file anyway, so the case belongs to every flow window.
    QCOMPARE(window_->windowTitle(), QStringLiteral("elsbrook - shared.elsbrook"));
    // Going back with tjcs changes no field, so the case stays unsaved-free.
    Click(Find<QPushButton>(Window("outputwin"), "tjcs"));
    QVERIFY(!formtest::Cases(window_.get())->hasUnsavedChanges());
    // A change typed in the input window is seen as unsaved by the section window's case.
    TypeInto(Find<QLineEdit>(window_.get(), "TextS"), "12");
    QVERIFY(formtest::Cases(Window("outputwin"))->hasUnsavedChanges());
    TypeInto(Find<QLineEdit>(window_.get(), "TextS"), "10");
    // With the span back at 10, Begin opens the section window again; a change typed there is seen
    // from the input window.
    Click(Find<QPushButton>(window_.get(), "begin"));
    TypeInto(Find<QLineEdit>(Window("outputwin"), "Textb"), "320");
    QVERIFY(formtest::Cases(window_.get())->hasUnsavedChanges());
}

// With changes not yet saved, going back from the results keeps the case; 退出 asks first.
void ElsbrookCasesTest::onlyLeavingTheProgramAsks() {
    int questions = 0;
    // Every question is counted and answered with index 2, 取消, so no question can close or discard
    // anything.
    const runtime::QuestionFunction previousQuestion =
        runtime::SetQuestionFunction([&](const QString &, const QStringList &, const QString &) {
            ++questions;
            return 2; // 取消
        });
    int ends = 0;
    // Counts program ends instead of ending the test process.
    const elsbrook::ProgramEndFunction previousEnd =
        elsbrook::SetProgramEndFunction([&] { ++ends; });
    savedCase(window_.get(), "outputwin", "leaving.elsbrook");
    TypeInto(Find<QLineEdit>(Window("outputwin"), "Textb"), "320");
    Click(Find<QPushButton>(Window("outputwin"), "xyjs"));
    // Closing the results window only goes back to the section window and asks nothing.
    Window("showform")->close();
    QCOMPARE(VisibleWindows(), QStringList{"outputwin"});
    Click(Find<QPushButton>(Window("outputwin"), "xyjs"));
    // 返回重算 also goes back without a question, though the typed width is not saved.
    Click(Find<QPushButton>(Window("showform"), "fhcs"));
    QCOMPARE(questions, 0);

    Click(Find<QPushButton>(Window("outputwin"), "xyjs"));
    // Between them, the tc button and the programExit action ask twice; with 取消 answered, the
    // program does not end and the results window stays.
    Click(Find<QPushButton>(Window("showform"), "tc"));
    formtest::Trigger(Window("showform"), "programExit");
    QCOMPARE(questions, 2);
    QCOMPARE(ends, 0);
    QCOMPARE(VisibleWindows(), QStringList{"showform"});
    // Restores the previous handlers so later tests do not count or cancel through this test's
    // lambdas.
    runtime::SetQuestionFunction(previousQuestion);
    elsbrook::SetProgramEndFunction(previousEnd);
}

void ElsbrookCasesTest::aboutOpensTheInfoWindow_data() {
    steps();
}

void ElsbrookCasesTest::aboutOpensTheInfoWindow() {
    QFETCH(QString, step);
    savedCase(window_.get(), step, "about.elsbrook");
    // The info window is looked up by its objectName, so this also checks that the action loads
    // it.
    formtest::Trigger(Window(step), "programAbout");
    QWidget *info = Window("info");
    QVERIFY(info && info->isVisible());
    QCOMPARE(info->windowTitle(), QStringLiteral("关于elsbrook"));
    QVERIFY(recorder_->messages.isEmpty());
}

// A case whose flow stops (edited by hand, or saved before a mend) opens at the step where
// the engineer meets the stop, without a message until the step is taken.
void ElsbrookCasesTest::flowStopOpensAtItsStep_data() {
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("opensAt");
    // A web thickness of "x" lets the case reach the section window but stops the check there.
    QTest::newRow("section stops") << "showform"
                                   << "Textt3"
                                   << "x"
                                   << "outputwin";
    // An empty span passes the saved section step yet stops Begin, so a results case opens back at
    // the crane data.
    QTest::newRow("span stops results") << "showform"
                                        << "TextS"
                                        << ""
                                        << "inputwin";
    // An unreadable lift stops Begin, so a case saved at the section opens at the crane data.
    QTest::newRow("lift stops section") << "outputwin"
                                        << "TextG"
                                        << "x"
                                        << "inputwin";
    // B5 is not among the duties A2 … A7, and the row expects the case to open at the crane data.
    QTest::newRow("duty stops section") << "outputwin"
                                        << "ComboC"
                                        << "B5"
                                        << "inputwin";
}

void ElsbrookCasesTest::flowStopOpensAtItsStep() {
    QFETCH(QString, step);
    QFETCH(QString, input);
    QFETCH(QString, text);
    QFETCH(QString, opensAt);
    const QString saved = savedCase(window_.get(), step, "stop.elsbrook");
    // Edits the saved file, so the stop comes from the file and not from typing.
    const QString changed = ChangedCase(saved, input, text);
    {
        formtest::QuestionAnswerer discard("不保存");
        window_.reset();
    }
    window_ = newWindow();
    TriggerWithFile(window_.get(), "caseOpen", changed);
    // The case opens where its stop would be met, and no message is shown yet.
    QCOMPARE(VisibleWindows(), QStringList{opensAt});
    QVERIFY(recorder_->messages.isEmpty());
    // The edited text is shown as it stands in the file, not corrected.
    QCOMPARE(FlowTexts().value(input), text);
    // Taking the step meets the stop: exactly one message, and no results window is loaded.
    ContinueToResults();
    QCOMPARE(recorder_->messages.size(), 1);
    QVERIFY(!Window("showform"));
}

// Results edited in a case file give way to those of its crane data and section.
void ElsbrookCasesTest::resultsBelongToTheOpenedCase() {
    const QString saved = savedCase(window_.get(), "showform", "edited.elsbrook");
    // Only the results part of the file is edited; its inputs still give the real deflection line.
    const QString changed = ChangedCase(saved, "LabNd", "挠度=0.01 达到 1/99999", "results");
    {
        formtest::QuestionAnswerer discard("不保存");
        window_.reset();
    }
    window_ = newWindow();
    TriggerWithFile(window_.get(), "caseOpen", changed);
    QCOMPARE(VisibleWindows(), QStringList{"showform"});
    // The shown line is recomputed from the case's inputs, so the edited result is not shown.
    QCOMPARE(flowwindows::LabelText("showform", "LabNd"), TypedDeflectionLine());
}

// A case opened with its results keeps its crane data: 返回重算 and 校验计算 in a program that
// has had no crane data before check the section under them.
void ElsbrookCasesTest::resultsOpenedCheckAgainUnderTheirCraneData() {
    // The new program below has had no Begin, so the only crane data it has is the one opened with
    // the case.
    const QString saved = savedCase(window_.get(), "showform", "again.elsbrook");
    {
        formtest::QuestionAnswerer discard("不保存");
        window_.reset();
    }
    window_ = newWindow();
    TriggerWithFile(window_.get(), "caseOpen", saved);
    // Back to the section with 返回重算, then checked again with 校验计算.
    Click(Find<QPushButton>(Window("showform"), "fhcs"));
    Click(Find<QPushButton>(Window("outputwin"), "xyjs"));
    // No message appears, so the check found the crane data kept from the opened case.
    QCOMPARE(recorder_->texts(), QStringList());
    QCOMPARE(VisibleWindows(), QStringList{"showform"});
    QCOMPARE(flowwindows::LabelText("showform", "LabNd"), TypedDeflectionLine());
}

void ElsbrookCasesTest::openedFromTheCommandLine_data() {
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("focused");
    // The widget expected to have focus when a case opens at each step.
    QTest::newRow("inputwin") << "inputwin"
                              << "Option2";
    QTest::newRow("outputwin") << "outputwin"
                               << "Texth";
    QTest::newRow("showform") << "showform"
                              << "fhcs";
}

void ElsbrookCasesTest::openedFromTheCommandLine() {
    QFETCH(QString, step);
    QFETCH(QString, focused);
    const QString saved = savedCase(window_.get(), step, step + "-line.elsbrook");
    {
        formtest::QuestionAnswerer discard("不保存");
        window_.reset();
    }
    window_ = newWindow();
    TriggerWithFile(window_.get(), "caseOpen", saved);
    QWidget *shown = Window(step);
    // A picture of the window opened here, with the expected widget focused, is what the program
    // opened from its command line must match.
    const QImage expected = formtest::PictureOfWindow(shown, Find<QWidget>(shown, focused));
    // ELSBROOK_PROGRAM is run with the saved case; an empty problem text means no difference was
    // found.
    const QString problem =
        formtest::CommandLinePictureProblem(ELSBROOK_PROGRAM, saved, folder_.path(), expected);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void ElsbrookCasesTest::refusals_data() {
    // The recorder, the answerer and the window exist only while the rows are made, so the window_
    // used by refusals is a separate one.
    formtest::MessageRecorder recorder;
    formtest::QuestionAnswerer discard("不保存");
    auto window = newWindow();
    const QString good = savedCase(window.get(), "outputwin", "good.elsbrook");
    // The good case saved at the section is the base for the refusal rows written into the
    // fixture's folder.
    formtest::AddRefusalRows(folder_.path(), good);
}

void ElsbrookCasesTest::refusals() {
    // A typed lift of 7 gives the window a state that a refused case must leave unchanged.
    TypeInto(Find<QLineEdit>(window_.get(), "TextG"), "7");
    const QMap<QString, QString> before = FlowTexts();
    const QString problem = refusalProblem();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // After a refusal, the fields and the shown window are as they were before it.
    QCOMPARE(FlowTexts(), before);
    QCOMPARE(VisibleWindows(), QStringList{"inputwin"});
}

// Gives the test program a main that runs every slot of ElsbrookCasesTest.
QTEST_MAIN(ElsbrookCasesTest)
#include "tst_elsbrookcases.moc"
