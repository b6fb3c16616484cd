/*
 * Drives the rope selection window through its case fixture and checks the calculation sheet it
 * builds against the window's own results and against the text of an exported PDF. Each data row
 * goes through enter(), which types H, L, B and Q, picks positions in the three lists and clicks
 * the button; the test then reads the sheet's steps in order. startTests, startTest and endTest
 * bracket the suite and each case. window_ and folder_ are not declared here, so they come from
 * the fixture.
 */
#include "runtime/testsupport/casetest.h"
#include "runtime/testsupport/formtest.h"
#include "runtime/testsupport/pdftext.h"
#include "runtime/testsupport/sheettest.h"
#include "runtime/ui/calcsheet.h"
#include "runtime/ui/formwidgets.h"
#include "ui/ropeselectionwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

using formtest::Find;

namespace {

// H, L, B, Q as typed, and the positions chosen in the strength, core and arrangement lists.
struct Lift {
    QString h;
    QString l;
    QString b;
    QString q;
    // A position of -1 leaves that list with nothing chosen, as the coefficient-free row below
    // uses.
    int strength;
    int core;
    int slings;
};

} // namespace

// Needed so that QTest::addColumn<Lift> and QFETCH can carry the struct through the data table.
Q_DECLARE_METATYPE(Lift)

class GaltrySheetTest : public QObject, formtest::CaseFixture<hoistrope::RopeSelectionWindow> {
    Q_OBJECT
public:
    GaltrySheetTest() : CaseFixture("galtry") {}

private slots:
    void initTestCase() { startTests(); }
    void init() { startTest(); }
    void cleanup() { endTest(); }
    void formulasAgreeWithResults_data();
    void formulasAgreeWithResults();
    void pdfHoldsTheCase_data();
    void pdfHoldsTheCase();

private:
    // The four texts are typed before the lists are chosen and Command1 is clicked last, so the
    // calculation runs on all seven inputs; Text4 is never typed, since it holds the diameter
    // result.
    void enter(const Lift &lift) {
        const QList<std::pair<const char *, QString>> typed{
            {"Text1", lift.h}, {"Text2", lift.l}, {"Text3", lift.b}, {"Text5", lift.q}};
        for (const auto &[name, text] : typed)
            formtest::TypeInto(Find<QLineEdit>(window_.get(), name), text);
        Find<QComboBox>(window_.get(), "klqd")->setCurrentIndex(lift.strength);
        Find<QComboBox>(window_.get(), "sxcz")->setCurrentIndex(lift.core);
        Find<QComboBox>(window_.get(), "ddfb")->setCurrentIndex(lift.slings);
        formtest::Click(Find<QPushButton>(window_.get(), "Command1"));
    }
    QString shown(const char *name) const { return Find<QLineEdit>(window_.get(), name)->text(); }
};

void GaltrySheetTest::formulasAgreeWithResults_data() {
    QTest::addColumn<Lift>("lift");
    QTest::addColumn<QStringList>("symbols");
    QTest::addColumn<bool>("stopped");
    QTest::newRow("two slings, 1770 fibre core")
        << Lift{"3", "4", "", "10", 3, 0, 0} << QStringList{"l", "F", "C", "d", "D", "[F]"}
        << false;
    // Four slings add the Ld step ahead of the two-sling steps, and need B.
    QTest::newRow("four slings, steel core")
        << Lift{"3", "4", "3", "10", 3, 1, 1} << QStringList{"Ld", "l", "F", "C", "d", "D", "[F]"}
        << false;
    // One sling leg under 200.0001 t gives F just above the largest shackle limit of 980000 N, yet
    // every step still runs.
    QTest::newRow("no shackle large enough")
        << Lift{"1", "0", "", "200.0001", 0, 0, 0} << QStringList{"l", "F", "C", "d", "D", "[F]"}
        << false;
    // With neither strength nor core chosen there is no coefficient, so C, d and D are skipped but
    // F still picks a shackle rating.
    QTest::newRow("no coefficient chosen: shackle only")
        << Lift{"3", "4", "", "10", -1, -1, 0} << QStringList{"l", "F", "[F]"} << false;
    // H of 0 stops the calculation before its first step, so the step list is empty and a stop is
    // recorded.
    QTest::newRow("hook height 0: stopped before any step")
        << Lift{"0", "4", "", "10", 3, 0, 0} << QStringList{} << true;
}

void GaltrySheetTest::formulasAgreeWithResults() {
    QFETCH(Lift, lift);
    QFETCH(QStringList, symbols);
    QFETCH(bool, stopped);
    enter(lift);
    const runtime::SheetContent content = sheet();
    QStringList reached;
    // Collects symbols in sheet order, so the comparison checks both which steps ran and the order
    // they ran in.
    for (const runtime::CalculationStep &step : content.outcome.steps)
        reached << QString::fromStdString(step.symbol);
    QCOMPARE(reached, symbols);
    QCOMPARE(content.outcome.stop.has_value(), stopped);
    // Every step must carry a formula, and each formula must reproduce the value the step states.
    QCOMPARE(formtest::StepsWithoutFormula(content), QStringList());
    QCOMPARE(formtest::FormulaDisagreements(content), QStringList());
    // The rope diameter on the sheet is the text of its field; the sling force is checked
    // against the rating of the shackle chosen, or of the largest when the window names none.
    if (const runtime::CalculationStep *diameter = content.outcome.step("D"))
        QCOMPARE(runtime::StepValueText(content, *diameter), shown("Text4"));
    if (const runtime::CalculationStep *rating = content.outcome.step("[F]")) {
        const runtime::CalculationStep *force = content.outcome.step("F");
        QVERIFY(force->check);
        QCOMPARE(force->check->allowable, rating->value);
        // A passing check must go with a shackle designation in Text6; the apology shown when no
        // shackle fits does not start with "M-".
        QCOMPARE(force->check->passes, shown("Text6").startsWith("M-"));
    }
}

// Each row lists texts the PDF must hold besides the parts taken from the sheet itself, such as
// the diameter, the verdict and, for a stop, its reason.
void GaltrySheetTest::pdfHoldsTheCase_data() {
    QTest::addColumn<Lift>("lift");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("four slings") << Lift{"3", "4", "3", "10", 3, 1, 1}
                                 << QStringList{"18 mm", "M-DW5", "合格", "4　简图"};
    QTest::newRow("no shackle large enough")
        << Lift{"1", "0", "", "200.0001", 0, 0, 0}
        << QStringList{"106 mm", "不合格", "超出卸扣选用范围", "最大卸扣M-DW100的额定载荷"};
    QTest::newRow("stopped") << Lift{"0", "4", "", "10", 3, 0, 0}
                             << QStringList{"计算中止：", "H（m） 必须大于 0"};
}

void GaltrySheetTest::pdfHoldsTheCase() {
    QFETCH(Lift, lift);
    QFETCH(QStringList, texts);
    enter(lift);
    const QString text =
        formtest::ExportedSheetText(window_.get(), QDir(folder_.path()).filePath("lift.pdf"));
    QVERIFY(!text.isEmpty());
    QCOMPARE(formtest::RadicalLookalikes(text), QString());

    const runtime::SheetContent content = sheet();
    // The fixed texts and the sheet's parts are searched together, so one failure lists every
    // piece missing from the PDF.
    const QStringList expected = texts + formtest::SheetParts(content);
    QCOMPARE(formtest::MissingFromText(text, expected), QStringList());
}

QTEST_MAIN(GaltrySheetTest)
#include "tst_galtrysheet.moc"
