#pragma once

#include "runtime/core/calculation.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ropesize {

class StringTable;

// A rope construction and the numbers of its standard diameters in the string table. The
// header text just before the first number names the block and is never loaded.
struct Construction {
    std::string_view name; // as the list shows it, with the multiplication sign
    int firstNumber;
    int lastNumber;
};

const std::array<Construction, 4> &Constructions();

// The strength grades of the wire in kgf/mm², as the list offers them.
const std::array<std::string_view, 8> &StrengthGrades();

// What the form keeps between calculations.
struct RopeValues {
    float force = 0;             // P, rope force in kgf
    double safetyFactor = 0;     // K, as typed: the usual factors 3.15, 4.5, 5.6… are not whole
    std::int16_t grade = 0;      // σb, kgf/mm²
    float diameter = 0;          // d, first computed, then the standard size chosen
    bool noStandardSize = false; // no size of the series exceeds the computed diameter
};

// The values typed or chosen in the window, as its fields read them.
struct RopeInputs {
    double force = 0; // tonne-force
    double safetyFactor = 0;
    double grade = 0; // kgf/mm²
    std::string construction;
};

// The rope sized, as the hand calculation goes: the rope force P, the diameter dc its breaking
// force needs (checked against the largest size dmax of the construction's series), the
// standard diameter d chosen, and for a rope of the series its allowed force S, the rope force
// checked against it, and the strength margin η (symbols P, dc, d, S, P, η).
struct RopeSizing : runtime::CalculationOutcome {
    float diameter = 0; // d, mm: the standard size, or the computed one beyond the series
    bool standardSize = false;
    // The largest size of the construction's series, when the computed diameter is beyond it;
    // 0 otherwise.
    float largestSize = 0;
    // Whole per cent, halves rounded up; none when the rope is beyond the series.
    std::optional<double> margin;
    // The number of the standard size the table lacks, when the sizing stopped on it
    // (TableStop::NoText); 0 otherwise.
    int missingText = 0;
};

// Sizes the rope: the diameter needed for a breaking force of 0.3·σb·d² (kgf) at K times the
// rope force, raised to the next larger standard size of the construction, and the margin of
// that rope's allowed force over the rope force. A step meeting undefined arithmetic (zero
// divisor, root of a negative force, overflow) stops the calculation with its cause, as does a
// standard size missing from the table; values holds the state reached by then.
RopeSizing SizeRope(RopeValues &values, const RopeInputs &inputs, const StringTable &table);

} // namespace ropesize
