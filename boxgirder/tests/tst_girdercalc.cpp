/*
 * Checks GirderCalculation against tabled cases using Qt Test's data-driven slots: each *_data
 * slot fills columns row by row, and its partner slot fetches one row per run. The calculation is
 * always driven in the same order: StoreCraneData, then ComputeSection, then ComputeDeflection.
 * Its public fields are then read back as the results. Section rows check whole-number properties
 * and the two second moments, and deflection rows check f, the span ratio, the allowed deflection
 * and the verdict. Bad-input rows expect a RuntimeError carrying an exact message, and the last
 * two tests check what a failed call leaves in place.
 */
#include "core/girdercalc.h"
#include "runtime/core/runtimeerror.h"

#include <QTest>

using elsbrook::GirderCalculation;

class GirderCalcTest : public QObject {
    Q_OBJECT
private slots:
    void section_data();
    void section();
    void deflection_data();
    void deflection();
    void badInput_data();
    void badInput();
    void dutyClassBeforeAndAfterAValidOne();
    void failedCheckKeepsEarlierResults();
};

// The six texts of the geometry window.
struct SectionTexts {
    // The dimensions are kept as the window's raw texts, so parsing (spaces, half millimetres,
    // non-numbers) is exercised together with the arithmetic.
    const char *h, *b, *b1, *t1, *t2, *t3;
};
// Registers SectionTexts with Qt's meta-type system, which QTest::addColumn and QFETCH need for a
// custom column type.
Q_DECLARE_METATYPE(SectionTexts)

void GirderCalcTest::section_data() {
    QTest::addColumn<SectionTexts>("dims");
    // The order of these nine values must match the list that section() builds from the
    // calculation's fields.
    QTest::addColumn<QList<int>>("wholeValues"); // A, z, y, Sz, Wzs, Wzx, Wyz, Wyy, Q
    QTest::addColumn<double>("iz");
    QTest::addColumn<double>("iy");

    // The expected A is the plate sum 300·8 + 300·8 + 2·(500−8−8)·6 = 10608 mm², which is 106 cm²;
    // z = 300/2 = 150, and with equal flanges y = 500/2 = 250.
    QTest::newRow("initial section")
        << SectionTexts{"500", "300", "250", "8", "8", "6"}
        << QList<int>{106, 150, 250, 942, 1616, 1616, 875, 875, 82} << 40388.2304 << 13117.5696;
    // 7.5 counts as 8, 8.5 as 8 and 6.5 as 6: halves go to the even millimetre.
    QTest::newRow("half millimetres to even")
        << SectionTexts{" 500 ", "300", "250", "7.5", "8.5", "6.5"}
        << QList<int>{106, 150, 250, 942, 1616, 1616, 875, 875, 82} << 40388.2304 << 13117.5696;
    // Equal flanges, odd height: y = 250.5 goes to 250 and the two top and bottom moduli part.
    QTest::newRow("odd height") << SectionTexts{"501", "300", "250", "8", "8", "6"}
                                << QList<int>{106, 150, 250, 947, 1617, 1623, 876, 876, 82}
                                << 40577.118 << 13137.234;
    // A = 520·14 + 520·12 + 2·1174·8 = 32304 mm², which is 323 cm², with z = 260; the thicker top
    // flange lifts y to 618, above the 600 mm mid-height.
    QTest::newRow("unequal flanges")
        << SectionTexts{"1200", "520", "460", "14", "12", "8"}
        << QList<int>{323, 260, 618, 6767, 11870, 11179, 5128, 5128, 249} << 690854.0736
        << 133328.7552;
    // Fifteen-digit second moments from a deep, heavy girder.
    QTest::newRow("deep heavy girder")
        << SectionTexts{"2999", "977", "901", "47", "43", "29"}
        << QList<int>{2567, 488, 1520, 126303, 210071, 204405, 89024, 89024, 1976}
        << 31069571.2494667 << 4348805.02976667;
    // A = 401·9 + 401·11 + 2·757·7 = 18618 mm², which is 186 cm²; z = 401/2 = 200.5 goes to the
    // even 200.
    QTest::newRow("odd plates") << SectionTexts{"777", "401", "333", "9", "11", "7"}
                                << QList<int>{186, 200, 373, 2534, 4160, 4506, 2064, 2064, 143}
                                << 168078.234 << 41379.41435;
}

// Only ComputeSection is called, so these results are expected to need no crane data.
void GirderCalcTest::section() {
    QFETCH(SectionTexts, dims);
    QFETCH(QList<int>, wholeValues);
    QFETCH(double, iz);
    QFETCH(double, iy);

    GirderCalculation c;
    c.ComputeSection(dims.h, dims.b, dims.b1, dims.t1, dims.t2, dims.t3);
    const QList<int> got{c.A, c.z, c.y, c.Sz, c.Wzs, c.Wzx, c.Wyz, c.Wyy, c.Q};
    QCOMPARE(got, wholeValues);
    // QCOMPARE on doubles uses Qt's fuzzy comparison, so the long second moments match to relative
    // precision rather than bit for bit.
    QCOMPARE(c.Iz, iz);
    QCOMPARE(c.Iy, iy);
}

void GirderCalcTest::deflection_data() {
    QTest::addColumn<SectionTexts>("dims");
    QTest::addColumn<QString>("duty");
    QTest::addColumn<QStringList>("crane"); // lift t, trolley t, span m
    QTest::addColumn<bool>("singleGirder");
    QTest::addColumn<float>("f");
    QTest::addColumn<int>("ratio");
    QTest::addColumn<bool>("beyond");
    QTest::addColumn<float>("allowed");
    QTest::addColumn<bool>("passes");

    const SectionTexts initial{"500", "300", "250", "8", "8", "6"};
    // 1000 cm / 0.86 cm = 1162.8, kept as 1163; the A3 allowance is 1000 / 750 = 1.33 cm, and
    // since 0.86 ≤ 1.33 the girder passes.
    QTest::newRow("double girder 5 t 10 m A3") << initial << "A3" << QStringList{"5", "2", "10"}
                                               << false << 0.86F << 1163 << false << 1.33F << true;
    QTest::newRow("single girder 10 t 22 m A5") << initial << "A5" << QStringList{"10", "3", "22"}
                                                << true << 34.0F << 65 << false << 2.44F << false;
    // Same data as the single-girder row, but two girders halve f from 34.0 to 17.0 cm: 2200/34 =
    // 64.7 gives 65, and 2200/17 = 129.4 gives 129.
    QTest::newRow("double girder 10 t 22 m A5") << initial << "A5" << QStringList{"10", "3", "22"}
                                                << false << 17.0F << 129 << false << 2.44F << false;
    QTest::newRow("span typed with a half metre") // 22.5 m is taken as 22 m
        << initial << "A5" << QStringList{"10", "3", "22.5"} << true << 34.0F << 65 << false
        << 2.44F << false;
    // The allowance 2800 / 2.8 implies a divisor of 1000 for A6, the value
    // dutyClassBeforeAndAfterAValidOne expects.
    QTest::newRow("deeper girder A6")
        << SectionTexts{"1200", "520", "460", "14", "12", "8"} << "A6"
        << QStringList{"20", "6", "28"} << false << 4.1F << 683 << false << 2.8F << false;
    QTest::newRow("A7") << SectionTexts{"1200", "520", "460", "14", "12", "8"} << "A7"
                        << QStringList{"32", "9", "31"} << true << 17.54F << 177 << false << 2.58F
                        << false;
    // 1900 cm / 8.5 cm = 223.5, which rounds to 224 here.
    QTest::newRow("A4") << SectionTexts{"777", "401", "333", "9", "11", "7"} << "A4"
                        << QStringList{"16", "5", "19"} << true << 8.5F << 224 << false << 2.38F
                        << false;
    // 800 / 0.25 gives exactly 3200, and 800 / 1.14 implies a divisor of about 700 for A2.
    QTest::newRow("A2 passes") << initial << "A2" << QStringList{"3", "1", "8"} << false << 0.25F
                               << 3200 << false << 1.14F << true;
    // f is 0.32 in two decimals, kept as the single a hair below it: L / f of the two singles
    // is 2812.50006 and rounds up, not to the even 2812.
    QTest::newRow("ratio just above a half")
        << SectionTexts{"1158", "549", "455", "8", "30", "29"} << "A2"
        << QStringList{"57", "1", "9"} << true << 0.32F << 2813 << false << 1.29F << true;
    // Span over deflection 40000 is beyond the ratio kept: a result, shown as such.
    QTest::newRow("stiff girder short span") << initial << "A3" << QStringList{"1", "0", "4"}
                                             << false << 0.01F << 32767 << true << 0.53F << true;
    // A deflection that rounds to 0.00 cm is the stiffest girder of all, not a fault.
    QTest::newRow("stiff girder, deflection 0.00")
        << initial << "A3" << QStringList{"1", "0", "2"} << false << 0.0F << 32767 << true << 0.27F
        << true;
    // Zero loads give f = 0, and a 10 m span is then expected to report the beyond ratio and pass,
    // not to fail.
    QTest::newRow("no load, no deflection") << initial << "A3" << QStringList{"0", "0", "10"}
                                            << false << 0.0F << 32767 << true << 1.33F << true;
}

void GirderCalcTest::deflection() {
    QFETCH(SectionTexts, dims);
    QFETCH(QString, duty);
    QFETCH(QStringList, crane);
    QFETCH(bool, singleGirder);
    QFETCH(float, f);
    QFETCH(int, ratio);
    QFETCH(bool, beyond);
    QFETCH(float, allowed);
    QFETCH(bool, passes);

    GirderCalculation c;
    // Crane data go in first because the deflection uses the loads, the span and the class divisor
    // stored here.
    c.StoreCraneData(duty.toStdString(), crane[0].toStdString(), crane[1].toStdString(),
                     crane[2].toStdString(), singleGirder);
    c.ComputeSection(dims.h, dims.b, dims.b1, dims.t1, dims.t2, dims.t3);
    c.ComputeDeflection();
    QCOMPARE(c.Deflection, f);
    // SpanRatio and GirderCount are compared through int(), so only their whole values count.
    QCOMPARE(int(c.SpanRatio), ratio);
    QCOMPARE(c.SpanRatioBeyond, beyond);
    QCOMPARE(c.AllowedDeflection, allowed);
    QCOMPARE(c.DeflectionPasses(), passes);
}

void GirderCalcTest::badInput_data() {
    QTest::addColumn<QStringList>("crane"); // duty, lift, trolley, span
    QTest::addColumn<SectionTexts>("dims");
    QTest::addColumn<QString>("message");

    // These are the valid baselines; each row spoils a single text, so the message must name that
    // input.
    const QStringList crane{"A3", "5", "2", "10"};
    const SectionTexts dims{"500", "300", "250", "8", "8", "6"};
    QTest::newRow("empty lift") << QStringList{"A3", "", "2", "10"} << dims << "请输入起重量";
    QTest::newRow("lift not a number")
        << QStringList{"A3", "5t", "2", "10"} << dims << "起重量应为数字";
    QTest::newRow("blank trolley") << QStringList{"A3", "5", "  ", "10"} << dims << "请输入小车重";
    QTest::newRow("negative span")
        << QStringList{"A3", "5", "2", "-10"} << dims << "跨度不能为负数";
    // A span of 0 m (0.4 m read as a whole number) is taken; the check then has no deflection.
    QTest::newRow("zero span") << QStringList{"A3", "5", "2", "0.4"} << dims
                               << "跨度为零，无法求跨度比";
    // TrolleyLoad holds 3000 for "3", so 3000000 becomes 3·10⁹, above the 32-bit int maximum of
    // 2147483647.
    QTest::newRow("trolley beyond the integer range")
        << QStringList{"A3", "5", "3000000", "10"} << dims << "小车重数值过大";
    // 1E999 exceeds even the double range.
    QTest::newRow("lift beyond any range")
        << QStringList{"A3", "1E999", "2", "10"} << dims << "起重量数值过大";
    QTest::newRow("empty height") << crane << SectionTexts{"", "300", "250", "8", "8", "6"}
                                  << "请输入截面高度H";
    QTest::newRow("web thickness not a number")
        << crane << SectionTexts{"500", "300", "250", "8", "8", "六"} << "腹板厚度T3应为数字";
    QTest::newRow("flanges thicker than the height")
        << crane << SectionTexts{"10", "300", "250", "8", "8", "6"}
        << "截面高度H小于上下翼缘厚度之和";
    // B = 0 and T3 = 0 leave no plate area, and H = 16 equals T1 + T2, so the web height is zero
    // as well.
    QTest::newRow("no area") << crane << SectionTexts{"16", "0", "250", "8", "8", "0"}
                             << "截面积A为零，请检查截面尺寸";
    // A 1 mm top plate on no webs: y = 1.5 goes to 2, the top face.
    QTest::newRow("centroid at the top face")
        << crane << SectionTexts{"2", "300", "250", "1", "0", "0"}
        << "形心至上翼缘顶面距离H-y为零，请检查截面尺寸";
    // A 1 mm bottom plate on no webs: y = 0.5 goes to 0, the bottom face.
    QTest::newRow("centroid at the bottom face")
        << crane << SectionTexts{"2", "300", "250", "0", "1", "0"}
        << "形心高度y为零，请检查截面尺寸";
    QTest::newRow("no flange width") << crane << SectionTexts{"500", "0", "250", "8", "8", "6"}
                                     << "翼缘宽度B为零，请检查截面尺寸";
    // 100000 · 100000 = 10¹⁰ already exceeds the 32-bit int range.
    QTest::newRow("32-bit product overflows")
        << crane << SectionTexts{"100000", "100000", "250", "30000", "30000", "6"}
        << "截面尺寸过大，超出整数运算范围";
    // A huge lift and span on a tiny section push f past its range, even though every text parses.
    QTest::newRow("deflection beyond the integer range")
        << QStringList{"A3", "2000000", "2000", "2000"}
        << SectionTexts{"2", "1", "0", "0", "0", "1"} << "挠度过大，超出计算范围";
}

void GirderCalcTest::badInput() {
    QFETCH(QStringList, crane);
    QFETCH(SectionTexts, dims);
    QFETCH(QString, message);

    GirderCalculation c;
    // A RuntimeError ends the case with its UTF-8 message compared; any other exception type
    // escapes the try and fails the test, and no throw at all reaches QFAIL.
    try {
        c.StoreCraneData(crane[0].toStdString(), crane[1].toStdString(), crane[2].toStdString(),
                         crane[3].toStdString(), true);
        c.ComputeSection(dims.h, dims.b, dims.b1, dims.t1, dims.t2, dims.t3);
        c.ComputeDeflection();
    } catch (const runtime::RuntimeError &error) {
        QCOMPARE(QString::fromUtf8(error.what()), message);
        return;
    }
    QFAIL("the calculation went on");
}

void GirderCalcTest::dutyClassBeforeAndAfterAValidOne() {
    GirderCalculation c;
    // Matched exactly: a lower-case class is no class.
    QVERIFY_THROWS_EXCEPTION(runtime::RuntimeError, c.StoreCraneData("a3", "5", "2", "10", false));
    // The failed call is expected to leave the divisor and the lift at 0.
    QCOMPARE(c.DeflectionDivisor, 0);
    QCOMPARE(c.LiftLoad, 0.0F);

    // A6 sets the divisor to 1000.
    c.StoreCraneData("A6", "5", "2", "10", false);
    QCOMPARE(c.DeflectionDivisor, 1000);
    // Once a class is given, a text naming none keeps it, and the new crane data are taken.
    c.StoreCraneData("A9", "8", "3", "12", true);
    QCOMPARE(c.DeflectionDivisor, 1000);
    // The lift is scaled by 1000 and the span by 100 (12 m becomes 1200 cm), and singleGirder true
    // gives a count of one.
    QCOMPARE(c.LiftLoad, 8000.0F);
    QCOMPARE(c.TrolleyLoad, 3000);
    QCOMPARE(c.SpanCm, 1200.0F);
    QCOMPARE(int(c.GirderCount), 1);
}

// Builds a full valid state first, then makes both input steps fail.
void GirderCalcTest::failedCheckKeepsEarlierResults() {
    GirderCalculation c;
    c.StoreCraneData("A3", "5", "2", "10", false);
    c.ComputeSection("500", "300", "250", "8", "8", "6");
    c.ComputeDeflection();
    // The text "x" as T2 fails inside ComputeSection.
    QVERIFY_THROWS_EXCEPTION(runtime::RuntimeError,
                             c.ComputeSection("600", "320", "260", "10", "x", "6"));
    // An empty trolley text fails StoreCraneData.
    QVERIFY_THROWS_EXCEPTION(runtime::RuntimeError, c.StoreCraneData("A5", "10", "", "22", true));
    // Every earlier result is expected unchanged, section and crane alike, including the
    // double-girder count despite the failed single-girder call.
    QCOMPARE(c.H, 500);
    QCOMPARE(c.Iz, 40388.2304);
    QCOMPARE(c.DeflectionDivisor, 750);
    QCOMPARE(c.Deflection, 0.86F);
    QCOMPARE(int(c.GirderCount), 2);
}

// Runs the slots without creating an application object; the .moc include compiles the Q_OBJECT
// class declared in this file.
QTEST_APPLESS_MAIN(GirderCalcTest)
#include "tst_girdercalc.moc"
