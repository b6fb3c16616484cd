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

Q_DECLARE_METATYPE(Rope)

class IbbrinSheetTest : public QObject, formtest::CaseFixture<ropesize::PlinthWindow5> {
    Q_OBJECT
public:
    IbbrinSheetTest() : CaseFixture("ibbrin") {}

private slots:
    void initTestCase() { startTests(); }
    void init() { startTest(); }
    void cleanup() { endTest(); }
    void formulasAgreeWithResults_data();
    void formulasAgreeWithResults();
    void pdfHoldsTheCase_data();
    void pdfHoldsTheCase();

private:
    void enter(const Rope &rope) {
        formtest::TypeInto(Find<QLineEdit>(window_.get(), runtime::ArrayName("NT", 0)), rope.force);
        formtest::TypeInto(Find<QLineEdit>(window_.get(), runtime::ArrayName("NT", 1)),
                           rope.factor);
        for (const auto &[name, item] :
             {std::pair{"ComS", rope.grade}, {"ComT", rope.construction}}) {
            auto *list = Find<QComboBox>(window_.get(), name);
            list->setCurrentIndex(list->findText(item));
        }
        formtest::Click(Find<QPushButton>(window_.get(), "cacu"));
    }
    QString shown(const char *name) const { return Find<QLineEdit>(window_.get(), name)->text(); }
};

void IbbrinSheetTest::formulasAgreeWithResults_data() {
    QTest::addColumn<Rope>("rope");
    QTest::addColumn<QStringList>("symbols");
    QTest::addColumn<bool>("stopped");
    const QStringList all{"P", "dc", "d", "S", "η"};
    QTest::newRow("standard size 26.5") << Rope{"5", "6", "150", "6×19"} << all << false;
    QTest::newRow("6×37, margin 7") << Rope{"10", "5", "170", "6×37"} << all << false;
    QTest::newRow("factor 5.5 as typed") << Rope{"5", "5.5", "150", "6×19"} << all << false;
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
    QCOMPARE(reached, symbols);
    QCOMPARE(content.outcome.stop.has_value(), stopped);
    QCOMPARE(formtest::StepsWithoutFormula(content), QStringList());
    // The margin is shown in whole per cent, halves rounded up.
    const auto tolerance = [](const runtime::CalculationStep &step, const QString &shown,
                              double value) {
        return step.symbol == "η" ? 1 : formtest::LastDigitTolerance(step, shown, value);
    };
    QCOMPARE(formtest::FormulaDisagreements(content, tolerance), QStringList());
    // The safety factor is substituted as typed.
    if (const runtime::CalculationStep *required = content.outcome.step("dc"))
        QVERIFY2(QString::fromStdString(required->substituted).startsWith("√(" + rope.factor + "×"),
                 required->substituted.c_str());
    // The diameter and margin on the sheet are the texts of their fields; a diameter beyond
    // the series is marked as computed there.
    if (!stopped) {
        const QString mark = content.outcome.step("η") ? QString() : QStringLiteral("（计算值）");
        QCOMPARE(runtime::StepValueText(content, *content.outcome.step("d")) + mark, shown("dia"));
        if (const runtime::CalculationStep *margin = content.outcome.step("η"))
            QCOMPARE(runtime::StepValueText(content, *margin), shown("mor"));
        else
            QCOMPARE(shown("mor"), QString());
    }
}

void IbbrinSheetTest::pdfHoldsTheCase_data() {
    QTest::addColumn<Rope>("rope");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("standard size")
        << Rope{"5", "6", "150", "6×19"}
        << QStringList{"26.5 mm", "5 %", "6×19系列中大于dc的最小标准直径"};
    QTest::newRow("beyond the series")
        << Rope{"50", "6", "130", "6×19"}
        << QStringList{"87.7 mm", "6×19系列中无大于dc的标准直径", "87.7（计算值）",
                       "所需钢丝绳直径87.7 mm超出6×19系列的标准直径（最大46.5 "
                       "mm），所示直径为计算值，不是标准直径。"};
    QTest::newRow("stopped") << Rope{"5", "", "150", "6×19"}
                             << QStringList{"计算中止：", "请输入B.安全系数！"};
}

void IbbrinSheetTest::pdfHoldsTheCase() {
    QFETCH(Rope, rope);
    QFETCH(QStringList, texts);
    enter(rope);
    const QString text =
        formtest::ExportedSheetText(window_.get(), QDir(folder_.path()).filePath("rope.pdf"));
    QVERIFY(!text.isEmpty());
    QCOMPARE(formtest::RadicalLookalikes(text), QString());

    const runtime::SheetContent content = sheet();
    const QStringList expected = texts + formtest::SheetParts(content);
    QCOMPARE(formtest::MissingFromText(text, expected), QStringList());
    // A program without a picture prints no empty section for one.
    QCOMPARE(formtest::MissingFromText(text, {"4　简图"}), QStringList{"4　简图"});
}

QTEST_MAIN(IbbrinSheetTest)
#include "tst_ibbrinsheet.moc"
