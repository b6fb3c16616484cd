#include "form/ropeselectionform.h"
#include "runtime/form/sheetdocument.h"

#include <QTest>

#include <memory>

using hoistrope::RopeSelectionForm;
namespace field = hoistrope::field;

namespace {

const QString NoWidth = "您还未输入宽度B呢!";
const QString UselessWidth = "两点起吊，您输入宽度B也没用啊!";
const QString NoStrength = "您用的钢丝绳的抗拉强度是多少？提示一下：平时用的最多的是1770的。";
const QString NoCore = "您用的钢丝绳的绳芯是什么材质的？";
const QString NoSlings = "您用几根绳吊的？";
const QString TooLarge = "没有这么大的卸扣了，自己想办法吧！";

const QString Fibre = "纤维芯";
const QString Steel = "钢芯";
const QString Two = "二点起吊";
const QString Four = "四点起吊";

// H, L, B and Q as typed, and the items shown in the strength, core and arrangement lists
// (empty: nothing chosen).
struct Lift {
    QString h, l, b, q;
    QString strength = "1770", core = Fibre, slings = Two;
};

// 10 t on two slings of 1770 fibre core, H 3 m, L 4 m: F = 58890.67 N, d = 23.78 mm.
const Lift Example{"3", "4", "", "10"};

void type(RopeSelectionForm &form, const Lift &lift) {
    form.setText(field::HookHeight, lift.h);
    form.setText(field::Spread, lift.l);
    form.setText(field::Width, lift.b);
    form.setText(field::Load, lift.q);
    form.setText(field::Strength, lift.strength);
    form.setText(field::Core, lift.core);
    form.setText(field::Arrangement, lift.slings);
}

QJsonObject caseOf(const Lift &lift) {
    return {{field::HookHeight, lift.h},      {field::Spread, lift.l},
            {field::Width, lift.b},           {field::Load, lift.q},
            {field::Strength, lift.strength}, {field::Core, lift.core},
            {field::Arrangement, lift.slings}};
}

} // namespace

Q_DECLARE_METATYPE(Lift)

// galtry's form driven as the engineer drives the window, with no window: the advice, the
// diameter and shackle, the coefficient kept from one calculation to the next, the stops, and
// cases that start from program start whatever came before them.
class GaltryFormTest : public QObject {
    Q_OBJECT
private slots:
    void atStart();
    void selection_data();
    void selection();
    void shackleSeries_data();
    void shackleSeries();
    void tooLargeForAnyShackle();
    void noCoefficientYet();
    void previousCoefficientStays();
    void stopsBeforeAnyResult_data();
    void stopsBeforeAnyResult();
    void caseDependsOnNothingBefore();
    void sheetWorksOnTheKeptCoefficient();
    void sheetChecksTheShackle_data();
    void sheetChecksTheShackle();
};

void GaltryFormTest::atStart() {
    RopeSelectionForm form;
    QCOMPARE(form.field(field::Strength).items,
             (QStringList{"1470", "1570", "1670", "1770", "1870", "1960", "2160"}));
    QCOMPARE(form.field(field::Core).items, (QStringList{Fibre, Steel}));
    QCOMPARE(form.field(field::Arrangement).items, (QStringList{Two, Four}));
    QCOMPARE(form.schema().inputNames(),
             (QStringList{"klqd", "Text1", "sxcz", "Text2", "ddfb", "Text3", "Text5"}));
    QCOMPARE(form.schema().resultNames(), (QStringList{"Text4", "Text6"}));
    for (const runtime::FormField &described : form.table())
        QVERIFY2(form.text(described.name).isEmpty(), qPrintable(described.name));
    QVERIFY(!form.kept().coefficient);
}

void GaltryFormTest::selection_data() {
    QTest::addColumn<Lift>("lift");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("diameter");
    QTest::addColumn<QString>("shackle");

    QTest::newRow("two slings, 1770 fibre core") << Example << QStringList{} << "24"
                                                 << "M-DW10";
    // Diagonal 5 m, F = 31891.85 N, d = 16.79 mm.
    QTest::newRow("four slings, 1770 steel core")
        << Lift{"3", "4", "3", "10", "1770", Steel, Four} << QStringList{} << "18"
        << "M-DW5";
    QTest::newRow("two slings ignore a typed width")
        << Lift{"3", "4", "7", "10"} << QStringList{UselessWidth} << "24"
        << "M-DW10";
    // A width of 0 typed: the diagonal equals L, F = 29445.33 N, d = 16.13 mm.
    QTest::newRow("four slings on a width of 0")
        << Lift{"3", "4", "0", "10", "1770", Steel, Four} << QStringList{NoWidth} << "18"
        << "M-DW5";
    // Vertical slings (from a spreader beam): leg = H, F = 39200 N, d = 19.40 mm.
    QTest::newRow("two vertical slings, L 0") << Lift{"3", "0", "", "8"} << QStringList{} << "20"
                                              << "M-DW5";
    // Diagonal 5 m with the fibre-core coefficient: F = 31891.85 N, d = 17.50 mm.
    QTest::newRow("no arrangement lifts on four slings")
        << Lift{"3", "4", "3", "10", "1770", Fibre, ""} << QStringList{NoSlings} << "18"
        << "M-DW5";
    QTest::newRow("only the first missing input is asked")
        << Lift{"3", "4", "", "10", "", "", ""} << QStringList{NoStrength} << ""
        << "M-DW5";
    QTest::newRow("no core") << Lift{"3", "4", "", "10", "1770", "", Two} << QStringList{NoCore}
                             << ""
                             << "M-DW10";
    QTest::newRow("2160 steel core")
        << Lift{"3", "4", "", "10", "2160", Steel, Two} << QStringList{} << "22"
        << "M-DW10"; // d = 20.63
    QTest::newRow("1470 fibre core")
        << Lift{"3", "4", "", "10", "1470", Fibre, Two} << QStringList{} << "26"
        << "M-DW10"; // d = 25.97
    QTest::newRow("blanks and text after the number")
        << Lift{" 3 ", "4 m", "", "1 0"} << QStringList{} << "24"
        << "M-DW10";
}

void GaltryFormTest::selection() {
    QFETCH(Lift, lift);
    QFETCH(QStringList, messages);
    QFETCH(QString, diameter);
    QFETCH(QString, shackle);

    RopeSelectionForm form;
    QList<runtime::FormMessage> shown;
    form.setMessenger([&shown](const runtime::FormMessage &message) { shown << message; });
    type(form, lift);
    QVERIFY(form.run(hoistrope::CalculateAction));
    QStringList texts;
    for (const runtime::FormMessage &message : shown) {
        texts << message.text;
        QCOMPARE(message.kind, int(runtime::PlainMessage));
        QVERIFY(message.title.isEmpty());
    }
    QCOMPARE(texts, messages);
    QCOMPARE(form.text(field::RopeDiameter), diameter);
    QCOMPARE(form.text(field::Shackle), shackle);
}

void GaltryFormTest::shackleSeries_data() {
    // One sling straight above its lifting point (H 1, L 0) carries 4900 N per tonne, so each
    // load below puts F exactly on a series limit or a hair above it.
    QTest::addColumn<QString>("load");
    QTest::addColumn<QString>("shackle");
    const QList<std::tuple<const char *, const char *, const char *>> series{
        {"10", "M-DW5", "M-DW10"},   {"20", "M-DW10", "M-DW16"},  {"32", "M-DW16", "M-DW20"},
        {"40", "M-DW20", "M-DW32"},  {"64", "M-DW32", "M-DW40"},  {"80", "M-DW40", "M-DW50"},
        {"100", "M-DW50", "M-DW63"}, {"126", "M-DW63", "M-DW80"}, {"160", "M-DW80", "M-DW100"},
    };
    for (const auto &[load, atLimit, above] : series) {
        QTest::addRow("%s t", load) << load << atLimit;
        QTest::addRow("%s.0001 t", load) << QString(load) + ".0001" << above;
    }
    QTest::newRow("200 t") << "200"
                           << "M-DW100";
}

void GaltryFormTest::shackleSeries() {
    QFETCH(QString, load);
    QFETCH(QString, shackle);
    RopeSelectionForm form;
    type(form, Lift{"1", "0", "", load});
    QVERIFY(form.run(hoistrope::CalculateAction));
    QCOMPARE(form.takeMessages(), QStringList{});
    QCOMPARE(form.text(field::Shackle), shackle);
}

void GaltryFormTest::tooLargeForAnyShackle() {
    // The box comes after the diameter is shown and before the apology replaces the shackle.
    RopeSelectionForm form;
    QStringList seen;
    form.setMessenger([&](const runtime::FormMessage &message) {
        seen << message.text << QString::number(message.kind) << form.text(field::RopeDiameter)
             << form.text(field::Shackle);
    });
    type(form, Lift{"1", "0", "", "200.0001"}); // F = 980000.49 N, d = 97.02 mm
    QVERIFY(form.run(hoistrope::CalculateAction));
    QCOMPARE(seen, (QStringList{TooLarge, "0", "98", ""}));
    QCOMPARE(form.text(field::RopeDiameter), QStringLiteral("98"));
    QCOMPARE(form.text(field::Shackle), QStringLiteral("抱歉！帮不上你的忙！"));
}

void GaltryFormTest::noCoefficientYet() {
    // Without a coefficient there is no diameter to give; the shackle still follows from F.
    RopeSelectionForm form;
    type(form, Lift{"3", "4", "", "10", "", Fibre, Two});
    QVERIFY(form.run(hoistrope::CalculateAction));
    QCOMPARE(form.takeMessages(), QStringList{NoStrength});
    QCOMPARE(form.text(field::RopeDiameter), QString());
    QCOMPARE(form.text(field::Shackle), QStringLiteral("M-DW10"));

    type(form, Example);
    QVERIFY(form.run(hoistrope::CalculateAction));
    QCOMPARE(form.text(field::RopeDiameter), QStringLiteral("24"));
}

void GaltryFormTest::previousCoefficientStays() {
    RopeSelectionForm form;
    type(form, Lift{"3", "4", "", "10", "1470", Fibre, Two}); // C = 0.107
    QVERIFY(form.run(hoistrope::CalculateAction));
    QCOMPARE(form.text(field::RopeDiameter), QStringLiteral("26"));
    // Four slings with the strength no longer chosen: C stays 0.107, d = 19.11.
    type(form, Lift{"3", "4", "3", "10", "", Steel, Four});
    QVERIFY(form.run(hoistrope::CalculateAction));
    QCOMPARE(form.takeMessages(), QStringList{NoStrength});
    QCOMPARE(form.text(field::RopeDiameter), QStringLiteral("20"));
    QCOMPARE(form.text(field::Shackle), QStringLiteral("M-DW5"));

    // Program start again: no coefficient is kept.
    form.reset();
    QVERIFY(!form.kept().coefficient);
    type(form, Lift{"3", "4", "3", "10", "", Steel, Four});
    QVERIFY(form.run(hoistrope::CalculateAction));
    QCOMPARE(form.text(field::RopeDiameter), QString());
}

void GaltryFormTest::stopsBeforeAnyResult_data() {
    QTest::addColumn<Lift>("lift");
    QTest::addColumn<QString>("message");

    // H, L and the load must be given (an empty load gave a 2 mm rope); H and the load are
    // greater than 0, L and B not negative.
    QTest::newRow("H empty") << Lift{"", "4", "", "10"} << "请输入H（m）！";
    QTest::newRow("H not a number") << Lift{"abc", "4", "", "10"} << "H（m）须为数字！";
    QTest::newRow("H 0 without a coefficient")
        << Lift{"0", "4", "3", "10", "", "", Four} << "H（m） 必须大于 0";
    QTest::newRow("negative H") << Lift{"-3", "4", "", "10"} << "H（m） 必须大于 0";
    QTest::newRow("L empty") << Lift{"3", "", "", "10"} << "请输入L（m）！";
    QTest::newRow("negative L") << Lift{"3", "-4", "", "10"} << "L（m） 不能小于 0";
    QTest::newRow("L with a decimal comma") << Lift{"3", "4,5", "", "10"} << "L（m）须为数字！";
    QTest::newRow("load empty") << Lift{"3", "4", "", ""} << "请输入载荷重！";
    QTest::newRow("load 0") << Lift{"3", "4", "0", "0", "1770", Fibre, Four} << "载荷重 必须大于 0";
    QTest::newRow("negative load")
        << Lift{"3", "4", "", "-10", "1770", Steel, Two} << "载荷重 必须大于 0";
    QTest::newRow("negative load without a coefficient")
        << Lift{"3", "4", "", "-10", "", Steel, Two} << "载荷重 必须大于 0";
    QTest::newRow("load with a decimal comma") << Lift{"3", "4", "", "2,5"} << "载荷重须为数字！";
    QTest::newRow("load with a thousands comma")
        << Lift{"3", "4", "", "1,000"} << "载荷重须为数字！";

    // Four slings need the width of the load; two take none, but not a negative one either.
    QTest::newRow("four slings without width")
        << Lift{"3", "4", "", "10", "1770", Steel, Four} << "请输入B（m）！";
    QTest::newRow("four slings on a negative width")
        << Lift{"3", "4", "-3", "10", "1770", Steel, Four} << "B（m） 不能小于 0";
    QTest::newRow("two slings with a negative width")
        << Lift{"3", "4", "-3", "10"} << "B（m） 不能小于 0";

    QTest::newRow("H beyond range") << Lift{"1E300", "4", "", "10"} << "溢出";
    QTest::newRow("load beyond range") << Lift{"3", "4", "", "1E306"} << "溢出";
}

void GaltryFormTest::stopsBeforeAnyResult() {
    QFETCH(Lift, lift);
    QFETCH(QString, message);
    RopeSelectionForm form;
    type(form, Example);
    QVERIFY(form.run(hoistrope::CalculateAction));
    QCOMPARE(form.text(field::RopeDiameter), QStringLiteral("24"));

    type(form, lift);
    QVERIFY(!form.run(hoistrope::CalculateAction));
    // Only the cause: no advice of a calculation that does not run.
    QCOMPARE(form.takeMessages(), QStringList{message});
    // The calculation stops before either result is written: nothing undefined is shown, and
    // the results of the earlier lift are gone, as at program start.
    QCOMPARE(form.text(field::RopeDiameter), QString());
    QCOMPARE(form.text(field::Shackle), QString());
}

// A case computed on a fresh form gives the same results whatever was computed before it: the
// coefficient of an earlier case is not carried into one that chooses none.
void GaltryFormTest::caseDependsOnNothingBefore() {
    const runtime::FormDescription program = hoistrope::GaltryForm();
    const Lift unchosen{"3", "4", "", "10", "", Fibre, Two};
    QString refused;
    const auto alone = runtime::ComputeCase(program, caseOf(unchosen), refused);
    QVERIFY(alone);
    QCOMPARE(alone->text(field::RopeDiameter), QString());
    QCOMPARE(alone->text(field::Shackle), QStringLiteral("M-DW10"));

    QVERIFY(runtime::ComputeCase(program, caseOf(Example), refused));
    const auto after = runtime::ComputeCase(program, caseOf(unchosen), refused);
    QCOMPARE(after->resultTexts(), alone->resultTexts());

    // On one form, as in one window session, the coefficient is kept: "24" with the
    // coefficient of the lift before.
    RopeSelectionForm session;
    type(session, Example);
    QVERIFY(session.run(hoistrope::CalculateAction));
    type(session, unchosen);
    QVERIFY(session.run(hoistrope::CalculateAction));
    QCOMPARE(session.text(field::RopeDiameter), QStringLiteral("24"));
}

// The sheet computes from a copy of the kept coefficient and words the stop as the form does.
void GaltryFormTest::sheetWorksOnTheKeptCoefficient() {
    const runtime::FormDescription program = hoistrope::GaltryForm();
    RopeSelectionForm form;
    type(form, Lift{"3", "4", "", "10", "1470", Fibre, Two});
    QVERIFY(form.run(hoistrope::CalculateAction));
    type(form, Lift{"3", "4", "3", "10", "", Steel, Four});
    QVERIFY(form.run(hoistrope::CalculateAction));

    const runtime::SheetContent sheet = program.sheet(form);
    QVERIFY(!sheet.outcome.stop);
    const runtime::CalculationStep *coefficient = sheet.outcome.step("C");
    QVERIFY(coefficient);
    QCOMPARE(coefficient->formula, std::string("沿用上次按抗拉强度与绳芯所查"));
    QCOMPARE(runtime::StepValueText(sheet, *sheet.outcome.step("D")), QStringLiteral("20"));
    QCOMPARE(form.kept().coefficient.value_or(0), 0.107);

    type(form, Lift{"0", "4", "", "10"});
    const runtime::SheetContent stopped = program.sheet(form);
    QVERIFY(stopped.outcome.stop);
    QCOMPARE(QString::fromUtf8(stopped.outcome.stop->what()), QStringLiteral("H（m） 必须大于 0"));
    QVERIFY(stopped.verdicts.isEmpty());
}

// The shackle the window names is the sheet's check of the sling force against its rating; a
// force beyond every shackle fails against the largest, and the sheet states the cause where
// the window apologises.
void GaltryFormTest::sheetChecksTheShackle_data() {
    QTest::addColumn<Lift>("lift");
    QTest::addColumn<QString>("shackle");
    QTest::addColumn<QString>("recorded");
    QTest::newRow("two slings") << Example << "M-DW10"
                                << "M-DW10";
    QTest::newRow("beyond every shackle")
        << Lift{"1", "0", "", "200.0001", "1470"} << ""
        << "超出卸扣选用范围（单根吊索拉力F大于最大卸扣的额定载荷）";
    QTest::newRow("stopped") << Lift{"3", "4", "", "abc"} << ""
                             << "";
}

void GaltryFormTest::sheetChecksTheShackle() {
    QFETCH(Lift, lift);
    QFETCH(QString, shackle);
    QFETCH(QString, recorded);
    const runtime::FormDescription program = hoistrope::GaltryForm();
    QString refused;
    const auto model = runtime::ComputeCase(program, caseOf(lift), refused);
    QVERIFY2(model, qPrintable(refused));
    const QString shown = model->text(field::Shackle);
    QCOMPARE(shown.startsWith("M-") ? shown : QString(), shackle);

    const runtime::SheetContent sheet = program.sheetOf(*model);
    if (recorded.isEmpty()) {
        QVERIFY(sheet.outcome.stop);
        QVERIFY(sheet.verdicts.isEmpty());
    } else {
        const runtime::CalculationStep *force = sheet.outcome.step("F");
        QVERIFY(force && force->check);
        QCOMPARE(force->check->passes, !shackle.isEmpty());
        QCOMPARE(force->check->allowable, sheet.outcome.step("[F]")->value);
        QCOMPARE(sheet.verdicts.last().text, recorded);
    }
    QStringList captions;
    for (const runtime::SheetInput &input : sheet.inputs)
        captions << input.caption;
    QCOMPARE(captions, (QStringList{"钢丝绳公称抗拉强度", "吊钩高度", "绳芯材料",
                                    "吊点间距（四点起吊为载荷长度）", "吊点分布",
                                    "载荷宽度（四点起吊）", "载荷重量"}));
    const QString printed = runtime::DocumentTexts(runtime::BuildSheetDocument(sheet)).join(u'\n');
    for (const char *unfit : {"e+", "抱歉", "自己想办法", "（m）"})
        QVERIFY2(!printed.contains(QString::fromUtf8(unfit)), unfit);
}

QTEST_APPLESS_MAIN(GaltryFormTest)
#include "tst_galtryform.moc"
