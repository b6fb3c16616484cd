/*
 * Drives the ibbrin window through its fields and calculate button, then inspects the sheet
 * content that the fixture's sheet() returns for the same case. For each data row, enter() types
 * force and factor, picks grade and construction and clicks calculate, so every test reads the
 * sheet of the last calculation. formulasAgreeWithResults checks which steps are reached and that
 * the substituted formulas match their values. checksAreTheWindowsVerdicts ties each check's
 * verdict to what the window shows, and pdfHoldsTheCase exports the sheet to a PDF in the
 * fixture's folder and searches its text.
 */
#include "runtime/form/sheetdocument.h"
#include "runtime/testsupport/casetest.h"
#include "runtime/testsupport/formtest.h"
#include "runtime/testsupport/pdftext.h"
#include "runtime/testsupport/sheettest.h"
#include "runtime/ui/calcsheet.h"
#include "runtime/ui/formwidgets.h"
#include "ui/plinthwindow5.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

using formtest::Find;

namespace {

// Force, safety factor, grade and construction as the engineer enters them.
struct Rope {
    QString force;
    QString factor;
    QString grade;
    QString construction;
};

} // namespace

// Registering Rope lets QTest::addColumn<Rope> and QFETCH carry it as a row value.
Q_DECLARE_METATYPE(Rope)

class IbbrinSheetTest : public QObject, formtest::CaseFixture<ropesize::PlinthWindow5> {
    Q_OBJECT
public:
    IbbrinSheetTest() : CaseFixture("ibbrin") {}

private slots:
    // QtTest calls init and cleanup around every data row, so startTest and endTest bracket each
    // case, while startTests runs once before all of them.
    void initTestCase() { startTests(); }
    void init() { startTest(); }
    void cleanup() { endTest(); }
    void formulasAgreeWithResults_data();
    void formulasAgreeWithResults();
    void checksAreTheWindowsVerdicts_data();
    void checksAreTheWindowsVerdicts();
    void pdfHoldsTheCase_data();
    void pdfHoldsTheCase();

private:
    void enter(const Rope &rope) {
        // NT is a control array: index 0 is the force field and index 1 the safety factor field.
        formtest::TypeInto(Find<QLineEdit>(window_.get(), runtime::ArrayName("NT", 0)), rope.force);
        formtest::TypeInto(Find<QLineEdit>(window_.get(), runtime::ArrayName("NT", 1)),
                           rope.factor);
        for (const auto &[name, item] :
             {std::pair{"ComS", rope.grade}, {"ComT", rope.construction}}) {
            auto *list = Find<QComboBox>(window_.get(), name);
            // If an item is missing from the list, findText returns -1, which leaves the list with
            // no current item instead of the typed text.
            list->setCurrentIndex(list->findText(item));
        }
        formtest::Click(Find<QPushButton>(window_.get(), "cacu"));
    }
    // Reads a result field by object name, such as dia for the diameter and mor for the margin.
    QString shown(const char *name) const { return Find<QLineEdit>(window_.get(), name)->text(); }
};

void IbbrinSheetTest::formulasAgreeWithResults_data() {
    QTest::addColumn<Rope>("rope");
    QTest::addColumn<QStringList>("symbols");
    QTest::addColumn<bool>("stopped");
    // The second P is the force check that follows the margin step S, so a full calculation has
    // these six steps in this order.
    const QStringList all{"P", "dc", "d", "S", "P", "η"};
    QTest::newRow("standard size 26.5") << Rope{"5", "6", "150", "6×19"} << all << false;
    QTest::newRow("6×37, margin 7") << Rope{"10", "5", "170", "6×37"} << all << false;
    QTest::newRow("factor 5.5 as typed") << Rope{"5", "5.5", "150", "6×19"} << all << false;
    // 50 t at grade 130 needs 87.7 mm, above 46.5, the largest 6×19 size, so the steps end after
    // the diameter, with no S, force check or η.
    QTest::newRow("beyond the series: no margin")
        << Rope{"50", "6", "130", "6×19"} << QStringList{"P", "dc", "d"} << false;
    QTest::newRow("no factor: stopped before any step")
        << Rope{"5", "", "150", "6×19"} << QStringList{} << true;
}

void IbbrinSheetTest::formulasAgreeWithResults() {
    QFETCH(Rope, rope);
    QFETCH(QStringList, symbols);
    QFETCH(bool, stopped);
    enter(rope);
    const runtime::SheetContent content = sheet();
    QStringList reached;
    for (const runtime::CalculationStep &step : content.outcome.steps)
        reached << QString::fromStdString(step.symbol);
    // Comparing whole lists checks both the order of the steps and that no step is added or
    // repeated.
    QCOMPARE(reached, symbols);
    QCOMPARE(content.outcome.stop.has_value(), stopped);
    // Only the diameter taken from the table and the check of the force go without numbers.
    for (const runtime::CalculationStep &step : content.outcome.steps)
        QVERIFY2(!step.substituted.empty() || step.symbol == "d" || step.check,
                 step.symbol.c_str());
    // The margin is shown in whole per cent, halves rounded up.
    const auto tolerance = [](const runtime::CalculationStep &step, const QString &shown,
                              double value) {
        // Other steps may differ from their shown text only in the last printed digit; η is
        // allowed a whole unit because it is rounded to per cent.
        return step.symbol == "η" ? 1 : formtest::LastDigitTolerance(step, shown, value);
    };
    // An empty list means every substituted formula agrees with its step's value within the
    // tolerance.
    QCOMPARE(formtest::FormulaDisagreements(content, tolerance), QStringList());
    // The safety factor is substituted as typed.
    if (const runtime::CalculationStep *required = content.outcome.step("dc"))
        QVERIFY2(QString::fromStdString(required->substituted).startsWith("√(" + rope.factor + "×"),
                 required->substituted.c_str());
    // The diameter and margin on the sheet are the texts of their fields; a diameter beyond
    // the series is marked as computed there.
    if (!stopped) {
        // Only the beyond-the-series case lacks η; there the dia field reads, for example,
        // "87.7（计算值）", the step's value text plus the mark.
        const QString mark = content.outcome.step("η") ? QString() : QStringLiteral("（计算值）");
        QCOMPARE(runtime::StepValueText(content, *content.outcome.step("d")) + mark, shown("dia"));
        if (const runtime::CalculationStep *margin = content.outcome.step("η"))
            QCOMPARE(runtime::StepValueText(content, *margin), shown("mor"));
        else
            QCOMPARE(shown("mor"), QString());
    }
}

// The sheet checks the required diameter against the largest of the series and the rope force
// against the allowed force: each with its value and allowable value, passing exactly when the
// window shows a standard size and a margin not below 0. The record names the inputs without
// the window's list letters and units, and the force in tf.
void IbbrinSheetTest::checksAreTheWindowsVerdicts_data() {
    QTest::addColumn<Rope>("rope");
    QTest::addColumn<QStringList>("checks"); // symbol and allowable value of each check
    QTest::newRow("standard size 26.5")
        << Rope{"5", "6", "150", "6×19"} << QStringList{"dc ≤ 46.5", "P ≤ 5266.875"};
    QTest::newRow("6×37, margin 7")
        << Rope{"10", "5", "170", "6×37"} << QStringList{"dc ≤ 65", "P ≤ 10773.75"};
    QTest::newRow("beyond the series")
        << Rope{"50", "6", "130", "6×19"} << QStringList{"dc ≤ 46.5"};
    QTest::newRow("stopped") << Rope{"5", "", "150", "6×19"} << QStringList{};
}

void IbbrinSheetTest::checksAreTheWindowsVerdicts() {
    QFETCH(Rope, rope);
    QFETCH(QStringList, checks);
    enter(rope);
    const runtime::SheetContent content = sheet();
    QStringList found;
    for (const runtime::CalculationStep &step : content.outcome.steps) {
        if (!step.check)
            continue;
        // 'g' with 10 significant digits prints allowables such as 5266.875 without exponent or
        // padding, matching the row texts.
        found << QStringLiteral("%1 ≤ %2")
                     .arg(QString::fromStdString(step.symbol))
                     .arg(step.check->allowable, 0, 'g', 10);
        if (step.symbol == "dc")
            QCOMPARE(step.check->passes, !shown("dia").contains(QStringLiteral("计算值")));
        else
            QCOMPARE(step.check->passes, shown("mor").toDouble() >= 0);
        // Whatever the symbol, the verdict must also agree with the step's own value against its
        // allowable; for example, 87.7 > 46.5 fails.
        QCOMPARE(step.check->passes, step.value <= step.check->allowable);
    }
    QCOMPARE(found, checks);

    QStringList inputs;
    for (const runtime::SheetInput &input : content.inputs)
        inputs << input.caption + "/" + input.unit;
    QCOMPARE(inputs,
             QStringList({"钢丝绳受力/tf", "安全系数/", "钢丝绳强度等级/kgf/mm²", "钢丝绳型号/"}));
    const QString body = runtime::DocumentTexts(runtime::BuildSheetDocument(content)).join(u'\n');
    // "e+" would be exponent notation; the other fragments come from the window's captions, units,
    // access-key marks and message texts, none of which belong in the document body.
    for (const char *unfit : {"e+", "吨力", "单位:", "所示", "&"})
        QVERIFY2(!body.contains(QString::fromUtf8(unfit)), unfit);
}

void IbbrinSheetTest::pdfHoldsTheCase_data() {
    QTest::addColumn<Rope>("rope");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("standard size")
        << Rope{"5", "6", "150", "6×19"}
        << QStringList{"26.5 mm", "5 %", "6×19系列中大于dc的最小标准直径",
                       "26.5 mm（6×19系列标准直径）", "钢丝绳受力校核"};
    QTest::newRow("beyond the series")
        << Rope{"50", "6", "130", "6×19"} << QStringList{"87.7 mm",
                                                         "6×19系列中无大于dc的标准直径",
                                                         "87.7 mm（计算值，不是标准直径）",
                                                         "dmax",
                                                         "46.5 mm",
                                                         "不合格"};
    QTest::newRow("stopped") << Rope{"5", "", "150", "6×19"}
                             << QStringList{"计算中止：", "请输入B.安全系数！"};
}

void IbbrinSheetTest::pdfHoldsTheCase() {
    QFETCH(Rope, rope);
    QFETCH(QStringList, texts);
    enter(rope);
    const QString text =
        formtest::ExportedSheetText(window_.get(), QDir(folder_.path()).filePath("rope.pdf"));
    // An empty text would make every later search meaningless, so the export must yield some text
    // first.
    QVERIFY(!text.isEmpty());
    QCOMPARE(formtest::RadicalLookalikes(text), QString());

    const runtime::SheetContent content = sheet();
    // Besides the row's own texts, every part that SheetParts lists for this content must appear
    // in the PDF.
    const QStringList expected = texts + formtest::SheetParts(content);
    QCOMPARE(formtest::MissingFromText(text, expected), QStringList());
    // A program without a picture prints no empty section for one.
    QCOMPARE(formtest::MissingFromText(text, {"4　简图"}), QStringList{"4　简图"});
}

QTEST_MAIN(IbbrinSheetTest)
#include "tst_ibbrinsheet.moc"
