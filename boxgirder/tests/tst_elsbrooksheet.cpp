#include "flowwindows.h"
#include "runtime/testsupport/casetest.h"
#include "runtime/testsupport/formtest.h"
#include "runtime/testsupport/pdftext.h"
#include "runtime/testsupport/sheettest.h"
#include "runtime/ui/calcsheet.h"
#include "runtime/ui/formwidgets.h"
#include "ui/inputwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

using flowwindows::LabelText;
using flowwindows::Window;
using formtest::Click;
using formtest::Find;
using formtest::TypeInto;

namespace {

// A crane and its section as the engineer types them: the girder choice, lifting capacity,
// trolley, span and duty class, then H, B, B1, T1, T2, T3.
struct Girder {
    QString choice; // Option1 single girder, Option2 double girder
    QStringList crane;
    QString duty;
    QStringList plates;
};

// The results the window shows in its labels, by the step that computes them.
const QList<std::pair<const char *, const char *>> ShownResults{
    {"Iz", "LabIz"},   {"Iy", "LabIy"}, {"Wzs", "LabWzs"}, {"Wzx", "LabWzx"}, {"Wyz", "LabWyz"},
    {"Wyy", "LabWyy"}, {"Sz", "LabSz"}, {"A", "LabA"},     {"Q", "LabQ"}};

// Every step from the web height to the span ratio.
constexpr int AllSteps = 17;

} // namespace

Q_DECLARE_METATYPE(Girder)

class ElsbrookSheetTest : public QObject, formtest::CaseFixture<elsbrook::InputWindow> {
    Q_OBJECT
public:
    ElsbrookSheetTest() : CaseFixture("elsbrook") {}

private slots:
    void initTestCase() { startTests(); }
    void init() { startTest(); }
    void cleanup() { endTest(); }
    void formulasAgreeWithResults_data();
    void formulasAgreeWithResults();
    void pdfHoldsTheCheck();
    void headlessRunsTheFlow_data();
    void headlessRunsTheFlow();
    void stoppedFlowGivesItsSheet_data();
    void stoppedFlowGivesItsSheet();

private:
    // Types the crane and the section and checks it: the result window it opens.
    QWidget *check(const Girder &girder) {
        QWidget *input = window_.get();
        Click(Find<QRadioButton>(input, girder.choice));
        const QStringList craneFields{"TextG", "TextGxc", "TextS"};
        for (int i = 0; i < craneFields.size(); ++i)
            TypeInto(Find<QLineEdit>(input, craneFields[i]), girder.crane[i]);
        auto *duty = Find<QComboBox>(input, "ComboC");
        duty->setCurrentIndex(duty->findText(girder.duty));
        Click(Find<QPushButton>(input, "begin"));
        QWidget *geometry = Window("outputwin");
        const QStringList plateFields{"Texth", "Textb", "Textb1", "Textt1", "Textt2", "Textt3"};
        for (int i = 0; i < plateFields.size(); ++i)
            TypeInto(Find<QLineEdit>(geometry, plateFields[i]), girder.plates[i]);
        Click(Find<QPushButton>(geometry, "xyjs"));
        return Window("showform");
    }
    static runtime::SheetContent sheet(QWidget *results) {
        return runtime::SheetController::Of(results)->content();
    }
};

void ElsbrookSheetTest::formulasAgreeWithResults_data() {
    QTest::addColumn<Girder>("girder");
    QTest::addColumn<int>("steps");
    QTest::addColumn<bool>("passes");
    const QStringList initial{"500", "300", "250", "8", "8", "6"};
    QTest::newRow("double girder passes")
        << Girder{"Option2", {"5", "2", "10"}, "A3", initial} << AllSteps << true;
    QTest::newRow("single girder sags")
        << Girder{"Option1", {"10", "3", "22"}, "A5", initial} << AllSteps << false;
    // Odd height, unequal flanges; capacity, trolley and span with decimals.
    QTest::newRow("odd section") << Girder{"Option1",
                                           {"16.3", "4.25", "19.5"},
                                           "A7",
                                           {"1201", "480", "400", "13", "7", "6"}}
                                 << AllSteps << false;
    // A deflection that rounds to 0.00 cm has no span ratio to compute.
    QTest::newRow("too stiff for a ratio")
        << Girder{"Option2", {"1", "1", "1"}, "A6", initial} << AllSteps - 1 << true;
}

void ElsbrookSheetTest::formulasAgreeWithResults() {
    QFETCH(Girder, girder);
    QFETCH(int, steps);
    QFETCH(bool, passes);
    QWidget *results = check(girder);
    QVERIFY(results);
    const runtime::SheetContent content = sheet(results);
    QCOMPARE(static_cast<int>(content.outcome.steps.size()), steps);
    QVERIFY(!content.outcome.stop);
    QCOMPARE(formtest::StepsWithoutFormula(content), QStringList());
    QCOMPARE(formtest::FormulaDisagreements(content), QStringList());
    // The sheet writes each result the window shows to the digits a record keeps, and the
    // window's verdict is its check of f against [f].
    for (const auto &[symbol, label] : ShownResults) {
        const QString written = runtime::StepValueText(content, *content.outcome.step(symbol));
        QVERIFY2(std::abs(written.toDouble() - LabelText("showform", label).toDouble()) <=
                     formtest::LastDigitUnit(written) / 2,
                 qPrintable(written));
    }
    const runtime::CalculationStep *deflection = content.outcome.step("f");
    QVERIFY(deflection && deflection->check);
    QCOMPARE(deflection->check->passes, passes);
    QCOMPARE(LabelText("showform", "LabWarning") == "挠度满足 请继续进行", passes);
    QCOMPARE(deflection->check->allowable, content.outcome.step("[f]")->value);
    QCOMPARE(content.verdicts.size(), 3);
    QVERIFY(content.verdicts[1].text.startsWith(
        "f = " + runtime::StepValueText(content, *deflection) + " cm，"));
}

void ElsbrookSheetTest::pdfHoldsTheCheck() {
    QWidget *results =
        check({"Option1", {"10", "3", "22"}, "A5", {"500", "300", "250", "8", "8", "6"}});
    const QString text =
        formtest::ExportedSheetText(results, QDir(folder_.path()).filePath("girder.pdf"));
    QCOMPARE(recorder_->messages.size(), 0);
    QVERIFY(!text.isEmpty());
    QCOMPARE(formtest::RadicalLookalikes(text), QString());

    const runtime::SheetContent content = sheet(results);
    QStringList expected{"elsbrook",      "不合格", "下挠过大", "f = 34.00 cm，达到 1/65",
                         "(150, 250) mm", "40388"};
    expected << formtest::SheetParts(content);
    QCOMPARE(formtest::MissingFromText(text, expected), QStringList());
}

// `elsbrook FILE --sheet OUT` writes the sheet of any case, from whichever window it was saved:
// its flow is run to the result as a batch run does, and a flow that stops prints the sheet up
// to its stop, with the cause.
void ElsbrookSheetTest::headlessRunsTheFlow_data() {
    QTest::addColumn<QString>("savedAt");
    QTest::addColumn<QString>("lift");
    QTest::addColumn<QStringList>("printed");
    QTest::newRow("saved with results")
        << "showform"
        << "5" << QStringList{"挠度满足要求", "f = 0.86 cm，达到 1/1163"};
    QTest::newRow("saved with the crane data")
        << "inputwin"
        << "5" << QStringList{"挠度满足要求", "f = 0.86 cm，达到 1/1163"};
    QTest::newRow("saved with the section") << "outputwin"
                                            << "50" << QStringList{"下挠过大", "不合格"};
    QTest::newRow("stops") << "inputwin"
                           << "五" << QStringList{"起重量应为数字"};
}

void ElsbrookSheetTest::headlessRunsTheFlow() {
    QFETCH(QString, savedAt);
    QFETCH(QString, lift);
    QFETCH(QStringList, printed);
    const QDir folder(folder_.path());
    QWidget *input = window_.get();
    Click(Find<QRadioButton>(input, "Option2"));
    for (const auto &[name, text] : {std::pair{"TextG", lift}, {"TextGxc", "2"}, {"TextS", "10"}})
        TypeInto(Find<QLineEdit>(input, name), text);
    if (savedAt != "inputwin")
        Click(Find<QPushButton>(input, "begin"));
    if (savedAt == "showform")
        Click(Find<QPushButton>(Window("outputwin"), "xyjs"));
    QWidget *saver = Window(savedAt);
    QVERIFY(saver && saver->isVisible());
    const QString saved = folder.filePath(savedAt + lift + ".elsbrook");
    formtest::TriggerWithFile(saver, "caseSave", saved);
    const QString out = folder.filePath(savedAt + lift + ".pdf");

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    environment.insert("XDG_CONFIG_HOME", folder.filePath("config"));
    program.setProcessEnvironment(environment);
    program.start(ELSBROOK_PROGRAM, {saved, "--sheet", out});
    QVERIFY(program.waitForFinished(60000));
    QVERIFY2(program.exitCode() == 0, program.readAllStandardError().constData());
    const QString text = formtest::PdfText(out);
    QCOMPARE(formtest::MissingFromText(text, printed), QStringList());
}

// A flow that stops stays in its window, and that window gives the sheet with the steps
// reached and the cause: a check stopped at the section from the geometry window, a crane
// datum refused at 开始 from the input window.
void ElsbrookSheetTest::stoppedFlowGivesItsSheet_data() {
    QTest::addColumn<QString>("lift");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("stoppedIn");
    QTest::addColumn<QStringList>("printed");
    QTest::newRow("at the section")
        << "10"
        << "10"
        << "outputwin"
        << QStringList{"计算中止", "截面高度H小于上下翼缘厚度之和", "hw = H−T1−T2 = 10−8−8"};
    QTest::newRow("at the crane data") << "十"
                                       << "500"
                                       << "inputwin" << QStringList{"计算中止", "起重量应为数字"};
}

void ElsbrookSheetTest::stoppedFlowGivesItsSheet() {
    QFETCH(QString, lift);
    QFETCH(QString, height);
    QFETCH(QString, stoppedIn);
    QFETCH(QStringList, printed);
    QWidget *input = window_.get();
    Click(Find<QRadioButton>(input, "Option1"));
    for (const auto &[name, text] : {std::pair{"TextG", lift}, {"TextGxc", "3"}, {"TextS", "22"}})
        TypeInto(Find<QLineEdit>(input, name), text);
    Click(Find<QPushButton>(input, "begin"));
    if (stoppedIn == "outputwin") {
        QWidget *geometry = Window("outputwin");
        TypeInto(Find<QLineEdit>(geometry, "Texth"), height);
        Click(Find<QPushButton>(geometry, "xyjs"));
    }
    QCOMPARE(flowwindows::VisibleWindows(), QStringList{stoppedIn});
    QCOMPARE(recorder_->messages.size(), 1);

    const QString text = formtest::ExportedSheetText(
        Window(stoppedIn), QDir(folder_.path()).filePath(stoppedIn + ".pdf"));
    QCOMPARE(recorder_->messages.size(), 1);
    QCOMPARE(formtest::MissingFromText(text, printed), QStringList());
}

QTEST_MAIN(ElsbrookSheetTest)
#include "tst_elsbrooksheet.moc"
