#pragma once

#include "runtime/core/calculation.h"

#include <cstdint>
#include <optional>

// The calculation module of the box girder designer (计算公式): the crane data as the check
// works them, the properties of the welded box section of the main girder, and its static
// mid-span deflection against the allowance of the duty class. Plain C++ over numbers; the form
// reads the engineer's texts into them and words what comes back.
//
// A step that cannot go on (a division by zero, a value beyond its integer type) raises
// runtime::RuntimeError with its GirderStop as the cause.
namespace elsbrook {

// Why the check stops.
enum class GirderStop {
    TrolleyTooLarge = 1,      // the trolley in kg beyond the numbers of the check
    FlangesDeeperThanSection, // H < T1 + T2: no web
    NoArea,                   // A′ = 0
    CentroidAtTopFace,        // H − y = 0
    CentroidAtBottomFace,     // y = 0
    NoFlangeWidth,            // B = 0
    SectionTooLarge,          // a whole number of the section beyond 32 bits
    NoCraneData,              // a check before any crane data were given
    NoSecondMoment,           // Iz = 0
    DeflectionTooLarge,       // the deflection or its allowance beyond the numbers of the check
    NoSpan,                   // L = 0: no span ratio
    LiftTooLarge,             // the lifting capacity in kg beyond the numbers of the check
    SpanTooLarge,             // the span in cm beyond the numbers of the check
};

// The duty classes of the crane, each with its allowance L / k.
enum class DutyClass { A2, A3, A4, A5, A6, A7 };

// k in the allowance L / k.
std::int32_t AllowanceDivisor(DutyClass duty);

// The crane data as the check works them, kept from one 开始 to the next: loads and span as
// typed, in double precision (a 22.5 m span is 2250 cm, a 12.5 t crane 12500 kg).
struct CraneData {
    DutyClass duty = DutyClass::A3;
    double liftLoad = 0;          // kg
    double trolleyLoad = 0;       // kg
    double spanCm = 0;            // cm, the span L
    std::int16_t girderCount = 0; // 1 single-girder crane, 2 double-girder crane; 0 none given
};

// The crane data of the loads in tonnes and the span in metres. A span of 0 m is taken: it
// leaves the deflection at zero, which the check then reports. A load or span beyond the
// double range in kg or cm stops with its cause.
CraneData WorkCraneData(DutyClass duty, double liftTonnes, double trolleyTonnes, double spanMetres,
                        bool singleGirder);

// The six plate dimensions in whole mm.
struct Plates {
    std::int32_t h = 0;  // H, section height
    std::int32_t b = 0;  // B, flange width
    std::int32_t b1 = 0; // B1, clear width between the webs
    std::int32_t t1 = 0; // T1, top flange
    std::int32_t t2 = 0; // T2, bottom flange
    std::int32_t t3 = 0; // T3, each web
};

// The properties of the section in the units named.
struct SectionProperties {
    std::int32_t A = 0;   // cm²
    std::int32_t z = 0;   // mm from the left edge
    std::int32_t y = 0;   // mm from the bottom face
    std::int32_t Sz = 0;  // cm³, half section above the horizontal centroidal axis
    double Iz = 0;        // cm⁴
    double Iy = 0;        // cm⁴
    std::int32_t Wzs = 0; // cm³, top fibre
    std::int32_t Wzx = 0; // cm³, bottom fibre
    std::int32_t Wyz = 0; // cm³, left fibre
    std::int32_t Wyy = 0; // cm³, right fibre
    std::int32_t Q = 0;   // weight per metre
};

// The mid-span deflection against its allowance.
struct GirderDeflection {
    float deflection = 0;         // f in cm, two decimals
    std::int16_t spanRatio = 0;   // L / f
    bool spanRatioBeyond = false; // L / f lies beyond what spanRatio holds (a very stiff girder)
    float allowed = 0;            // [f] = L / k in cm, two decimals
    bool withinAllowance = false; // f ≤ [f]: the verdict and the check of f
};

// The check as the hand calculation goes: the steps hw, A′, A, z, y, Sz, Iz, Iy, Wzs, Wzx, Wyz,
// Wyy, Q, P, [f], f (checked against [f]) and L/f (none when skipped); the section and its
// deflection; and the verdict f ≤ [f], none when the check stopped (the section and deflection then
// hold nothing).
struct GirderCheck : runtime::CalculationOutcome {
    CraneData crane;
    Plates plates;
    SectionProperties section;
    GirderDeflection deflection;
    std::optional<bool> passes;
};

// Whether a check writes down its steps (for the calculation sheet) or only works out its
// results and verdict; both go the same way through the same arithmetic.
enum class Steps { Written, Skipped };

// The section of the plates and its deflection under the crane.
GirderCheck CheckGirder(const CraneData &crane, const Plates &plates, Steps steps = Steps::Written);

} // namespace elsbrook
