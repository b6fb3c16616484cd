/*
 * Checks the lug calculation alone, on numbers rather than typed text. Two pulls of one lug give
 * every stress to the hundredth. The hole radius is rounded through its text. Each lug that cannot
 * exist stops the check with its own cause and leaves no stress, step or verdict.
 */
#include "core/lugcheck.h"

#include <QTest>

#include <cmath>

using namespace lug;

// These registrations let lugs and stop causes be columns of the data-driven rows.
Q_DECLARE_METATYPE(LugInputs)
Q_DECLARE_METATYPE(LugStop)

namespace {
// Rounds to two decimals so a stress compares with the figure as printed, e.g. 153.0941 becomes
// 153.09.
double hundredths(double value) {
    return std::round(value * 100) / 100;
}
} // namespace

class LugCheckTest : public QObject {
    Q_OBJECT
private slots:
    void stresses_data();
    void stresses();
    void holeRadiusGoesThroughItsText();
    void stops_data();
    void stops();
};

void LugCheckTest::stresses_data() {
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("vertical");
    QTest::addColumn<double>("horizontal");
    QTest::addColumn<QList<double>>("expected"); // σ1 σ2 σc σL σfa σfb τf σf combined

    // 3.14 for π leaves a small component along the base even at 90°.
    QTest::newRow("pulled square to the base")
        << 90.0 << 107.8 << 0.09
        << QList<double>{26.95, 77.0, 107.8, 153.09, 20.26, 60.41, 0.05, 60.41, 60.41};
    QTest::newRow("pulled at 45°")
        << 45.0 << 76.2 << 76.26
        << QList<double>{19.05, 54.43, 107.8, 153.09, 14.32, 42.70, 42.74, 42.70, 60.41};
}

void LugCheckTest::stresses() {
    QFETCH(double, angle);
    QFETCH(double, vertical);
    QFETCH(double, horizontal);
    QFETCH(QList<double>, expected);
    // Only the angle changes between rows, so the design force stays 107.8 while its vertical and
    // horizontal parts move.
    const LugCheck check = CheckLug({10, angle, 200, 25, 60, 20, 170});
    QVERIFY(!check.stop);
    const LugStresses &s = check.stresses;
    QCOMPARE(hundredths(s.designForce), 107.8);
    QCOMPARE(hundredths(s.vertical), vertical);
    const QList<double> actual{s.base,      s.besideHole,      s.bearing,
                               s.holeEdge,  s.weldNormalPlate, s.weldNormal,
                               s.weldShear, s.weldGoverning,   s.weldCombined};
    // Each stress is compared in the order the expected column lists them.
    for (qsizetype i = 0; i < actual.size(); ++i)
        QCOMPARE(hundredths(actual[i]), expected[i]);
    QCOMPARE(hundredths(s.horizontal), horizontal);
}

void LugCheckTest::holeRadiusGoesThroughItsText() {
    QCOMPARE(HoleRadius(50), 25.0);
    QCOMPARE(HoleRadius(0.3), 0.15);
    // Halved and written with 15 digits, the radius loses the last digits of the diameter.
    QCOMPARE(HoleRadius(50.00000000000001), 25.0);
}

void LugCheckTest::stops_data() {
    QTest::addColumn<LugInputs>("lug");
    QTest::addColumn<LugStop>("cause");

    const LugInputs example{10, 90, 200, 25, 60, 20, 170};
    // Each row is the example with one member changed through its member pointer, so a stop has a
    // single cause.
    auto with = [&example](double LugInputs::*member, double value) {
        LugInputs lug = example;
        lug.*member = value;
        return lug;
    };
    QTest::newRow("plate 0") << with(&LugInputs::thickness, 0) << LugStop::ThicknessZero;
    QTest::newRow("plate negative")
        << with(&LugInputs::thickness, -20) << LugStop::ThicknessNegative;
    QTest::newRow("base 0") << with(&LugInputs::baseLength, 0) << LugStop::BaseZero;
    QTest::newRow("base negative") << with(&LugInputs::baseLength, -200) << LugStop::BaseNegative;
    QTest::newRow("no hole") << with(&LugInputs::holeRadius, 0) << LugStop::HoleZero;
    QTest::newRow("hole radius −R") << with(&LugInputs::holeRadius, -60) << LugStop::HoleNegative;
    // A top radius of 25, equal to the hole radius, leaves a section of zero width beside the
    // hole.
    QTest::newRow("top radius is the hole radius")
        << with(&LugInputs::topRadius, 25) << LugStop::NoMaterialBesideHole;
    QTest::newRow("hole wider than the top: 2r 130, R 60")
        << with(&LugInputs::holeRadius, 65) << LugStop::HoleWiderThanTop;
    // There is no stop of its own for a negative top radius: 25 is wider than −60.
    QTest::newRow("top radius negative")
        << with(&LugInputs::topRadius, -60) << LugStop::HoleWiderThanTop;
    // A base of 10 leaves no weld length, and a base of 5 leaves a negative one.
    QTest::newRow("base 10") << with(&LugInputs::baseLength, 10) << LugStop::NoWeldLength;
    QTest::newRow("base shorter than the weld's ends")
        << with(&LugInputs::baseLength, 5) << LugStop::WeldLengthNegative;
}

// A lug that cannot exist stops before any step: no stress and no verdict of a section that
// holds only on paper.
void LugCheckTest::stops() {
    QFETCH(LugInputs, lug);
    QFETCH(LugStop, cause);
    // A stopped check is never safe and has neither part verdicts nor steps.
    const LugCheck check = CheckLug(lug);
    QVERIFY(check.stop);
    QVERIFY(check.stop->is(cause));
    QVERIFY(!check.safe);
    QVERIFY(check.partsSafe.empty());
    QVERIFY(check.steps.empty());
}

QTEST_APPLESS_MAIN(LugCheckTest)
#include "tst_harnockcore.moc"
