/*
 * Builds the hand calculation that SectionSteps writes while a section is computed. Each step is
 * appended to values_, the list of named values that later formulas draw their numbers from. let
 * adds a value without writing it. add and property write a step to the outcome and return the
 * value: add returns it as given, property rounds it to single precision first. Without an
 * outcome, let and write are skipped and the values just pass through. A symbol in a formula gets
 * a number only if its name was let or written before that formula.
 */
#include "core/sectionsteps.h"

#include <algorithm>

namespace sections {
namespace {

bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A formula that is one symbol alone ("Ix" for the ring's Iy) has no numbers to show beside it.
bool isSymbolAlone(std::string_view formula) {
    return !formula.empty() && isLetter(formula.front()) &&
           std::all_of(formula.begin(), formula.end(),
                       [](char c) { return isLetter(c) || isDigit(c); });
}

} // namespace

const char *PropertyUnit(std::string_view symbol) {
    if (symbol == "A")
        return units::Area;
    if (symbol == "Ix" || symbol == "Iy" || symbol == "In")
        return units::Inertia;
    if (symbol == "Sx" || symbol.starts_with("W"))
        return units::Modulus;
    return units::Length;
}

void SectionSteps::let(const char *symbol, double value) {
    if (recording())
        values_.emplace_back(symbol, value);
}

double SectionSteps::add(const char *symbol, const char *meaning, std::string_view formula,
                         double value, const char *unit) {
    if (recording())
        write(symbol, meaning, formula, value, unit);
    return value;
}

float SectionSteps::property(const char *symbol, const char *meaning, std::string_view formula,
                             double value) {
    // Rounding before writing makes later formulas show the number the record keeps, not the
    // double it came from.
    const float kept = static_cast<float>(value);
    if (recording())
        write(symbol, meaning, formula, kept, PropertyUnit(symbol));
    return kept;
}

void SectionSteps::write(const char *symbol, const char *meaning, std::string_view formula,
                         double value, const char *unit) {
    outcome_->add({symbol,
                   meaning,
                   std::string(formula),
                   isSymbolAlone(formula) ? std::string() : substituted(formula),
                   value,
                   unit,
                   {}});
    // The name is stored after the outcome entry is built, so a formula never gets its own result
    // substituted, but every later formula does.
    values_.emplace_back(symbol, value);
}

std::string SectionSteps::substituted(std::string_view formula) const {
    static constexpr std::string_view MiddleDot = "·";
    std::string text;
    text.reserve(formula.size() * 2);
    for (std::size_t i = 0; i < formula.size();) {
        // "·" takes more than one byte in UTF-8, so it must be matched as a string before the
        // single-byte letter test splits it.
        if (formula.substr(i).starts_with(MiddleDot)) {
            text += "×";
            i += MiddleDot.size();
            continue;
        }
        // Digits, operators, brackets and spaces are copied as they are, so a constant such as the
        // 4 in "4·A" stays literal.
        if (!isLetter(formula[i])) {
            text += formula[i++];
            continue;
        }
        std::size_t end = i;
        // A name runs from a letter over any letters and digits, so "Wx1" is one name and not "Wx"
        // followed by 1.
        while (end < formula.size() && (isLetter(formula[end]) || isDigit(formula[end])))
            ++end;
        const std::string_view symbol = formula.substr(i, end - i);
        // the latest value of the name: a step may take up a name again
        const auto found =
            std::find_if(values_.rbegin(), values_.rend(),
                         [symbol](const auto &named) { return named.first == symbol; });
        // A name never let or written stays in the text as its symbol.
        text +=
            found != values_.rend() ? runtime::FormulaNumber(found->second) : std::string(symbol);
        i = end;
    }
    return text;
}

} // namespace sections
