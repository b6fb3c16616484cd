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
#include <QTabWidget>

#include <memory>

using formtest::Find;

namespace {

using Typed = QList<std::pair<QString, QString>>;

// The worked examples of both girder kinds: a box girder failing stiffness and strength
// (P 10 t, L 20 m, required 320000 and 80000 cm^4) and an I-beam girder short of its Iy and
// strong enough (P 5 t, L 16 m, required 102400 and 25600 cm^4).
const Typed Box{{"Text1", "10"},  {"Text2", "10"},      {"Text3", "6"},     {"Text4", "300"},
                {"Text5", "300"}, {"Text6", "280"},     {"Text7", "800"},   {"Text15", "10"},
                {"Text16", "20"}, {"Text17", "320000"}, {"Text18", "80000"}};
const Typed Beam{{"Text22", "400"},    {"Text23", "300"},  {"Text24", "200"}, {"Text25", "300"},
                 {"Text26", "300"},    {"Text27", "100"},  {"Text28", "8"},   {"Text29", "8"},
                 {"Text30", "10"},     {"Text31", "900"},  {"Text32", "120"}, {"Text33", "60"},
                 {"Text34", "9000"},   {"Text35", "500"},  {"Text15", "5"},   {"Text16", "16"},
                 {"Text17", "102400"}, {"Text18", "25600"}};

// A step's substituted formula carries six significant digits of each number, the window
// shows up to fifteen: they agree within the last digit shown or the rounding of six digits.
double tolerance(const runtime::CalculationStep &, const QString &shown, double value) {
    return std::max(formtest::LastDigitUnit(shown), 1e-5 * std::abs(value));
}

} // namespace

class CorvellSheetTest : public QObject, formtest::CaseFixture<girder::MainWindow> {
    Q_OBJECT
public:
    CorvellSheetTest() : CaseFixture("corvell") {}

private slots:
    void initTestCase() { startTests(); }
    void init() { startTest(); }
    void cleanup() { endTest(); }
    void formulasAgreeWithResults_data();
    void formulasAgreeWithResults();
    void pdfHoldsTheCase_data();
    void pdfHoldsTheCase();

private:
    // Shows the tab, types the fields and solves it.
    void solve(int tab, const Typed &typed) {
        Find<QTabWidget>(window_.get(), "SSTab1")->setCurrentIndex(tab);
        for (const auto &[name, text] : typed)
            formtest::TypeInto(Find<QLineEdit>(window_.get(), name), text);
        formtest::Click(Find<QPushButton>(window_.get(), tab == 0 ? "Command1" : "Command4"));
    }
};

void CorvellSheetTest::formulasAgreeWithResults_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<int>("steps");
    QTest::newRow("box girder") << 0 << Box << 12;
    QTest::newRow("I-beam girder") << 1 << Beam << 22;
    Typed narrowTopFlange = Box;
    narrowTopFlange[3].second = "250"; // B2 the wider flange sets Wy
    QTest::newRow("box, wider bottom flange") << 0 << narrowTopFlange << 12;
    Typed websOnly = Box;
    websOnly[3].second = "0"; // no flange width: refused before any step
    QTest::newRow("box refused") << 0 << websOnly << 0;
    Typed shortInclined = Beam;
    shortInclined[1].second = "1000"; // inclined plates far shorter than their run: Iy < 0
    shortInclined[9].second = "3000";
    QTest::newRow("I-beam stopped at Wy") << 1 << shortInclined << 17;
    Typed narrowTop = Beam;
    narrowTop[0].second = "16"; // no top plate between the side plates
    QTest::newRow("I-beam stopped at the top plate") << 1 << narrowTop << 2;
}

void CorvellSheetTest::formulasAgreeWithResults() {
    QFETCH(int, tab);
    QFETCH(Typed, typed);
    QFETCH(int, steps);
    solve(tab, typed);
    const runtime::SheetContent content = sheet();
    QCOMPARE(static_cast<int>(content.outcome.steps.size()), steps);
    QCOMPARE(content.outcome.stop.has_value(), recorder_->messages.size() == 1);
    QCOMPARE(formtest::StepsWithoutFormula(content), QStringList());
    QCOMPARE(formtest::FormulaDisagreements(content, tolerance), QStringList());
}

void CorvellSheetTest::pdfHoldsTheCase_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<QStringList>("verdicts");
    QTest::newRow("box girder") << 0 << Box << QStringList{"刚度不合格", "强度不合格", "不合格"};
    QTest::newRow("I-beam girder") << 1 << Beam << QStringList{"刚度不合格", "强度合格", "合格"};
}

void CorvellSheetTest::pdfHoldsTheCase() {
    QFETCH(int, tab);
    QFETCH(Typed, typed);
    QFETCH(QStringList, verdicts);
    solve(tab, typed);
    const QString text =
        formtest::ExportedSheetText(window_.get(), QDir(folder_.path()).filePath("girder.pdf"));
    QCOMPARE(recorder_->messages.size(), 0);
    QVERIFY(!text.isEmpty());

    const runtime::SheetContent content = sheet();
    // Every result as the sheet writes it, with its formula (SheetParts), and the girder kind.
    QStringList expected{"1　输入参数", "2　计算过程", "3　校核结论", "4　简图",
                         content.inputs.first().value};
    expected << verdicts;
    expected << formtest::SheetParts(content);
    // The other tab's inputs play no part in the girder shown.
    const QString otherCaption = tab == 0 ? "工字钢露出高度" : "腹板距离B3";
    QCOMPARE(formtest::MissingFromText(text, expected), QStringList());
    QCOMPARE(formtest::MissingFromText(text, {otherCaption}), QStringList{otherCaption});
}

QTEST_MAIN(CorvellSheetTest)
#include "tst_corvellsheet.moc"
