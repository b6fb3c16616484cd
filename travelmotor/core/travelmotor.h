#pragma once

#include "runtime/core/calculation.h"

#include <optional>
#include <string>
#include <string_view>

// Sizing of the motors of a crane travel drive built from three-in-one drive units (motor,
// reducer and brake in one housing on the wheel axle): from the loads, the wind, the wheel and
// the duty it gives the power per motor, the torque at the wheel and the wheel speed.
namespace travelmotor {

// What the engineer enters; loads in kg, wheel diameter in mm, travel speed in m/min.
struct Inputs {
    std::string craneType;     // the crane type as its text reads
    double hoistLoad = 0;      // Q
    double deadWeight = 0;     // G
    double windResistance = 0; // W, for cranes working outdoors
    double wheelDiameter = 0;  // D
    double travelSpeed = 0;    // v
    double motorCount = 0;     // n
    double efficiency = 0;     // η of the transmission, usually 0.85 to 0.95
    double powerFactor = 0;    // k, the power increase factor, usually 1.2
};

// The largest wheel diameter the table of rolling friction coefficients holds, mm.
constexpr double LargestTabulatedWheel = 800;

// The rolling friction coefficient of the wheel. Wheels over LargestTabulatedWheel are outside
// the table: the coefficient then counts as 0 and the engineer is told, but the sizing goes on.
struct WheelCoefficient {
    double value = 0;
    bool inRange = true;
};

WheelCoefficient WheelCoefficientFor(double wheelDiameter);

// The friction coefficient of the crane type, chosen by the exact text of the type; any other
// text (the prompt of the list, or a type typed in) has none.
std::optional<double> CraneTypeCoefficient(std::string_view craneType);

// Why a sizing stops before its end: a divisor that is zero, or a quantity beyond the range
// of a number.
enum class SizingStop {
    ResistanceOverflow = 1, // the travel resistance F
    PowerOverflow,          // the power P per motor
    TorqueOverflow,         // the torque M
    SpeedOverflow,          // the wheel speed N, beyond a single
    EfficiencyZero,         // η = 0: no power
    NoMotors,               // n = 0: no power per motor
    WheelDiameterZero,      // D = 0: no wheel speed
    NoCraneType,            // no crane type chosen: no type coefficient
    UnknownCraneType,       // a crane type typed in that the table does not hold
};

// The sizing, step by step as the hand calculation goes: the wheel diameter D checked against
// the largest wheel of the table of rolling coefficients, the coefficients f and c looked up,
// the travel resistance F, the power P per motor, the torque M and the wheel speed N. A crane
// type without a coefficient (none chosen: an empty type; or one typed that the table does not
// hold) stops it after the wheel's check. A step that meets
// undefined arithmetic (a zero divisor, an overflow) stops the sizing there: the results of the
// earlier steps are kept and `stop` tells the cause (a SizingStop).
struct Result : runtime::CalculationOutcome {
    WheelCoefficient wheel;
    double craneType = 0;
    std::optional<double> travelResistance; // F, in N (kg × 10)
    std::optional<double> power;            // per motor, kW
    std::optional<double> torque;           // N·m
    std::optional<float> wheelSpeed;        // r/min, kept in single precision
};

// What the steps of a sizing carry besides their values: their formulas with the numbers put
// in, as the calculation sheet prints them, or nothing more, as the form's fields need (writing
// out the numbers costs a good part of a sizing's time).
enum class Working { Formulas, ValuesOnly };

Result Calculate(const Inputs &inputs, Working working = Working::Formulas);

} // namespace travelmotor
