#include "runtime/form/sheetdocument.h"
#include "runtime/testsupport/casetest.h"
#include "runtime/testsupport/formtest.h"
#include "runtime/testsupport/pdftext.h"
#include "runtime/testsupport/sheettest.h"
#include "runtime/ui/calcsheet.h"
#include "runtime/ui/formwidgets.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

using formtest::Find;

namespace {

// The inputs in the order of the form (t, T, Y, Qmax, then each load with its share); fields
// left out stay empty.
using Typed = QStringList;

// 8 h a day, a cycle every 5 min, 20 years: C = 518400; loads 10, 5 and 2 t of a maximum of
// 10 t at 50, 30 and 20 %: Kp = 0.5391.
const Typed WorkedExample{"8", "5", "20", "10", "10", "50", "5", "30", "2", "20"};

// The sheet of a case typed into the form alone, with no window.
runtime::SheetContent sheetOfTyped(const Typed &typed) {
    workclass::WorkclassForm form;
    const QStringList names = form.schema().inputNames();
    for (qsizetype i = 0; i < typed.size(); ++i)
        form.setText(names[i], typed[i]);
    form.run(workclass::CalculateAction);
    return workclass::ArdmereForm().sheetOf(form);
}

QString verdictText(const runtime::SheetContent &content, const QString &caption) {
    for (const runtime::SheetVerdict &verdict : content.verdicts)
        if (verdict.caption == caption)
            return verdict.text;
    return {};
}

} // namespace

class ArdmereSheetTest : public QObject, formtest::CaseFixture<workclass::MainWindow> {
    Q_OBJECT
public:
    ArdmereSheetTest() : CaseFixture("ardmere") {}

private slots:
    void initTestCase() { startTests(); }
    void init() { startTest(); }
    void cleanup() { endTest(); }
    void formulasAgreeWithResults_data();
    void formulasAgreeWithResults();
    void classIsStatedByItsCell_data();
    void classIsStatedByItsCell();
    void recordWords_data();
    void recordWords();
    void pdfHoldsTheCase();

private:
    void type(const Typed &typed) {
        const QStringList names = formtest::Cases(window_.get())->fields().inputNames();
        for (qsizetype i = 0; i < typed.size(); ++i)
            formtest::TypeInto(Find<QLineEdit>(window_.get(), names[i]), typed[i]);
        formtest::Click(Find<QPushButton>(window_.get(), "Command1"));
    }
};

// Each case gives the steps reached and the class the sheet states, empty when it stops.
void ArdmereSheetTest::formulasAgreeWithResults_data() {
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("workingClass");
    QTest::newRow("worked example") << WorkedExample << 2 << "A8/5m";
    QTest::newRow("C not whole, Kp 0.125")
        << Typed{"10", "26", "7", "10", "10", "12.5"} << 2 << "A1/1Bm";
    QTest::newRow("every load") << Typed{"3",  "7",  "15", "40", "40", "10", "32",
                                         "15", "25", "25", "12", "30", "3",  "20"}
                                << 2 << "A3/1Bm";
    QTest::newRow("Kp above 1") << Typed{"8", "5", "20", "10", "12", "100"} << 2 << "";
    QTest::newRow("no maximum load") << Typed{"8", "5", "20", "", "12", "100"} << 0 << "";
    QTest::newRow("shares above 100 %")
        << Typed{"8", "5", "20", "10", "10", "40", "5", "80"} << 0 << "";
    QTest::newRow("life beyond range") << Typed{"8", "5", "1e400", "10", "10", "50"} << 0 << "";
}

void ArdmereSheetTest::formulasAgreeWithResults() {
    QFETCH(Typed, typed);
    QFETCH(int, steps);
    QFETCH(QString, workingClass);
    type(typed);
    const runtime::SheetContent content = sheet();
    QCOMPARE(static_cast<int>(content.outcome.steps.size()), steps);
    QCOMPARE(content.outcome.stop.has_value(), workingClass.isEmpty());
    QCOMPARE(Find<QLineEdit>(window_.get(), workclass::field::WorkingClass)->text(),
             workingClass.isEmpty() ? QStringLiteral("A/m") : workingClass);
    // The class is stated beside the window's, found in the same cell; no check stands in for
    // it.
    QCOMPARE(verdictText(content, "工作级别").section(u'：', 0, 0), workingClass);
    for (const runtime::CalculationStep &step : content.outcome.steps)
        QVERIFY(!step.check);
    QCOMPARE(formtest::FormulaDisagreements(content), QStringList());
}

// The class is stated by the row of C and the column of Kp that give it, with their values as
// the steps write them; a value next to a bound of its band keeps the digits that place it.
void ArdmereSheetTest::classIsStatedByItsCell_data() {
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<QString>("utilisation");
    QTest::addColumn<QString>("loadState");
    QTest::addColumn<QString>("workingClass");
    QTest::newRow("worked example") << WorkedExample << "U6：500000 < C ≤ 1000000（C = 518400 次）"
                                    << "Q4：0.5 < Kp ≤ 1（Kp = 0.5391）"
                                    << "A8/5m：由利用等级 U6 与载荷状态 Q4 查工作级别表所得";
    // C = 80 × 270 × 1.0000001 × 60 / 81 = 16000.0016: four digits would put it in U0.
    QTest::newRow("C a hair above 16000") << Typed{"80", "81", "1.0000001", "10", "10", "60"}
                                          << "U1：16000 < C ≤ 32000（C = 16000.0016 次）"
                                          << "Q4：0.5 < Kp ≤ 1（Kp = 0.6000）"
                                          << "A3/1Bm：由利用等级 U1 与载荷状态 Q4 查工作级别表所得";
    // Kp = 0.125004 as a single: four digits would put it in Q1.
    QTest::newRow("Kp a hair above 0.125") << Typed{"10", "27", "50", "10", "10", "12.5004"}
                                           << "U5：250000 < C ≤ 500000（C = 300000 次）"
                                           << "Q2：0.125 < Kp ≤ 0.25（Kp = 0.125004）"
                                           << "A5/2m：由利用等级 U5 与载荷状态 Q2 查工作级别表所得";
    QTest::newRow("C above 4000000, Kp 0")
        << Typed{"20", "81", "1000.0001", "10", "10", "0"} << "U9：C > 4000000（C = 4000000.4 次）"
        << "Q1：Kp ≤ 0.125（Kp = 0）"
        << "A8/5m：由利用等级 U9 与载荷状态 Q1 查工作级别表所得";
}

void ArdmereSheetTest::classIsStatedByItsCell() {
    QFETCH(Typed, typed);
    QFETCH(QString, utilisation);
    QFETCH(QString, loadState);
    QFETCH(QString, workingClass);
    type(typed);
    const runtime::SheetContent content = sheet();
    QCOMPARE(verdictText(content, "利用等级"), utilisation);
    QCOMPARE(verdictText(content, "载荷状态"), loadState);
    QCOMPARE(verdictText(content, "工作级别"), workingClass);
    QVERIFY(workingClass.startsWith(
        Find<QLineEdit>(window_.get(), workclass::field::WorkingClass)->text() + "："));
    for (const runtime::CalculationStep &step : content.outcome.steps)
        QVERIFY2(utilisation.contains(runtime::StepValueText(content, step)) ||
                     loadState.contains(runtime::StepValueText(content, step)),
                 step.symbol.c_str());
}

// What the sheet prints for a class found, a Kp above 1 and a missing cycle time: the inputs
// under their record captions and units, no check, and no word of the window unfit for a
// record.
void ArdmereSheetTest::recordWords_data() {
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<QString>("stop");
    QTest::newRow("class found") << WorkedExample << QString();
    QTest::newRow("Kp above 1") << Typed{"8", "5", "20", "10", "12", "100"} << "载荷谱系数Kp大于1";
    QTest::newRow("no cycle time")
        << Typed{"8", "", "20", "10", "10", "50"} << "每次循环时间T或最大载荷Qmax为0";
}

void ArdmereSheetTest::recordWords() {
    QFETCH(Typed, typed);
    QFETCH(QString, stop);
    const runtime::SheetContent content = sheetOfTyped(typed);
    QCOMPARE(content.outcome.stop.has_value(), !stop.isEmpty());
    if (!stop.isEmpty())
        QVERIFY2(QString::fromStdString(content.outcome.stop->what()).startsWith(stop),
                 content.outcome.stop->what());
    QStringList inputs;
    for (const runtime::SheetInput &input : content.inputs)
        inputs << input.caption + "/" + input.unit;
    QCOMPARE(inputs.mid(0, 6), QStringList({"每天工作时间/h", "每个工作循环时间/min",
                                            "设计寿命（每年270个工作日）/年", "最大载荷/t",
                                            "载荷1/t", "载荷1所占百分比/%"}));

    const QString body = runtime::DocumentTexts(runtime::BuildSheetDocument(content)).join(u'\n');
    QVERIFY(body.contains("本计算没有对照许用值的校核项目。") ||
            body.contains("计算中止，未进行校核。"));
    for (const char *unfit : {"e+", "Kp,max", "2、每", "分钟循环一次", "小时", "(270"})
        QVERIFY2(!body.contains(QString::fromUtf8(unfit)), unfit);
}

void ArdmereSheetTest::pdfHoldsTheCase() {
    type(WorkedExample);
    const QString text =
        formtest::ExportedSheetText(window_.get(), QDir(folder_.path()).filePath("class.pdf"));
    QCOMPARE(recorder_->messages.size(), 0);
    QVERIFY(!text.isEmpty());

    const runtime::SheetContent content = sheet();
    QStringList expected = formtest::SheetParts(content);
    expected << "第 1 页 共 1 页"
             << "结论"
             << "本计算没有对照许用值的校核项目。"
             << "1　输入参数"
             << "2　计算过程"
             << "载荷3所占百分比"
             << "0.5391";
    QCOMPARE(formtest::MissingFromText(text, expected), QStringList());
    // The program has no picture of its own: the sheet ends with its checks.
    QVERIFY(!text.contains("简图"));
}

QTEST_MAIN(ArdmereSheetTest)
#include "tst_ardmeresheet.moc"
