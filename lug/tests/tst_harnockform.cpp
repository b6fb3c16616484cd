#include "form/lugform.h"
#include "harnockexample.h"
#include "runtime/form/sheetdocument.h"

#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using lug::LugForm;
namespace field = lug::field;

using namespace harnockexample;

namespace {

void type(LugForm &form, const Lug &lug) {
    form.setText(field::Force, lug.force);
    form.setText(field::Angle, lug.angle);
    form.setText(field::BaseLength, lug.base);
    form.setText(field::HoleDiameter, lug.hole);
    form.setText(field::TopRadius, lug.top);
    form.setText(field::Thickness, lug.thickness);
    form.setText(field::Allowable, lug.allowable);
}

QStringList verdictTexts(const LugForm &form) {
    return {form.text(field::BaseVerdict), form.text(field::BesideHoleVerdict),
            form.text(field::HoleVerdict), form.text(field::WeldVerdict)};
}

QJsonObject lugCase(const Lug &lug) {
    return {{field::Force, lug.force},        {field::Angle, lug.angle},
            {field::BaseLength, lug.base},    {field::HoleDiameter, lug.hole},
            {field::TopRadius, lug.top},      {field::Thickness, lug.thickness},
            {field::Allowable, lug.allowable}};
}

} // namespace

// harnock's form driven as the engineer drives the window, with no window: verdicts, the
// conclusion shown while the closing advice is up, and the words of every stop: a value the
// field does not take, a lug that cannot exist, arithmetic beyond range.
class HarnockFormTest : public QObject {
    Q_OBJECT
private slots:
    void verdicts_data();
    void verdicts();
    void stopsBeforeAnyVerdict_data();
    void stopsBeforeAnyVerdict();
    void caseDependsOnNothingBefore();
    void sheetVerdictsAreItsChecks_data();
    void sheetVerdictsAreItsChecks();
};

void HarnockFormTest::verdicts_data() {
    QTest::addColumn<Lug>("lug");
    QTest::addColumn<QStringList>("verdicts");
    QTest::addColumn<QString>("conclusion");

    // σ1 26.95, σ2 77.0, σc 107.8, σL 153.09, σfb 60.41 with τf 0.05.
    QTest::newRow("example lug") << Example << QStringList{Safe, Safe, Safe, WeldSafe} << LugSafe;
    // σ1 19.05, σ2 54.43, σf 42.70 with τf 42.74: combined weld stress 60.41.
    QTest::newRow("pulled at 45°")
        << with(Example, &Lug::angle, "45") << QStringList{Safe, Safe, Safe, WeldSafe} << LugSafe;
    // σc 179.67 and σL 260.52 exceed 170.
    QTest::newRow("hole too weak") << Lug{"20", "90", "300", "60", "70", "20", "170"}
                                   << QStringList{Safe, Safe, HoleWeak, WeldSafe} << LugUnsafe;
    QTest::newRow("allowable stress 1")
        << with(Example, &Lug::allowable, "1")
        << QStringList{BaseWeak, BesideHoleWeak, HoleWeak, WeldWeak} << LugUnsafe;
    // The ends of the angle's range: pulled along the base, the hole and the weld's shear
    // alone carry the force (σc 107.8, τf 60.41).
    QTest::newRow("pulled along the base, θ 0")
        << with(Example, &Lug::angle, "0") << QStringList{Safe, Safe, Safe, WeldSafe} << LugSafe;
    QTest::newRow("θ 180") << with(Example, &Lug::angle, "180")
                           << QStringList{Safe, Safe, Safe, WeldSafe} << LugSafe;
    // [σ] equal to σL: the section passes, the conclusion does not.
    QTest::newRow("hole-edge stress equal to allowable")
        << with(Example, &Lug::allowable, "153.09411764705885")
        << QStringList{Safe, Safe, Safe, WeldSafe} << LugUnsafe;
    // σ2 = 107800 / (20 · 2 · 15) = 179.67 beside a large hole.
    QTest::newRow("large hole") << with(Example, &Lug::hole, "90")
                                << QStringList{Safe, BesideHoleWeak, HoleWeak, WeldSafe}
                                << LugUnsafe;
    // σ1 = 107800 / (20 · 30) = 179.67 on a short base, and its weld σfb = 573.92.
    QTest::newRow("short base") << with(Example, &Lug::base, "30")
                                << QStringList{BaseWeak, Safe, Safe, WeldWeak} << LugUnsafe;
    // With σfb governing, τf enters the weld check in single precision: [σ] set to the
    // combined stress so computed passes, though the full-precision τf would fail it.
    QTest::newRow("weld on its limit, single-precision shear below")
        << Lug{"10", "45", "200", "50", "60", "20", "60.413064276613845"}
        << QStringList{Safe, Safe, HoleWeak, WeldSafe} << LugUnsafe;
    QTest::newRow("weld on its limit, single-precision shear above")
        << Lug{"12", "45", "200", "50", "60", "20", "72.49567758630899"}
        << QStringList{Safe, Safe, HoleWeak, WeldWeak} << LugUnsafe;
    // Below 2.25 mm the plate-size weld stress governs: σfa 202.63 against σfb 191.04.
    QTest::newRow("thin plate, σfa governs")
        << with(Example, &Lug::thickness, "2")
        << QStringList{BaseWeak, BesideHoleWeak, HoleWeak, WeldWeak} << LugUnsafe;
}

void HarnockFormTest::verdicts() {
    QFETCH(Lug, lug);
    QFETCH(QStringList, verdicts);
    QFETCH(QString, conclusion);

    LugForm form;
    type(form, lug);
    // The conclusion stands while the closing advice is shown, and goes when it is closed.
    QString conclusionShown;
    form.setMessenger([&](const runtime::FormMessage &message) {
        QCOMPARE(message.text, Closing);
        QCOMPARE(message.kind, int(runtime::PlainMessage));
        conclusionShown = form.text(field::Conclusion);
    });
    QVERIFY(form.run(lug::CheckAction));
    QCOMPARE(verdictTexts(form), verdicts);
    QCOMPARE(conclusionShown, conclusion);
    QCOMPARE(form.text(field::Conclusion), QString());
}

void HarnockFormTest::stopsBeforeAnyVerdict_data() {
    QTest::addColumn<Lug>("lug");
    QTest::addColumn<QString>("message");

    // Every value must be given and be greater than 0 (the angle from 0 to 180°).
    QTest::newRow("force empty") << with(Example, &Lug::force, "") << "请输入吊耳受力F！";
    QTest::newRow("force 0") << with(Example, &Lug::force, "0") << "吊耳受力F 必须大于 0";
    QTest::newRow("force not a number")
        << with(Example, &Lug::force, "abc") << "吊耳受力F须为数字！";
    QTest::newRow("force with a decimal comma")
        << with(Example, &Lug::force, "2,5") << "吊耳受力F须为数字！";
    QTest::newRow("angle empty") << with(Example, &Lug::angle, "") << "请输入夹角θ！";
    QTest::newRow("angle negative") << with(Example, &Lug::angle, "-30") << "夹角θ 不能小于 0";
    QTest::newRow("angle beyond 180°")
        << with(Example, &Lug::angle, "190") << "夹角θ 必须在 0 到 180 之间";
    QTest::newRow("angle beyond range")
        << with(Example, &Lug::angle, "1E308") << "夹角θ 必须在 0 到 180 之间";
    QTest::newRow("base 0") << with(Example, &Lug::base, "0") << "吊耳底部L 必须大于 0";
    QTest::newRow("hole diameter empty") << with(Example, &Lug::hole, "") << "请输入开孔直径(2r)！";
    QTest::newRow("hole diameter blank")
        << with(Example, &Lug::hole, "  ") << "请输入开孔直径(2r)！";
    QTest::newRow("hole diameter not a number")
        << with(Example, &Lug::hole, "50mm") << "开孔直径(2r)须为数字！";
    QTest::newRow("hole diameter beyond range") << with(Example, &Lug::hole, "1E400") << "溢出";
    QTest::newRow("hole diameter 0") << with(Example, &Lug::hole, "0") << "开孔直径(2r) 必须大于 0";
    QTest::newRow("hole diameter negative")
        << with(Example, &Lug::hole, "-120") << "开孔直径(2r) 必须大于 0";
    QTest::newRow("top radius empty") << with(Example, &Lug::top, "") << "请输入上端圆角半径R！";
    QTest::newRow("top radius negative")
        << with(Example, &Lug::top, "-60") << "上端圆角半径R 必须大于 0";
    QTest::newRow("plate thickness empty")
        << with(Example, &Lug::thickness, "") << "请输入吊耳板厚度δ！";
    QTest::newRow("plate thickness 0")
        << with(Example, &Lug::thickness, "0") << "吊耳板厚度δ 必须大于 0";
    QTest::newRow("allowable stress empty")
        << with(Example, &Lug::allowable, "") << "请输入对应[σ]值！";
    QTest::newRow("allowable stress negative")
        << with(Example, &Lug::allowable, "-170") << "对应[σ]值 必须大于 0";

    // A lug that cannot exist: no section of zero or negative width is checked.
    QTest::newRow("top radius equal to hole radius")
        << with(Example, &Lug::top, "25")
        << "上端圆角半径R等于开孔半径r，断面A2－B2无材料，无法验算！";
    QTest::newRow("hole wider than the top: 2r 130, R 60")
        << with(Example, &Lug::hole, "130")
        << "开孔半径r大于上端圆角半径R，断面A2－B2宽度为负值，无法验算！";
    QTest::newRow("base 10") << with(Example, &Lug::base, "10")
                             << "吊耳底部L为10mm，焊缝计算长度L－10为0，无法验算焊缝！";
    QTest::newRow("base 5") << with(Example, &Lug::base, "5")
                            << "吊耳底部L小于10mm，焊缝计算长度L－10为负值，无法验算焊缝！";

    QTest::newRow("force beyond range") << with(Example, &Lug::force, "1E306") << "溢出";
}

void HarnockFormTest::stopsBeforeAnyVerdict() {
    QFETCH(Lug, lug);
    QFETCH(QString, message);

    // Each row follows a lug of [σ] 1, whose four verdicts all fail: none of them may stand
    // beside the stopped check.
    LugForm form;
    type(form, with(Example, &Lug::allowable, "1"));
    QVERIFY(form.run(lug::CheckAction));
    form.takeMessages();
    type(form, lug);
    QVERIFY(!form.run(lug::CheckAction));
    // Only the cause, no closing advice, no verdict and no conclusion.
    QCOMPARE(form.takeMessages(), QStringList{message});
    QCOMPARE(verdictTexts(form), (QStringList{"", "", "", ""}));
    QCOMPARE(form.text(field::Conclusion), QString());
}

// A case computed on a fresh form gives the same results whatever was computed before it.
void HarnockFormTest::caseDependsOnNothingBefore() {
    const runtime::FormDescription program = lug::HarnockForm();
    QString refused;
    const QJsonObject thin{{field::Force, "10"},      {field::Angle, "90"},
                           {field::BaseLength, "30"}, {field::HoleDiameter, "50"},
                           {field::TopRadius, "60"},  {field::Thickness, "20"},
                           {field::Allowable, "170"}};
    const auto alone = runtime::ComputeCase(program, thin, refused);
    QVERIFY(alone);
    runtime::ComputeCase(program, QJsonObject{{field::Allowable, ""}}, refused);
    const auto after = runtime::ComputeCase(program, thin, refused);
    QCOMPARE(after->resultTexts(), alone->resultTexts());
    QCOMPARE(verdictTexts(static_cast<const LugForm &>(*after)),
             (QStringList{BaseWeak, Safe, Safe, WeldWeak}));
}

// Each verdict of the window is the outcome of the sheet's checks of its part (A3–B3: the
// bearing stress σc and the hole-edge stress σL, each a step of its own), every check with its
// value and [σ]; the sheet words the verdicts and stops as a record does.
void HarnockFormTest::sheetVerdictsAreItsChecks_data() {
    QTest::addColumn<Lug>("lug");
    QTest::addColumn<QStringList>("verdicts");
    QTest::newRow("example lug") << Example << QStringList{Safe, Safe, Safe, WeldSafe};
    QTest::newRow("hole too weak") << Lug{"20", "90", "300", "60", "70", "20", "170"}
                                   << QStringList{Safe, Safe, HoleWeak, WeldSafe};
    QTest::newRow("allowable stress 1")
        << with(Example, &Lug::allowable, "1")
        << QStringList{BaseWeak, BesideHoleWeak, HoleWeak, WeldWeak};
    QTest::newRow("bearing alone too high") // σc 107.8 above [σ], σL 153.09 within it
        << Lug{"10", "90", "200", "50", "1000", "20", "100"}
        << QStringList{Safe, Safe, HoleWeak, WeldSafe};
    QTest::newRow("hole wider than the top") << with(Example, &Lug::hole, "130") << QStringList{};
}

void HarnockFormTest::sheetVerdictsAreItsChecks() {
    QFETCH(Lug, lug);
    QFETCH(QStringList, verdicts);
    const runtime::FormDescription program = lug::HarnockForm();
    QString refused;
    const auto model = runtime::ComputeCase(program, lugCase(lug), refused);
    QVERIFY2(model, qPrintable(refused));
    QCOMPARE(verdictTexts(static_cast<const LugForm &>(*model)).filter(QRegularExpression(".")),
             verdicts);

    const runtime::SheetContent sheet = program.sheetOf(*model);
    const runtime::CalculationOutcome &outcome = sheet.outcome;
    for (const runtime::CalculationStep &step : outcome.steps)
        if (step.check) {
            QVERIFY(!runtime::StepValueText(sheet, step).isEmpty());
            QCOMPARE(step.check->allowable, lug.allowable.toDouble());
        }
    const QList<QStringList> partChecks{{"σ1"}, {"σ2"}, {"σc", "σL"}, {"σw"}};
    for (qsizetype part = 0; part < verdicts.size(); ++part) {
        bool passes = true;
        for (const QString &symbol : partChecks[part])
            passes = passes && outcome.step(symbol.toStdString())->check->passes;
        QCOMPARE(lug::PartVerdictText(lug::LugPart(part), passes), verdicts[part]);
    }
    QCOMPARE(outcome.stop.has_value(), verdicts.isEmpty());

    QStringList captions;
    for (const runtime::SheetInput &input : sheet.inputs)
        captions << input.caption;
    QCOMPARE(captions, (QStringList{"吊耳受力F", "夹角θ", "吊耳底部L", "开孔直径", "上端圆角半径R",
                                    "吊耳板厚度δ", "许用应力"}));
    const QString printed = runtime::DocumentTexts(runtime::BuildSheetDocument(sheet)).join(u'\n');
    for (const char *unfit : {"e+", "!", "！", "吨"})
        QVERIFY2(!printed.contains(QString::fromUtf8(unfit)), unfit);
    static const QRegularExpression halfWidthComma(QStringLiteral("\\p{Han},|,\\p{Han}"));
    QVERIFY2(!printed.contains(halfWidthComma), qPrintable(printed));
}

QTEST_APPLESS_MAIN(HarnockFormTest)
#include "tst_harnockform.moc"
