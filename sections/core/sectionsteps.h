#pragma once

#include "runtime/core/calculation.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sections {

// The units of a section's quantities. The dimensions are taken in millimetres, so areas are in
// mm², section moduli and first moments in mm³, second moments and the torsion constant in mm⁴.
namespace units {
inline constexpr const char *Length = "mm";
inline constexpr const char *Area = "mm²";
inline constexpr const char *Modulus = "mm³";
inline constexpr const char *Inertia = "mm⁴";
} // namespace units

// The unit of a property by its symbol ("A" mm², "Wx1" and the ring's "Wx" mm³, "In" mm⁴);
// the length unit for the centroid and shear centre distances.
const char *PropertyUnit(std::string_view symbol);

// The hand calculation of a section, written while it is computed: each step with its formula
// in symbols, the same formula with the numbers put in, and its value. Without an outcome to
// write into it only passes the values through, so that a batch of many sections pays nothing
// for it.
//
// A formula names dimensions and earlier steps by their symbols ("B1·t5 + H·t3"); the numbers
// replace them as FormulaNumber writes them, and "·" becomes "×".
class SectionSteps {
public:
    explicit SectionSteps(runtime::CalculationOutcome *outcome) : outcome_(outcome) {}

    bool recording() const { return outcome_ != nullptr; }

    // Names a dimension's value for the formulas that follow.
    void let(const char *symbol, double value);
    // A value the calculation works with on the way (a distance, a length): written with its
    // formula and given back unchanged.
    double add(const char *symbol, const char *meaning, std::string_view formula, double value,
               const char *unit);
    // A property the record keeps: written with the value the record keeps (single precision)
    // and its unit (PropertyUnit); the formulas that follow take it as written, so that the
    // numbers of a formula are those printed above it. Returns the value the record keeps.
    float property(const char *symbol, const char *meaning, std::string_view formula, double value);

private:
    std::string substituted(std::string_view formula) const;
    void write(const char *symbol, const char *meaning, std::string_view formula, double value,
               const char *unit);

    runtime::CalculationOutcome *outcome_;
    std::vector<std::pair<std::string, double>> values_;
};

} // namespace sections
