/*
 * Checks the girder calculations directly, with no form. SolveBoxGirder and SolveIBeamGirder turn
 * a section and the crane parameters into a GirderSolve of calculation steps, stiffness and
 * strength verdicts and an optional stop. EstimateRequiredMoments, StiffnessHolds, WorkingStress
 * and StrengthHolds are also called on their own. The Solve helper runs one solve and keeps, in
 * step order, only the steps QuantityOfStep maps to a Result, so the tests can compare orders,
 * values and stops. Rows compare against the worked box and I-beam sections, variations of them,
 * and sections built to reach each stop.
 */
#include "core/sectionsolve.h"
#include "runtime/core/runtimeerror.h"

#include <QTest>

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

using girder::GirderStop;
using girder::Result;

namespace {

using Reached = std::vector<std::pair<Result, double>>;

// The quantities a solve reached in its order, its verdicts and the cause it stopped on.
struct Solve {
    // Only steps whose symbol QuantityOfStep maps to a Result are kept; intermediate steps are
    // skipped, so the size counts quantities, not steps.
    Reached reached;
    // Left empty when the solve gave no verdict, as the stop tests expect when a solve stops
    // first.
    std::optional<bool> stiff, strong;
    std::optional<GirderStop> stoppedOn;
    std::optional<runtime::ErrorKind> stopKind;
    // Takes the solve as a function pointer so one helper serves both section types; it appends to
    // reached without clearing it, so each Solve is run once.
    template <typename Section>
    void run(girder::GirderSolve (*solve)(const Section &, const girder::CraneParameters &,
                                          girder::Working),
             const Section &section, const girder::CraneParameters &crane,
             girder::Working working = girder::Working::Formulas) {
        const girder::GirderSolve outcome = solve(section, crane, working);
        for (const runtime::CalculationStep &step : outcome.steps)
            if (const std::optional<Result> quantity = girder::QuantityOfStep(step.symbol))
                reached.emplace_back(*quantity, step.value);
        stiff = outcome.stiff;
        strong = outcome.strong;
        if (outcome.stop) {
            stopKind = outcome.stop->kind();
            // The stop's cause is cast to GirderStop for the rows to compare; stoppedOn and
            // stopKind stay empty when the solve completes.
            stoppedOn = static_cast<GirderStop>(outcome.stop->cause());
        }
    }
    // Returns the first value reached for result, or NaN when the solve never reached it.
    double value(Result result) const {
        for (const auto &[quantity, value] : reached)
            if (quantity == result)
                return value;
        return qQNaN();
    }
    std::vector<Result> order() const {
        std::vector<Result> results;
        for (const auto &entry : reached)
            results.push_back(entry.first);
        return results;
    }
};

// Equal to the last of fifteen significant digits, as the form shows them.
bool agrees(double value, double expected) {
    // A relative tolerance: for 149620 the value may differ by about 1.5e-9, and an expected 0
    // needs an exact 0.
    return std::abs(value - expected) <= 1e-14 * std::abs(expected);
}

// Plate sizes in mm: S = 10·300 + 10·300 + 2·6·800 = 15600 mm² = 156 cm², and the centroid sits at
// half of 10 + 800 + 10, that is 41 cm.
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

Q_DECLARE_METATYPE(girder::BoxSection)
Q_DECLARE_METATYPE(girder::IBeamSection)
Q_DECLARE_METATYPE(girder::GirderStop)
Q_DECLARE_METATYPE(runtime::ErrorKind)

// The girder solves without their form: the quantities in the order of the hand calculation,
// the verdicts, and the cause of each stop.
class CorvellCoreTest : public QObject {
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
    void valuesAloneAsWorkedOut();
    void boxZeroDivisorStops_data();
    void boxZeroDivisorStops();
    void beamStops_data();
    void beamStops();
};

void CorvellCoreTest::boxGirderWorkedExampleInOrder() {
    Solve solve;
    // P = 10 and L = 20 with the estimated requirements 80·P·L² = 320000 and 20·P·L² = 80000.
    solve.run(&girder::SolveBoxGirder, workedBox(), {10, 20, 320000, 80000});
    // TotalWeight is Weight × L, 124.2969 × 20; ModulusX is Ix / Yc, 149620 / 41; ModulusY is Iy /
    // 15, half of the 300 mm flange in cm.
    const Reached expected = {{Result::Area, 156},
                              {Result::Weight, 124.2969},
                              {Result::CentroidHeight, 41},
                              {Result::MomentX, 149620},
                              {Result::ModulusX, 3649.26829268293},
                              {Result::MomentY, 24132.48},
                              {Result::ModulusY, 1608.832},
                              {Result::TotalWeight, 2485.938}};
    QCOMPARE(solve.order().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        QCOMPARE(solve.reached[i].first, expected[i].first);
        QVERIFY2(agrees(solve.reached[i].second, expected[i].second),
                 qPrintable(QString::number(solve.reached[i].second, 'g', 17)));
    }
    // Ix 149620 is short of 320000, and σ of about 2501 is above 1400, where the strength fails,
    // so neither verdict holds.
    QCOMPARE(solve.stiff, std::optional<bool>(false));
    QCOMPARE(solve.strong, std::optional<bool>(false));
    QVERIFY(!solve.stoppedOn);
    // σ of the worked example is about 2501.2 kg/cm^2.
    QCOMPARE(qRound(girder::WorkingStress(124.2969, 10, 20, 3649.26829268293, 1608.832) * 10),
             25012);
}

void CorvellCoreTest::beamGirderWorkedExampleInOrder() {
    Solve solve;
    solve.run(&girder::SolveIBeamGirder, workedBeam(), {5, 16, 102400, 25600});
    // Unlike the box, TotalWeight comes third, right after Weight: 165.520704 × 16. Wx = Ix / Yc
    // and Wy = Iy / 20, half the 400 mm girder width in cm.
    const Reached expected = {{Result::Area, 206.72},
                              {Result::Weight, 165.520704},
                              {Result::TotalWeight, 2648.331264},
                              {Result::CentroidHeight, 43.6654024767802},
                              {Result::MomentX, 220543.100825181},
                              {Result::ModulusX, 5050.75158628065},
                              {Result::MomentY, 22178.5002666667},
                              {Result::ModulusY, 1108.92501333333}};
    QCOMPARE(solve.order().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        QCOMPARE(solve.reached[i].first, expected[i].first);
        QVERIFY2(agrees(solve.reached[i].second, expected[i].second),
                 qPrintable(QString::number(solve.reached[i].second, 'g', 17)));
    }
    // Iy falls short of its requirement 25600 while Ix passes: the stiffness fails.
    QCOMPARE(solve.stiff, std::optional<bool>(false));
    QCOMPARE(solve.strong, std::optional<bool>(true));
    // σ of about 972 is below 1400, so the strength holds.
    QCOMPARE(qRound(girder::WorkingStress(165.520704, 5, 16, 5050.75158628065, 1108.92501333333)),
             972);
}

void CorvellCoreTest::estimate_data() {
    QTest::addColumn<double>("load");
    QTest::addColumn<double>("span");
    QTest::addColumn<double>("requiredX");
    QTest::addColumn<float>("requiredY");
    // 80·10·20² = 320000 and 20·10·20² = 80000; 80·5·16² = 102400 and 20·5·16² = 25600.
    QTest::newRow("box example") << 10.0 << 20.0 << 320000.0 << 80000.0f;
    QTest::newRow("beam example") << 5.0 << 16.0 << 102400.0 << 25600.0f;
    // Iy is kept as a single.
    QTest::newRow("single precision Iy")
        << 3.3 << 7.7 << 80 * 3.3 * 7.7 * 7.7 << float(20 * 3.3 * 7.7 * 7.7);
    // Zero load gives zero requirements and no stop.
    QTest::newRow("no load") << 0.0 << 20.0 << 0.0 << 0.0f;
}

void CorvellCoreTest::estimate() {
    QFETCH(double, load);
    QFETCH(double, span);
    QFETCH(double, requiredX);
    QFETCH(float, requiredY);
    const girder::GirderSolve estimate = girder::EstimateRequiredMoments(load, span);
    QCOMPARE(*estimate.value(Result::RequiredMomentX), requiredX);
    QCOMPARE(*estimate.value(Result::RequiredMomentY), double(requiredY));
    QVERIFY(!estimate.stop);
}

void CorvellCoreTest::stiffness_data() {
    QTest::addColumn<double>("momentX");
    QTest::addColumn<double>("momentY");
    QTest::addColumn<double>("requiredX");
    QTest::addColumn<double>("requiredY");
    QTest::addColumn<bool>("holds");
    QTest::newRow("both short") << 149620.0 << 24132.48 << 320000.0 << 80000.0 << false;
    // Either moment short of its requirement fails the girder.
    QTest::newRow("Ix short, Iy enough") << 100.0 << 500.0 << 200.0 << 400.0 << false;
    QTest::newRow("Iy short, Ix enough") << 300.0 << 300.0 << 200.0 << 400.0 << false;
    QTest::newRow("I-beam example, Iy short")
        << 220543.100825181 << 22178.5002666667 << 102400.0 << 25600.0 << false;
    // Equality passes: each moment must be at least its requirement, and a zero requirement is met
    // by the positive moments given.
    QTest::newRow("both exactly reached") << 200.0 << 400.0 << 200.0 << 400.0 << true;
    QTest::newRow("no requirement typed") << 1.0 << 1.0 << 0.0 << 0.0 << true;
    QTest::newRow("both enough") << 900.0 << 900.0 << 200.0 << 400.0 << true;
}

void CorvellCoreTest::stiffness() {
    QFETCH(double, momentX);
    QFETCH(double, momentY);
    QFETCH(double, requiredX);
    QFETCH(double, requiredY);
    QFETCH(bool, holds);
    QCOMPARE(girder::StiffnessHolds(momentX, momentY, requiredX, requiredY), holds);
}

// With no dead load, P = 1 t and L = 1 m, σ = 32812.5 / Wx + 3750 / Wy; Wx = 26.25 gives
// 1250 from the vertical load and Wy picks the horizontal part.
void CorvellCoreTest::strengthAtTheAllowable_data() {
    QTest::addColumn<double>("modulusY");
    QTest::addColumn<bool>("holds");
    // 3750 / 25 = 150 makes σ = 1400 exactly, which fails: the stress must stay below 1400.
    QTest::newRow("exactly 1400") << 25.0 << false;
    // σ = 1399.9999999 rounds to 1400 as a float and fails.
    QTest::newRow("a hair below, 1400 as a single") << 3750 / 149.9999999 << false;
    // σ = 1399.9999 stays below 1400 as a float and passes.
    QTest::newRow("1399.9999 stays below as a single") << 3750 / 149.9999 << true;
    QTest::newRow("clearly below") << 25.1 << true;
    // 3750 / 24 = 156.25, so σ = 1406.25.
    QTest::newRow("above") << 24.0 << false;
}

void CorvellCoreTest::strengthAtTheAllowable() {
    QFETCH(double, modulusY);
    QFETCH(bool, holds);
    // WorkingStress is narrowed to float here, so StrengthHolds sees the single-precision value
    // the rows are built around.
    const float stress = girder::WorkingStress(0, 1, 1, 26.25, modulusY);
    QCOMPARE(girder::StrengthHolds(stress), holds);
}

void CorvellCoreTest::widerBottomFlangeSetsWy() {
    girder::BoxSection box = workedBox();
    box.topFlangeWidth = 250;
    Solve narrowTop;
    // Empty crane parameters: only the section quantities matter here.
    narrowTop.run(&girder::SolveBoxGirder, box, {});
    // Wy = 20·Iy / Bmax: with top 250 and bottom 300 the divisor is 300, with top 350 it is 350,
    // the wider flange either way.
    QCOMPARE(narrowTop.value(Result::ModulusY), 20 * narrowTop.value(Result::MomentY) / 300);

    box.topFlangeWidth = 350;
    Solve wideTop;
    wideTop.run(&girder::SolveBoxGirder, box, {});
    QCOMPARE(wideTop.value(Result::ModulusY), 20 * wideTop.value(Result::MomentY) / 350);
}

void CorvellCoreTest::beamTableValuesEnterDirectly() {
    const girder::CraneParameters crane{5, 16, 102400, 25600};
    Solve worked;
    worked.run(&girder::SolveIBeamGirder, workedBeam(), crane);

    girder::IBeamSection beam = workedBeam();
    // Doubling 9000 adds 9000 to Ix, and adding 1000 adds 1000 to Iy, so the table values are
    // summed in as given.
    beam.beamMomentX *= 2;
    beam.beamMomentY += 1000;
    beam.beamWidth = 120; // shown on the sketch only
    Solve changed;
    changed.run(&girder::SolveIBeamGirder, beam, crane);
    QVERIFY(agrees(changed.value(Result::MomentX), 229543.100825181));
    QVERIFY(agrees(changed.value(Result::MomentY), 23178.5002666667));
    for (Result unchanged :
         {Result::Area, Result::Weight, Result::CentroidHeight, Result::TotalWeight})
        QCOMPARE(changed.value(unchanged), worked.value(unchanged));

    beam = workedBeam();
    beam.beamWidth = 999;
    Solve widthOnly;
    widthOnly.run(&girder::SolveIBeamGirder, beam, crane);
    // A different I-beam width alone leaves every reached quantity and value identical.
    QCOMPARE(widthOnly.reached, worked.reached);
}

// A solve for the fields alone reaches the same steps, values, verdicts and stop as the one the
// sheet prints, without writing the numbers into the formulas.
void CorvellCoreTest::valuesAloneAsWorkedOut() {
    girder::BoxSection websOnly = workedBox();
    websOnly.topFlangeWidth = 0;
    websOnly.bottomFlangeWidth = 0;
    const girder::CraneParameters crane{10, 20, 320000, 80000};
    // The I-beam is solved with the box's crane parameters too; the webs-only box stops at
    // NoFlangeWidth, so a stop is compared as well.
    const std::vector<std::pair<girder::GirderSolve, girder::GirderSolve>> pairs{
        {girder::SolveBoxGirder(workedBox(), crane),
         girder::SolveBoxGirder(workedBox(), crane, girder::Working::ValuesOnly)},
        {girder::SolveBoxGirder(websOnly, crane),
         girder::SolveBoxGirder(websOnly, crane, girder::Working::ValuesOnly)},
        {girder::SolveIBeamGirder(workedBeam(), crane),
         girder::SolveIBeamGirder(workedBeam(), crane, girder::Working::ValuesOnly)}};
    for (const auto &[worked, values] : pairs) {
        QCOMPARE(values.steps.size(), worked.steps.size());
        for (std::size_t i = 0; i < worked.steps.size(); ++i) {
            QCOMPARE(values.steps[i].symbol, worked.steps[i].symbol);
            QCOMPARE(values.steps[i].value, worked.steps[i].value);
            // Formulas mode fills substituted for every step, while ValuesOnly leaves it empty.
            QVERIFY(!worked.steps[i].substituted.empty());
            QVERIFY(values.steps[i].substituted.empty());
        }
        QCOMPARE(values.stiff, worked.stiff);
        QCOMPARE(values.strong, worked.strong);
        QCOMPARE(values.stop.has_value(), worked.stop.has_value());
        if (worked.stop)
            QCOMPARE(values.stop->cause(), worked.stop->cause());
    }
}

void CorvellCoreTest::boxZeroDivisorStops_data() {
    QTest::addColumn<girder::BoxSection>("box");
    QTest::addColumn<GirderStop>("cause");
    QTest::addColumn<int>("resultsReached");

    // Box order is Area, Weight, CentroidHeight, MomentX, ModulusX, MomentY, ModulusY,
    // TotalWeight: S = 0 stops after 2, Yc = 0 after 4 and Bmax = 0 after 6.
    QTest::newRow("all plates empty: S = 0")
        << girder::BoxSection{} << GirderStop::BoxAreaZero << 2;

    // Negative top flange width balancing the webs' first moment: S = 12, Yc = 0.
    girder::BoxSection centroidAtUnderside;
    // 300 mm × −1 mm gives −300 mm² of top flange against 2·7.5·100 = 1500 mm² of web, so S = 1200
    // mm² = 12 cm².
    centroidAtUnderside.topFlangeThickness = 300;
    centroidAtUnderside.topFlangeWidth = -1;
    centroidAtUnderside.webThickness = 7.5;
    centroidAtUnderside.webHeight = 100;
    QTest::newRow("Yc = 0") << centroidAtUnderside << GirderStop::BoxCentroidZero << 4;

    girder::BoxSection websOnly;
    websOnly.webThickness = 6;
    websOnly.webHeight = 800;
    websOnly.webSpacing = 280;
    QTest::newRow("no flange width: Bmax = 0") << websOnly << GirderStop::NoFlangeWidth << 6;
}

void CorvellCoreTest::boxZeroDivisorStops() {
    QFETCH(girder::BoxSection, box);
    QFETCH(GirderStop, cause);
    QFETCH(int, resultsReached);
    Solve solve;
    solve.run(&girder::SolveBoxGirder, box, {10, 20, 0, 0});
    QCOMPARE(solve.stoppedOn, std::optional<GirderStop>(cause));
    QCOMPARE(solve.stopKind, std::optional(runtime::ErrorKind::DivisionByZero));
    QCOMPARE(int(solve.reached.size()), resultsReached);
    // Both verdicts stay empty when a division stops the box solve.
    QVERIFY(!solve.stiff && !solve.strong);
    Solve complete;
    complete.run(&girder::SolveBoxGirder, workedBox(), {});
    const auto fullOrder = complete.order();
    // The quantities reached before a stop must be a prefix of the complete order, taken from the
    // worked box.
    QCOMPARE(solve.order(),
             std::vector<Result>(fullOrder.begin(), fullOrder.begin() + resultsReached));
}

void CorvellCoreTest::beamStops_data() {
    QTest::addColumn<girder::IBeamSection>("beam");
    QTest::addColumn<GirderStop>("cause");
    QTest::addColumn<runtime::ErrorKind>("kind");
    QTest::addColumn<int>("resultsReached");
    QTest::addColumn<bool>("stiffnessJudged");
    // Geometry stops report InvalidCall, and zero divisors report DivisionByZero.
    const runtime::ErrorKind geometry = runtime::ErrorKind::InvalidCall;
    const runtime::ErrorKind zeroDivisor = runtime::ErrorKind::DivisionByZero;

    // Plates that cannot be put together stop before any quantity.
    girder::IBeamSection narrowTop = workedBeam();
    narrowTop.girderWidth = 16; // two side plates of 8 mm and no top plate between them
    QTest::newRow("top plate L1 − 2·t1 = 0")
        << narrowTop << GirderStop::TopPlateTooNarrow << geometry << 0 << false;
    girder::IBeamSection shallow = workedBeam();
    shallow.girderHeight = 409; // h1 + t3 + h3 = 410
    QTest::newRow("H below h1 + t3 + h3")
        << shallow << GirderStop::GirderTooShallow << geometry << 0 << false;
    // Inclined plates far shorter than their vertical run (L2 = 1000, d = 2590) take more from
    // Iy than every plate gives.
    girder::IBeamSection shortInclined = workedBeam();
    shortInclined.girderHeight = 3000;
    shortInclined.inclinedPlateLength = 1000;
    // Seven quantities are reached, through MomentY, before Wy would divide by a non-positive Iy.
    QTest::newRow("Iy not positive")
        << shortInclined << GirderStop::BeamMomentYNotPositive << geometry << 7 << false;
    girder::IBeamSection noMomentY; // only the I-beam on a top plate of no thickness: Iy = 0
    noMomentY.girderWidth = 100;
    noMomentY.beamArea = 10;
    noMomentY.beamHeight = 200;
    noMomentY.beamMomentX = 100;
    QTest::newRow("Iyi missing: Iy = 0")
        << noMomentY << GirderStop::BeamMomentYNotPositive << geometry << 7 << false;

    // The zero divisors, reached only with values the form refuses (plates of no thickness,
    // a negative plate).
    girder::IBeamSection widthOnly;
    widthOnly.girderWidth = 100;
    // I-beam order is Area, Weight, TotalWeight, CentroidHeight, MomentX, ModulusX, MomentY,
    // ModulusY: S = 0 stops after 3, C = 0 after 5, L1 = 0 after 7, and Wx = 0 only after all 8.
    QTest::newRow("nothing but a width: S = 0")
        << widthOnly << GirderStop::BeamAreaZero << zeroDivisor << 3 << false;

    girder::IBeamSection noBeamHeight = widthOnly; // only the I-beam's area typed: C = 0
    noBeamHeight.beamArea = 10;
    noBeamHeight.beamMomentX = 100;
    QTest::newRow("I-beam height missing: C = 0")
        << noBeamHeight << GirderStop::BeamCentroidZero << zeroDivisor << 5 << false;

    girder::IBeamSection noWidth;
    noWidth.sidePlateThickness = -1; // a top plate 2 mm wide without a girder width
    noWidth.beamArea = 10;
    noWidth.beamHeight = 200;
    noWidth.beamMomentX = 100;
    noWidth.beamMomentY = 50;
    QTest::newRow("girder width missing: L1 = 0")
        << noWidth << GirderStop::GirderWidthZero << zeroDivisor << 7 << false;

    girder::IBeamSection noMomentX = noMomentY; // the I-beam on its own centroid, Ixi missing
    noMomentX.beamMomentX = 0;
    noMomentX.beamMomentY = 50;
    QTest::newRow("Ixi missing: Wx = 0")
        << noMomentX << GirderStop::ModulusXZero << zeroDivisor << 8 << true;
}

void CorvellCoreTest::beamStops() {
    QFETCH(girder::IBeamSection, beam);
    QFETCH(GirderStop, cause);
    QFETCH(runtime::ErrorKind, kind);
    QFETCH(int, resultsReached);
    QFETCH(bool, stiffnessJudged);
    Solve solve;
    solve.run(&girder::SolveIBeamGirder, beam, {5, 16, 0, 0});
    QCOMPARE(solve.stoppedOn, std::optional<GirderStop>(cause));
    QCOMPARE(solve.stopKind, std::optional(kind));
    QCOMPARE(int(solve.reached.size()), resultsReached);
    // The stiffness is judged before the working stress needs Wx and Wy.
    QCOMPARE(solve.stiff.has_value(), stiffnessJudged);
    QVERIFY(!solve.strong);
    for (const auto &[quantity, value] : solve.reached)
        QVERIFY2(std::isfinite(value), qPrintable(QString::number(value)));
}

QTEST_APPLESS_MAIN(CorvellCoreTest)
#include "tst_corvellcore.moc"
