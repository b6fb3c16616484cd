/*
 * Drives dunmoor's main window through the shared case fixture and checks the calculation sheet
 * built from the case it shows. Each test picks a crane type, types the eight known quantities and
 * presses the calculate button, then reads the sheet content. The tests check that the steps agree
 * with the window's results, that the wheel check matches the window's notice, that the document's
 * words and units are right, and that the exported PDF holds the case. The fixture's window,
 * message recorder, temporary folder and sheet are shared by every test and are set up again
 * around each one.
 */
#include "runtime/form/sheetdocument.h"
#include "runtime/testsupport/casetest.h"
#include "runtime/testsupport/formtest.h"
#include "runtime/testsupport/pdftext.h"
#include "runtime/testsupport/sheettest.h"
#include "runtime/ui/calcsheet.h"
#include "runtime/ui/formwidgets.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

using formtest::Find;

namespace {

// Q, G, W, D, v, n, η, k, typed into their fields in that order.
using Typed = QStringList;
// Object names of the eight input line edits; enter pairs typed[i] with Quantities[i], so every
// Typed list must keep this order.
const QStringList Quantities{"Text1", "Text2", "Text3", "Text4",
                             "Text5", "Text6", "Text7", "Text8"};

// Cases are copied and changed by index: 0 is the load, 3 the wheel diameter, 4 the speed and 6
// the efficiency.
const Typed WorkedExample{"10000", "5000", "0", "400", "30", "2", "0.9", "1.2"};
const Typed GantryWithWind{"20000", "8000", "300", "500", "40", "4", "0.85", "1.2"};

} // namespace

class DunmoorSheetTest : public QObject, formtest::CaseFixture<travelmotor::MainWindow> {
    Q_OBJECT
public:
    DunmoorSheetTest() : CaseFixture("dunmoor") {}

private slots:
    // The fixture is started once for the whole run, then started and ended around each test
    // function, so each one begins on the state the fixture sets up.
    void initTestCase() { startTests(); }
    void init() { startTest(); }
    void cleanup() { endTest(); }
    void formulasAgreeWithResults_data();
    void formulasAgreeWithResults();
    void wheelCheckIsTheWindowsNotice_data();
    void wheelCheckIsTheWindowsNotice();
    void pdfHoldsTheCase();

private:
    // Only listed entries can be picked; the prompt "起重机类型" is itself an entry, so choosing it
    // gives the no-type stop. Pressing Command1 last makes every call run a sizing.
    void enter(const QString &type, const Typed &typed) {
        auto *combo = Find<QComboBox>(window_.get(), "Combo1");
        combo->setCurrentIndex(combo->findText(type));
        for (qsizetype i = 0; i < typed.size(); ++i)
            formtest::TypeInto(Find<QLineEdit>(window_.get(), Quantities[i]), typed[i]);
        formtest::Click(Find<QPushButton>(window_.get(), "Command1"));
    }
    // Reads a line edit by object name; the results are Text9 to Text11.
    QString field(const QString &name) const {
        return Find<QLineEdit>(window_.get(), name)->text();
    }
};

// The steps D, f, c, F, P, M, N as far as the sizing got; the wheel's check and the
// coefficients looked up in their tables have no formula with numbers.
void DunmoorSheetTest::formulasAgreeWithResults_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<int>("steps");
    // Seven steps is a full sizing. One step means it stopped after the wheel check D. Zero steps
    // means the inputs were refused before any step.
    QTest::newRow("worked example") << "桥式起重机" << WorkedExample << 7;
    QTest::newRow("gantry, four motors, wind") << "门式和门座式起重机" << GantryWithWind << 7;
    Typed oddNumbers = GantryWithWind;
    oddNumbers[0] = "12345.6";
    oddNumbers[3] = "200.5";
    oddNumbers[4] = "37.7";
    oddNumbers[6] = "0.93";
    QTest::newRow("many digits, wheel 200.5") << "铁路起重机" << oddNumbers << 7;
    Typed outside = WorkedExample;
    outside[3] = "801";
    QTest::newRow("wheel outside the table") << "建筑塔式起重机" << outside << 7;
    QTest::newRow("no crane type: stops before f") << "起重机类型" << outside << 1;
    Typed noEfficiency = WorkedExample;
    noEfficiency[6] = "0";
    QTest::newRow("no efficiency: refused") << "桥式起重机" << noEfficiency << 0;
    Typed noWheel = WorkedExample;
    noWheel[3] = "";
    QTest::newRow("no wheel: refused") << "桥式起重机" << noWheel << 0;
    Typed absurd = WorkedExample;
    absurd[0] = "1e400";
    QTest::newRow("load beyond range") << "桥式起重机" << absurd << 0;
}

void DunmoorSheetTest::formulasAgreeWithResults() {
    QFETCH(QString, type);
    QFETCH(Typed, typed);
    QFETCH(int, steps);
    enter(type, typed);
    const runtime::SheetContent content = sheet();
    QCOMPARE(static_cast<int>(content.outcome.steps.size()), steps);
    // A stop is recorded exactly when the sizing did not reach all seven steps.
    QCOMPARE(content.outcome.stop.has_value(), steps < 7);
    // Each result the window shows is the value of its step, rounded as the sheet writes it.
    const QList<std::pair<QString, std::string>> shown{
        {"Text9", "P"}, {"Text10", "M"}, {"Text11", "N"}};
    for (const auto &[name, symbol] : shown) {
        const runtime::CalculationStep *step = content.outcome.step(symbol);
        // A result field is filled exactly when its step exists, so a stopped sizing must leave
        // the later fields empty.
        QCOMPARE(step != nullptr, !field(name).isEmpty());
        if (!step)
            continue;
        const QString written = runtime::StepValueText(content, *step);
        // The window's number may differ from the sheet's rounded text by at most half of
        // LastDigitUnit(written), which allows for the sheet's rounding and nothing more.
        QVERIFY2(std::abs(written.toDouble() - field(name).toDouble()) <=
                     formtest::LastDigitUnit(written) / 2,
                 qPrintable(written + " for " + field(name)));
    }
    // Only the wheel's check and the coefficients looked up go without a formula with numbers.
    for (const runtime::CalculationStep &step : content.outcome.steps)
        QCOMPARE(step.substituted.empty(),
                 step.symbol == "D" || step.symbol == "f" || step.symbol == "c");
    // Every formula written with numbers must evaluate to its step's value; the list of
    // disagreements must be empty.
    QCOMPARE(formtest::FormulaDisagreements(content), QStringList());
}

// The wheel is checked against the largest of the table exactly when the window gives its
// notice, with its value and allowable value; the sheet states what the notice means in a
// record's words and units, whether the sizing goes on or stops.
void DunmoorSheetTest::wheelCheckIsTheWindowsNotice_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("wheel");
    QTest::addColumn<bool>("stopped");
    QTest::newRow("worked example") << "桥式起重机"
                                    << "400" << false;
    QTest::newRow("largest wheel of the table") << "桥式起重机"
                                                << "800" << false;
    QTest::newRow("wheel outside the table") << "桥式起重机"
                                             << "801" << false;
    QTest::newRow("no crane type, wheel outside") << "起重机类型"
                                                  << "900" << true;
}

void DunmoorSheetTest::wheelCheckIsTheWindowsNotice() {
    QFETCH(QString, type);
    QFETCH(QString, wheel);
    QFETCH(bool, stopped);
    Typed typed = WorkedExample;
    typed[3] = wheel;
    // Cleared first so that a notice found below comes only from this click.
    recorder_->clear();
    enter(type, typed);
    const bool notice = recorder_->texts().contains(QStringLiteral("您选择的车轮不在范围内"));
    const runtime::SheetContent content = sheet();
    QCOMPARE(content.outcome.stop.has_value(), stopped);
    const runtime::CalculationStep *checked = content.outcome.step("D");
    QVERIFY(checked && checked->check);
    QCOMPARE(checked->value, wheel.toDouble());
    // The allowable value is the largest wheel in the friction table, so 800 passes and 801 fails.
    QCOMPARE(checked->check->allowable, 800.0);
    QCOMPARE(checked->check->passes, !notice);
    // The wheel is written as it was typed, for example "801", not reformatted.
    QCOMPARE(runtime::StepValueText(content, *checked), wheel);

    const QString body = runtime::DocumentTexts(runtime::BuildSheetDocument(content)).join(u'\n');
    QCOMPARE(body.contains(QStringLiteral("大于滚动摩擦系数表的最大车轮直径 800 mm，f 按 0 计")),
             notice);
    // Exponent notation, wrongly cased units, the window's message words and the half-width
    // bracket must never reach the record.
    for (const char *unfit : {"e+", "Kg", "KW", "Nm", "您", "请", "(室外)"})
        QVERIFY2(!body.contains(QString::fromUtf8(unfit)), unfit);
    // Units are only required when the sizing went on to the results that carry them.
    if (!stopped)
        for (const char *unit : {"kg", " kW", " N·m", " r/min", "风阻力（室外）"})
            QVERIFY2(body.contains(QString::fromUtf8(unit)), unit);
}

void DunmoorSheetTest::pdfHoldsTheCase() {
    Typed outside = GantryWithWind;
    outside[3] = "801";
    enter("门式和门座式起重机", outside);
    // Cleared after the click, so the 801 wheel notice is not counted and the export alone must
    // raise no message.
    recorder_->clear();
    const QString text =
        formtest::ExportedSheetText(window_.get(), QDir(folder_.path()).filePath("motor.pdf"));
    QCOMPARE(recorder_->messages.size(), 0);
    QVERIFY(!text.isEmpty());

    const runtime::SheetContent content = sheet();
    QStringList expected = formtest::SheetParts(content);
    // The numbered section headings, the crane type, the failed wheel check with Dmax and its
    // verdict must all appear in the PDF text, along with the sheet's own parts.
    expected << "1　输入参数"
             << "2　计算过程"
             << "3　校核结论"
             << "4　简图"
             << "门式和门座式起重机"
             << "大于滚动摩擦系数表的最大车轮直径"
             << "Dmax"
             << "不合格";
    // The drive unit's callouts are drawn as text on the sheet.
    expected << "电机"
             << "制动器"
             << "减速器"
             << "车轮"
             << "齿轮";
    QCOMPARE(formtest::MissingFromText(text, expected), QStringList());
}

QTEST_MAIN(DunmoorSheetTest)
#include "tst_dunmoorsheet.moc"
