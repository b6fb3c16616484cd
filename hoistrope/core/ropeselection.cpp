#include "core/ropeselection.h"

#include "runtime/core/numbers.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace hoistrope {
namespace {

using runtime::Checked;
using runtime::Divide;
using runtime::ErrorKind;
using runtime::Power;
using runtime::RuntimeError;
using runtime::SquareRoot;

// Coefficient C by nominal tensile strength (rows, as NominalStrengths lists them) for a fibre
// core and a steel core.
constexpr std::array<std::array<double, 2>, NominalStrengths.size()> Coefficients{{
    {0.107, 0.103}, // 1470
    {0.104, 0.100}, // 1570
    {0.101, 0.097}, // 1670
    {0.098, 0.094}, // 1770
    {0.095, 0.092}, // 1870
    {0.093, 0.090}, // 1960
    {0.089, 0.085}, // 2160
}};

// Each limit is the shackle's rating in tonnes times 9800 N.
const std::array<std::pair<double, const char *>, 10> Shackles{{
    {49000, "DW5"},
    {98000, "DW10"},
    {156800, "DW16"},
    {196000, "DW20"},
    {313600, "DW32"},
    {392000, "DW40"},
    {490000, "DW50"},
    {617400, "DW63"},
    {784000, "DW80"},
    {980000, "DW100"},
}};

// The leg of one sling from the hook to its lifting point, with the plan diagonal of a load on
// four slings before it.
double SlingLeg(const SlingLift &lift, RopeSelection &kept, runtime::CalculationOutcome &outcome) {
    const double h = lift.hookHeight;
    if (lift.arrangement == Slings::Two)
        return outcome.add({"l",
                            "单根吊索长度",
                            "√(H²+(L/2)²)",
                            runtime::Substitute("√(%1²+(%2/2)²)", {h, lift.spread}),
                            SquareRoot(Checked(Power(h, 2) + Power(lift.spread * 0.5, 2))),
                            "m",
                            {}});
    kept.diagonal = outcome.add({"Ld",
                                 "载荷对角线长度",
                                 "√(L²+B²)",
                                 runtime::Substitute("√(%1²+%2²)", {lift.spread, lift.width}),
                                 SquareRoot(Checked(Power(lift.spread, 2) + Power(lift.width, 2))),
                                 "m",
                                 {}});
    return outcome.add({"l",
                        "单根吊索长度",
                        "√(H²+(Ld/2)²)",
                        runtime::Substitute("√(%1²+(%2/2)²)", {h, kept.diagonal}),
                        SquareRoot(Checked(Power(h, 2) + Power(kept.diagonal * 0.5, 2))),
                        "m",
                        {}});
}

// Rope load of one sling: the weight Q · 9800 N shared by the slings, times leg / H.
double SlingForce(const SlingLift &lift, RopeSelection &kept,
                  runtime::CalculationOutcome &outcome) {
    const double h = lift.hookHeight;
    const double leg = SlingLeg(lift, kept, outcome);
    if (h == 0)
        throw RuntimeError(ErrorKind::DivisionByZero, SlingStop::NoHookHeight);
    const bool two = lift.arrangement == Slings::Two;
    const double share = two ? 0.5 : 0.25;
    return outcome.add({"F",
                        "单根吊索拉力",
                        two ? "1000·9.8·l·Q/(2·H)" : "1000·9.8·l·Q/(4·H)",
                        runtime::Substitute(two ? "1000×9.8×%1×%2/(2×%3)" : "1000×9.8×%1×%2/(4×%3)",
                                            {leg, lift.load, h}),
                        Divide(Checked(1000 * (leg * 9.8) * share * lift.load), h),
                        "N",
                        {}});
}

// The diameter from the kept coefficient: the minimum d = C·√F, and the smallest even whole
// number above it.
void RopeDiameter(RopeSelection &kept, bool chosenNow, runtime::CalculationOutcome &outcome) {
    const double c = *kept.coefficient;
    outcome.add({"C",
                 "钢丝绳选择系数",
                 chosenNow ? "按抗拉强度与绳芯查表" : "沿用上次按抗拉强度与绳芯所查",
                 runtime::Substitute("%1", {c}),
                 c,
                 "",
                 {}});
    kept.minimumDiameter = outcome.add({"d",
                                        "钢丝绳最小直径",
                                        "C·√F",
                                        runtime::Substitute("%1×√%2", {c, kept.slingForce}),
                                        Checked(SquareRoot(kept.slingForce) * c),
                                        "mm",
                                        {}});
    // A d that is already even goes up by 2. d/2 is taken as a whole number, which a diameter
    // beyond that range cannot be: the calculation stops there as an overflow.
    const int half = runtime::TruncToInt32(kept.minimumDiameter * 0.5);
    kept.ropeDiameter = outcome.add({"D",
                                     "钢丝绳直径（大于d的最小偶数）",
                                     "2·(int(d/2)+1)",
                                     runtime::Substitute("2×(%1+1)", {double(half)}),
                                     Checked(2 * (half + 1)),
                                     "mm",
                                     {}});
}

void Select(const SlingLift &lift, RopeSelection &kept, runtime::CalculationOutcome &outcome) {
    kept.slingForce = SlingForce(lift, kept, outcome);

    const auto coefficient = RopeCoefficient(lift.strength, lift.core);
    if (coefficient)
        kept.coefficient = coefficient;

    // A negative force comes from a negative hook height or load; its root is undefined, and
    // no shackle can be chosen for it either.
    if (kept.slingForce < 0)
        throw RuntimeError(ErrorKind::InvalidCall, SlingStop::NegativeForce);
    // Before any coefficient was ever chosen there is no diameter to give; the shackle still
    // follows from the force.
    kept.ropeDiameter.reset();
    if (kept.coefficient)
        RopeDiameter(kept, coefficient.has_value(), outcome);

    // The sling force is checked against the rating of the shackle chosen for it; a force
    // beyond every shackle fails against the largest, and no shackle is named.
    const ShackleChoice choice = ChooseShackle(kept.slingForce);
    kept.shackle.reset();
    if (choice.fits)
        kept.shackle = choice.shackle.series;
    const double rating =
        outcome.add({"[F]",
                     (choice.fits ? "卸扣M-" : "最大卸扣M-") + choice.shackle.series + "的额定载荷",
                     "9800·t",
                     runtime::Substitute("9800×%1", {choice.shackle.rating}),
                     9800 * choice.shackle.rating,
                     "N",
                     {}});
    for (runtime::CalculationStep &step : outcome.steps)
        if (step.symbol == "F")
            step.check = runtime::StepCheck{rating, "[F]", choice.fits};
}

} // namespace

std::vector<Advice> AdviceFor(const SlingLift &lift) {
    std::vector<Advice> advice;
    if (lift.width == 0 && lift.arrangement == Slings::Four)
        advice.push_back(Advice::WidthMissing);
    else if (lift.width != 0 && lift.arrangement == Slings::Two)
        advice.push_back(Advice::WidthUnused);

    if (lift.load == 0)
        advice.push_back(Advice::LoadMissing);
    else if (lift.strength == 0)
        advice.push_back(Advice::StrengthMissing);
    else if (lift.core == RopeCore::None)
        advice.push_back(Advice::CoreMissing);
    else if (lift.arrangement == Slings::None)
        advice.push_back(Advice::ArrangementMissing);
    return advice;
}

std::optional<double> RopeCoefficient(int strength, RopeCore core) {
    const auto row = std::find(NominalStrengths.begin(), NominalStrengths.end(), strength);
    if (row == NominalStrengths.end() || core == RopeCore::None)
        return std::nullopt;
    const auto &coefficients =
        Coefficients[static_cast<std::size_t>(row - NominalStrengths.begin())];
    return coefficients[core == RopeCore::Fibre ? 0 : 1];
}

ShackleChoice ChooseShackle(double slingForce) {
    for (const auto &[limit, series] : Shackles)
        if (slingForce <= limit)
            return {{series, limit / 9800}, true};
    const auto &[largestLimit, largest] = Shackles.back();
    return {{largest, largestLimit / 9800}, false};
}

std::optional<Shackle> ShackleFor(double slingForce) {
    const ShackleChoice choice = ChooseShackle(slingForce);
    return choice.fits ? std::optional(choice.shackle) : std::nullopt;
}

std::optional<std::string> ShackleSeries(double slingForce) {
    if (const auto shackle = ShackleFor(slingForce))
        return shackle->series;
    return std::nullopt;
}

runtime::CalculationOutcome SelectRope(const SlingLift &lift, RopeSelection &kept) {
    runtime::CalculationOutcome outcome;
    try {
        Select(lift, kept, outcome);
    } catch (const RuntimeError &error) {
        outcome.stop = error;
    }
    return outcome;
}

} // namespace hoistrope
