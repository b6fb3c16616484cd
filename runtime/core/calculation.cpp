#include "runtime/core/calculation.h"

#include "runtime/core/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace runtime {
namespace {

// The value in fixed notation: with so many decimals, or its shortest text that reads back as
// the same value.
std::string fixedText(double value, std::optional<int> decimals,
                      std::chars_format format = std::chars_format::fixed) {
    char text[400];
    const auto written = decimals
                             ? std::to_chars(text, text + sizeof text, value, format, *decimals)
                             : std::to_chars(text, text + sizeof text, value, format);
    return std::string(text, written.ptr);
}

// The decimals that give a value so many significant digits, none for a whole number beyond.
int decimalsFor(double value, int digits) {
    if (value == 0)
        return 0;
    const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    return std::clamp(digits - 1 - magnitude, 0, 9);
}

std::string trimmedZeros(std::string number) {
    if (number.find('.') == std::string::npos)
        return number;
    while (number.back() == '0')
        number.pop_back();
    if (number.back() == '.')
        number.pop_back();
    return number;
}

// The significant digits of a number in fixed notation: "1200" has 2, "0.0125" 3.
std::size_t significantDigits(std::string_view number) {
    std::string digits;
    for (const char c : number)
        if (c >= '0' && c <= '9')
            digits += c;
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return 0;
    const std::size_t last = digits.find_last_not_of('0');
    const bool whole = number.find('.') == std::string_view::npos;
    return (whole ? last : digits.size() - 1) - first + 1;
}

} // namespace

const CalculationStep *CalculationOutcome::step(std::string_view symbol) const {
    for (const CalculationStep &each : steps)
        if (each.symbol == symbol)
            return &each;
    return nullptr;
}

bool CalculationOutcome::passes() const {
    return !stop && std::all_of(steps.begin(), steps.end(), [](const CalculationStep &step) {
        return !step.check || step.check->passes;
    });
}

double CalculationOutcome::add(CalculationStep step) {
    // A hand calculation has a few dozen steps: room for them at once, not step by step.
    if (steps.empty())
        steps.reserve(32);
    steps.push_back(std::move(step));
    return steps.back().value;
}

std::string FormulaNumber(double value) {
    // Never in the process's locale: a decimal comma would make "1,015" of 1.015 on the sheet.
    if (!std::isfinite(value) || std::fabs(value) >= 1e15)
        return fixedText(value, std::nullopt, std::chars_format::general);
    std::string number = fixedText(value, std::nullopt);
    if (significantDigits(number) > 8)
        number = trimmedZeros(fixedText(value, decimalsFor(value, 6)));
    if (value < 0)
        return "(" + number + ")";
    return number;
}

std::string RecordNumber(double value) {
    if (!std::isfinite(value) || std::fabs(value) >= 1e15)
        return fixedText(value, std::nullopt, std::chars_format::general);
    const int decimals = decimalsFor(value, 4);
    // Rounded as the window rounds, half away from zero.
    const std::string number =
        FormatNumber(value, decimals == 0 ? std::string("0") : "0." + std::string(decimals, '0'));
    return number.find_first_not_of("-0.") == std::string::npos ? number.substr(number[0] == '-')
                                                                : number;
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
