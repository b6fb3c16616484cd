#include "runtime/core/calculation.h"

#include <cmath>
#include <cstdio>

namespace runtime {

const CalculationStep *CalculationOutcome::step(std::string_view symbol) const {
    for (const CalculationStep &each : steps)
        if (each.symbol == symbol)
            return &each;
    return nullptr;
}

double CalculationOutcome::add(CalculationStep step) {
    steps.push_back(std::move(step));
    return steps.back().value;
}

std::string FormulaNumber(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    std::string number(text);
    return value < 0 ? "(" + number + ")" : number;
}

std::string Substitute(std::string_view pattern, std::initializer_list<double> numbers) {
    const std::vector<double> values(numbers);
    std::string text;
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

} // namespace runtime
