#include "core/girdercalc.h"
#include "runtime/core/runtimeerror.h"

#include <QTest>

#include <array>

using elsbrook::CheckGirder;
using elsbrook::CraneData;
using elsbrook::DutyClass;
using elsbrook::GirderCheck;
using elsbrook::GirderStop;
using elsbrook::Plates;
using elsbrook::WorkCraneData;

Q_DECLARE_METATYPE(Plates)
Q_DECLARE_METATYPE(CraneData)
Q_DECLARE_METATYPE(GirderStop)

namespace {

// The crane of a row: the duty class, the lift and the trolley in tonnes, the span in metres,
// and the girders.
struct Crane {
    DutyClass duty;
    double lift, trolley, span;
    bool singleGirder;

    CraneData worked() const { return WorkCraneData(duty, lift, trolley, span, singleGirder); }
};

const Plates Initial{500, 300, 250, 8, 8, 6};
const Crane DoubleGirder5t{DutyClass::A3, 5, 2, 10, false};

} // namespace

Q_DECLARE_METATYPE(Crane)

class ElsbrookCoreTest : public QObject {
    Q_OBJECT
private slots:
    void section_data();
    void section();
    void deflection_data();
    void deflection();
    void stops_data();
    void stops();
    void craneDataAsTyped();
    void allowanceOfEachDutyClass();
    void stepsWrittenOrSkippedAlike();
};

void ElsbrookCoreTest::section_data() {
    QTest::addColumn<Plates>("plates");
    QTest::addColumn<QList<int>>("wholeValues"); // A, z, y, Sz, Wzs, Wzx, Wyz, Wyy, Q
    QTest::addColumn<double>("iz");
    QTest::addColumn<double>("iy");

    QTest::newRow("initial section")
        << Initial << QList<int>{106, 150, 250, 942, 1616, 1616, 875, 875, 82} << 40388.2304
        << 13117.5696;
    // Equal flanges, odd height: y = 250.5 goes to 250 and the two top and bottom moduli part.
    QTest::newRow("odd height") << Plates{501, 300, 250, 8, 8, 6}
                                << QList<int>{106, 150, 250, 947, 1617, 1623, 876, 876, 82}
                                << 40577.118 << 13137.234;
    QTest::newRow("unequal flanges")
        << Plates{1200, 520, 460, 14, 12, 8}
        << QList<int>{323, 260, 618, 6767, 11870, 11179, 5128, 5128, 249} << 690854.0736
        << 133328.7552;
    // Fifteen-digit second moments from a deep, heavy girder.
    QTest::newRow("deep heavy girder")
        << Plates{2999, 977, 901, 47, 43, 29}
        << QList<int>{2567, 488, 1520, 126303, 210071, 204405, 89024, 89024, 1976}
        << 31069571.2494667 << 4348805.02976667;
    QTest::newRow("odd plates") << Plates{777, 401, 333, 9, 11, 7}
                                << QList<int>{186, 200, 373, 2534, 4160, 4506, 2064, 2064, 143}
                                << 168078.234 << 41379.41435;
}

void ElsbrookCoreTest::section() {
    QFETCH(Plates, plates);
    QFETCH(QList<int>, wholeValues);
    QFETCH(double, iz);
    QFETCH(double, iy);

    const GirderCheck check = CheckGirder(DoubleGirder5t.worked(), plates);
    QVERIFY(!check.stop);
    const elsbrook::SectionProperties &s = check.section;
    const QList<int> got{s.A, s.z, s.y, s.Sz, s.Wzs, s.Wzx, s.Wyz, s.Wyy, s.Q};
    QCOMPARE(got, wholeValues);
    QCOMPARE(s.Iz, iz);
    QCOMPARE(s.Iy, iy);
}

void ElsbrookCoreTest::deflection_data() {
    QTest::addColumn<Plates>("plates");
    QTest::addColumn<Crane>("crane");
    QTest::addColumn<float>("f");
    QTest::addColumn<int>("ratio");
    QTest::addColumn<bool>("beyond");
    QTest::addColumn<float>("allowed");
    QTest::addColumn<bool>("passes");

    const Plates deeper{1200, 520, 460, 14, 12, 8};
    QTest::newRow("double girder 5 t 10 m A3")
        << Initial << DoubleGirder5t << 0.86F << 1163 << false << 1.33F << true;
    QTest::newRow("single girder 10 t 22 m A5") << Initial << Crane{DutyClass::A5, 10, 3, 22, true}
                                                << 34.0F << 65 << false << 2.44F << false;
    QTest::newRow("double girder 10 t 22 m A5") << Initial << Crane{DutyClass::A5, 10, 3, 22, false}
                                                << 17.0F << 129 << false << 2.44F << false;
    QTest::newRow("deeper girder A6") << deeper << Crane{DutyClass::A6, 20, 6, 28, false} << 4.1F
                                      << 683 << false << 2.8F << false;
    QTest::newRow("A7") << deeper << Crane{DutyClass::A7, 32, 9, 31, true} << 17.54F << 177 << false
                        << 2.58F << false;
    QTest::newRow("A4") << Plates{777, 401, 333, 9, 11, 7} << Crane{DutyClass::A4, 16, 5, 19, true}
                        << 8.5F << 224 << false << 2.38F << false;
    QTest::newRow("A2 passes") << Initial << Crane{DutyClass::A2, 3, 1, 8, false} << 0.25F << 3200
                               << false << 1.14F << true;
    // f is 0.32 in two decimals, kept as the single a hair below it: L / f of span and single
    // is 2812.50006 and rounds up, not to the even 2812.
    QTest::newRow("ratio just above a half")
        << Plates{1158, 549, 455, 8, 30, 29} << Crane{DutyClass::A2, 57, 1, 9, true} << 0.32F
        << 2813 << false << 1.29F << true;
    // Span over deflection 40000 is beyond the ratio kept: a result, shown as such.
    QTest::newRow("stiff girder short span") << Initial << Crane{DutyClass::A3, 1, 0, 4, false}
                                             << 0.01F << 32767 << true << 0.53F << true;
    // A deflection that rounds to 0.00 cm is the stiffest girder of all, not a fault.
    QTest::newRow("stiff girder, deflection 0.00")
        << Initial << Crane{DutyClass::A3, 1, 0, 2, false} << 0.0F << 32767 << true << 0.27F
        << true;
    QTest::newRow("no load, no deflection") << Initial << Crane{DutyClass::A3, 0, 0, 10, false}
                                            << 0.0F << 32767 << true << 1.33F << true;
    // Loads and span as typed: 22.5 m is 2250 cm, not 22 m; [f] = 2250 / 900.
    QTest::newRow("span 22.5 m") << Initial << Crane{DutyClass::A5, 10, 3, 22.5, true} << 36.37F
                                 << 62 << false << 2.5F << false;
    QTest::newRow("12.5 t, trolley 3.5 t, span 22.5 m")
        << Initial << Crane{DutyClass::A5, 12.5, 3.5, 22.5, true} << 44.77F << 50 << false << 2.5F
        << false;
}

void ElsbrookCoreTest::deflection() {
    QFETCH(Plates, plates);
    QFETCH(Crane, crane);
    QFETCH(float, f);
    QFETCH(int, ratio);
    QFETCH(bool, beyond);
    QFETCH(float, allowed);
    QFETCH(bool, passes);

    const GirderCheck check = CheckGirder(crane.worked(), plates);
    QVERIFY(!check.stop);
    QCOMPARE(check.deflection.deflection, f);
    QCOMPARE(int(check.deflection.spanRatio), ratio);
    QCOMPARE(check.deflection.spanRatioBeyond, beyond);
    QCOMPARE(check.deflection.allowed, allowed);
    QCOMPARE(check.passes, std::optional<bool>(passes));
    // The check against [f] is the step of f; a ratio beyond its range is no step.
    QCOMPARE(check.step("f")->check->passes, passes);
    QCOMPARE(check.step("L/f") == nullptr, beyond);
}

void ElsbrookCoreTest::stops_data() {
    QTest::addColumn<CraneData>("crane");
    QTest::addColumn<Plates>("plates");
    QTest::addColumn<GirderStop>("cause");
    QTest::addColumn<int>("stepsBefore"); // the steps written before the stop

    const CraneData doubleGirder5t = DoubleGirder5t.worked();
    // The web height is written, negative, before it stops the check.
    QTest::newRow("flanges thicker than the height")
        << doubleGirder5t << Plates{10, 300, 250, 8, 8, 6} << GirderStop::FlangesDeeperThanSection
        << 1;
    QTest::newRow("no area") << doubleGirder5t << Plates{16, 0, 250, 8, 8, 0} << GirderStop::NoArea
                             << 1;
    // A 1 mm top plate on no webs: y = 1.5 goes to 2, the top face.
    QTest::newRow("centroid at the top face")
        << doubleGirder5t << Plates{2, 300, 250, 1, 0, 0} << GirderStop::CentroidAtTopFace << 8;
    // A 1 mm bottom plate on no webs: y = 0.5 goes to 0, the bottom face.
    QTest::newRow("centroid at the bottom face")
        << doubleGirder5t << Plates{2, 300, 250, 0, 1, 0} << GirderStop::CentroidAtBottomFace << 8;
    QTest::newRow("no flange width")
        << doubleGirder5t << Plates{500, 0, 250, 8, 8, 6} << GirderStop::NoFlangeWidth << 8;
    QTest::newRow("32-bit product overflows")
        << doubleGirder5t << Plates{100000, 100000, 250, 30000, 30000, 6}
        << GirderStop::SectionTooLarge << 1;
    // A span of 0 m leaves the deflection at zero: no span ratio.
    QTest::newRow("zero span") << Crane{DutyClass::A3, 5, 2, 0, true}.worked() << Initial
                               << GirderStop::NoSpan << 16;
    QTest::newRow("deflection beyond the integer range")
        << Crane{DutyClass::A3, 2000000, 2000, 2000, true}.worked() << Plates{2, 1, 0, 0, 0, 1}
        << GirderStop::DeflectionTooLarge << 15;
    QTest::newRow("no crane data") << CraneData{} << Initial << GirderStop::NoCraneData << 13;
}

void ElsbrookCoreTest::stops() {
    QFETCH(CraneData, crane);
    QFETCH(Plates, plates);
    QFETCH(GirderStop, cause);
    QFETCH(int, stepsBefore);

    const GirderCheck check = CheckGirder(crane, plates);
    QVERIFY(check.stop);
    QVERIFY2(check.stop->is(cause), check.stop->what());
    QCOMPARE(int(check.steps.size()), stepsBefore);
    QVERIFY(!check.passes);
    QCOMPARE(check.section.Iz, 0.0);
}

// The loads and the span are worked as typed, in kg and cm; beyond the double range in those
// units they stop with the value named.
void ElsbrookCoreTest::craneDataAsTyped() {
    const CraneData typed = WorkCraneData(DutyClass::A5, 12.5, 3.5, 22.5, true);
    QCOMPARE(typed.liftLoad, 12500.0);
    QCOMPARE(typed.trolleyLoad, 3500.0);
    QCOMPARE(typed.spanCm, 2250.0);
    QCOMPARE(int(typed.girderCount), 1);
    const CraneData most = WorkCraneData(DutyClass::A3, 2147483647, 3000000, 2147483647, false);
    QCOMPARE(most.liftLoad, 2147483647e3);
    QCOMPARE(most.trolleyLoad, 3e9);
    QCOMPARE(int(most.girderCount), 2);

    const QList<std::pair<std::array<double, 3>, GirderStop>> beyond{
        {{1e306, 2, 10}, GirderStop::LiftTooLarge},
        {{5, 1e306, 10}, GirderStop::TrolleyTooLarge},
        {{5, 2, 1e307}, GirderStop::SpanTooLarge}};
    for (const auto &[values, cause] : beyond) {
        try {
            WorkCraneData(DutyClass::A3, values[0], values[1], values[2], true);
            QFAIL("the crane data were taken");
        } catch (const runtime::RuntimeError &stop) {
            QVERIFY(stop.is(cause));
            QCOMPARE(stop.kind(), runtime::ErrorKind::Overflow);
        }
    }
}

void ElsbrookCoreTest::allowanceOfEachDutyClass() {
    QList<int> divisors;
    for (DutyClass duty :
         {DutyClass::A2, DutyClass::A3, DutyClass::A4, DutyClass::A5, DutyClass::A6, DutyClass::A7})
        divisors << elsbrook::AllowanceDivisor(duty);
    QCOMPARE(divisors, (QList<int>{700, 750, 800, 900, 1000, 1200}));
}

// A check that skips its steps works out the same results, verdict and stop.
void ElsbrookCoreTest::stepsWrittenOrSkippedAlike() {
    const QList<std::pair<Crane, Plates>> cases{
        {DoubleGirder5t, Initial},
        {Crane{DutyClass::A7, 32, 9, 31, true}, Plates{1200, 520, 460, 14, 12, 8}},
        {Crane{DutyClass::A3, 1, 0, 2, false}, Initial},
        {DoubleGirder5t, Plates{2, 300, 250, 1, 0, 0}},
        {Crane{DutyClass::A3, 2000000, 2000, 2000, true}, Plates{2, 1, 0, 0, 0, 1}}};
    for (const auto &[crane, plates] : cases) {
        const GirderCheck written = CheckGirder(crane.worked(), plates, elsbrook::Steps::Written);
        const GirderCheck skipped = CheckGirder(crane.worked(), plates, elsbrook::Steps::Skipped);
        QVERIFY(!written.steps.empty());
        QVERIFY(skipped.steps.empty());
        QCOMPARE(skipped.passes, written.passes);
        QCOMPARE(skipped.section.Iz, written.section.Iz);
        QCOMPARE(skipped.section.Q, written.section.Q);
        QCOMPARE(skipped.deflection.deflection, written.deflection.deflection);
        QCOMPARE(skipped.deflection.spanRatio, written.deflection.spanRatio);
        QCOMPARE(skipped.stop.has_value(), written.stop.has_value());
        if (written.stop)
            QCOMPARE(skipped.stop->cause(), written.stop->cause());
    }
}

QTEST_APPLESS_MAIN(ElsbrookCoreTest)
#include "tst_elsbrookcore.moc"
