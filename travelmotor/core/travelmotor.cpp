#include "core/travelmotor.h"

#include "runtime/core/numbers.h"

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace travelmotor {
namespace {

// π as the hand calculation takes it, to seven decimals, so that the speeds agree digit for digit.
constexpr double pi = 3.1415926;

// Loads in kg become forces in N by × 10; force in N × speed in m/min becomes kW by ÷ 60000;
// the torque is force in N × wheel diameter in mm ÷ 4000, as the selection method takes it.
constexpr double forcePerKilogram = 10;
constexpr double powerDivisor = 60000;
constexpr double torqueDivisor = 4000;
constexpr double millimetresPerMetre = 1000;

using runtime::ErrorKind;
using runtime::RuntimeError;

// Runs one step and names the quantity when its value runs out of range, so that the engineer
// sees which result could not be formed.
template <typename Step> auto quantityStep(SizingStop overflow, Step step) {
    try {
        return step();
    } catch (const RuntimeError &error) {
        if (error.kind() != ErrorKind::Overflow)
            throw;
        throw RuntimeError(ErrorKind::Overflow, overflow);
    }
}

void requireNonZero(double divisor, SizingStop cause) {
    if (divisor == 0)
        throw RuntimeError(ErrorKind::DivisionByZero, cause);
}

} // namespace

WheelCoefficient WheelCoefficientFor(double wheelDiameter) {
    if (wheelDiameter <= 200)
        return {0.025, true};
    if (wheelDiameter <= 400)
        return {0.02, true};
    if (wheelDiameter <= 600)
        return {0.015, true};
    if (wheelDiameter <= LargestTabulatedWheel)
        return {0.011, true};
    return {0, false};
}

std::optional<double> CraneTypeCoefficient(std::string_view craneType) {
    static const std::array<std::pair<std::string_view, double>, 5> coefficients{{
        {"桥式起重机", 0.001},
        {"门式和门座式起重机", 0.003},
        {"铁路起重机", 0.004},
        {"建筑塔式起重机", 0.005},
        {"桥架上的小车", 0.002},
    }};
    for (const auto &[type, coefficient] : coefficients)
        if (type == craneType)
            return coefficient;
    return std::nullopt;
}

Result Calculate(const Inputs &in, Working working) {
    using runtime::Checked;
    using runtime::Divide;

    const bool formulas = working == Working::Formulas;
    auto substitute = [formulas](std::string_view pattern, std::initializer_list<double> numbers) {
        return formulas ? runtime::Substitute(pattern, numbers) : std::string();
    };

    Result result;
    result.wheel = WheelCoefficientFor(in.wheelDiameter);
    // Outside the table the wheel's friction counts as nothing: every result after it lacks it.
    result.add({"D", "车轮直径", "", "", in.wheelDiameter, "mm",
                runtime::StepCheck{.allowable = LargestTabulatedWheel,
                                   .allowableSymbol = "Dmax",
                                   .passes = result.wheel.inRange}});
    // Without its type the crane has no resistance but the wind's: F and P would come out as
    // good as nothing.
    const std::optional<double> craneType = CraneTypeCoefficient(in.craneType);
    if (!craneType) {
        const bool chosen = in.craneType.find_first_not_of(' ') != std::string::npos;
        result.stop = RuntimeError(ErrorKind::InvalidCall,
                                   chosen ? SizingStop::UnknownCraneType : SizingStop::NoCraneType);
        return result;
    }
    result.craneType = *craneType;
    const double f =
        result.add({"f", "车轮滚动摩擦系数", "按车轮直径D查表", "", result.wheel.value, "", {}});
    const double c =
        result.add({"c", "起重机类型系数", "按起重机类型查表", "", result.craneType, "", {}});
    try {
        const double resistance = quantityStep(SizingStop::ResistanceOverflow, [&] {
            const double friction = Checked(
                Checked(Checked(in.hoistLoad + in.deadWeight) * forcePerKilogram) * (f + c));
            return Checked(friction + Checked(in.windResistance * forcePerKilogram));
        });
        // F enters the power and the torque written out, so that each formula with its
        // numbers gives the result to its last digit.
        const std::string resistanceText = substitute(
            "(%1+%2)×10×(%3+%4)+%5×10", {in.hoistLoad, in.deadWeight, f, c, in.windResistance});
        auto withResistance = [&](std::string_view pattern, std::initializer_list<double> numbers) {
            return formulas ? "(" + resistanceText + ")" + runtime::Substitute(pattern, numbers)
                            : std::string();
        };
        result.travelResistance = result.add(
            {"F", "运行阻力", "(Q+G)×10×(f+c)+W×10", resistanceText, resistance, "N", {}});

        const double power = quantityStep(SizingStop::PowerOverflow, [&] {
            double power = Checked(Checked(resistance * in.travelSpeed) * in.powerFactor);
            power = Divide(power, powerDivisor);
            requireNonZero(in.efficiency, SizingStop::EfficiencyZero);
            power = Divide(power, in.efficiency);
            requireNonZero(in.motorCount, SizingStop::NoMotors);
            return Divide(power, in.motorCount);
        });
        result.power =
            result.add({"P",
                        "每台电机功率",
                        "F×v×k/60000/η/n",
                        withResistance("×%1×%2/60000/%3/%4", {in.travelSpeed, in.powerFactor,
                                                              in.efficiency, in.motorCount}),
                        power,
                        "kW",
                        {}});

        const double torque = quantityStep(SizingStop::TorqueOverflow, [&] {
            return Divide(Checked(resistance * in.wheelDiameter), torqueDivisor);
        });
        result.torque = result.add({"M",
                                    "扭矩",
                                    "F×D/4000",
                                    withResistance("×%1/4000", {in.wheelDiameter}),
                                    torque,
                                    "N·m",
                                    {}});

        const float speed = quantityStep(SizingStop::SpeedOverflow, [&] {
            requireNonZero(in.wheelDiameter, SizingStop::WheelDiameterZero);
            const double turnsPerMinute =
                Divide(Divide(Checked(in.travelSpeed * millimetresPerMetre), in.wheelDiameter), pi);
            return runtime::ToSingle(turnsPerMinute);
        });
        result.wheelSpeed = speed;
        result.add({"N",
                    "车轮转速",
                    "v×1000/D/3.1415926",
                    substitute("%1×1000/%2/3.1415926", {in.travelSpeed, in.wheelDiameter}),
                    speed,
                    "r/min",
                    {}});
    } catch (const RuntimeError &error) {
        result.stop = error;
    }
    return result;
}

} // namespace travelmotor
