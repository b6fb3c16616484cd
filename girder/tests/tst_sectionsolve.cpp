/*
 * Runs the two girder solves and the estimate directly, without a window, and checks each result
 * exactly as the window would show it. Solve collects a GirderSolve's steps, keeps those that
 * QuantityOfStep maps to a Result, formats them with ResultText, and appends the stiffness and
 * strength verdicts, so its list matches the window's text and order. The worked examples pin
 * every digit. Other tests pin the estimate's single precision, the strength allowable at its
 * boundary, how Wy takes the wider flange, how I-beam table moments enter, and where a zero
 * divisor stops each solve.
 */
#include "core/sectionsolve.h"
#include "runtime/core/runtimeerror.h"
#include "ui/girdersheet.h"

#include <QTest>

#include <string>
#include <utility>
#include <vector>

using girder::Result;

namespace {

using Written = std::vector<std::pair<Result, std::string>>;

// The results of a solve in its order, as the window shows them, and the cause it stopped on.
struct Solve {
    Written written;
    // Empty unless the solve stopped; then it holds the stop's what() text.
    std::string stoppedOn;
    // Templated over the section type, so one helper serves both SolveBoxGirder and
    // SolveIBeamGirder.
    template <typename Section>
    void run(girder::GirderSolve (*solve)(const Section &, const girder::CraneParameters &),
             const Section &section, const girder::CraneParameters &crane) {
        const girder::GirderSolve outcome = solve(section, crane);
        // Steps whose symbol maps to no Result are skipped, so intermediate values never appear in
        // the written list.
        for (const runtime::CalculationStep &step : outcome.steps)
            if (const std::optional<Result> quantity = girder::QuantityOfStep(step.symbol))
                written.emplace_back(*quantity,
                                     girder::ResultText(*quantity, step.value).toStdString());
        // The verdicts come after every step, stiffness before strength, and each appears only if
        // the solve produced it.
        if (outcome.stiff)
            written.emplace_back(Result::Stiffness,
                                 girder::StiffnessText(*outcome.stiff).toStdString());
        if (outcome.strong)
            written.emplace_back(Result::Strength,
                                 girder::StrengthText(*outcome.strong).toStdString());
        if (outcome.stop) {
            // Every stop in these tests must be a division by zero. If QCOMPARE fails here, it
            // returns from run before stoppedOn is set, so the caller's startsWith check fails as
            // well.
            QCOMPARE(outcome.stop->kind(), runtime::ErrorKind::DivisionByZero);
            stoppedOn = outcome.stop->what();
        }
    }
    // Returns the first text written for a result, or a marker no number formats to, so a result
    // that was never written fails any comparison.
    std::string text(Result result) const {
        for (const auto &[written, text] : written)
            if (written == result)
                return text;
        return "(not written)";
    }
    // Only the results, used to compare prefixes of the written order.
    std::vector<Result> order() const {
        std::vector<Result> results;
        for (const auto &entry : written)
            results.push_back(entry.first);
        return results;
    }
};

// The box worked example in mm: two 300 × 10 flanges and two 800 × 6 webs give S = 30 + 30 + 2 ×
// 0.6 × 80 = 156 cm².
girder::BoxSection workedBox() {
    girder::BoxSection box;
    box.topFlangeThickness = 10;
    box.bottomFlangeThickness = 10;
    box.webThickness = 6;
    box.topFlangeWidth = 300;
    box.bottomFlangeWidth = 300;
    box.webSpacing = 280;
    box.webHeight = 800;
    return box;
}

// The I-beam worked example: plates in mm, and the I-beam's table values in cm² and cm⁴, as the
// field captions give them.
girder::IBeamSection workedBeam() {
    girder::IBeamSection beam;
    beam.girderWidth = 400;
    beam.inclinedPlateLength = 300;
    beam.reinforcingPlateWidth = 200;
    beam.sidePlateHeight = 300;
    beam.beamHeight = 300;
    beam.beamExposedHeight = 100;
    beam.sidePlateThickness = 8;
    beam.inclinedPlateThickness = 8;
    beam.reinforcingPlateThickness = 10;
    beam.girderHeight = 900;
    beam.beamArea = 60;
    beam.beamMomentX = 9000;
    beam.beamMomentY = 500;
    return beam;
}

} // namespace

// Lets the section structs travel through QTest data columns.
Q_DECLARE_METATYPE(girder::BoxSection)
Q_DECLARE_METATYPE(girder::IBeamSection)

class SectionSolveTest : public QObject {
    Q_OBJECT
private slots:
    void boxGirderWorkedExampleInOrder();
    void beamGirderWorkedExampleInOrder();
    void estimate_data();
    void estimate();
    void stiffness_data();
    void stiffness();
    void strengthAtTheAllowable_data();
    void strengthAtTheAllowable();
    void widerBottomFlangeSetsWy();
    void beamTableValuesEnterDirectly();
    void boxZeroDivisorStops_data();
    void boxZeroDivisorStops();
    void beamZeroDivisorStops_data();
    void beamZeroDivisorStops();
};

void SectionSolveTest::boxGirderWorkedExampleInOrder() {
    Solve solve;
    // Load 10, span 20, and the requirements the estimate proposes for them.
    solve.run(&girder::SolveBoxGirder, workedBox(), {10, 20, 320000, 80000});
    // Yc = (30 × 0.5 + 96 × 41 + 30 × 81.5) / 156 = 41 cm from the underside; Ix = 2 × (30 × 40.5²
    // + 30/12) + 1.2 × 80³/12 = 149620; Wx = Ix / Yc; Wy = 20 × Iy / 300; total weight = 124.2969
    // × 20, the weight times the span.
    const Written expected = {{Result::Area, "156"},
                              {Result::Weight, "124.2969"},
                              {Result::CentroidHeight, "41"},
                              {Result::MomentX, "149620"},
                              {Result::ModulusX, "3649.26829268293"},
                              {Result::MomentY, "24132.48"},
                              {Result::ModulusY, "1608.832"},
                              {Result::TotalWeight, "2485.938"},
                              {Result::Stiffness, "刚度不合格"},
                              {Result::Strength, "强度不合格"}};
    QCOMPARE(solve.written, expected);
    // The worked box solves without a stop.
    QCOMPARE(solve.stoppedOn, std::string());
    // σ of the worked example is about 2501.2 kg/cm^2.
    QCOMPARE(qRound(girder::WorkingStress(124.2969, 10, 20, 3649.26829268293, 1608.832) * 10),
             25012);
}

void SectionSolveTest::beamGirderWorkedExampleInOrder() {
    Solve solve;
    solve.run(&girder::SolveIBeamGirder, workedBeam(), {5, 16, 102400, 25600});
    // Here the total weight, 165.520704 × 16, comes before the centroid, unlike the box order. Wy
    // is 20 × Iy / 400, with the girder width L1 as the divisor.
    const Written expected = {{Result::Area, "206.72"},
                              {Result::Weight, "165.520704"},
                              {Result::TotalWeight, "2648.331264"},
                              {Result::CentroidHeight, "43.6654024767802"},
                              {Result::MomentX, "220543.100825181"},
                              {Result::ModulusX, "5050.75158628065"},
                              {Result::MomentY, "22178.5002666667"},
                              {Result::ModulusY, "1108.92501333333"},
                              {Result::Stiffness, "刚度合格"},
                              {Result::Strength, "强度合格"}};
    QCOMPARE(solve.written, expected);
    // The working stress rounds to 972, below the 1400 that strengthAtTheAllowable probes.
    QCOMPARE(qRound(girder::WorkingStress(165.520704, 5, 16, 5050.75158628065, 1108.92501333333)),
             972);
}

void SectionSolveTest::estimate_data() {
    QTest::addColumn<double>("load");
    QTest::addColumn<double>("span");
    QTest::addColumn<QString>("requiredX");
    QTest::addColumn<QString>("requiredY");
    QTest::addColumn<bool>("asksForParameters");
    QTest::newRow("box example") << 10.0 << 20.0 << "320000"
                                 << "80000" << false;
    QTest::newRow("beam example") << 5.0 << 16.0 << "102400"
                                  << "25600" << false;
    // Iy is kept as a single: 20 × 3.3 × 7.7² shows 7 digits, Ix 15.
    QTest::newRow("single precision Iy") << 3.3 << 7.7 << "15652.56"
                                         << "3913.14" << false;
    // Iy = 20 × 1234.567² ≈ 30483113.5 needs more than 7 digits, so its single-precision text
    // turns to exponent form, while Ix keeps all its digits.
    QTest::newRow("Iy past 7 digits") << 1.0 << 1234.567 << "121932454.19912"
                                      << "3.048311E+07" << false;
    // A zero load or span proposes zeros, which the window answers by asking for the parameters.
    QTest::newRow("no load") << 0.0 << 20.0 << "0"
                             << "0" << true;
    QTest::newRow("no span") << 10.0 << 0.0 << "0"
                             << "0" << true;
}

void SectionSolveTest::estimate() {
    QFETCH(double, load);
    QFETCH(double, span);
    QFETCH(QString, requiredX);
    QFETCH(QString, requiredY);
    QFETCH(bool, asksForParameters);
    // Both requirements are dereferenced, so every row relies on the estimate returning both of
    // them.
    const girder::GirderSolve estimate = girder::EstimateRequiredMoments(load, span);
    const double shownX = *estimate.value(Result::RequiredMomentX);
    QCOMPARE(girder::ResultText(Result::RequiredMomentX, shownX), requiredX);
    QCOMPARE(girder::ResultText(Result::RequiredMomentY, *estimate.value(Result::RequiredMomentY)),
             requiredY);
    // The window asks for the basic parameters on a zero proposal.
    QCOMPARE(shownX == 0, asksForParameters);
}

// Each row gives the section's Ix and Iy, the required Ix and Iy, and the expected verdict text;
// the first row is the worked box against the estimate for 10 t over 20 m.
void SectionSolveTest::stiffness_data() {
    QTest::addColumn<double>("momentX");
    QTest::addColumn<double>("momentY");
    QTest::addColumn<double>("requiredX");
    QTest::addColumn<double>("requiredY");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("both short") << 149620.0 << 24132.48 << 320000.0 << 80000.0 << "刚度不合格";
    QTest::newRow("Ix short, Iy enough") << 100.0 << 500.0 << 200.0 << 400.0 << "刚度合格";
    QTest::newRow("Iy short, Ix enough") << 300.0 << 300.0 << 200.0 << 400.0 << "刚度合格";
    QTest::newRow("both exactly reached") << 200.0 << 400.0 << 200.0 << 400.0 << "刚度合格";
    // Zero requirements, as when nothing is typed or estimated, expect the same verdict as when
    // both moments are enough.
    QTest::newRow("no requirement typed") << 1.0 << 1.0 << 0.0 << 0.0 << "刚度合格";
    QTest::newRow("both enough") << 900.0 << 900.0 << 200.0 << 400.0 << "刚度合格";
}

void SectionSolveTest::stiffness() {
    QFETCH(double, momentX);
    QFETCH(double, momentY);
    QFETCH(double, requiredX);
    QFETCH(double, requiredY);
    QFETCH(QString, verdict);
    QCOMPARE(girder::StiffnessText(girder::StiffnessHolds(momentX, momentY, requiredX, requiredY)),
             verdict);
}

// With no dead load, P = 1 t and L = 1 m, σ = 32812.5 / Wx + 3750 / Wy; Wx = 26.25 gives
// 1250 from the vertical load and Wy picks the horizontal part.
void SectionSolveTest::strengthAtTheAllowable_data() {
    QTest::addColumn<double>("modulusY");
    QTest::addColumn<QString>("verdict");
    // Wy = 25 gives 3750 / 25 = 150, so σ = 1250 + 150 = 1400 exactly, which is expected to fail.
    QTest::newRow("exactly 1400") << 25.0 << "强度不合格";
    // σ = 1399.9999999 rounds to 1400 as a float and fails like the exact case; 1399.9999 keeps a
    // float value below 1400.
    QTest::newRow("a hair below, 1400 as a single") << 3750 / 149.9999999 << "强度不合格";
    QTest::newRow("1399.9999 stays below as a single") << 3750 / 149.9999 << "强度合格";
    // 3750 / 25.1 ≈ 149.4 gives σ ≈ 1399.4; in the next row, 3750 / 24 = 156.25 gives 1406.25.
    QTest::newRow("clearly below") << 25.1 << "强度合格";
    QTest::newRow("above") << 24.0 << "强度不合格";
}

void SectionSolveTest::strengthAtTheAllowable() {
    QFETCH(double, modulusY);
    QFETCH(QString, verdict);
    // Narrowing to float here is what rounds 1399.9999999 up to 1400.
    const float stress = girder::WorkingStress(0, 1, 1, 26.25, modulusY);
    QCOMPARE(girder::StrengthText(girder::StrengthHolds(stress)), verdict);
}

// A 250 mm top flange leaves the 300 mm bottom flange widest, so Wy = 20 × Iy / 300; a 350 mm top
// flange then becomes the divisor.
void SectionSolveTest::widerBottomFlangeSetsWy() {
    girder::BoxSection box = workedBox();
    box.topFlangeWidth = 250;
    Solve narrowTop;
    // The crane parameters are all zero; only the section results are read.
    narrowTop.run(&girder::SolveBoxGirder, box, {});
    // Iy is read back from its shown text, so Wy is checked against the displayed Iy within
    // QCOMPARE's fuzzy double comparison.
    const double momentY = std::stod(narrowTop.text(Result::MomentY));
    QCOMPARE(std::stod(narrowTop.text(Result::ModulusY)), 20 * momentY / 300);

    box.topFlangeWidth = 350;
    Solve wideTop;
    wideTop.run(&girder::SolveBoxGirder, box, {});
    QCOMPARE(std::stod(wideTop.text(Result::ModulusY)),
             20 * std::stod(wideTop.text(Result::MomentY)) / 350);
}

// Doubling Ixi from 9000 adds 9000 to the girder's Ix, and adding 1000 to Iyi adds 1000 to its Iy:
// the table moments enter the sums as they are.
void SectionSolveTest::beamTableValuesEnterDirectly() {
    const girder::CraneParameters crane{5, 16, 102400, 25600};
    Solve worked;
    worked.run(&girder::SolveIBeamGirder, workedBeam(), crane);

    girder::IBeamSection beam = workedBeam();
    beam.beamMomentX *= 2;
    beam.beamMomentY += 1000;
    beam.beamWidth = 120; // shown on the sketch only
    Solve changed;
    changed.run(&girder::SolveIBeamGirder, beam, crane);
    QCOMPARE(changed.text(Result::MomentX), std::string("229543.100825181"));
    QCOMPARE(changed.text(Result::MomentY), std::string("23178.5002666667"));
    // Area, weight, centroid and total weight don't depend on the two table moments.
    for (Result unchanged :
         {Result::Area, Result::Weight, Result::CentroidHeight, Result::TotalWeight})
        QCOMPARE(changed.text(unchanged), worked.text(unchanged));

    beam = workedBeam();
    beam.beamWidth = 999;
    Solve widthOnly;
    widthOnly.run(&girder::SolveIBeamGirder, beam, crane);
    // Changing only beamWidth changes no written result or verdict.
    QCOMPARE(widthOnly.written, worked.written);
}

void SectionSolveTest::boxZeroDivisorStops_data() {
    QTest::addColumn<girder::BoxSection>("box");
    QTest::addColumn<QString>("cause");
    QTest::addColumn<int>("resultsWritten");

    // With every plate zero, area and weight are written, and then the centroid divides by S = 0.
    QTest::newRow("all plates empty: S = 0") << girder::BoxSection{} << "截面面积S为零" << 2;

    // Negative top flange width balancing the webs' first moment: S = 12, Yc = 0.
    girder::BoxSection centroidAtUnderside;
    centroidAtUnderside.topFlangeThickness = 300;
    centroidAtUnderside.topFlangeWidth = -1;
    centroidAtUnderside.webThickness = 7.5;
    centroidAtUnderside.webHeight = 100;
    // A flange with t1 = 30 cm and B1 = -0.1 cm adds -3 cm² at 25 cm, cancelling the webs' 15 cm²
    // at 5 cm. Ix is written, and then Wx = Ix / Yc stops.
    QTest::newRow("Yc = 0") << centroidAtUnderside << "中心位置Yc为零" << 4;

    girder::BoxSection websOnly;
    websOnly.webThickness = 6;
    websOnly.webHeight = 800;
    websOnly.webSpacing = 280;
    // Six results through Iy are written; Wy then divides by the wider flange width, which is zero
    // here.
    QTest::newRow("no flange width: Bmax = 0")
        << websOnly << "上翼缘宽度B1和下翼缘宽度B2均为零" << 6;
}

void SectionSolveTest::boxZeroDivisorStops() {
    QFETCH(girder::BoxSection, box);
    QFETCH(QString, cause);
    QFETCH(int, resultsWritten);
    Solve solve;
    solve.run(&girder::SolveBoxGirder, box, {10, 20, 0, 0});
    QVERIFY2(QString::fromStdString(solve.stoppedOn).startsWith(cause), solve.stoppedOn.c_str());
    QCOMPARE(int(solve.written.size()), resultsWritten);
    Solve complete;
    complete.run(&girder::SolveBoxGirder, workedBox(), {});
    const auto fullOrder = complete.order();
    // The partial order must be a prefix of the full worked order, so a stop truncates the results
    // and never reorders them.
    QCOMPARE(solve.order(),
             std::vector<Result>(fullOrder.begin(), fullOrder.begin() + resultsWritten));
}

void SectionSolveTest::beamZeroDivisorStops_data() {
    QTest::addColumn<girder::IBeamSection>("beam");
    QTest::addColumn<QString>("cause");
    QTest::addColumn<int>("resultsWritten");

    // Three results are written (area, weight, and total weight, which this solve writes before
    // the centroid), then C divides by S = 0.
    QTest::newRow("all empty: S = 0") << girder::IBeamSection{} << "截面面积S为零" << 3;

    girder::IBeamSection noBeamHeight; // only the I-beam's area typed: C = 0
    noBeamHeight.beamArea = 10;
    noBeamHeight.beamMomentX = 100;
    // Five results are written, through Ix, before Wx divides by C = 0.
    QTest::newRow("I-beam height missing: C = 0") << noBeamHeight << "中心位置C为零" << 5;

    girder::IBeamSection noWidth;
    noWidth.beamArea = 10;
    noWidth.beamHeight = 200;
    noWidth.beamMomentX = 100;
    noWidth.beamMomentY = 50;
    // Seven results are written, through Iy, before Wy divides by L1 = 0.
    QTest::newRow("girder width missing: L1 = 0") << noWidth << "梁宽度L1为零" << 7;

    girder::IBeamSection noMomentX = noWidth; // the I-beam on its own centroid, Ixi missing
    // A girder width of 100 gets past the L1 stop, so the missing Ixi stops the solve later, after
    // nine entries.
    noMomentX.girderWidth = 100;
    noMomentX.beamMomentX = 0;
    QTest::newRow("Ixi missing: Wx = 0") << noMomentX << "截面模数Wx为零" << 9;

    girder::IBeamSection noMomentY = noWidth;
    noMomentY.girderWidth = 100;
    noMomentY.beamMomentY = 0;
    QTest::newRow("Iyi missing: Wy = 0") << noMomentY << "截面模数Wy为零" << 9;
}

void SectionSolveTest::beamZeroDivisorStops() {
    QFETCH(girder::IBeamSection, beam);
    QFETCH(QString, cause);
    QFETCH(int, resultsWritten);
    Solve solve;
    solve.run(&girder::SolveIBeamGirder, beam, {5, 16, 0, 0});
    QVERIFY2(QString::fromStdString(solve.stoppedOn).startsWith(cause), solve.stoppedOn.c_str());
    QCOMPARE(int(solve.written.size()), resultsWritten);
    // No shown text may contain inf or nan, so each stop must come before its division reaches a
    // result.
    for (const auto &[result, text] : solve.written)
        QVERIFY2(text.find("inf") == std::string::npos && text.find("nan") == std::string::npos,
                 text.c_str());
}

// No QApplication is created; the solves run without widgets.
QTEST_APPLESS_MAIN(SectionSolveTest)
#include "tst_sectionsolve.moc"
