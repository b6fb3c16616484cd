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
    void faultyInputsStopBeforeAnyLine_data();
    void faultyInputsStopBeforeAnyLine();
    void soundInputsAndTheirLines_data();
    void soundInputsAndTheirLines();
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
    QTest::newRow("block meets the fixed sheave")
        << Typed{{field::FixedSheaveDrop, "20000"}} << 33
        << "高度为 17500 mm 时，动滑轮与定滑轮的中心距不大于 R1+R2，钢丝绳无法与两者相切";
    QTest::newRow("upper limit within the drum")
        << Typed{{field::UpperLimit, "100"}} << 0
        << "高度为 34000 mm 时，卷筒与动滑轮的中心距不大于 R0+R1，钢丝绳无法与两者相切";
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

namespace {
const QString spanTooShort =
    QStringLiteral("卷筒与定滑轮的水平距离l0须大于 2 mm：滑轮与卷筒的距离x在 1 至 l0-1 之间"
                   "求平衡位置，l0 过小时吊钩滑轮组将悬于卷筒之下");
} // namespace

// A dimension the arrangement needs that is empty, no number or outside its values, and an l0
// that leaves the block no room between the drum and the fixed sheave, stop before any line,
// named as the engineer knows them.
void TolvaneFormTest::faultyInputsStopBeforeAnyLine_data() {
    QTest::addColumn<int>("arrangement");
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<QString>("message");
    // l0 = 0 printed x = −1 on every line; 0.5 a distance that rounds to nothing; 1 and 2 a
    // search range that is empty or a point.
    QTest::newRow("l0 = 0") << 1 << Typed{{field::FixedSheaveX, "0"}} << "l0 必须大于 0";
    for (const char *l0 : {"0.5", "1", "2"})
        QTest::addRow("l0 = %s", l0) << 1 << Typed{{field::FixedSheaveX, l0}} << spanTooShort;
    QTest::newRow("l0 empty") << 1 << Typed{{field::FixedSheaveX, ""}} << "请输入l0！";
    QTest::newRow("l0 with a thousands comma")
        << 1 << Typed{{field::FixedSheaveX, "1,565"}} << "l0须为数字！";
    QTest::newRow("h not a number") << 4 << Typed{{field::FixedSheaveDrop, "abc"}} << "h须为数字！";
    QTest::newRow("negative lift")
        << 1 << Typed{{field::LiftHeight, "-1"}} << "起升高度H 不能小于 0";
    QTest::newRow("upper limit at the drum axis")
        << 1 << Typed{{field::UpperLimit, "0"}} << "上极限h0 必须大于 0";
    QTest::newRow("no drum") << 4 << Typed{{field::DrumRadius, "0"}} << "R0 必须大于 0";
    QTest::newRow("negative fixed sheave")
        << 1 << Typed{{field::FixedSheave, "-450"}} << "R2 必须大于 0";
    QTest::newRow("reeving ratio empty")
        << 1 << Typed{{field::ReevingRatio, " "}} << "请输入滑轮倍率n！";
    QTest::newRow("small sheave of arrangement 2 empty")
        << 2 << Typed{{field::SmallSheave, ""}} << "请输入小滑轮R3！";
    QTest::newRow("large sheave of arrangement 10 zero")
        << 10 << Typed{{field::LargeSheave, "0"}} << "大滑轮R4 必须大于 0";
    QTest::newRow("balance arm point of arrangement 9 empty")
        << 9 << Typed{{field::BalanceArmX, ""}} << "请输入l1！";
    QTest::newRow("balance arm drop of arrangement 7 not a number")
        << 7 << Typed{{field::BalanceArmDrop, "h1"}} << "h1须为数字！";
}

void TolvaneFormTest::faultyInputsStopBeforeAnyLine() {
    QFETCH(int, arrangement);
    QFETCH(Typed, typed);
    QFETCH(QString, message);
    SheaveForm form;
    QVERIFY(!calculate(form, arrangement, typed));
    QCOMPARE(form.takeMessages(), QStringList{message});
    QVERIFY(form.text(field::Report).isEmpty());
    QCOMPARE(form.phase(), Phase::Reported);
}

// Inputs an engineer may well give, and what the report says for them.
void TolvaneFormTest::soundInputsAndTheirLines_data() {
    QTest::addColumn<int>("arrangement");
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<QStringList>("lines");
    const auto line = [](int height, int x) {
        return QStringLiteral("  高度为： %1mm 时, 滑轮与卷筒的距离x为： %2 mm").arg(height).arg(x);
    };
    const auto noBalance = [](int height) {
        return QStringLiteral("  高度为： %1mm 时, 距离x在 1～1564 mm 内无平衡位置").arg(height);
    };
    // A dimension the arrangement does not use is hidden: whatever it holds is not read.
    QTest::newRow("hidden dimensions empty or not numbers")
        << 1
        << Typed{{field::LiftHeight, "500"},
                 {field::SmallSheave, "abc"},
                 {field::LargeSheave, ""},
                 {field::BalanceArmDrop, "1,5"},
                 {field::BalanceArmX, "-1"}}
        << QStringList{line(500, 1437), line(0, 1437)};
    QTest::newRow("fixed sheave above the drum axis")
        << 1 << Typed{{field::LiftHeight, "1000"}, {field::FixedSheaveDrop, "-500"}}
        << QStringList{line(1000, 1432), line(500, 1433), line(0, 1434)};
    QTest::newRow("no lift") << 1 << Typed{{field::LiftHeight, "0"}} << QStringList{line(0, 1437)};
    // A balance arm point 2300 mm out pulls the block against the fixed sheave high in the lift:
    // the pull falls all the way to x = l0 − 1, which is no balance; lower down one is found.
    QStringList armFarOut;
    for (int height = 34000; height > 28000; height -= 500)
        armFarOut << noBalance(height);
    armFarOut << line(28000, 1564);
    QTest::newRow("balance arm point far out")
        << 7 << Typed{{field::LiftHeight, "34000"}, {field::BalanceArmX, "2300"}} << armFarOut;
}

void TolvaneFormTest::soundInputsAndTheirLines() {
    QFETCH(int, arrangement);
    QFETCH(Typed, typed);
    QFETCH(QStringList, lines);
    SheaveForm form;
    QVERIFY(calculate(form, arrangement, typed));
    QCOMPARE(form.takeMessages(), QStringList());
    QCOMPARE(reportLines(form).mid(0, lines.size()), lines);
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
