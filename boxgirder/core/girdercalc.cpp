#include "core/girdercalc.h"

#include "runtime/core/numbers.h"
#include "runtime/core/runtimeerror.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace elsbrook {
namespace {

using runtime::Divide;
using runtime::ErrorKind;
using runtime::Power;
using runtime::RuntimeError;
using runtime::Substitute;

// The weight density γ of steel, 7850 kg/m³ × 9.81 m/s² = 77.0085 kN/m³. With the area A′ in
// mm², A′ × γ / 10000 is the weight of one metre of girder in daN/m, the figure the window shows
// as Kg/m.
constexpr double SteelWeightDensity = 77.0085;

// Whole numbers of the section are worked in 32-bit integers, as the hand calculation does;
// a product or sum beyond that range stops the check instead of wrapping round.
std::int32_t wholeResult(std::int64_t value, GirderStop cause) {
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        throw RuntimeError(ErrorKind::Overflow, cause);
    return static_cast<std::int32_t>(value);
}

std::int32_t product(std::int32_t a, std::int32_t b) {
    return wholeResult(static_cast<std::int64_t>(a) * b, GirderStop::SectionTooLarge);
}

// A crane value changed into the unit of the check: kg from t, cm from m.
double inUnit(double value, double factor, GirderStop cause) {
    const double changed = value * factor;
    if (!std::isfinite(changed))
        throw RuntimeError(ErrorKind::Overflow, cause);
    return changed;
}

std::int32_t sum(std::int32_t a, std::int32_t b) {
    return wholeResult(static_cast<std::int64_t>(a) + b, GirderStop::SectionTooLarge);
}

std::int32_t difference(std::int32_t a, std::int32_t b) {
    return wholeResult(static_cast<std::int64_t>(a) - b, GirderStop::SectionTooLarge);
}

// A whole number as it enters a substituted formula.
double d(std::int32_t value) {
    return static_cast<double>(value);
}

// r(x): rounding halves to even into a 32-bit integer.
std::int32_t r(double value) {
    return runtime::RoundToInt32(value);
}

// The steps of the hand calculation as the check reaches them, written down only when they are
// asked for: their formulas with the numbers put in cost more than the check itself.
class StepBook {
public:
    StepBook(runtime::CalculationOutcome &outcome, Steps steps)
        : outcome_(outcome), written_(steps == Steps::Written) {}

    // A step: its symbol, meaning and formula, the formula's pattern with "%1", "%2", … for the
    // numbers, its value and unit, and its check against an allowable value.
    void add(const char *symbol, const char *meaning, const char *formula, std::string_view pattern,
             std::initializer_list<double> numbers, double value, const char *unit,
             std::optional<runtime::StepCheck> check = {}) {
        if (written_)
            outcome_.add({symbol, meaning, formula, Substitute(pattern, numbers), value, unit,
                          std::move(check)});
    }

private:
    runtime::CalculationOutcome &outcome_;
    bool written_;
};

void require(bool condition, ErrorKind kind, GirderStop cause) {
    if (!condition)
        throw RuntimeError(kind, cause);
}

// The properties of the section, step by step. Any value of the section beyond its type comes
// from plate sizes too large to work.
SectionProperties checkSection(const Plates &p, StepBook &steps) {
    const std::int32_t h = p.h, b = p.b, b1 = p.b1, t1 = p.t1, t2 = p.t2, t3 = p.t3;
    SectionProperties section;
    // The web height is written before it is found wanting, so that a sheet shows why.
    const std::int32_t hw = difference(h, sum(t1, t2));
    steps.add("hw", "腹板高度", "H−T1−T2", "%1−%2−%3", {d(h), d(t1), d(t2)},
              static_cast<double>(hw), "mm");
    require(hw >= 0, ErrorKind::InvalidCall, GirderStop::FlangesDeeperThanSection);

    // Area in mm².
    const std::int32_t area = sum(product(sum(t1, t2), b), product(product(hw, 2), t3));
    require(area != 0, ErrorKind::DivisionByZero, GirderStop::NoArea);
    steps.add("A′", "截面积（mm²）", "(T1+T2)×B+2×hw×T3", "(%1+%2)×%3+2×%4×%5",
              {d(t1), d(t2), d(b), d(hw), d(t3)}, static_cast<double>(area), "mm²");
    section.A = r(area / 100.0);
    steps.add("A", "截面积", "A′/100", "%1/100", {d(area)}, static_cast<double>(section.A), "cm²");

    // Centroid: z on the axis of symmetry, y from the bottom face, both in whole mm.
    section.z = r(b / 2.0);
    steps.add("z", "形心坐标（距左边缘）", "B/2", "%1/2", {d(b)}, static_cast<double>(section.z),
              "mm");
    const std::int32_t webs = product(product(2, t3), hw); // both webs, mm²
    const std::int32_t topFlange = product(b, t1);
    const std::int32_t bottomFlange = product(b, t2);
    const std::int32_t yc = r(Divide((hw / 2.0 + t2) * webs + (h - t1 / 2.0) * topFlange +
                                         product(bottomFlange, t2) / 2.0,
                                     area));
    section.y = yc;
    steps.add("y", "形心坐标（距底面）", "((hw/2+T2)×2×T3×hw+(H−T1/2)×B×T1+B×T2²/2)/A′",
              "((%1/2+%2)×2×%3×%1+(%4−%5/2)×%6×%5+%6×%2²/2)/%7",
              {d(hw), d(t2), d(t3), d(h), d(t1), d(b), d(area)}, static_cast<double>(yc), "mm");

    // Static moment of the half section above the centroidal axis, mm³.
    const std::int32_t sz = r(Power(difference(difference(h, t1), yc), 2) * product(2, t3) / 2 +
                              (h - t1 / 2.0 - yc) * topFlange);
    section.Sz = r(sz / 1000.0);
    steps.add("Sz", "半截面静矩", "((H−T1−y)²×2×T3/2+(H−T1/2−y)×B×T1)/1000",
              "((%1−%2−%3)²×2×%4/2+(%1−%2/2−%3)×%5×%2)/1000", {d(h), d(t1), d(yc), d(t3), d(b)},
              static_cast<double>(section.Sz), "cm³");

    // Second moments in mm⁴ about the centroidal axes, from the rounded centroid.
    const double iz = runtime::Checked(
        topFlange * Power(h - t1 / 2.0 - yc, 2) + bottomFlange * Power(yc - t2 / 2.0, 2) +
        webs * Power(yc - t2 - hw / 2.0, 2) + Power(hw, 3) * 2 * t3 / 12 +
        (Power(t1, 3) + Power(t2, 3)) * b / 12);
    section.Iz = iz / 10000;
    steps.add("Iz", "惯性矩（水平形心轴）",
              "(B×T1×(H−T1/2−y)²+B×T2×(y−T2/2)²+2×T3×hw×(y−T2−hw/2)²+hw³×2×T3/12+(T1³+T2³)×B/"
              "12)/10000",
              "(%1×%2×(%3−%2/2−%4)²+%1×%5×(%4−%5/2)²+2×%6×%7×(%4−%5−%7/2)²+%7³×2×%"
              "6/12+(%2³+%5³)×%1/12)/10000",
              {d(b), d(t1), d(h), d(yc), d(t2), d(t3), d(hw)}, section.Iz, "cm⁴");
    // The webs' centre lines lie (B1 + T3) / 2 either side of the vertical axis.
    const double iy = runtime::Checked(webs * Power(sum(b1, t3) / 2.0, 2) +
                                       Power(t3, 3) * 2 * hw / 12 + Power(b, 3) * sum(t1, t2) / 12);
    section.Iy = iy / 10000;
    steps.add("Iy", "惯性矩（竖直对称轴）",
              "(2×T3×hw×((B1+T3)/2)²+T3³×2×hw/12+B³×(T1+T2)/12)/10000",
              "(2×%1×%2×((%3+%1)/2)²+%1³×2×%2/12+%4³×(%5+%6)/12)/10000",
              {d(t3), d(hw), d(b1), d(b), d(t1), d(t2)}, section.Iy, "cm⁴");

    // Section moduli in whole mm³, then rounded a second time to whole cm³.
    require(h - yc != 0, ErrorKind::DivisionByZero, GirderStop::CentroidAtTopFace);
    require(yc != 0, ErrorKind::DivisionByZero, GirderStop::CentroidAtBottomFace);
    require(b != 0, ErrorKind::DivisionByZero, GirderStop::NoFlangeWidth);
    const std::int32_t wzs = r(Divide(iz, difference(h, yc)));
    section.Wzs = r(wzs / 1000.0);
    steps.add("Wzs", "抗弯模量（上缘）", "Iz×10000/(H−y)/1000", "%1×10000/(%2−%3)/1000",
              {section.Iz, d(h), d(yc)}, static_cast<double>(section.Wzs), "cm³");
    const std::int32_t wzx = r(Divide(iz, yc));
    section.Wzx = r(wzx / 1000.0);
    steps.add("Wzx", "抗弯模量（下缘）", "Iz×10000/y/1000", "%1×10000/%2/1000", {section.Iz, d(yc)},
              static_cast<double>(section.Wzx), "cm³");
    const std::int32_t wy = r(Divide(iy, b / 2.0));
    section.Wyz = r(wy / 1000.0);
    section.Wyy = section.Wyz;
    for (const char *symbol : {"Wyz", "Wyy"})
        steps.add(symbol, symbol == std::string("Wyz") ? "抗弯模量（左缘）" : "抗弯模量（右缘）",
                  "Iy×10000/(B/2)/1000", "%1×10000/(%2/2)/1000", {section.Iy, d(b)},
                  static_cast<double>(section.Wyz), "cm³");

    const std::int32_t weight = r(area * SteelWeightDensity);
    section.Q = r(weight / 10000.0);
    steps.add("Q", "每米重", "A′×77.0085/10000", "%1×77.0085/10000", {d(area)},
              static_cast<double>(section.Q), "kg/m");
    return section;
}

// The mid-span deflection of the crane's load on the section, with its allowance and the span
// ratio.
GirderDeflection checkDeflection(const CraneData &crane, const SectionProperties &section,
                                 StepBook &steps) {
    require(crane.girderCount != 0, ErrorKind::InvalidCall, GirderStop::NoCraneData);
    require(section.Iz != 0, ErrorKind::DivisionByZero, GirderStop::NoSecondMoment);

    const std::int32_t divisor = AllowanceDivisor(crane.duty);
    const double span = crane.spanCm;
    const double load = (crane.liftLoad + crane.trolleyLoad) / crane.girderCount; // kg
    steps.add("P", "每根主梁的集中载荷", "(G+Gxc)×1000/n", "(%1+%2)×1000/%3",
              {crane.liftLoad / 1000.0, crane.trolleyLoad / 1000.0,
               static_cast<double>(crane.girderCount)},
              load, "kg");
    float allowed = runtime::ToSingle(span / divisor);
    allowed = runtime::ToSingle(r(static_cast<double>(allowed) * 100) / 100.0);
    steps.add("[f]", "许用挠度", "L/k", "%1/%2", {span, static_cast<double>(divisor)},
              static_cast<double>(allowed), "cm");
    // 10⁶ · 100.8 is 48 · E with E = 2.1 · 10⁶ kg/cm².
    float deflection = runtime::ToSingle(Power(span, 3) * load / (1e6 * 100.8 * section.Iz));
    deflection = runtime::ToSingle(r(static_cast<double>(deflection) * 100) / 100.0);
    // The verdict: both sides are the two-decimal single values.
    const bool withinAllowance = deflection <= allowed;
    steps.add("f", "跨中静挠度", "L³×P/(48×E×Iz)", "%1³×%2/(48×2100000×%3)",
              {span, load, section.Iz}, static_cast<double>(deflection), "cm",
              runtime::StepCheck{
                  .allowable = allowed, .allowableSymbol = "[f]", .passes = withinAllowance});
    require(deflection != 0 || crane.spanCm != 0, ErrorKind::DivisionByZero, GirderStop::NoSpan);

    // A very stiff girder or a short span deflects less than the span over the largest ratio
    // that can be kept; that is a result, not a fault. A deflection that rounds to 0.00 cm is
    // the stiffest case of it.
    // The ratio of the span to the stored single deflection, worked in double and rounded
    // straight to the whole ratio (halves to even), like every quotient of the check.
    GirderDeflection result{.deflection = deflection,
                            .spanRatio = std::numeric_limits<std::int16_t>::max(),
                            .spanRatioBeyond = true,
                            .allowed = allowed,
                            .withinAllowance = withinAllowance};
    if (deflection != 0) {
        const double ratio = span / deflection;
        try {
            result.spanRatio = runtime::RoundToInt16(ratio);
            result.spanRatioBeyond = false;
            steps.add("L/f", "跨度与挠度之比", "L/f", "%1/%2",
                      {span, static_cast<double>(deflection)},
                      static_cast<double>(result.spanRatio), "");
        } catch (const RuntimeError &) {
            if (ratio < 0)
                result.spanRatio = std::numeric_limits<std::int16_t>::min();
        }
    }
    return result;
}

} // namespace

std::int32_t AllowanceDivisor(DutyClass duty) {
    switch (duty) {
    case DutyClass::A2:
        return 700;
    case DutyClass::A3:
        return 750;
    case DutyClass::A4:
        return 800;
    case DutyClass::A5:
        return 900;
    case DutyClass::A6:
        return 1000;
    case DutyClass::A7:
        break;
    }
    return 1200;
}

CraneData WorkCraneData(DutyClass duty, double liftTonnes, double trolleyTonnes, double spanMetres,
                        bool singleGirder) {
    return {.duty = duty,
            .liftLoad = inUnit(liftTonnes, 1000, GirderStop::LiftTooLarge),
            .trolleyLoad = inUnit(trolleyTonnes, 1000, GirderStop::TrolleyTooLarge),
            .spanCm = inUnit(spanMetres, 100, GirderStop::SpanTooLarge),
            .girderCount = static_cast<std::int16_t>(singleGirder ? 1 : 2)};
}

GirderCheck CheckGirder(const CraneData &crane, const Plates &plates, Steps written) {
    GirderCheck check;
    StepBook steps(check, written);
    check.crane = crane;
    check.plates = plates;
    // A value beyond its type in the section comes from plates too large to work; in the
    // deflection (the ratio aside, which is a result when it cannot be kept), from loads and
    // spans beyond the numbers of the check.
    GirderStop overflow = GirderStop::SectionTooLarge;
    try {
        check.section = checkSection(plates, steps);
        overflow = GirderStop::DeflectionTooLarge;
        check.deflection = checkDeflection(crane, check.section, steps);
        check.passes = check.deflection.withinAllowance;
    } catch (const RuntimeError &error) {
        check.section = {};
        check.deflection = {};
        if (error.kind() == ErrorKind::Overflow)
            check.stop = RuntimeError(ErrorKind::Overflow, overflow);
        else
            check.stop = error;
    }
    return check;
}

} // namespace elsbrook
