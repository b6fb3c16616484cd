#include "core/sectionsolve.h"

#include "runtime/core/numbers.h"
#include "runtime/core/runtimeerror.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace girder {

namespace {

// kg per metre of girder for each cm^2 of steel section.
constexpr double steelWeightPerArea = 0.785;
// Weld metal on top of the plates: fillet welds of the box, and the heavier welds that join
// the plate box to the rolled beam.
constexpr double boxWeldFactor = 1.015;
constexpr double beamWeldFactor = 1.02;
constexpr float allowableStress = 1400; // kg/cm^2

double power(double base, double exponent) {
    return std::pow(base, exponent);
}

// A divisor of zero stops the solve with the engineer's reason rather than a bare
// "division by zero": which quantity vanished, and so which inputs make it.
void requireNonZero(double divisor, GirderStop cause) {
    if (divisor == 0)
        throw runtime::RuntimeError(runtime::ErrorKind::DivisionByZero, cause);
}

// A quantity that must be greater than zero for the section to exist.
void requirePositive(double value, GirderStop cause) {
    if (!(value > 0))
        throw runtime::RuntimeError(runtime::ErrorKind::InvalidCall, cause);
}

// A step as a solve reaches it: its symbol and value, and what the sheet prints beside them.
struct Step {
    std::string_view symbol;
    std::string_view meaning;
    std::string_view formula;
    std::string substituted;
    double value = 0;
    std::string_view unit;
    std::optional<runtime::StepCheck> check = {};
};

// A solve under way: the outcome it fills, and whether its steps carry their worked formulas.
struct Solving {
    GirderSolve &outcome;
    Working working;

    bool withFormulas() const { return working == Working::Formulas; }
    // Records the step, its words only when the steps carry their formulas (the fields read
    // the values alone), and gives its value back.
    double add(Step step) {
        if (!withFormulas())
            return outcome.add(
                {std::string(step.symbol), {}, {}, {}, step.value, {}, std::move(step.check)});
        return outcome.add({std::string(step.symbol), std::string(step.meaning),
                            std::string(step.formula), std::move(step.substituted), step.value,
                            std::string(step.unit), std::move(step.check)});
    }
    // The formula with its numbers put in, when the steps carry them.
    std::string substitute(std::string_view pattern, std::initializer_list<double> numbers) const {
        return withFormulas() ? runtime::Substitute(pattern, numbers) : std::string();
    }
};

// Runs a solve; a step that cannot be computed ends it with its cause.
template <typename Steps> GirderSolve solving(Working working, Steps steps) {
    GirderSolve outcome;
    outcome.steps.reserve(24); // the I-beam girder's 22 steps at most, the box girder's 12
    Solving solve{outcome, working};
    try {
        steps(solve);
    } catch (const runtime::RuntimeError &error) {
        outcome.stop = error;
    }
    return outcome;
}

// Bending moments in kg·cm: the girder's own weight as a uniform load, the crab load at
// mid-span with its factor 1.25, and the horizontal load at mid-span.
struct Moments {
    double deadLoad, vertical, horizontal;
};

Moments MomentsOf(double weightPerMetre, double load, double span) {
    return {weightPerMetre * power(100 * span, 2) / 800, 1.25 * load * 1000 * span * 100 / 4,
            load * 1000 * span * 100 / 4};
}

// The weight steps both girder kinds share: G from S with the weld factor, Gz over the span.
double addWeight(Solving &solve, double area, double weldFactor) {
    const std::string formula =
        solve.withFormulas() ? "S×0.785×" + runtime::FormulaNumber(weldFactor) : std::string();
    return solve.add({"G",
                      "理论重量",
                      formula,
                      solve.substitute("%1×%2×%3", {area, steelWeightPerArea, weldFactor}),
                      area * steelWeightPerArea * weldFactor,
                      "kg/m",
                      {}});
}

void addTotalWeight(Solving &solve, double weight, double span) {
    solve.add({"Gz",
               "主梁总重",
               "G×L",
               solve.substitute("%1×%2", {weight, span}),
               weight * span,
               "kg",
               {}});
}

void addModulusX(Solving &solve, double momentX, double centroid, const char *centroidSymbol,
                 GirderStop cause) {
    requireNonZero(centroid, cause);
    const std::string formula = std::string("Ix/") + centroidSymbol;
    solve.add({"Wx",
               "截面模数",
               formula,
               solve.substitute("%1/%2", {momentX, centroid}),
               momentX / centroid,
               "cm³",
               {}});
}

// The step of a moment of inertia checked against its requirement, which it must reach;
// whether it does, as the check says it.
bool requireMoment(Solving &solve, const char *symbol, double required,
                   const char *requiredSymbol) {
    for (auto step = solve.outcome.steps.rbegin(); step != solve.outcome.steps.rend(); ++step)
        if (step->symbol == symbol) {
            step->check = runtime::StepCheck{.allowable = required,
                                             .allowableSymbol = requiredSymbol,
                                             .passes = MomentReaches(step->value, required),
                                             .atLeast = true};
            return step->check->passes;
        }
    return false;
}

// The two verdicts that both girder kinds end with, and the working stress between them. The
// stiffness verdict is the two checks of the moments of inertia taken together, so that the
// verdict and the checks printed beside it can never disagree.
void addVerdicts(Solving &solve, double weightPerMetre, double modulusX, double modulusY,
                 const CraneParameters &crane) {
    const bool momentXReaches = requireMoment(solve, "Ix", crane.requiredMomentX, "[Ix]");
    const bool momentYReaches = requireMoment(solve, "Iy", crane.requiredMomentY, "[Iy]");
    solve.outcome.stiff = momentXReaches && momentYReaches;
    requireNonZero(modulusX, GirderStop::ModulusXZero);
    requireNonZero(modulusY, GirderStop::ModulusYZero);
    const double G = weightPerMetre, P = crane.load, L = crane.span;
    const Moments moments = MomentsOf(G, P, L);
    solve.add({"Mg",
               "自重弯矩",
               "G×(100×L)²/800",
               solve.substitute("%1×(100×%2)²/800", {G, L}),
               moments.deadLoad,
               "kg·cm",
               {}});
    solve.add({"Mv",
               "垂直载荷弯矩",
               "1.25×P×1000×L×100/4",
               solve.substitute("1.25×%1×1000×%2×100/4", {P, L}),
               moments.vertical,
               "kg·cm",
               {}});
    solve.add({"Mh",
               "水平载荷弯矩",
               "P×1000×L×100/4",
               solve.substitute("%1×1000×%2×100/4", {P, L}),
               moments.horizontal,
               "kg·cm",
               {}});
    const float stress = WorkingStress(G, P, L, modulusX, modulusY);
    const bool holds = StrengthHolds(stress);
    solve.add({"σ", "工作应力", "1.05×(Mg+Mv)/Wx+0.15×(Mg+Mh)/Wy",
               solve.substitute(
                   "1.05×(%1+%2)/%3+0.15×(%1+%4)/%5",
                   {moments.deadLoad, moments.vertical, modulusX, moments.horizontal, modulusY}),
               stress, "kg/cm²",
               runtime::StepCheck{.allowable = allowableStress,
                                  .allowableSymbol = "[σ]",
                                  .passes = holds,
                                  .strict = true}});
    solve.outcome.strong = holds;
}

void solveBox(Solving &solve, const BoxSection &section, const CraneParameters &crane) {
    const double t1 = section.topFlangeThickness;
    const double t2 = section.bottomFlangeThickness;
    const double t3 = section.webThickness;
    const double B1 = section.topFlangeWidth;
    const double B2 = section.bottomFlangeWidth;
    const double B3 = section.webSpacing;
    const double H = section.webHeight;

    const double area =
        solve.add({"S",
                   "截面面积",
                   "(t1×B1+t2×B2+2×t3×H)/100",
                   solve.substitute("(%1×%2+%3×%4+2×%5×%6)/100", {t1, B1, t2, B2, t3, H}),
                   (t1 * B1 + t2 * B2 + 2 * t3 * H) / 100,
                   "cm²",
                   {}});
    const double weight = addWeight(solve, area, boxWeldFactor);

    requireNonZero(area, GirderStop::BoxAreaZero);
    // First moments of bottom flange, webs and top flange about the underside, in cm^3.
    const double centroid = solve.add(
        {"Yc",
         "形心高度",
         "(B2×t2²/2000+2×t3×H×(t2+H/2)/1000+t1×B1×(t2+H+t1/2)/1000)/S",
         solve.substitute("(%1×%2²/2000+2×%3×%4×(%2+%4/2)/1000+%5×%6×(%2+%4+%5/2)/1000)/%7",
                          {B2, t2, t3, H, t1, B1, area}),
         (B2 * t2 * t2 / 2000 + 2 * t3 * H * (t2 + H / 2) / 1000 +
          t1 * B1 * (t2 + H + t1 / 2) / 1000) /
             area,
         "cm",
         {}});

    const double y = 10 * centroid; // mm
    const double momentX = solve.add(
        {"Ix",
         "垂直惯性矩",
         "B1×t1³/120000+B1×t1×(H+t2−10×Yc+t1/2)²/10000+B2×t2³/120000+B2×t2×(10×Yc−t2/2)²/10000+"
         "t3×H³/60000+t3×H×(10×Yc−t2−H/2)²/5000",
         solve.substitute("%1×%2³/120000+%1×%2×(%3+%4−10×%5+%2/2)²/10000+%6×%4³/120000+"
                          "%6×%4×(10×%5−%4/2)²/10000+%7×%3³/60000+%7×%3×(10×%5−%4−%3/2)²/5000",
                          {B1, t1, H, t2, centroid, B2, t3}),
         B1 * power(t1, 3) / 120000 + B1 * t1 * power((H + t2 - y) + t1 / 2, 2) / 10000 +
             B2 * power(t2, 3) / 120000 + B2 * t2 * power(y - t2 / 2, 2) / 10000 +
             t3 * power(H, 3) / 60000 + t3 * H * power((y - t2) - H / 2, 2) / 5000,
         "cm⁴",
         {}});

    addModulusX(solve, momentX, centroid, "Yc", GirderStop::BoxCentroidZero);
    const double modulusX = momentX / centroid;

    // The webs' own term is taken once, as the hand calculation has it; their offset term
    // counts both webs.
    const double momentY = solve.add(
        {"Iy",
         "水平惯性矩",
         "t1×B1³/120000+t2×B2³/120000+H×t3³/120000+H×t3×(B3/2+t3/2)²/5000",
         solve.substitute("%1×%2³/120000+%3×%4³/120000+%5×%6³/120000+%5×%6×(%7/2+%6/2)²/5000",
                          {t1, B1, t2, B2, H, t3, B3}),
         t1 * power(B1, 3) / 120000 + t2 * power(B2, 3) / 120000 + H * power(t3, 3) / 120000 +
             H * t3 * power(B3 / 2 + t3 / 2, 2) / 5000,
         "cm⁴",
         {}});

    const bool topWidest = B1 >= B2;
    const double widestFlange = topWidest ? B1 : B2;
    requireNonZero(widestFlange, GirderStop::NoFlangeWidth);
    const double modulusY = solve.add({"Wy",
                                       "截面模数",
                                       topWidest ? "20×Iy/B1" : "20×Iy/B2",
                                       solve.substitute("20×%1/%2", {momentY, widestFlange}),
                                       20 * momentY / widestFlange,
                                       "cm³",
                                       {}});

    addTotalWeight(solve, weight, crane.span);
    addVerdicts(solve, weight, modulusX, modulusY, crane);
}

void solveIBeam(Solving &solve, const IBeamSection &section, const CraneParameters &crane) {
    const double L1 = section.girderWidth;
    const double L2 = section.inclinedPlateLength;
    const double L3 = section.reinforcingPlateWidth;
    const double h1 = section.sidePlateHeight;
    const double h2 = section.beamHeight;
    const double h3 = section.beamExposedHeight;
    const double t1 = section.sidePlateThickness;
    const double t2 = section.inclinedPlateThickness;
    const double t3 = section.reinforcingPlateThickness;
    const double H = section.girderHeight;
    const double Si = section.beamArea;
    const double Ixi = section.beamMomentX;
    const double Iyi = section.beamMomentY;

    // Vertical run of the inclined plates, from the side plates down to the I-beam.
    const double d = solve.add({"d",
                                "斜板垂直高度",
                                "H−h1−t3−h3",
                                solve.substitute("%1−%2−%3−%4", {H, h1, t3, h3}),
                                H - h1 - t3 - h3,
                                "mm",
                                {}});
    const double b = solve.add({"b",
                                "顶板宽度",
                                "L1−2×t1",
                                solve.substitute("%1−2×%2", {L1, t1}),
                                L1 - 2 * t1,
                                "mm",
                                {}}); // between the side plates
    // The side plates stand on the top plate's edges and hang down to the inclined plates,
    // which run down to the I-beam: a top plate no wider than the two side plates, or a
    // girder lower than its side plates, reinforcing plate and exposed I-beam, cannot be
    // built.
    requirePositive(b, GirderStop::TopPlateTooNarrow);
    if (d < 0)
        throw runtime::RuntimeError(runtime::ErrorKind::InvalidCall, GirderStop::GirderTooShallow);

    const double area = solve.add(
        {"S",
         "截面面积",
         "(t1×b+2×t1×h1+2×t2×L2+t3×L3)/100+Si",
         solve.substitute("(%1×%2+2×%1×%3+2×%4×%5+%6×%7)/100+%8", {t1, b, h1, t2, L2, t3, L3, Si}),
         (t1 * b + 2 * t1 * h1 + 2 * t2 * L2 + t3 * L3) / 100 + Si,
         "cm²",
         {}});
    const double weight = addWeight(solve, area, beamWeldFactor);
    addTotalWeight(solve, weight, crane.span);

    requireNonZero(area, GirderStop::BeamAreaZero);
    // First moments about the underside, cm^3: top and side plates, inclined and reinforcing
    // plates, the I-beam.
    const double q1 = (t1 * b * (H - t1 / 2) + 2 * t1 * h1 * (H - h1 / 2)) / 1000;
    const double q2 = (2 * t2 * L2 * ((t3 + h3) + d / 2) + t3 * L3 * t3 / 2) / 1000;
    const double q3 = Si * (t3 + h2 / 2) / 10;
    solve.add({"Q1",
               "顶板和包板静矩",
               "(t1×b×(H−t1/2)+2×t1×h1×(H−h1/2))/1000",
               solve.substitute("(%1×%2×(%3−%1/2)+2×%1×%4×(%3−%4/2))/1000", {t1, b, H, h1}),
               q1,
               "cm³",
               {}});
    solve.add({"Q2",
               "斜板和加强板静矩",
               "(2×t2×L2×(t3+h3+d/2)+t3×L3×t3/2)/1000",
               solve.substitute("(2×%1×%2×(%3+%4+%5/2)+%3×%6×%3/2)/1000", {t2, L2, t3, h3, d, L3}),
               q2,
               "cm³",
               {}});
    solve.add({"Q3",
               "工字钢静矩",
               "Si×(t3+h2/2)/10",
               solve.substitute("%1×(%2+%3/2)/10", {Si, t3, h2}),
               q3,
               "cm³",
               {}});
    const double centroid = solve.add({"C",
                                       "形心高度",
                                       "(Q1+Q2+Q3)/S",
                                       solve.substitute("(%1+%2+%3)/%4", {q1, q2, q3, area}),
                                       ((t1 * b * (H - t1 / 2) + 2 * t1 * h1 * (H - h1 / 2) +
                                         2 * t2 * L2 * ((t3 + h3) + d / 2) + t3 * L3 * t3 / 2) /
                                            1000 +
                                        Si * (t3 + h2 / 2) / 10) /
                                           area,
                                       "cm",
                                       {}});

    // The sheet shows Ix, C and Iy in parts; each total is still summed term by term in the
    // order of the hand calculation, so that its last digits stay those the window shows.
    const double y = 10 * centroid; // mm
    const double ix1 = b * power(t1, 3) / 120000 + b * t1 * power((H - y) - t1 / 2, 2) / 10000 +
                       t1 * power(h1, 3) / 60000 + t1 * h1 * power((H - y) - h1 / 2, 2) / 5000;
    const double ix2 =
        t2 * power(d, 2) * L2 / 60000 + t2 * L2 * power((y - t3 - h3) - d / 2, 2) / 5000;
    const double ix3 = Ixi + Si * power((y - t3) - h2 / 2, 2) / 100 + L3 * power(t3, 3) / 120000 +
                       L3 * t3 * power(y - t3 / 2, 2) / 10000;
    solve.add({"Ix1",
               "顶板和包板惯性矩",
               "b×t1³/120000+b×t1×(H−10×C−t1/2)²/10000+t1×h1³/60000+t1×h1×(H−10×C−h1/2)²/5000",
               solve.substitute("%1×%2³/120000+%1×%2×(%3−10×%4−%2/2)²/10000+%2×%5³/60000+"
                                "%2×%5×(%3−10×%4−%5/2)²/5000",
                                {b, t1, H, centroid, h1}),
               ix1,
               "cm⁴",
               {}});
    solve.add({"Ix2",
               "斜板惯性矩",
               "t2×d²×L2/60000+t2×L2×(10×C−t3−h3−d/2)²/5000",
               solve.substitute("%1×%2²×%3/60000+%1×%3×(10×%4−%5−%6−%2/2)²/5000",
                                {t2, d, L2, centroid, t3, h3}),
               ix2,
               "cm⁴",
               {}});
    solve.add(
        {"Ix3",
         "工字钢和加强板惯性矩",
         "Ixi+Si×(10×C−t3−h2/2)²/100+L3×t3³/120000+L3×t3×(10×C−t3/2)²/10000",
         solve.substitute("%1+%2×(10×%3−%4−%5/2)²/100+%6×%4³/120000+%6×%4×(10×%3−%4/2)²/10000",
                          {Ixi, Si, centroid, t3, h2, L3}),
         ix3,
         "cm⁴",
         {}});
    const double momentX = solve.add(
        {"Ix",
         "垂直惯性矩",
         "Ix1+Ix2+Ix3",
         solve.substitute("%1+%2+%3", {ix1, ix2, ix3}),
         b * power(t1, 3) / 120000 + b * t1 * power((H - y) - t1 / 2, 2) / 10000 +
             t1 * power(h1, 3) / 60000 + t1 * h1 * power((H - y) - h1 / 2, 2) / 5000 +
             t2 * power(d, 2) * L2 / 60000 + t2 * L2 * power((y - t3 - h3) - d / 2, 2) / 5000 +
             Ixi + Si * power((y - t3) - h2 / 2, 2) / 100 + L3 * power(t3, 3) / 120000 +
             L3 * t3 * power(y - t3 / 2, 2) / 10000,
         "cm⁴",
         {}});

    addModulusX(solve, momentX, centroid, "C", GirderStop::BeamCentroidZero);
    const double modulusX = momentX / centroid;

    // The side plates' own term is taken once, their offset term for both plates; the inclined
    // plates' run is formed afresh, in the order of the hand calculation.
    const double run = H - h1 - h3 - t3;
    const double iy1 = t1 * power(b, 3) / 120000 + h1 * power(t1, 3) / 120000 +
                       h1 * t1 * power(L1 / 2 - t1 / 2, 2) / 5000;
    const double iy2 = t2 * (power(L2, 2) - power(run, 2)) * L2 / 60000 +
                       t2 * L2 * power(L1 / 4, 2) / 5000 + Iyi + t3 * power(L3, 3) / 120000;
    solve.add(
        {"Iy1",
         "顶板和包板惯性矩",
         "t1×b³/120000+h1×t1³/120000+h1×t1×(L1/2−t1/2)²/5000",
         solve.substitute("%1×%2³/120000+%3×%1³/120000+%3×%1×(%4/2−%1/2)²/5000", {t1, b, h1, L1}),
         iy1,
         "cm⁴",
         {}});
    solve.add({"Iy2",
               "斜板、工字钢和加强板惯性矩",
               "t2×(L2²−d²)×L2/60000+t2×L2×(L1/4)²/5000+Iyi+t3×L3³/120000",
               solve.substitute("%1×(%2²−%3²)×%2/60000+%1×%2×(%4/4)²/5000+%5+%6×%7³/120000",
                                {t2, L2, run, L1, Iyi, t3, L3}),
               iy2,
               "cm⁴",
               {}});
    const double momentY =
        solve.add({"Iy",
                   "水平惯性矩",
                   "Iy1+Iy2",
                   solve.substitute("%1+%2", {iy1, iy2}),
                   t1 * power(b, 3) / 120000 + h1 * power(t1, 3) / 120000 +
                       h1 * t1 * power(L1 / 2 - t1 / 2, 2) / 5000 +
                       t2 * (power(L2, 2) - power(run, 2)) * L2 / 60000 +
                       t2 * L2 * power(L1 / 4, 2) / 5000 + Iyi + t3 * power(L3, 3) / 120000,
                   "cm⁴",
                   {}});

    // Inclined plates much shorter than their vertical run take more from Iy than the plates
    // give; a section without positive Iy has no modulus Wy to check.
    requirePositive(momentY, GirderStop::BeamMomentYNotPositive);
    requireNonZero(L1, GirderStop::GirderWidthZero);
    const double modulusY = solve.add({"Wy",
                                       "截面模数",
                                       "20×Iy/L1",
                                       solve.substitute("20×%1/%2", {momentY, L1}),
                                       20 * momentY / L1,
                                       "cm³",
                                       {}});

    addVerdicts(solve, weight, modulusX, modulusY, crane);
}

} // namespace

std::optional<Result> QuantityOfStep(std::string_view symbol) {
    static const std::vector<std::pair<std::string_view, Result>> quantities{
        {"G", Result::Weight},
        {"S", Result::Area},
        {"Yc", Result::CentroidHeight},
        {"C", Result::CentroidHeight},
        {"Ix", Result::MomentX},
        {"Wx", Result::ModulusX},
        {"Iy", Result::MomentY},
        {"Wy", Result::ModulusY},
        {"Gz", Result::TotalWeight},
        {"[Ix]", Result::RequiredMomentX},
        {"[Iy]", Result::RequiredMomentY}};
    for (const auto &[stepSymbol, quantity] : quantities)
        if (stepSymbol == symbol)
            return quantity;
    return std::nullopt;
}

std::optional<double> GirderSolve::value(Result result) const {
    for (const runtime::CalculationStep &step : steps)
        if (QuantityOfStep(step.symbol) == result)
            return step.value;
    return std::nullopt;
}

GirderSolve SolveBoxGirder(const BoxSection &section, const CraneParameters &crane,
                           Working working) {
    return solving(working, [&](Solving &solve) { solveBox(solve, section, crane); });
}

GirderSolve SolveIBeamGirder(const IBeamSection &section, const CraneParameters &crane,
                             Working working) {
    return solving(working, [&](Solving &solve) { solveIBeam(solve, section, crane); });
}

GirderSolve EstimateRequiredMoments(double load, double span, Working working) {
    GirderSolve outcome;
    Solving solve{outcome, working};
    solve.add({"[Ix]", "要求垂直惯性矩", "80×P×L²", solve.substitute("80×%1×%2²", {load, span}),
               80 * load * power(span, 2), "cm⁴"});
    solve.add({"[Iy]", "要求水平惯性矩", "20×P×L²", solve.substitute("20×%1×%2²", {load, span}),
               runtime::ToSingle(20 * load * power(span, 2)), "cm⁴"});
    return outcome;
}

bool MomentReaches(double moment, double required) {
    return moment >= required;
}

bool StiffnessHolds(double momentX, double momentY, double requiredMomentX,
                    double requiredMomentY) {
    return MomentReaches(momentX, requiredMomentX) && MomentReaches(momentY, requiredMomentY);
}

float WorkingStress(double weightPerMetre, double load, double span, double modulusX,
                    double modulusY) {
    const Moments moments = MomentsOf(weightPerMetre, load, span);
    const double stress = runtime::Divide(1.05 * (moments.deadLoad + moments.vertical), modulusX) +
                          runtime::Divide(0.15 * (moments.deadLoad + moments.horizontal), modulusY);
    return runtime::ToSingle(stress);
}

bool StrengthHolds(float workingStress) {
    return !(workingStress >= allowableStress);
}

} // namespace girder
