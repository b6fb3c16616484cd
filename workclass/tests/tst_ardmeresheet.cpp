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
    QCOMPARE(content.verdicts.size(), workingClass.isEmpty() ? 0 : 1);
    if (!workingClass.isEmpty())
        QCOMPARE(content.verdicts[0].text, workingClass);
    QCOMPARE(formtest::FormulaDisagreements(content), QStringList());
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
             << "1　输入参数"
             << "2　计算过程"
             << "3　校核结论"
             << "合格"
             << "载荷3所占百分比"
             << "0.5391";
    QCOMPARE(formtest::MissingFromText(text, expected), QStringList());
    // The program has no picture of its own: the sheet ends with its checks.
    QVERIFY(!text.contains("简图"));
}

QTEST_MAIN(ArdmereSheetTest)
#include "tst_ardmeresheet.moc"
