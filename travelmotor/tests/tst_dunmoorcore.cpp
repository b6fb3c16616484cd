/*
 * Tests the core sizing without a window: the wheel coefficient table at its band edges, the
 * crane-type coefficients by exact text, the worked example's results, where each failing step
 * stops a sizing and which results it keeps, and that a values-only sizing matches a full one.
 * Each data-driven slot pairs a _data table of rows with a test that fetches its columns.
 * bridgeCrane() gives the baseline inputs that every stop row changes in one or two quantities.
 */
#include "core/travelmotor.h"

#include <QObject>
#include <QTest>

#include <cmath>
#include <optional>
#include <string>

// QTest::addColumn and QFETCH can carry a type only once it is declared as a metatype; these four
// are carried by the rows below.
Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(runtime::ErrorKind)
Q_DECLARE_METATYPE(travelmotor::Inputs)
Q_DECLARE_METATYPE(travelmotor::SizingStop)

using travelmotor::Inputs;
using travelmotor::SizingStop;

namespace {

// The bridge crane of the worked example: 10 t hoisted, 5 t dead weight, 400 mm wheels,
// 30 m/min on two motors.
Inputs bridgeCrane() {
    // No wind here, so the expected numbers of workedExample depend only on the loads, the wheel,
    // the speed and the coefficients.
    Inputs inputs;
    inputs.craneType = "桥式起重机";
    inputs.hoistLoad = 10000;
    inputs.deadWeight = 5000;
    inputs.windResistance = 0;
    inputs.wheelDiameter = 400;
    inputs.travelSpeed = 30;
    inputs.motorCount = 2;
    inputs.efficiency = 0.9;
    inputs.powerFactor = 1.2;
    return inputs;
}

} // namespace

class DunmoorCoreTest : public QObject {
    Q_OBJECT
private slots:
    void wheelCoefficient_data();
    void wheelCoefficient();
    void craneTypeCoefficient_data();
    void craneTypeCoefficient();
    void workedExample();
    void stopsAtFailingStep_data();
    void stopsAtFailingStep();
    void valuesAloneAsWorkedOut();
};

// Each band's upper bound belongs to that band and the next half millimetre falls into the next
// one. A diameter of 0 still lies in the first band. Only wheels past LargestTabulatedWheel get 0
// with inRange false.
void DunmoorCoreTest::wheelCoefficient_data() {
    QTest::addColumn<double>("diameter");
    QTest::addColumn<double>("coefficient");
    QTest::addColumn<bool>("inRange");
    QTest::newRow("empty diameter") << 0.0 << 0.025 << true;
    QTest::newRow("200 upper bound") << 200.0 << 0.025 << true;
    QTest::newRow("200.5") << 200.5 << 0.02 << true;
    QTest::newRow("400 upper bound") << 400.0 << 0.02 << true;
    QTest::newRow("400.5") << 400.5 << 0.015 << true;
    QTest::newRow("600 upper bound") << 600.0 << 0.015 << true;
    QTest::newRow("600.5") << 600.5 << 0.011 << true;
    QTest::newRow("800 upper bound") << 800.0 << 0.011 << true;
    QTest::newRow("800.5 outside") << 800.5 << 0.0 << false;
    QTest::newRow("801 outside") << 801.0 << 0.0 << false;
}

void DunmoorCoreTest::wheelCoefficient() {
    QFETCH(double, diameter);
    QFETCH(double, coefficient);
    QFETCH(bool, inRange);
    const auto wheel = travelmotor::WheelCoefficientFor(diameter);
    QCOMPARE(wheel.value, coefficient);
    QCOMPARE(wheel.inRange, inRange);
}

// QFETCH needs a double in every row, so NaN marks a type that must have no coefficient.
void DunmoorCoreTest::craneTypeCoefficient_data() {
    QTest::addColumn<std::string>("craneType");
    QTest::addColumn<double>("coefficient"); // NaN: none
    const double none = std::nan("");
    QTest::newRow("bridge crane") << std::string("桥式起重机") << 0.001;
    QTest::newRow("gantry and portal") << std::string("门式和门座式起重机") << 0.003;
    QTest::newRow("railway crane") << std::string("铁路起重机") << 0.004;
    QTest::newRow("tower crane") << std::string("建筑塔式起重机") << 0.005;
    QTest::newRow("crab on the bridge") << std::string("桥架上的小车") << 0.002;
    QTest::newRow("prompt") << std::string("起重机类型") << none;
    QTest::newRow("empty") << std::string() << none;
    // The match is exact: a trailing blank or only part of a type finds nothing.
    QTest::newRow("trailing blank") << std::string("桥式起重机 ") << none;
    QTest::newRow("part of a type") << std::string("桥式") << none;
}

void DunmoorCoreTest::craneTypeCoefficient() {
    QFETCH(std::string, craneType);
    QFETCH(double, coefficient);
    const std::optional<double> found = travelmotor::CraneTypeCoefficient(craneType);
    QCOMPARE(found.has_value(), !std::isnan(coefficient));
    if (found)
        QCOMPARE(*found, coefficient);
}

// F = 3150 N is the 15000 kg of load as 150000 N times f + c = 0.02 + 0.001. The torque and the
// wheel speed come from the same run, and the wheel speed is compared as a float because it is
// kept in single precision.
void DunmoorCoreTest::workedExample() {
    const auto result = travelmotor::Calculate(bridgeCrane());
    QVERIFY(!result.stop);
    QCOMPARE(result.wheel.value, 0.02);
    QCOMPARE(result.craneType, 0.001);
    QCOMPARE(*result.travelResistance, 3150.0);
    QCOMPARE(*result.power, 1.05);
    QCOMPARE(*result.torque, 315.0);
    QCOMPARE(*result.wheelSpeed, 23.87324f);
}

void DunmoorCoreTest::stopsAtFailingStep_data() {
    QTest::addColumn<Inputs>("inputs");
    QTest::addColumn<SizingStop>("cause");
    QTest::addColumn<runtime::ErrorKind>("kind");
    QTest::addColumn<bool>("hasPower");
    QTest::addColumn<bool>("hasTorque");

    using runtime::ErrorKind;
    // Without its type the crane came out at F = 0 and P = 0 kW; no coefficient is taken.
    Inputs inputs = bridgeCrane();
    inputs.craneType.clear();
    QTest::newRow("no crane type")
        << inputs << SizingStop::NoCraneType << ErrorKind::InvalidCall << false << false;
    // A type of blanks alone counts as none chosen, not as an unknown type.
    inputs.craneType = "  ";
    QTest::newRow("blanks for a crane type")
        << inputs << SizingStop::NoCraneType << ErrorKind::InvalidCall << false << false;
    inputs.craneType = "塔机";
    QTest::newRow("a crane type not in the table")
        << inputs << SizingStop::UnknownCraneType << ErrorKind::InvalidCall << false << false;

    inputs = bridgeCrane();
    inputs.efficiency = 0;
    QTest::newRow("efficiency zero")
        << inputs << SizingStop::EfficiencyZero << ErrorKind::DivisionByZero << false << false;

    inputs = bridgeCrane();
    inputs.motorCount = 0;
    QTest::newRow("no motors") << inputs << SizingStop::NoMotors << ErrorKind::DivisionByZero
                               << false << false;

    // With both divisors zero, the efficiency is met first, so its stop is reported.
    inputs = bridgeCrane();
    inputs.efficiency = 0;
    inputs.motorCount = 0;
    QTest::newRow("efficiency met first")
        << inputs << SizingStop::EfficiencyZero << ErrorKind::DivisionByZero << false << false;

    inputs = bridgeCrane();
    // A zero wheel stops only the speed step, after the power and torque have been reached.
    inputs.wheelDiameter = 0;
    QTest::newRow("wheel diameter zero")
        << inputs << SizingStop::WheelDiameterZero << ErrorKind::DivisionByZero << true << true;

    inputs = bridgeCrane();
    // Each load is finite, but their sum in newtons passes the range of a double.
    inputs.hoistLoad = 1e308;
    inputs.deadWeight = 1e308;
    QTest::newRow("loads beyond range")
        << inputs << SizingStop::ResistanceOverflow << ErrorKind::Overflow << false << false;

    inputs = bridgeCrane();
    // A subnormal efficiency makes the power's division overflow while F stays finite.
    inputs.efficiency = 1e-310;
    QTest::newRow("power beyond range")
        << inputs << SizingStop::PowerOverflow << ErrorKind::Overflow << false << false;

    inputs = bridgeCrane();
    // The power stays finite, so it is kept; 1e300 times a 1e12 mm wheel overflows the torque.
    inputs.hoistLoad = 1e300;
    inputs.wheelDiameter = 1e12;
    QTest::newRow("torque beyond range")
        << inputs << SizingStop::TorqueOverflow << ErrorKind::Overflow << true << false;

    inputs = bridgeCrane();
    // Both values fit a double, but the wheel speed passes the range of a single.
    inputs.travelSpeed = 1e300;
    inputs.wheelDiameter = 1;
    QTest::newRow("speed beyond single range")
        << inputs << SizingStop::SpeedOverflow << ErrorKind::Overflow << true << true;
}

void DunmoorCoreTest::stopsAtFailingStep() {
    QFETCH(Inputs, inputs);
    QFETCH(SizingStop, cause);
    QFETCH(runtime::ErrorKind, kind);
    QFETCH(bool, hasPower);
    QFETCH(bool, hasTorque);
    const auto result = travelmotor::Calculate(inputs);
    QVERIFY(result.stop.has_value());
    QVERIFY(result.stop->is(cause));
    QCOMPARE(result.stop->kind(), kind);
    QCOMPARE(result.power.has_value(), hasPower);
    QCOMPARE(result.torque.has_value(), hasTorque);
    // No row in the table reaches the wheel speed, since every stop comes at or before that step.
    QVERIFY(!result.wheelSpeed);
    // A crane without its type stops after the wheel's check, before any coefficient.
    if (cause == SizingStop::NoCraneType || cause == SizingStop::UnknownCraneType) {
        // Only the wheel check's step has been recorded before the crane type stops the sizing.
        QCOMPARE(result.steps.size(), 1u);
        QCOMPARE(result.steps[0].symbol, std::string("D"));
    }
    if (hasPower)
        QVERIFY(std::isfinite(*result.power));
}

// A sizing for the fields alone reaches the same steps, values and stop as the one the sheet
// prints, without writing the numbers into the formulas.
void DunmoorCoreTest::valuesAloneAsWorkedOut() {
    // One sizing that ends and one that stops at the power step, so that the steps and stop
    // compared include a stop.
    Inputs noMotors = bridgeCrane();
    noMotors.motorCount = 0;
    for (const Inputs &inputs : {bridgeCrane(), noMotors}) {
        const auto worked = travelmotor::Calculate(inputs);
        const auto values = travelmotor::Calculate(inputs, travelmotor::Working::ValuesOnly);
        QCOMPARE(values.steps.size(), worked.steps.size());
        for (std::size_t i = 0; i < worked.steps.size(); ++i) {
            QCOMPARE(values.steps[i].symbol, worked.steps[i].symbol);
            QCOMPARE(values.steps[i].value, worked.steps[i].value);
            QVERIFY(values.steps[i].substituted.empty());
        }
        // Only the full working writes the substituted formulas, here checked on its last step
        // reached.
        QVERIFY(!worked.steps.back().substituted.empty());
        QCOMPARE(values.power, worked.power);
        QCOMPARE(values.wheelSpeed, worked.wheelSpeed);
        QCOMPARE(values.stop.has_value(), worked.stop.has_value());
        if (worked.stop)
            QCOMPARE(values.stop->cause(), worked.stop->cause());
    }
}

QTEST_APPLESS_MAIN(DunmoorCoreTest)
#include "tst_dunmoorcore.moc"
