#include "form/sheaveform.h"

#include <QTest>

#include <memory>

using sheave::Phase;
using sheave::SheaveForm;
namespace field = sheave::field;

namespace {

using Typed = QList<std::pair<QString, QString>>;

const QStringList optionalDimensions{field::SmallSheave, field::LargeSheave, field::BalanceArmDrop,
                                     field::BalanceArmX};

QString option(int k) {
    return field::ArrangementOptions[k - 1];
}

QStringList reportLines(const SheaveForm &form) {
    return form.text(field::Report).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString distanceOf(const QString &line) {
    return line.section(QStringLiteral("距离x为："), 1).section(QStringLiteral(" mm"), 0, 0);
}

// The optional dimensions the form asks for.
QStringList askedFor(const SheaveForm &form) {
    QStringList asked;
    for (const QString &name : optionalDimensions)
        if (form.asksFor(name))
            asked << name;
    return asked;
}

// The actions the form lets run, in the order of a case.
QStringList enabledActions(const SheaveForm &form) {
    QStringList enabled;
    for (const QString &action :
         {sheave::ConfirmAction, sheave::CalculateAction, sheave::AgainAction})
        if (form.isEnabled(action))
            enabled << action;
    return enabled;
}

// Chooses an arrangement, confirms it, types the dimensions and calculates.
bool calculate(SheaveForm &form, int arrangement, const Typed &typed = {}) {
    form.setText(option(arrangement), QStringLiteral("1"));
    if (!form.run(sheave::ConfirmAction))
        return false;
    for (const auto &[name, text] : typed)
        form.setText(name, text);
    return form.run(sheave::CalculateAction);
}

} // namespace

Q_DECLARE_METATYPE(Phase)

// tolvane's form driven as the engineer drives the window, with no window: its phases and the
// buttons each offers, the dimensions and sketch of the arrangement chosen, the report and the
// words of every kind of stop.
class TolvaneFormTest : public QObject {
    Q_OBJECT
private slots:
    void startsChoosing();
    void arrangementRunsThroughThePhases_data();
    void arrangementRunsThroughThePhases();
    void actionsRunOnlyInTheirPhase();
    void nextChoiceAsksForItsDimensions();
    void lookingAtSketchesOnlyWhileChoosing();
    void reportFollowsTextAlreadyInTheBox();
    void undefinedGeometryStopsWithItsCause_data();
    void undefinedGeometryStopsWithItsCause();
    void openedCaseTakesItsPhaseFromItsReport_data();
    void openedCaseTakesItsPhaseFromItsReport();
    void caseDependsOnNothingBefore();
};

void TolvaneFormTest::startsChoosing() {
    SheaveForm form;
    QCOMPARE(form.phase(), Phase::Choosing);
    QCOMPARE(enabledActions(form), QStringList{sheave::ConfirmAction});
    QCOMPARE(form.chosenArrangement(), 1);
    QVERIFY(!form.sketch()); // every sketch, one over the other
    QCOMPARE(askedFor(form), optionalDimensions);
    QVERIFY(form.text(field::Report).isEmpty());
    const Typed initial{{field::LiftHeight, "34000"},   {field::UpperLimit, "2884"},
                        {field::FixedSheaveX, "1565"},  {field::FixedSheaveDrop, "0"},
                        {field::DrumRadius, "800"},     {field::MovingSheave, "450"},
                        {field::FixedSheave, "450"},    {field::SmallSheave, "300"},
                        {field::LargeSheave, "560"},    {field::ReevingRatio, "6"},
                        {field::BalanceArmDrop, "625"}, {field::BalanceArmX, "2068"}};
    for (const auto &[name, text] : initial)
        QCOMPARE(form.text(name), text);
    QCOMPARE(form.takeMessages(), QStringList());
}

void TolvaneFormTest::arrangementRunsThroughThePhases_data() {
    QTest::addColumn<int>("arrangement");
    QTest::addColumn<QStringList>("dimensions");
    QTest::addColumn<QString>("atTop");
    QTest::addColumn<QString>("atBottom");
    const QStringList none;
    const QStringList small{field::SmallSheave};
    const QStringList large{field::LargeSheave};
    const QStringList arm{field::BalanceArmDrop, field::BalanceArmX};
    QTest::newRow("1") << 1 << none << " 1437"
                       << " 1437";
    QTest::newRow("2") << 2 << small << " 1438"
                       << " 1437";
    QTest::newRow("3") << 3 << large << " 1227"
                       << " 1231";
    QTest::newRow("4") << 4 << none << " 1193"
                       << " 1171";
    QTest::newRow("5") << 5 << small << " 1193"
                       << " 1171";
    QTest::newRow("6") << 6 << large << " 972"
                       << " 964";
    QTest::newRow("7") << 7 << arm << " 1527"
                       << " 1522";
    QTest::newRow("8") << 8 << large + arm << " 1526"
                       << " 1522";
    QTest::newRow("9") << 9 << arm << " 1297"
                       << " 1256";
    QTest::newRow("10") << 10 << large + arm << " 1293"
                        << " 1256";
}

void TolvaneFormTest::arrangementRunsThroughThePhases() {
    QFETCH(int, arrangement);
    QFETCH(QStringList, dimensions);
    QFETCH(QString, atTop);
    QFETCH(QString, atBottom);
    SheaveForm form;
    form.setText(option(arrangement), QStringLiteral("1"));
    QCOMPARE(form.chosenArrangement(), arrangement);

    QVERIFY(form.run(sheave::ConfirmAction));
    QCOMPARE(form.phase(), Phase::Entering);
    QCOMPARE(enabledActions(form), QStringList{sheave::CalculateAction});
    QCOMPARE(askedFor(form), dimensions);
    QCOMPARE(form.sketch(), std::optional<int>(arrangement));

    QVERIFY(form.run(sheave::CalculateAction));
    QCOMPARE(form.phase(), Phase::Reported);
    QCOMPARE(enabledActions(form), QStringList{sheave::AgainAction});
    const QStringList lines = reportLines(form);
    QCOMPARE(lines.size(), 69);
    QCOMPARE(lines.first(),
             QStringLiteral("  高度为： 34000mm 时, 滑轮与卷筒的距离x为：%1 mm").arg(atTop));
    QCOMPARE(lines.last(),
             QStringLiteral("  高度为： 0mm 时, 滑轮与卷筒的距离x为：%1 mm").arg(atBottom));
    QVERIFY(form.text(field::Report).startsWith(QLatin1Char('\n')));
    QCOMPARE(form.takeMessages(), QStringList());

    QVERIFY(form.run(sheave::AgainAction));
    QCOMPARE(form.phase(), Phase::Choosing);
    QVERIFY(form.text(field::Report).isEmpty());
    // The dimensions and the sketch stay as the last choice left them.
    QCOMPARE(askedFor(form), dimensions);
    QCOMPARE(form.sketch(), std::optional<int>(arrangement));
    QCOMPARE(form.chosenArrangement(), arrangement);
}

// A button the window hides or locks cannot run its action: nothing changes.
void TolvaneFormTest::actionsRunOnlyInTheirPhase() {
    SheaveForm form;
    QVERIFY(!form.run(sheave::CalculateAction));
    QVERIFY(!form.run(sheave::AgainAction));
    QCOMPARE(form.phase(), Phase::Choosing);
    QVERIFY(form.text(field::Report).isEmpty());
    QVERIFY(form.run(sheave::ConfirmAction));
    QVERIFY(!form.run(sheave::ConfirmAction));
    QVERIFY(form.run(sheave::CalculateAction));
    const QString report = form.text(field::Report);
    QVERIFY(!form.run(sheave::CalculateAction));
    QCOMPARE(form.text(field::Report), report);
    QCOMPARE(form.takeMessages(), QStringList());
}

void TolvaneFormTest::nextChoiceAsksForItsDimensions() {
    SheaveForm form;
    QVERIFY(calculate(form, 8));
    QVERIFY(form.run(sheave::AgainAction));
    form.setText(option(2), QStringLiteral("1"));
    QVERIFY(form.isSelected(option(2)) && !form.isSelected(option(8)));
    QVERIFY(form.run(sheave::ConfirmAction));
    QCOMPARE(askedFor(form), QStringList{field::SmallSheave});
    QCOMPARE(form.sketch(), std::optional<int>(2));
    QVERIFY(form.run(sheave::CalculateAction));
    QCOMPARE(distanceOf(reportLines(form).first()), QStringLiteral(" 1438"));
}

// The mouse over an option shows its sketch while the choice is open; 确定 takes the option set,
// not the one looked at last.
void TolvaneFormTest::lookingAtSketchesOnlyWhileChoosing() {
    SheaveForm form;
    int notified = 0;
    connect(&form, &runtime::FormModel::stateChanged, this, [&notified] { ++notified; });
    form.lookAt(5);
    form.lookAt(5);
    QCOMPARE(notified, 1);
    form.lookAt(10);
    QCOMPARE(form.sketch(), std::optional<int>(10));
    QCOMPARE(askedFor(form), optionalDimensions);
    QVERIFY(form.run(sheave::ConfirmAction));
    QCOMPARE(form.sketch(), std::optional<int>(1));
    form.lookAt(7);
    QCOMPARE(form.sketch(), std::optional<int>(1));
}

// The report is added after what the box already holds; the fraction of the lift is kept in
// every height, and trailing letters are ignored.
void TolvaneFormTest::reportFollowsTextAlreadyInTheBox() {
    SheaveForm form;
    form.setText(field::Report, QStringLiteral("上次结果"));
    QVERIFY(calculate(form, 1, {{field::LiftHeight, "1000.5mm"}}));
    QCOMPARE(form.text(field::Report),
             QStringLiteral("上次结果\n"
                            "  高度为： 1000.5mm 时, 滑轮与卷筒的距离x为： 1437 mm\n"
                            "  高度为： 500.5mm 时, 滑轮与卷筒的距离x为： 1437 mm\n"
                            "  高度为： .5mm 时, 滑轮与卷筒的距离x为： 1437 mm"));
    QCOMPARE(form.takeMessages(), QStringList());
}

void TolvaneFormTest::undefinedGeometryStopsWithItsCause_data() {
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<int>("linesKept");
    QTest::addColumn<QString>("message");
    QTest::newRow("l0 = 1") << Typed{{field::FixedSheaveX, "1"}} << 0
                            << "高度为 34000 mm 时，卷筒与定滑轮的水平距离l0过小，滑轮与卷筒的距离x"
                               "的搜索区间（1 至 l0-1）的上界为 0";
    QTest::newRow("block meets the fixed sheave")
        << Typed{{field::FixedSheaveDrop, "20000"}} << 33
        << "高度为 17500 mm 时，动滑轮与定滑轮的中心距不大于 R1+R2，钢丝绳无法与两者相切";
    QTest::newRow("upper limit within the drum")
        << Typed{{field::UpperLimit, "100"}} << 0
        << "高度为 34000 mm 时，卷筒与动滑轮的中心距不大于 R0+R1，钢丝绳无法与两者相切";
    QTest::newRow("distance under half a millimetre")
        << Typed{{field::FixedSheaveX, "0.5"}} << 0
        << "高度为 34000 mm 时，滑轮与卷筒的距离x不足 0.5 mm，取整为 0，请检查 l0";
    QTest::newRow("reeving ratio beyond measure")
        << Typed{{field::ReevingRatio, "1e308"}} << 0
        << "高度为 34000 mm 时，滑轮倍率n过大，超出计算范围（溢出）";
    QTest::newRow("reeving ratio beyond any number")
        << Typed{{field::ReevingRatio, "1e999"}} << 0
        << "滑轮倍率n 的数值过大，超出计算范围（溢出）";
    QTest::newRow("upper limit out of range")
        << Typed{{field::UpperLimit, "1e200"}} << 0
        << "高度为 0 mm 时，尺寸数值过大，超出计算范围（溢出）";
    QTest::newRow("lift too long") << Typed{{field::LiftHeight, "5e7"}} << 0
                                   << "起升高度H过大：每 500 mm 一行，计算结果将超过 100000 行";
    QTest::newRow("lowest depth out of range")
        << Typed{{field::LiftHeight, "-1e308"}, {field::UpperLimit, "-1.7e308"}} << 0
        << "起升高度H与上极限h0之和超出计算范围（溢出）";
    QTest::newRow("upper limit beyond any step")
        << Typed{{field::LiftHeight, "0"}, {field::UpperLimit, "1e20"}} << 1
        << "上极限h0过大，按 500 mm 的步长已无法降低吊钩";
}

// The cause is told once; the rows before it stay and the form moves on, so that 重算 is offered.
void TolvaneFormTest::undefinedGeometryStopsWithItsCause() {
    QFETCH(Typed, typed);
    QFETCH(int, linesKept);
    QFETCH(QString, message);
    SheaveForm form;
    QVERIFY(!calculate(form, 1, typed));
    QCOMPARE(form.takeMessages(), QStringList{message});
    QCOMPARE(reportLines(form).size(), linesKept);
    QCOMPARE(form.phase(), Phase::Reported);
    QVERIFY(form.run(sheave::AgainAction));
    QCOMPARE(form.phase(), Phase::Choosing);
    QVERIFY(form.text(field::Report).isEmpty());
}

void TolvaneFormTest::openedCaseTakesItsPhaseFromItsReport_data() {
    QTest::addColumn<int>("arrangement"); // 0: the case chose none
    QTest::addColumn<QString>("report");
    QTest::addColumn<Phase>("phase");
    QTest::addColumn<QStringList>("dimensions");
    QTest::newRow("reported, balance arm")
        << 9 << "\n  高度为： 0mm 时, 滑轮与卷筒的距离x为： 1256 mm" << Phase::Reported
        << QStringList{field::BalanceArmDrop, field::BalanceArmX};
    QTest::newRow("chosen only, small sheave")
        << 5 << QString() << Phase::Choosing << QStringList{field::SmallSheave};
    QTest::newRow("no arrangement") << 0 << QString() << Phase::Choosing << QStringList{};
}

// A case file keeps no phase: a case with a report opens as after 计算, one without as after
// 重算; either shows the dimensions and the sketch of its arrangement, whatever stood before.
void TolvaneFormTest::openedCaseTakesItsPhaseFromItsReport() {
    QFETCH(int, arrangement);
    QFETCH(QString, report);
    QFETCH(Phase, phase);
    QFETCH(QStringList, dimensions);
    SheaveForm form;
    QVERIFY(calculate(form, 3));
    QVERIFY(form.run(sheave::AgainAction));
    form.lookAt(7);

    QJsonObject inputs;
    for (int k = 1; k <= sheave::ArrangementCount; ++k)
        inputs.insert(option(k), k == arrangement);
    QCOMPARE(form.applyCase(inputs, {{field::Report, report}}), QString());
    form.takeUpCase();
    QCOMPARE(form.phase(), phase);
    QCOMPARE(form.chosenArrangement(), arrangement);
    QCOMPARE(askedFor(form), dimensions);
    QCOMPARE(form.sketch(), std::optional<int>(arrangement));
}

// A case computed on a fresh form gives the same results whatever was computed before it, and
// reset() puts the form back to program start.
void TolvaneFormTest::caseDependsOnNothingBefore() {
    const runtime::FormDescription program = sheave::TolvaneForm();
    QString refused;
    const QJsonObject arm{{option(9), true}, {field::LiftHeight, "3000"}};
    const auto alone = runtime::ComputeCase(program, arm, refused);
    QVERIFY(alone);
    QCOMPARE(reportLines(static_cast<const SheaveForm &>(*alone)).size(), 7);
    QVERIFY(runtime::ComputeCase(program, {{field::FixedSheaveDrop, "20000"}}, refused));
    const auto after = runtime::ComputeCase(program, arm, refused);
    QCOMPARE(after->resultTexts(), alone->resultTexts());

    SheaveForm form;
    QVERIFY(calculate(form, 9, {{field::LiftHeight, "3000"}}));
    form.reset();
    SheaveForm fresh;
    QCOMPARE(form.phase(), fresh.phase());
    QCOMPARE(form.sketch(), fresh.sketch());
    QCOMPARE(askedFor(form), askedFor(fresh));
    QCOMPARE(form.inputTexts(), fresh.inputTexts());
    QCOMPARE(form.resultTexts(), fresh.resultTexts());
}

QTEST_APPLESS_MAIN(TolvaneFormTest)
#include "tst_tolvaneform.moc"
