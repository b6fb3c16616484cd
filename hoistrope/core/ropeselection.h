#pragma once

#include "runtime/core/calculation.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// Wire rope slings and shackle for a load lifted on two or four slings from one hook. The
// rope diameter follows the minimum-diameter rule d = C·√F of GB3811 for running ropes of
// class M6, with the coefficient C by rope core and nominal tensile strength.
namespace hoistrope {

// The nominal tensile strengths of the rope's wire the coefficient table knows, N/mm², in the
// order the engineer is offered them.
inline constexpr std::array<int, 7> NominalStrengths{1470, 1570, 1670, 1770, 1870, 1960, 2160};

// The core of the rope, none until the engineer chooses one.
enum class RopeCore { None, Fibre, Steel };

// How the load hangs from the hook, none until the engineer chooses. A lift without an
// arrangement is worked as one on four slings.
enum class Slings { None, Two, Four };

struct SlingLift {
    double hookHeight = 0; // H, m, hook above the lifting points
    double spread = 0;     // L, m, between lifting points (two slings) or load length (four)
    double width = 0;      // B, m, load width, four slings only
    double load = 0;       // Q, t
    int strength = 0;      // nominal tensile strength, N/mm²; 0 while none is chosen
    RopeCore core = RopeCore::None;
    Slings arrangement = Slings::None;
};

// Why a selection stops before its end, besides undefined arithmetic.
enum class SlingStop {
    NoHookHeight = 1, // H = 0: the sling force divides by it
    NegativeForce,    // a negative H or load gives a negative force, whose root is undefined
};

// What the engineer is told before the calculation: the width B missing for four slings or
// given in vain for two, and the first input missing.
enum class Advice {
    WidthMissing,
    WidthUnused,
    LoadMissing,
    StrengthMissing,
    CoreMissing,
    ArrangementMissing,
};

// The advice shown before the calculation, in its order: at most one about the width B and at
// most one about the first missing input. It does not stop the calculation.
std::vector<Advice> AdviceFor(const SlingLift &lift);

// Coefficient C of the minimum-diameter rule, or none when the core or the strength is not
// chosen (a strength the table does not know counts as none chosen).
std::optional<double> RopeCoefficient(int strength, RopeCore core);

// A shackle series and its rated load in tonnes.
struct Shackle {
    std::string series; // "DW16"
    double rating = 0;  // t
};

// The shackle a sling force F (N) is checked against, and whether its rating takes F: the first
// series whose rating (t · 9800 N) F does not exceed; above 980000 N the largest series, which
// does not.
struct ShackleChoice {
    Shackle shackle;
    bool fits = false;
};
ShackleChoice ChooseShackle(double slingForce);

// The shackle for a sling force F (N), or none above 980000 N.
std::optional<Shackle> ShackleFor(double slingForce);
// Its series alone.
std::optional<std::string> ShackleSeries(double slingForce);

// What the form keeps between calculations. The coefficient is only written when a core and a
// strength are chosen, so a later calculation without them uses the previous one.
struct RopeSelection {
    double slingForce = 0; // F, N, in one sling
    double diagonal = 0;   // plan diagonal of the load, four slings, m
    std::optional<double> coefficient;
    double minimumDiameter = 0;         // d, mm
    std::optional<double> ropeDiameter; // D, mm; none while no coefficient was ever chosen
    std::optional<std::string> shackle; // series; none when no shackle is large enough
};

// Sling force, coefficient, diameter and shackle, written step by step into the kept
// selection, whose coefficient carries over from the previous click, and handed back as the
// hand calculation goes: the leg l (after the plan diagonal Ld of four slings), the sling force
// F, the coefficient C, the minimum diameter d, the rope diameter D and the rating [F] of the
// shackle, against which F is checked (the largest shackle's when none takes F). A hook height of 0
// or a negative sling force stops with its cause (SlingStop), as does any overflow; the steps
// before it stay written, those after it keep nothing of this click.
runtime::CalculationOutcome SelectRope(const SlingLift &lift, RopeSelection &kept);

} // namespace hoistrope
