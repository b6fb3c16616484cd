#pragma once

#include "runtime/core/runtimeerror.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a calculation hands back, the same for every program: the steps of the hand
// calculation it reached, in their order, and where it stopped, the cause. The window turns
// it into the texts it shows, the calculation sheet into its lines.
namespace runtime {

// A step that compares its value with an allowable value: a stress that must stay within it,
// or (atLeast) a moment of inertia that must reach its requirement; strict when the value may
// not equal it (σ < [σ]).
struct StepCheck {
    double allowable = 0;
    std::string allowableSymbol; // "[σ]"
    bool passes = false;
    bool atLeast = false;
    bool strict = false;
};

// How much of its allowable value a check uses: value ÷ allowable, or allowable ÷ value for a
// value that must reach it; none when the quotient is undefined.
std::optional<double> Utilisation(double value, const StepCheck &check);

struct CalculationStep {
    std::string symbol;      // "σ1"
    std::string meaning;     // "断面A1－B1应力", what the value is
    std::string formula;     // in symbols: "1000·V/(δ·L)"
    std::string substituted; // the same with the numbers: "1000×107.8/(20×200)"
    double value = 0;
    std::string unit; // "N/mm²"; empty for pure numbers
    std::optional<StepCheck> check;
};

struct CalculationOutcome {
    std::vector<CalculationStep> steps;
    // The cause the calculation stopped on; the steps before it stand, none after it.
    std::optional<RuntimeError> stop;

    // The step of a symbol, or null when the calculation did not reach it.
    const CalculationStep *step(std::string_view symbol) const;
    // Appends a step and gives its value back, so that a calculation reads as the hand
    // calculation: `const double v = outcome.add({...})`.
    double add(CalculationStep step);
    // No stop, and every check within its allowable value.
    bool passes() const;
};

// A number as it stands in a substituted formula: a value as typed (eight significant digits or
// fewer) as it was typed, any other at six significant digits, never in e-notation, in
// parentheses when negative, so that the formula reads and evaluates as written.
std::string FormulaNumber(double value);

// A result as a record writes it: four significant digits, whole numbers from 1000 on, never
// in e-notation ("19.05", "0.09400", "620267").
std::string RecordNumber(double value);

// The formula with "%1", "%2", … replaced by the numbers as FormulaNumber writes them.
std::string Substitute(std::string_view pattern, std::initializer_list<double> numbers);

} // namespace runtime
