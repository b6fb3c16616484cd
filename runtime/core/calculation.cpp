#include "runtime/core/calculation.h"

#include <charconv>
#include <cmath>
#include <string>

namespace runtime {

const CalculationStep *CalculationOutcome::step(std::string_view symbol) const {
    for (const CalculationStep &each : steps)
        if (each.symbol == symbol)
            return &each;
    return nullptr;
}

double CalculationOutcome::add(CalculationStep step) {
    // A hand calculation has a few dozen steps: room for them at once, not step by step.
    if (steps.empty())
        steps.reserve(32);
    steps.push_back(std::move(step));
    return steps.back().value;
}

std::string FormulaNumber(double value) {
    // As printf's "%.6g" writes it, but never in the process's locale: a decimal comma would
    // make "1,015" of 1.015 on the sheet.
    char text[32];
    const auto written =
        std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6);
    const std::string_view number(text, static_cast<std::size_t>(written.ptr - text));
    if (value < 0)
        return "(" + std::string(number) + ")";
    return std::string(number);
}

std::string Substitute(std::string_view pattern, std::initializer_list<double> numbers) {
    const std::vector<double> values(numbers);
    std::string text;
    text.reserve(pattern.size() + 8 * values.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char digit = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        if (pattern[i] == '%' && digit >= '1' && digit <= '9' &&
            static_cast<std::size_t>(digit - '1') < values.size()) {
            text += FormulaNumber(values[static_cast<std::size_t>(digit - '1')]);
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

std::optional<double> Utilisation(double value, const StepCheck &check) {
    const double dividend = check.atLeast ? check.allowable : value;
    const double divisor = check.atLeast ? value : check.allowable;
    if (divisor == 0)
        return std::nullopt;
    const double quotient = dividend / divisor;
    return std::isfinite(quotient) ? std::optional<double>(quotient) : std::nullopt;
}

} // namespace runtime
