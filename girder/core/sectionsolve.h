#pragma once

#include "runtime/core/calculation.h"

#include <optional>
#include <string_view>

// The girder section selector: the properties, weight and verdicts of a crane's main girder,
// either a welded box of two flanges and two webs or a plate box built on a rolled I-beam,
// checked against the required moments of inertia and the allowable stress.
//
// Each solve gives back the steps of the hand calculation it reached, in their order. A step
// that cannot be computed (a zero divisor) stops the solve with its cause (a GirderStop); the
// steps before it stand.
namespace girder {

// The quantities both girder kinds show, and the estimate of the required moments.
enum class Result {
    Weight,          // theoretical weight G per metre, kg/m
    Area,            // section area S, cm^2
    CentroidHeight,  // Yc (C on the I-beam girder) above the underside, cm
    MomentX,         // vertical moment of inertia Ix, cm^4
    ModulusX,        // section modulus Wx to the underside, cm^3
    MomentY,         // horizontal moment of inertia Iy, cm^4
    ModulusY,        // section modulus Wy to the outer edge, cm^3
    TotalWeight,     // girder weight over the span, kg
    Stiffness,       // the stiffness verdict
    Strength,        // the strength verdict
    RequiredMomentX, // Ix the girder must reach, cm^4
    RequiredMomentY, // Iy the girder must reach, cm^4
};
constexpr int ResultCount = 12;

// Why a solve stops before its end: a divisor that vanished, named by the quantity it would
// have given, or an I-beam girder whose plates cannot be put together.
enum class GirderStop {
    BoxAreaZero = 1,       // S = 0: no centroid Yc of the box
    BoxCentroidZero,       // Yc = 0: no modulus Wx of the box
    NoFlangeWidth,         // B1 = B2 = 0: no modulus Wy of the box
    BeamAreaZero,          // S = 0: no centroid C of the I-beam girder
    BeamCentroidZero,      // C = 0: no modulus Wx of the I-beam girder
    GirderWidthZero,       // L1 = 0: no modulus Wy of the I-beam girder
    ModulusXZero,          // Wx = 0: no working stress
    ModulusYZero,          // Wy = 0: no working stress
    TopPlateTooNarrow,     // L1 − 2·t1 ≤ 0: no top plate between the side plates
    GirderTooShallow,      // H − h1 − t3 − h3 < 0: the inclined plates would run upwards
    BeamMomentYNotPositive // Iy ≤ 0: inclined plates too short for their run
};

// The quantity a step of a solve or the estimate gives, by the step's symbol; none for the
// steps between.
std::optional<Result> QuantityOfStep(std::string_view symbol);

// A solve of either girder kind: its steps (S, G, Yc or C, Ix, Wx, Iy, Wy, the total weight
// Gz, the moments Mg, Mv, Mh and the working stress σ checked against [σ]) and its verdicts as
// far as it got.
struct GirderSolve : runtime::CalculationOutcome {
    std::optional<bool> stiff;  // the stiffness verdict holds
    std::optional<bool> strong; // the strength verdict holds

    // The value of a quantity, or none when the solve did not reach it.
    std::optional<double> value(Result result) const;
};

// The crane's basic parameters, shared by both girder kinds.
struct CraneParameters {
    double load = 0;            // P, load plus hoist weight, t
    double span = 0;            // L, m
    double requiredMomentX = 0; // cm^4
    double requiredMomentY = 0; // cm^4
};

// Welded box girder, all in mm: flanges B wide and t thick, two webs t3 thick and H high
// standing between the flanges, B3 apart in the clear.
struct BoxSection {
    double topFlangeThickness = 0;    // t1
    double bottomFlangeThickness = 0; // t2
    double webThickness = 0;          // t3
    double topFlangeWidth = 0;        // B1
    double bottomFlangeWidth = 0;     // B2
    double webSpacing = 0;            // B3
    double webHeight = 0;             // H
};

// Plate box on a rolled I-beam. Plates in mm; the I-beam's own table values in cm^2 and cm^4.
struct IBeamSection {
    double girderWidth = 0;               // L1
    double inclinedPlateLength = 0;       // L2
    double reinforcingPlateWidth = 0;     // L3
    double sidePlateHeight = 0;           // h1
    double beamHeight = 0;                // h2
    double beamExposedHeight = 0;         // h3, free above the reinforcing plate
    double sidePlateThickness = 0;        // t1, also the top plate
    double inclinedPlateThickness = 0;    // t2
    double reinforcingPlateThickness = 0; // t3
    double girderHeight = 0;              // H
    double beamWidth = 0;                 // B, shown on the sketch only
    double beamArea = 0;                  // Si, cm^2
    double beamMomentX = 0;               // Ixi, cm^4
    double beamMomentY = 0;               // Iyi, cm^4
};

// What the steps of a solve carry besides their symbols, values and checks: their meanings,
// formulas and formulas with the numbers put in, as the calculation sheet prints them, or
// nothing more, as the form's fields need (writing out the numbers costs most of a solve's
// time).
enum class Working { Formulas, ValuesOnly };

// Welded box girder: S, G, Yc, Ix, Wx, Iy, Wy, total weight, stiffness, strength.
GirderSolve SolveBoxGirder(const BoxSection &section, const CraneParameters &crane,
                           Working working = Working::Formulas);

// I-beam girder: S, G, total weight, C, Ix, Wx, Iy, Wy, stiffness, strength.
GirderSolve SolveIBeamGirder(const IBeamSection &section, const CraneParameters &crane,
                             Working working = Working::Formulas);

// Proposes the required moments of inertia from load and span: Ix = 80·P·L², then
// Iy = 20·P·L² as a single (steps of RequiredMomentX and RequiredMomentY).
GirderSolve EstimateRequiredMoments(double load, double span, Working working = Working::Formulas);

// A moment of inertia reaches its requirement.
bool MomentReaches(double moment, double required);
// The girder holds in stiffness when each moment of inertia reaches its requirement; one that
// falls short fails it.
bool StiffnessHolds(double momentX, double momentY, double requiredMomentX, double requiredMomentY);

// Working stress in kg/cm^2 from the dead load moment, the vertical load moment (with its
// factor 1.25) and the horizontal moment, kept as a single as the table of allowables reads it.
float WorkingStress(double weightPerMetre, double load, double span, double modulusX,
                    double modulusY);

// The strength fails from the allowable 1400 kg/cm^2 up.
bool StrengthHolds(float workingStress);

} // namespace girder
