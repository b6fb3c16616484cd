/*
 * Checks SelectRope and its tables without a window: sling force, diagonal and diameters, shackle
 * series limits, coefficient lookup, stops with the steps reached, and overflow. SelectRope takes
 * a SlingLift of hook height, spread, width, load, strength, core and arrangement. It writes into
 * a RopeSelection kept across calls and returns the steps and any stop.
 */
#include "core/ropeselection.h"

#include "runtime/core/runtimeerror.h"

#include <QTest>

#include <cmath>

using namespace hoistrope;

Q_DECLARE_METATYPE(RopeCore)
Q_DECLARE_METATYPE(Slings)
Q_DECLARE_METATYPE(SlingLift)
Q_DECLARE_METATYPE(SlingStop)

class RopeSelectionTest : public QObject {
    Q_OBJECT
private slots:
    void slingForceAndDiameter_data();
    void slingForceAndDiameter();
    void shackleLimitsAreInclusive();
    void coefficientTable();
    void stops_data();
    void stops();
    void diameterBeyondWholeNumbersOverflows();
};

void RopeSelectionTest::slingForceAndDiameter_data() {
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("l");
    QTest::addColumn<double>("b");
    QTest::addColumn<RopeCore>("core");
    QTest::addColumn<Slings>("slings");
    QTest::addColumn<double>("force");
    QTest::addColumn<double>("diagonal");
    QTest::addColumn<double>("minimum");
    // Each chosen diameter is the minimum rounded up to an even whole number: 23.78 gives 24, and
    // 16.79 gives 18.
    QTest::addColumn<double>("diameter");

    // Leg 3.6056 m.
    QTest::newRow("two slings") << 3.0 << 4.0 << 0.0 << RopeCore::Fibre << Slings::Two << 58890.67
                                << 0.0 << 23.78 << 24.0;
    // Four slings: diagonal 5, leg sqrt(3² + 2.5²) = 3.905, F = 24500 × 3.905 / 3 = 31891.85 N,
    // and 0.094 × sqrt(F) = 16.79 mm.
    QTest::newRow("four slings") << 3.0 << 4.0 << 3.0 << RopeCore::Steel << Slings::Four << 31891.85
                                 << 5.0 << 16.79 << 18.0;
    // Slings::None is computed as four slings, with the same numbers as the row above.
    QTest::newRow("nothing chosen lifts on four")
        << 3.0 << 4.0 << 3.0 << RopeCore::Steel << Slings::None << 31891.85 << 5.0 << 16.79 << 18.0;
}

void RopeSelectionTest::slingForceAndDiameter() {
    QFETCH(double, h);
    QFETCH(double, l);
    QFETCH(double, b);
    QFETCH(RopeCore, core);
    QFETCH(Slings, slings);
    QFETCH(double, force);
    QFETCH(double, diagonal);
    QFETCH(double, minimum);
    QFETCH(double, diameter);

    RopeSelection kept;
    // The 10 t load is 98000 N; on two slings each share of 49000 N is scaled by leg over H: 49000
    // × 3.6056 / 3 = 58890.67 N.
    SelectRope({h, l, b, 10, 1770, core, slings}, kept);
    QCOMPARE(std::round(kept.slingForce * 100) / 100, force);
    QCOMPARE(std::round(kept.diagonal * 100) / 100, diagonal);
    QCOMPARE(std::round(kept.minimumDiameter * 100) / 100, minimum);
    // -1 makes a missing diameter fail the comparison.
    QCOMPARE(kept.ropeDiameter.value_or(-1), diameter);
}

void RopeSelectionTest::shackleLimitsAreInclusive() {
    const QList<std::pair<double, const char *>> limits{
        {49000, "DW5"},   {98000, "DW10"},  {156800, "DW16"}, {196000, "DW20"}, {313600, "DW32"},
        {392000, "DW40"}, {490000, "DW50"}, {617400, "DW63"}, {784000, "DW80"}, {980000, "DW100"},
    };
    for (qsizetype i = 0; i < limits.size(); ++i) {
        const auto &[limit, series] = limits[i];
        QCOMPARE(ShackleSeries(limit).value_or("none"), std::string(series));
        const std::string above = i + 1 < limits.size() ? limits[i + 1].second : "none";
        // The next double toward 1e9, above every limit, moves to the following series, or to none
        // past the last.
        QCOMPARE(ShackleSeries(std::nextafter(limit, 1e9)).value_or("none"), above);
    }
    QCOMPARE(ShackleSeries(0).value_or("none"), std::string("DW5"));
}

void RopeSelectionTest::coefficientTable() {
    QCOMPARE(RopeCoefficient(1470, RopeCore::Fibre).value_or(0), 0.107);
    QCOMPARE(RopeCoefficient(1770, RopeCore::Steel).value_or(0), 0.094);
    QCOMPARE(RopeCoefficient(2160, RopeCore::Steel).value_or(0), 0.085);
    // Strengths 0 and 1700 are absent from the table, and no core gives no coefficient.
    QVERIFY(!RopeCoefficient(0, RopeCore::Fibre));
    QVERIFY(!RopeCoefficient(1700, RopeCore::Fibre));
    QVERIFY(!RopeCoefficient(1770, RopeCore::None));

    // A force beyond the series keeps the diameter and has no shackle.
    RopeSelection kept;
    // H 1, L 0: each vertical sling carries 200.0001 × 4900 = 980000.49 N, past the last limit;
    // 0.098 × sqrt(F) = 97.02 still rounds to 98.
    SelectRope({1, 0, 0, 200.0001, 1770, RopeCore::Fibre, Slings::Two}, kept);
    QVERIFY(!kept.shackle);
    QCOMPARE(kept.ropeDiameter.value_or(-1), 98.0);

    // A failed step after the coefficient keeps the coefficient.
    RopeSelection failed;
    // The coefficient 0.103 for 1470 steel core is stored before the negative load fails with
    // InvalidCall.
    const auto stop = SelectRope({3, 4, 0, -10, 1470, RopeCore::Steel, Slings::Two}, failed).stop;
    QVERIFY(stop);
    QCOMPARE(stop->kind(), runtime::ErrorKind::InvalidCall);
    QCOMPARE(failed.coefficient.value_or(0), 0.103);
}

void RopeSelectionTest::stops_data() {
    QTest::addColumn<SlingLift>("lift");
    QTest::addColumn<SlingStop>("cause");
    QTest::addColumn<QStringList>("reached");

    const SlingLift two{3, 4, 0, 10, 1770, RopeCore::Fibre, Slings::Two};
    // Copies the two-sling lift and changes the one member the pointer names.
    auto with = [&two](double SlingLift::*member, double value) {
        SlingLift lift = two;
        lift.*member = value;
        return lift;
    };
    // H 0 stops after step l, before any force.
    QTest::newRow("hook height 0")
        << with(&SlingLift::hookHeight, 0) << SlingStop::NoHookHeight << QStringList{"l"};
    SlingLift four = with(&SlingLift::hookHeight, 0);
    four.arrangement = Slings::Four;
    QTest::newRow("hook height 0, four slings")
        << four << SlingStop::NoHookHeight << QStringList{"Ld", "l"};
    // A negative H or load still yields l and F; the negative force stops it.
    QTest::newRow("negative hook height")
        << with(&SlingLift::hookHeight, -3) << SlingStop::NegativeForce << QStringList{"l", "F"};
    QTest::newRow("negative load")
        << with(&SlingLift::load, -10) << SlingStop::NegativeForce << QStringList{"l", "F"};
}

void RopeSelectionTest::stops() {
    QFETCH(SlingLift, lift);
    QFETCH(SlingStop, cause);
    QFETCH(QStringList, reached);
    RopeSelection kept;
    const runtime::CalculationOutcome outcome = SelectRope(lift, kept);
    QVERIFY(outcome.stop);
    QVERIFY(outcome.stop->is(cause));
    QStringList symbols;
    for (const runtime::CalculationStep &step : outcome.steps)
        symbols << QString::fromStdString(step.symbol);
    QCOMPARE(symbols, reached);
}

// A load of 1e18 t needs a diameter whose half is no whole number the calculation can hold: it
// stops as an overflow rather than printing a 2 mm rope.
void RopeSelectionTest::diameterBeyondWholeNumbersOverflows() {
    RopeSelection kept;
    const runtime::CalculationOutcome outcome =
        SelectRope({3, 4, 0, 1e18, 1770, RopeCore::Fibre, Slings::Two}, kept);
    QVERIFY(outcome.stop);
    QCOMPARE(outcome.stop->kind(), runtime::ErrorKind::Overflow);
    // The minimum d is computed but the whole diameter D is not, so no rope size is given.
    QVERIFY(outcome.step("d"));
    QVERIFY(!outcome.step("D"));
}

// No QApplication is created, as nothing here makes a widget.
QTEST_APPLESS_MAIN(RopeSelectionTest)
#include "tst_galtrycore.moc"
