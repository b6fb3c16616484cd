/*
 * Checks SheaveLayout::SideForce and SideForce1 on the initial layout: their values at height 2884
 * for every arrangement, and the shape of SideForce1 for distances from 1 to 1564. It also checks
 * that a fractional n enters the sum unrounded. Each undefined position must throw a RuntimeError
 * whose is() matches the SheaveStop named for its cause.
 */
#include "core/sheavelayout.h"
#include "initiallayout.h"
#include "runtime/core/runtimeerror.h"

#include <QTest>

using sheave::SheaveLayout;
using sheave::SheaveStop;

// Lets SheaveStop values travel in QTest data columns.
Q_DECLARE_METATYPE(SheaveStop)

class SheaveLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void sideForceAtUpperLimit_data();
    void sideForceAtUpperLimit();
    void sideForce1AcrossTheSpan();
    void fractionalReevingRatioIsUsedAsTyped_data();
    void fractionalReevingRatioIsUsedAsTyped();
    void undefinedGeometryNamesItsCause_data();
    void undefinedGeometryNamesItsCause();
};

void SheaveLayoutTest::sideForceAtUpperLimit_data() {
    QTest::addColumn<int>("arrangement");
    QTest::addColumn<double>("expected");
    // Entry k - 1 holds SideForce of arrangement k at y = 2884 and x = 1000, compared within
    // 0.0005.
    const double values[] = {178.883, 179.145, 93.272,  74.521,  74.783,
                             11.090,  222.932, 223.486, 118.570, 117.777};
    for (int k = 1; k <= sheave::ArrangementCount; ++k)
        QTest::addRow("SideForce%d", k) << k << values[k - 1];
}

void SheaveLayoutTest::sideForceAtUpperLimit() {
    QFETCH(int, arrangement);
    QFETCH(double, expected);
    // The arguments are the arrangement, the height 2884 (the initial h0) and the distance 1000.
    const double value = initialLayout().SideForce(arrangement, 2884, 1000);
    QVERIFY2(std::fabs(value - expected) < 0.0005, qPrintable(QString::number(value, 'f', 6)));
}

void SheaveLayoutTest::sideForce1AcrossTheSpan() {
    const SheaveLayout layout = initialLayout();
    // Values are rounded to one decimal before comparing, so 537.4 stands for anything from 537.35
    // to 537.45.
    QCOMPARE(std::round(layout.SideForce1(2884, 1) * 10) / 10, 537.4);
    QCOMPARE(std::round(layout.SideForce1(2884, 1564) * 10) / 10, 52.0);
    // The pull falls to nearly nothing between 1437 and 1438 mm and rises on both sides.
    const double at1437 = layout.SideForce1(2884, 1437);
    const double at1438 = layout.SideForce1(2884, 1438);
    QVERIFY(at1437 < 0.25 && at1438 < 0.25);
    QVERIFY(layout.SideForce1(2884, 1436) > std::max(at1437, at1438));
    QVERIFY(layout.SideForce1(2884, 1439) > std::max(at1437, at1438));
}

void SheaveLayoutTest::fractionalReevingRatioIsUsedAsTyped_data() {
    QTest::addColumn<int>("arrangement");
    for (int k = 1; k <= sheave::ArrangementCount; ++k)
        QTest::addRow("SideForce%d", k) << k;
}

// The sum of direction cosines is linear in n, so at x = 1000 (where it keeps its sign)
// n = 6.5 lies halfway between n = 6 and n = 7; a rounded n would land on one of them.
void SheaveLayoutTest::fractionalReevingRatioIsUsedAsTyped() {
    QFETCH(int, arrangement);
    SheaveLayout layout = initialLayout();
    layout.n = 6;
    const double six = layout.SideForce(arrangement, 2884, 1000);
    layout.n = 7;
    const double seven = layout.SideForce(arrangement, 2884, 1000);
    layout.n = 6.5;
    const double halfway = layout.SideForce(arrangement, 2884, 1000);
    // Six and seven must differ by more than 1; otherwise the halfway check could also pass for a
    // rounded n.
    QVERIFY(std::fabs(six - seven) > 1);
    QVERIFY2(std::fabs(halfway - (six + seven) / 2) < 1e-9, qPrintable(QString::number(halfway)));
}

void SheaveLayoutTest::undefinedGeometryNamesItsCause_data() {
    QTest::addColumn<int>("arrangement");
    // Each row places the block at (y, x), with h set from fixedSheaveDrop, so that the contact or
    // position named by the row is met.
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("fixedSheaveDrop");
    QTest::addColumn<SheaveStop>("cause");
    QTest::newRow("block against drum, crossed tangent")
        << 1 << 600.0 << 700.0 << 0.0 << SheaveStop::DrumNearBlockCrossed;
    QTest::newRow("large sheave against drum")
        << 8 << 600.0 << 700.0 << 0.0 << SheaveStop::DrumNearLargeCrossed;
    QTest::newRow("block inside drum, open tangent")
        << 4 << 200.0 << 100.0 << 0.0 << SheaveStop::DrumNearBlockOpen;
    QTest::newRow("large sheave inside drum, open tangent")
        << 10 << 200.0 << 100.0 << 0.0 << SheaveStop::DrumNearLargeOpen;
    QTest::newRow("block against fixed sheave")
        << 1 << 2884.0 << 1000.0 << 2884.0 << SheaveStop::BlockNearFixedCrossed;
    QTest::newRow("small sheave against fixed sheave")
        << 2 << 2884.0 << 1000.0 << 2884.0 << SheaveStop::SmallNearFixedCrossed;
    // These x values equal 0, l0 and l1 of the initial layout, the places the three rows name.
    QTest::newRow("block under the drum axis")
        << 1 << 2884.0 << 0.0 << 0.0 << SheaveStop::BlockUnderDrum;
    QTest::newRow("block under the fixed sheave")
        << 5 << 2884.0 << 1565.0 << 0.0 << SheaveStop::BlockUnderFixedSheave;
    QTest::newRow("block under the balance arm point")
        << 9 << 2884.0 << 2068.0 << 0.0 << SheaveStop::BlockUnderBalanceArmPoint;
    QTest::newRow("block against the balance arm point")
        << 7 << 825.0 << 1900.0 << 0.0 << SheaveStop::ArmPointNearBlock;
    QTest::newRow("no arrangement") << 0 << 2884.0 << 1000.0 << 0.0 << SheaveStop::NoArrangement;
}

void SheaveLayoutTest::undefinedGeometryNamesItsCause() {
    QFETCH(int, arrangement);
    QFETCH(double, y);
    QFETCH(double, x);
    QFETCH(double, fixedSheaveDrop);
    QFETCH(SheaveStop, cause);
    SheaveLayout layout = initialLayout();
    layout.h = fixedSheaveDrop;
    if (arrangement == 7) // let the block reach the arm point before it meets the drum
        layout.R0 = 100;
    try {
        const double value = layout.SideForce(arrangement, y, x);
        // Reached only if no exception came, and it prints the value that was computed instead.
        QFAIL(qPrintable(QString("no error, value %1").arg(value)));
    } catch (const runtime::RuntimeError &stop) {
        // On a mismatch the message shows the numeric cause that was actually thrown.
        QVERIFY2(stop.is(cause), qPrintable(QString::number(stop.cause())));
    }
}

QTEST_APPLESS_MAIN(SheaveLayoutTest)
#include "tst_sheavelayout.moc"
