#include "core/girdercalc.h"

#include "runtime/core/numbers.h"
#include "runtime/core/runtimeerror.h"

#include <cstdint>
#include <limits>

namespace elsbrook {
namespace {

using runtime::Divide;
using runtime::ErrorKind;
using runtime::Power;
using runtime::RuntimeError;
using runtime::Substitute;

const char *const SectionTooLarge = "截面尺寸过大，超出整数运算范围";

// Whole numbers of the section are worked in 32-bit integers, as the hand calculation does;
// a product or sum beyond that range stops the check instead of wrapping round.
std::int32_t wholeResult(std::int64_t value, const std::string &cause) {
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        throw RuntimeError(ErrorKind::Overflow, cause);
    return static_cast<std::int32_t>(value);
}

std::int32_t product(std::int32_t a, std::int32_t b, const std::string &cause = SectionTooLarge) {
    return wholeResult(static_cast<std::int64_t>(a) * b, cause);
}

std::int32_t sum(std::int32_t a, std::int32_t b) {
    return wholeResult(static_cast<std::int64_t>(a) + b, SectionTooLarge);
}

std::int32_t difference(std::int32_t a, std::int32_t b) {
    return wholeResult(static_cast<std::int64_t>(a) - b, SectionTooLarge);
}

// A whole number as it enters a substituted formula.
double d(std::int32_t value) {
    return static_cast<double>(value);
}

// r(x): rounding halves to even into a 32-bit integer.
std::int32_t r(double value) {
    return runtime::RoundToInt32(value);
}

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

// A field read as a whole number (7.5 counts as 8, 6.5 as 6). Plate sizes, loads and spans
// are never negative; a field that is empty, not a number, negative or too large stops the
// calculation with a message that names it.
std::int32_t readWholeNumber(std::string_view text, const std::string &name) {
    if (trimmed(text).empty())
        throw RuntimeError(ErrorKind::TypeMismatch, "请输入" + name);
    double value = 0;
    try {
        value = runtime::TextToNumber(text);
    } catch (const RuntimeError &error) {
        if (error.kind() == ErrorKind::Overflow)
            throw RuntimeError(ErrorKind::Overflow, name + "数值过大");
        throw RuntimeError(ErrorKind::TypeMismatch, name + "应为数字");
    }
    std::int32_t whole = 0;
    try {
        whole = r(value);
    } catch (const RuntimeError &) {
        throw RuntimeError(ErrorKind::Overflow, name + "数值过大");
    }
    if (whole < 0)
        throw RuntimeError(ErrorKind::InvalidCall, name + "不能为负数");
    return whole;
}

} // namespace

std::int32_t DutyDivisor(std::string_view dutyText) {
    if (dutyText == "A2")
        return 700;
    if (dutyText == "A3")
        return 750;
    if (dutyText == "A4")
        return 800;
    if (dutyText == "A5")
        return 900;
    if (dutyText == "A6")
        return 1000;
    if (dutyText == "A7")
        return 1200;
    return 0;
}

void GirderCalculation::StoreCraneData(std::string_view dutyText, std::string_view liftText,
                                       std::string_view trolleyText, std::string_view spanText,
                                       bool singleGirder) {
    // A duty text that names no class keeps the allowance of the class given before; before
    // any class there is no allowance to keep.
    std::int32_t divisor = DutyDivisor(dutyText);
    if (divisor == 0)
        divisor = DeflectionDivisor;
    if (divisor == 0)
        throw RuntimeError(ErrorKind::InvalidCall, "工作制应为A2至A7之一");

    const std::int32_t lift = readWholeNumber(liftText, "起重量");
    const std::int32_t trolley = readWholeNumber(trolleyText, "小车重");
    // A span of 0 m is kept: it leaves the deflection at zero, which the check then reports.
    const std::int32_t span = readWholeNumber(spanText, "跨度");

    const float liftLoad = runtime::ToSingle(static_cast<double>(lift) * 1000);
    const std::int32_t trolleyLoad = product(trolley, 1000, "小车重数值过大");
    const float spanCm = runtime::ToSingle(static_cast<double>(span) * 100);

    DeflectionDivisor = divisor;
    LiftLoad = liftLoad;
    TrolleyLoad = trolleyLoad;
    SpanCm = spanCm;
    GirderCount = singleGirder ? 1 : 2;
}

void GirderCalculation::ComputeSection(std::string_view hText, std::string_view bText,
                                       std::string_view b1Text, std::string_view t1Text,
                                       std::string_view t2Text, std::string_view t3Text) {
    const std::int32_t h = readWholeNumber(hText, "截面高度H");
    const std::int32_t b = readWholeNumber(bText, "翼缘宽度B");
    const std::int32_t b1 = readWholeNumber(b1Text, "腹板间距B1");
    const std::int32_t t1 = readWholeNumber(t1Text, "上翼缘厚度T1");
    const std::int32_t t2 = readWholeNumber(t2Text, "下翼缘厚度T2");
    const std::int32_t t3 = readWholeNumber(t3Text, "腹板厚度T3");
    runtime::CalculationOutcome steps;
    computeSection(h, b, b1, t1, t2, t3, steps);
}

void GirderCalculation::computeSection(std::int32_t h, std::int32_t b, std::int32_t b1,
                                       std::int32_t t1, std::int32_t t2, std::int32_t t3,
                                       runtime::CalculationOutcome &steps) {
    GirderCalculation section = *this;
    try {
        const std::int32_t hw = difference(h, sum(t1, t2)); // web height
        if (hw < 0)
            throw RuntimeError(ErrorKind::InvalidCall, "截面高度H小于上下翼缘厚度之和");
        steps.add({"hw",
                   "腹板高度",
                   "H−T1−T2",
                   Substitute("%1−%2−%3", {d(h), d(t1), d(t2)}),
                   static_cast<double>(hw),
                   "mm",
                   {}});

        // Area in mm².
        const std::int32_t area = sum(product(sum(t1, t2), b), product(product(hw, 2), t3));
        if (area == 0)
            throw RuntimeError(ErrorKind::DivisionByZero, "截面积A为零，请检查截面尺寸");
        steps.add({"A′",
                   "截面积（mm²）",
                   "(T1+T2)×B+2×hw×T3",
                   Substitute("(%1+%2)×%3+2×%4×%5", {d(t1), d(t2), d(b), d(hw), d(t3)}),
                   static_cast<double>(area),
                   "mm²",
                   {}});
        section.A = r(area / 100.0);
        steps.add({"A",
                   "截面积",
                   "A′/100",
                   Substitute("%1/100", {d(area)}),
                   static_cast<double>(section.A),
                   "cm²",
                   {}});

        // Centroid: z on the axis of symmetry, y from the bottom face, both in whole mm.
        const std::int32_t zc = r(b / 2.0);
        steps.add({"z",
                   "形心坐标（距左边缘）",
                   "B/2",
                   Substitute("%1/2", {d(b)}),
                   static_cast<double>(zc),
                   "mm",
                   {}});
        const std::int32_t webs = product(product(2, t3), hw); // both webs, mm²
        const std::int32_t topFlange = product(b, t1);
        const std::int32_t bottomFlange = product(b, t2);
        const std::int32_t yc = r(Divide((hw / 2.0 + t2) * webs + (h - t1 / 2.0) * topFlange +
                                             product(bottomFlange, t2) / 2.0,
                                         area));
        steps.add({"y",
                   "形心坐标（距底面）",
                   "((hw/2+T2)×2×T3×hw+(H−T1/2)×B×T1+B×T2²/2)/A′",
                   Substitute("((%1/2+%2)×2×%3×%1+(%4−%5/2)×%6×%5+%6×%2²/2)/%7",
                              {d(hw), d(t2), d(t3), d(h), d(t1), d(b), d(area)}),
                   static_cast<double>(yc),
                   "mm",
                   {}});

        // Static moment of the half section above the centroidal axis, mm³.
        const std::int32_t sz = r(Power(difference(difference(h, t1), yc), 2) * product(2, t3) / 2 +
                                  (h - t1 / 2.0 - yc) * topFlange);
        section.Sz = r(sz / 1000.0);
        steps.add({"Sz",
                   "半截面静矩",
                   "((H−T1−y)²×2×T3/2+(H−T1/2−y)×B×T1)/1000",
                   Substitute("((%1−%2−%3)²×2×%4/2+(%1−%2/2−%3)×%5×%2)/1000",
                              {d(h), d(t1), d(yc), d(t3), d(b)}),
                   static_cast<double>(section.Sz),
                   "cm³",
                   {}});

        // Second moments in mm⁴ about the centroidal axes, from the rounded centroid.
        const double iz = runtime::Checked(
            topFlange * Power(h - t1 / 2.0 - yc, 2) + bottomFlange * Power(yc - t2 / 2.0, 2) +
            webs * Power(yc - t2 - hw / 2.0, 2) + Power(hw, 3) * 2 * t3 / 12 +
            (Power(t1, 3) + Power(t2, 3)) * b / 12);
        section.Iz = iz / 10000;
        steps.add({"Iz",
                   "惯性矩（水平形心轴）",
                   "(B×T1×(H−T1/2−y)²+B×T2×(y−T2/2)²+2×T3×hw×(y−T2−hw/2)²+hw³×2×T3/12+(T1³+T2³)×B/"
                   "12)/10000",
                   Substitute("(%1×%2×(%3−%2/2−%4)²+%1×%5×(%4−%5/2)²+2×%6×%7×(%4−%5−%7/2)²+%7³×2×%"
                              "6/12+(%2³+%5³)×%1/12)/10000",
                              {d(b), d(t1), d(h), d(yc), d(t2), d(t3), d(hw)}),
                   section.Iz,
                   "cm⁴",
                   {}});
        // The webs' centre lines lie (B1 + T3) / 2 either side of the vertical axis.
        const double iy =
            runtime::Checked(webs * Power(sum(b1, t3) / 2.0, 2) + Power(t3, 3) * 2 * hw / 12 +
                             Power(b, 3) * sum(t1, t2) / 12);
        section.Iy = iy / 10000;
        steps.add({"Iy",
                   "惯性矩（竖直对称轴）",
                   "(2×T3×hw×((B1+T3)/2)²+T3³×2×hw/12+B³×(T1+T2)/12)/10000",
                   Substitute("(2×%1×%2×((%3+%1)/2)²+%1³×2×%2/12+%4³×(%5+%6)/12)/10000",
                              {d(t3), d(hw), d(b1), d(b), d(t1), d(t2)}),
                   section.Iy,
                   "cm⁴",
                   {}});

        // Section moduli in whole mm³, then rounded a second time to whole cm³.
        if (h - yc == 0)
            throw RuntimeError(ErrorKind::DivisionByZero,
                               "形心至上翼缘顶面距离H-y为零，请检查截面尺寸");
        if (yc == 0)
            throw RuntimeError(ErrorKind::DivisionByZero, "形心高度y为零，请检查截面尺寸");
        if (b == 0)
            throw RuntimeError(ErrorKind::DivisionByZero, "翼缘宽度B为零，请检查截面尺寸");
        const std::int32_t wzs = r(Divide(iz, difference(h, yc)));
        section.Wzs = r(wzs / 1000.0);
        steps.add({"Wzs",
                   "抗弯模量（上缘）",
                   "Iz×10000/(H−y)/1000",
                   Substitute("%1×10000/(%2−%3)/1000", {section.Iz, d(h), d(yc)}),
                   static_cast<double>(section.Wzs),
                   "cm³",
                   {}});
        const std::int32_t wzx = r(Divide(iz, yc));
        section.Wzx = r(wzx / 1000.0);
        steps.add({"Wzx",
                   "抗弯模量（下缘）",
                   "Iz×10000/y/1000",
                   Substitute("%1×10000/%2/1000", {section.Iz, d(yc)}),
                   static_cast<double>(section.Wzx),
                   "cm³",
                   {}});
        const std::int32_t wy = r(Divide(iy, b / 2.0));
        section.Wyz = r(wy / 1000.0);
        section.Wyy = section.Wyz;
        for (const char *symbol : {"Wyz", "Wyy"})
            steps.add({symbol,
                       symbol == std::string("Wyz") ? "抗弯模量（左缘）" : "抗弯模量（右缘）",
                       "Iy×10000/(B/2)/1000",
                       Substitute("%1×10000/(%2/2)/1000", {section.Iy, d(b)}),
                       static_cast<double>(section.Wyz),
                       "cm³",
                       {}});

        // Weight per metre of steel, from the area in mm².
        const std::int32_t weight = r(area * 77.0085);
        section.Q = r(weight / 10000.0);
        steps.add({"Q",
                   "每米重",
                   "A′×77.0085/10000",
                   Substitute("%1×77.0085/10000", {d(area)}),
                   static_cast<double>(section.Q),
                   "Kg/m",
                   {}});

        section.H = h;
        section.B = b;
        section.B1 = b1;
        section.T1 = t1;
        section.T2 = t2;
        section.T3 = t3;
        section.z = zc;
        section.y = yc;
    } catch (const RuntimeError &error) {
        // Any value of the section beyond its type comes from plate sizes too large to work.
        if (error.kind() == ErrorKind::Overflow)
            throw RuntimeError(ErrorKind::Overflow, SectionTooLarge);
        throw;
    }
    *this = section;
}

void GirderCalculation::ComputeDeflection() {
    runtime::CalculationOutcome steps;
    computeDeflection(steps);
}

void GirderCalculation::computeDeflection(runtime::CalculationOutcome &steps) {
    if (DeflectionDivisor == 0 || GirderCount == 0)
        throw RuntimeError(ErrorKind::InvalidCall, "请先输入起重机条件");
    if (Iz == 0)
        throw RuntimeError(ErrorKind::DivisionByZero, "惯性矩Iz为零，无法计算挠度");

    const double span = SpanCm;
    float deflection = 0;
    float allowed = 0;
    try {
        const double load = (static_cast<double>(LiftLoad) + TrolleyLoad) / GirderCount; // kg
        steps.add({"P",
                   "每根主梁的集中载荷",
                   "(G+Gxc)×1000/n",
                   Substitute("(%1+%2)×1000/%3", {LiftLoad / 1000.0, TrolleyLoad / 1000.0,
                                                  static_cast<double>(GirderCount)}),
                   load,
                   "kg",
                   {}});
        allowed = runtime::ToSingle(span / DeflectionDivisor);
        allowed = runtime::ToSingle(r(static_cast<double>(allowed) * 100) / 100.0);
        steps.add({"[f]",
                   "许用挠度",
                   "L/k",
                   Substitute("%1/%2", {span, static_cast<double>(DeflectionDivisor)}),
                   static_cast<double>(allowed),
                   "cm",
                   {}});
        // 10⁶ · 100.8 is 48 · E with E = 2.1 · 10⁶ kg/cm².
        deflection = runtime::ToSingle(Power(span, 3) * load / (1e6 * 100.8 * Iz));
        deflection = runtime::ToSingle(r(static_cast<double>(deflection) * 100) / 100.0);
        steps.add({"f", "跨中静挠度（E=2100000 kg/cm²）", "L³×P/(48×E×Iz)",
                   Substitute("%1³×%2/(48×2100000×%3)", {span, load, Iz}),
                   static_cast<double>(deflection), "cm",
                   runtime::StepCheck{.allowable = allowed,
                                      .allowableSymbol = "[f]",
                                      .passes = deflection <= allowed}});
    } catch (const RuntimeError &error) {
        if (error.kind() == ErrorKind::Overflow)
            throw RuntimeError(ErrorKind::Overflow, "挠度过大，超出计算范围");
        throw;
    }
    if (deflection == 0 && SpanCm == 0)
        throw RuntimeError(ErrorKind::DivisionByZero, "跨度为零，无法求跨度比");

    // A very stiff girder or a short span deflects less than the span over the largest ratio
    // that can be kept; that is a result, not a fault. A deflection that rounds to 0.00 cm is
    // the stiffest case of it.
    // The ratio of the two stored singles, worked in double and rounded straight to the whole
    // ratio (halves to even), like every quotient of the check.
    std::int16_t spanRatio = std::numeric_limits<std::int16_t>::max();
    bool beyond = true;
    if (deflection != 0) {
        const double ratio = span / deflection;
        try {
            spanRatio = runtime::RoundToInt16(ratio);
            beyond = false;
            steps.add({"L/f",
                       "跨度与挠度之比",
                       "L/f",
                       Substitute("%1/%2", {span, static_cast<double>(deflection)}),
                       static_cast<double>(spanRatio),
                       {},
                       {}});
        } catch (const RuntimeError &) {
            if (ratio < 0)
                spanRatio = std::numeric_limits<std::int16_t>::min();
        }
    }

    Deflection = deflection;
    SpanRatio = spanRatio;
    SpanRatioBeyond = beyond;
    AllowedDeflection = allowed;
}

GirderCheck GirderCalculation::Check() const {
    GirderCheck check;
    GirderCalculation trial = *this;
    try {
        trial.computeSection(H, B, B1, T1, T2, T3, check);
        trial.computeDeflection(check);
        check.passes = trial.DeflectionPasses();
    } catch (const RuntimeError &error) {
        check.stop = error;
    }
    return check;
}

} // namespace elsbrook
