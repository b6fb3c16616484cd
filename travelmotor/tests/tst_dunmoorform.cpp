#include "form/motorform.h"

#include <QTest>

using travelmotor::MotorForm;
namespace field = travelmotor::field;

namespace {

const QString prompt = QStringLiteral("起重机类型");
const QString bridge = QStringLiteral("桥式起重机");
const QString wheelMessage = QStringLiteral("您选择的车轮不在范围内");

// The known quantities in reading order: Q, G, W, D, v, n, η, k.
const QStringList quantities{field::HoistLoad,     field::DeadWeight,  field::WindResistance,
                             field::WheelDiameter, field::TravelSpeed, field::MotorCount,
                             field::Efficiency,    field::PowerFactor};

// The worked example: 10 t hoisted, 5 t dead weight, no wind, 400 mm wheels, 30 m/min, two
// motors, efficiency 0.9, power increase 1.2.
const QStringList workedExample = {"10000", "5000", "0", "400", "30", "2", "0.9", "1.2"};

QStringList withInput(QStringList inputs, const QString &name, const QString &value) {
    inputs[quantities.indexOf(name)] = value;
    return inputs;
}

void enter(MotorForm &form, const QString &type, const QStringList &inputs) {
    form.setText(field::CraneType, type);
    for (qsizetype i = 0; i < inputs.size(); ++i)
        form.setText(quantities[i], inputs[i]);
}

QStringList results(const MotorForm &form) {
    return {form.text(field::Power), form.text(field::Torque), form.text(field::WheelSpeed)};
}

} // namespace

// dunmoor's form driven as the engineer drives the window, with no window: the sizing of every
// crane type and wheel size, the notice on a wheel outside the table, the stops that put back
// the results not reached, the clear button, and the form's cases and sheet.
class DunmoorFormTest : public QObject {
    Q_OBJECT
private slots:
    void calculate_data();
    void calculate();
    void undefinedArithmetic_data();
    void undefinedArithmetic();
    void faultyInputsStopBeforeAnyResult_data();
    void faultyInputsStopBeforeAnyResult();
    void clearPutsBackProgramStart();
    void caseDependsOnNothingBefore();
    void sheetWordsItsStop();
};

void DunmoorFormTest::calculate_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("expected"); // power, torque, wheel speed
    QTest::addColumn<bool>("wheelOutside");

    QTest::newRow("worked example")
        << bridge << workedExample << QStringList{"1.05", "315", "23.87324"} << false;
    QTest::newRow("speed with pi to seven decimals")
        << bridge << withInput(workedExample, field::TravelSpeed, "50")
        << QStringList{"1.75", "315", "39.78874"} << false;
    QTest::newRow("wheel 200 uses 0.025")
        << bridge << withInput(workedExample, field::WheelDiameter, "200")
        << QStringList{"1.3", "195", "47.74648"} << false;
    QTest::newRow("wheel 200.5 uses 0.02")
        << bridge << withInput(workedExample, field::WheelDiameter, "200.5")
        << QStringList{"1.05", "157.89375", "47.62741"} << false;
    QTest::newRow("wheel 600 uses 0.015")
        << bridge << withInput(workedExample, field::WheelDiameter, "600")
        << QStringList{"0.8", "360", "15.91549"} << false;
    QTest::newRow("wheel 800 uses 0.011")
        << bridge << withInput(workedExample, field::WheelDiameter, "800")
        << QStringList{"0.6", "360", "11.93662"} << false;
    QTest::newRow("wheel 801 outside, goes on without it")
        << bridge << withInput(workedExample, field::WheelDiameter, "801")
        << QStringList{"0.05", "30.0375", "11.92172"} << true;
    QTest::newRow("crane travelling empty")
        << bridge << withInput(workedExample, field::HoistLoad, "0")
        << QStringList{"0.35", "105", "23.87324"} << false;
    QTest::newRow("no wind indoors")
        << bridge << withInput(workedExample, field::WindResistance, "")
        << QStringList{"1.05", "315", "23.87324"} << false;
    QTest::newRow("a lossless transmission")
        << bridge << withInput(workedExample, field::Efficiency, "1")
        << QStringList{"0.945", "315", "23.87324"} << false;
    QTest::newRow("gantry crane, four motors, wind")
        << QStringLiteral("门式和门座式起重机")
        << QStringList{"20000", "8000", "300", "500", "40", "4", "0.85", "1.2"}
        << QStringList{"1.89176470588235", "1005", "25.46479"} << false;
    QTest::newRow("railway crane") << QStringLiteral("铁路起重机") << workedExample
                                   << QStringList{"1.2", "360", "23.87324"} << false;
    QTest::newRow("tower crane") << QStringLiteral("建筑塔式起重机") << workedExample
                                 << QStringList{"1.25", "375", "23.87324"} << false;
    QTest::newRow("crab on the bridge") << QStringLiteral("桥架上的小车") << workedExample
                                        << QStringList{"1.1", "330", "23.87324"} << false;
}

void DunmoorFormTest::calculate() {
    QFETCH(QString, type);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, expected);
    QFETCH(bool, wheelOutside);

    MotorForm form;
    enter(form, type, inputs);
    // The wheel notice comes before any result is written.
    QStringList told;
    QStringList resultsWhenTold;
    form.setMessenger([&](const runtime::FormMessage &message) {
        told << message.text;
        QCOMPARE(message.kind, int(runtime::InformationMessage));
        QCOMPARE(message.title, QStringLiteral("注意！"));
        resultsWhenTold = results(form);
    });
    QVERIFY(form.run(travelmotor::CalculateAction));
    QCOMPARE(results(form), expected);
    if (wheelOutside) {
        QCOMPARE(told, QStringList{wheelMessage});
        QCOMPARE(resultsWhenTold, QStringList({"", "", ""}));
    } else {
        QCOMPARE(told, QStringList());
    }
}

void DunmoorFormTest::undefinedArithmetic_data() {
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("expected"); // power, torque, wheel speed

    // The good sizing before each case showed 1.05, 315 and 23.87324; none of them stays.
    const QStringList none{"", "", ""};
    QTest::newRow("load beyond any number")
        << withInput(workedExample, field::HoistLoad, "1E400")
        << QStringList{"起升载荷的数值超出范围，请检查输入"} << none;
    QTest::newRow("wind beyond any number named without its remark")
        << withInput(workedExample, field::WindResistance, "1E400")
        << QStringList{"风阻力的数值超出范围，请检查输入"} << none;
    QTest::newRow("loads beyond range")
        << withInput(withInput(workedExample, field::HoistLoad, "1e308"), field::DeadWeight,
                     "1e308")
        << QStringList{"运行阻力计算溢出，请检查输入的数值"} << none;
    QTest::newRow("torque beyond range")
        << withInput(withInput(workedExample, field::HoistLoad, "1e300"), field::WheelDiameter,
                     "1e12")
        << QStringList{wheelMessage, "扭矩计算溢出，请检查输入的数值"}
        << QStringList{"3.33333333333333E+294", "", ""};
    QTest::newRow("speed beyond single precision")
        << withInput(withInput(workedExample, field::TravelSpeed, "1E300"), field::WheelDiameter,
                     "1")
        << QStringList{"转速计算溢出，请检查输入的数值"}
        << QStringList{"4.33333333333333E+298", "0.975", ""};
}

// Each case follows a good sizing: the steps done show their new values, the sizing stops at
// the failing step with its cause, and the results after it are empty again, as the form began.
void DunmoorFormTest::undefinedArithmetic() {
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, expected);

    MotorForm form;
    enter(form, bridge, workedExample);
    QVERIFY(form.run(travelmotor::CalculateAction));
    QCOMPARE(results(form), QStringList({"1.05", "315", "23.87324"}));

    enter(form, bridge, inputs);
    QVERIFY(!form.run(travelmotor::CalculateAction));
    QCOMPARE(form.takeMessages(), messages);
    QCOMPARE(results(form), expected);
}

namespace {
const QString chooseType = QStringLiteral("请选择起重机类型！");
QString notListed(const QString &type) {
    return QStringLiteral("起重机类型“%1”不在列表中，请从列表中选择起重机类型！").arg(type);
}
} // namespace

// Each case follows a good sizing. A crane type not chosen, or typed and not in the list, and a
// known quantity left empty, not a number or outside its values stop the sizing before any
// result, named as the window names them; the results of the sizing before are gone.
void DunmoorFormTest::faultyInputsStopBeforeAnyResult_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("messages");
    // The prompt gave F = 0 and P = 0 kW without its wind.
    QTest::newRow("no crane type chosen") << prompt << workedExample << QStringList{chooseType};
    QTest::newRow("crane type emptied") << QString() << workedExample << QStringList{chooseType};
    QTest::newRow("no crane type, wheel outside: both told")
        << prompt << withInput(workedExample, field::WheelDiameter, "801")
        << QStringList{wheelMessage, chooseType};
    QTest::newRow("typed type with a blank")
        << QStringLiteral("桥式起重机 ") << workedExample << QStringList{notListed("桥式起重机 ")};
    QTest::newRow("typed type not in the list")
        << QStringLiteral("塔机") << workedExample << QStringList{notListed("塔机")};
    QTest::newRow("hoisting load empty") << bridge << withInput(workedExample, field::HoistLoad, "")
                                         << QStringList{"请输入起升载荷！"};
    QTest::newRow("no dead weight") << bridge << withInput(workedExample, field::DeadWeight, "0")
                                    << QStringList{"自重载荷 必须大于 0"};
    QTest::newRow("negative wind")
        << bridge << withInput(workedExample, field::WindResistance, "-100")
        << QStringList{"风阻力(室外) 不能小于 0"};
    QTest::newRow("wheel diameter empty")
        << bridge << withInput(workedExample, field::WheelDiameter, "")
        << QStringList{"请输入车轮直径！"};
    QTest::newRow("speed not a number")
        << bridge << withInput(workedExample, field::TravelSpeed, "fast")
        << QStringList{"运行速度须为数字！"};
    QTest::newRow("speed with a decimal comma")
        << bridge << withInput(workedExample, field::TravelSpeed, "30,5")
        << QStringList{"运行速度须为数字！"};
    QTest::newRow("no motors") << bridge << withInput(workedExample, field::MotorCount, "0")
                               << QStringList{"电机数量 必须大于 0"};
    QTest::newRow("half a motor") << bridge << withInput(workedExample, field::MotorCount, "1.5")
                                  << QStringList{"电机数量 必须为整数"};
    QTest::newRow("efficiency empty") << bridge << withInput(workedExample, field::Efficiency, "")
                                      << QStringList{"请输入传动效率！"};
    QTest::newRow("efficiency zero, wheel outside: the field first")
        << bridge
        << withInput(withInput(workedExample, field::WheelDiameter, "900"), field::Efficiency, "0")
        << QStringList{"传动效率 必须大于 0"};
    QTest::newRow("efficiency in per cent")
        << bridge << withInput(workedExample, field::Efficiency, "90")
        << QStringList{"传动效率 必须大于 0 且不大于 1"};
    QTest::newRow("no power factor") << bridge << withInput(workedExample, field::PowerFactor, "")
                                     << QStringList{"请输入功率增大系数！"};
}

void DunmoorFormTest::faultyInputsStopBeforeAnyResult() {
    QFETCH(QString, type);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, messages);
    MotorForm form;
    enter(form, bridge, workedExample);
    QVERIFY(form.run(travelmotor::CalculateAction));
    enter(form, type, inputs);
    QVERIFY(!form.run(travelmotor::CalculateAction));
    QCOMPARE(form.takeMessages(), messages);
    QCOMPARE(results(form), QStringList({"", "", ""}));
}

// The clear button puts every field back, the crane type to its prompt, also one typed in.
void DunmoorFormTest::clearPutsBackProgramStart() {
    MotorForm form;
    enter(form, QStringLiteral("起重机"), workedExample);
    QVERIFY(!form.run(travelmotor::CalculateAction));
    QCOMPARE(form.takeMessages(), QStringList{notListed("起重机")});
    QVERIFY(form.run(travelmotor::ClearAction));
    const MotorForm fresh;
    for (const runtime::FormField &described : form.table())
        QCOMPARE(form.text(described.name), fresh.text(described.name));
    QCOMPARE(form.text(field::CraneType), prompt);
    QCOMPARE(form.takeMessages(), QStringList());
}

// A case computed on a fresh form gives the same results whatever was computed before it.
void DunmoorFormTest::caseDependsOnNothingBefore() {
    const runtime::FormDescription program = travelmotor::DunmoorForm();
    QJsonObject railway{{field::CraneType, QStringLiteral("铁路起重机")}};
    for (qsizetype i = 0; i < quantities.size(); ++i)
        railway.insert(quantities[i], workedExample[i]);
    QString refused;
    const auto alone = runtime::ComputeCase(program, railway, refused);
    QVERIFY(alone);
    QCOMPARE(results(static_cast<const MotorForm &>(*alone)),
             QStringList({"1.2", "360", "23.87324"}));
    QJsonObject outside = railway;
    outside.insert(field::WheelDiameter, "900");
    outside.insert(field::CraneType, QStringLiteral("塔机"));
    runtime::ComputeCase(program, outside, refused);
    const auto after = runtime::ComputeCase(program, railway, refused);
    QCOMPARE(after->resultTexts(), alone->resultTexts());
}

// The sheet states the stop's cause for a record, and the wheel outside the table as its check
// and what it means for the sizing.
void DunmoorFormTest::sheetWordsItsStop() {
    MotorForm form;
    enter(form, prompt, withInput(workedExample, field::WheelDiameter, "900"));
    const runtime::SheetContent sheet = travelmotor::DunmoorForm().sheetOf(form);
    QVERIFY(sheet.outcome.stop);
    QCOMPARE(sheet.outcome.steps.size(), 1u);
    QVERIFY(!sheet.outcome.steps[0].check->passes);
    QCOMPARE(QString::fromStdString(sheet.outcome.stop->what()),
             QStringLiteral("未选择起重机类型"));
    QCOMPARE(sheet.verdicts.size(), 1);
    QCOMPARE(sheet.verdicts[0].caption, QStringLiteral("车轮直径"));
    QCOMPARE(sheet.verdicts[0].text,
             QStringLiteral("D = 900 mm，大于滚动摩擦系数表的最大车轮直径 800 mm，f 按 0 计"));
    QCOMPARE(sheet.inputs.size(), 9);
    QCOMPARE(sheet.inputs[0].value, QStringLiteral("未选择"));
    QCOMPARE(sheet.program.name, QStringLiteral("dunmoor"));
}

QTEST_APPLESS_MAIN(DunmoorFormTest)
#include "tst_dunmoorform.moc"
