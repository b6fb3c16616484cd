#pragma once

#include "runtime/core/calculation.h"

#include <optional>
#include <vector>

// Strength check of a welded plate lifting lug: a plate of thickness δ on a base of length L,
// rounded at the top with radius R round a pin hole of radius r, pulled by a force F at the
// angle θ above the base. Each section and the base weld get a verdict against the allowable
// stress [σ] of the plate.
namespace lug {

struct LugInputs {
    double force = 0;      // F, t
    double angle = 0;      // θ, degrees between the force and the base
    double baseLength = 0; // L, mm
    double holeRadius = 0; // r, mm
    double topRadius = 0;  // R, mm
    double thickness = 0;  // δ, mm
    double allowable = 0;  // [σ], N/mm²
};

// The hole radius from the hole diameter 2r (read strictly from its field): halved and taken
// through its shortest text as the hand calculation does.
double HoleRadius(double holeDiameter);

// Forces in kN, stresses in N/mm².
struct LugStresses {
    double designForce = 0;     // Fd = 9.8 · 1.1 · F
    double vertical = 0;        // V, component square to the base
    double horizontal = 0;      // Hz, component along the base
    double base = 0;            // σ1, section A1–B1
    double besideHole = 0;      // σ2, section A2–B2
    double bearing = 0;         // σc, pin on the hole wall
    double holeEdge = 0;        // σL, hoop stress at the hole edge
    double weldNormalPlate = 0; // σfa, weld size δ
    double weldNormal = 0;      // σfb, weld size 1.5·√δ
    double weldShear = 0;       // τf
    double weldGoverning = 0;   // σf, the larger of σfa and σfb
    double weldCombined = 0;    // √(τf² + σf²)
};

// Why a check stops before its end, besides undefined arithmetic. A lug whose geometry cannot
// exist (a section of no width or of negative width) stops before any stress is worked out.
enum class LugStop {
    ThicknessZero = 1,    // δ = 0
    ThicknessNegative,    // δ < 0
    BaseZero,             // L = 0
    NoMaterialBesideHole, // R = r: section A2–B2 has no plate
    HoleZero,             // 2r = 0: no bearing surface
    RadiiSquaresEqual,    // R² = r²
    NoWeldLength,         // L = 10 mm: the weld's length L − 10 is 0
    BaseNegative,         // L < 0
    HoleWiderThanTop,     // r > R: section A2–B2 would be of negative width
    HoleNegative,         // 2r < 0
    WeldLengthNegative,   // L < 10 mm: the weld's length L − 10 is negative
};

// The lug's parts in the order of the check.
enum class LugPart { Base, BesideHole, Hole, Weld };
constexpr int LugPartCount = 4;

// The check as the hand calculation goes: the steps from the design force to the combined
// weld stress (symbols Fd, a, V, Hz, σ1, r, σ2, σc, σL, σfa, σfb, τf, σf, σw), each stress that
// is compared with [σ] carrying its check; the stresses by name; and the verdicts.
struct LugCheck : runtime::CalculationOutcome {
    LugStresses stresses;
    // Whether A1–B1, A2–B2, A3–B3 and the weld hold, as far as the check got.
    std::vector<bool> partsSafe;
    // The lug as a whole: every stress strictly below [σ]; none when the check stopped.
    std::optional<bool> safe;
};

LugCheck CheckLug(const LugInputs &lug);

} // namespace lug
