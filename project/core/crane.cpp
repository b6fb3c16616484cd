/*
 * Checks, reads and converts the values typed for a crane's shared quantities. Each text is
 * trimmed of blanks first. CraneNumber turns it into a finite number or none, and
 * CraneValueProblem judges it against its quantity. UnitFactor links the crane's unit to a field's
 * unit, which ValueInUnit uses to write the field's text and SameValue uses to compare with it.
 */
#include "project/core/crane.h"

#include "runtime/core/calculation.h"
#include "runtime/core/numbers.h"
#include "runtime/core/runtimeerror.h"

#include <algorithm>
#include <cmath>

namespace project {
namespace {

constexpr double StandardGravity = 9.81; // m/s², as the suite's programs take g

// Only spaces and tabs count as blanks; a text made of nothing else gives an empty view.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

} // namespace

const std::array<std::string_view, 8> &CraneClasses() {
    static const std::array<std::string_view, 8> classes{"A1", "A2", "A3", "A4",
                                                         "A5", "A6", "A7", "A8"};
    return classes;
}

bool IsCraneClass(std::string_view text) {
    const auto &classes = CraneClasses();
    return std::find(classes.begin(), classes.end(), text) != classes.end();
}

std::optional<std::string> ClassOfSelection(std::string_view result) {
    // Without a '/', the whole result is the head. "A5/2m" gives "A5", while "A/m" gives "A",
    // which is no class, so the result is none.
    const std::string_view head = trimmed(result.substr(0, result.find('/')));
    if (!IsCraneClass(head))
        return std::nullopt;
    return std::string(head);
}

std::string_view QuantityCaption(CraneQuantity quantity) {
    switch (quantity) {
    case CraneQuantity::Capacity:
        return "起重量";
    case CraneQuantity::Trolley:
        return "小车重";
    case CraneQuantity::Span:
        return "跨度";
    case CraneQuantity::Class:
        return "工作级别";
    }
    return {};
}

std::string_view QuantityUnit(CraneQuantity quantity) {
    switch (quantity) {
    case CraneQuantity::Capacity:
    case CraneQuantity::Trolley:
        return "t";
    case CraneQuantity::Span:
        return "m";
    case CraneQuantity::Class:
        break;
    }
    return {};
}

std::optional<double> CraneNumber(std::string_view text) {
    const std::string_view value = trimmed(text);
    if (value.empty())
        return std::nullopt;
    try {
        // TextToNumber throws runtime::RuntimeError on text it cannot read; both that and an
        // infinite or NaN result give none.
        const double number = runtime::TextToNumber(value);
        if (!std::isfinite(number))
            return std::nullopt;
        return number;
    } catch (const runtime::RuntimeError &) {
        return std::nullopt;
    }
}

std::string CraneValueProblem(CraneQuantity quantity, std::string_view text) {
    const std::string_view value = trimmed(text);
    if (value.empty())
        return {};
    const std::string caption(QuantityCaption(quantity));
    // The class is matched against the list as text and is never parsed. For the other quantities
    // the number is parsed first and its range checked after: for the span, "abc" gives "跨度须为数字"
    // and "0" gives "跨度必须大于 0", while "0" fits for the trolley.
    if (quantity == CraneQuantity::Class)
        return IsCraneClass(value) ? std::string() : caption + "应为 A1～A8 之一";
    const std::optional<double> number = CraneNumber(value);
    if (!number)
        return caption + "须为数字";
    if (quantity == CraneQuantity::Trolley)
        return *number >= 0 ? std::string() : caption + "不能小于 0";
    return *number > 0 ? std::string() : caption + "必须大于 0";
}

// Only these pairs convert, and only in this direction, so "kN" to "t" gives none. Two empty
// units, as a class has, agree with a factor of 1.
std::optional<double> UnitFactor(std::string_view from, std::string_view to) {
    if (from == to)
        return 1.0;
    if (from == "t" && to == "kN")
        return StandardGravity;
    if (from == "m" && to == "mm")
        return 1000.0;
    return std::nullopt;
}

std::string ValueInUnit(std::string_view typed, std::string_view craneUnit,
                        std::string_view fieldUnit) {
    const std::optional<double> factor = UnitFactor(craneUnit, fieldUnit);
    // Comparing the optional with 1.0 is true only when a factor exists and equals 1, so equal
    // units keep the text unparsed, a class included. Otherwise "20" t for a kN field becomes 20 ×
    // 9.81 and is written as "196.2".
    if (factor == 1.0)
        return std::string(trimmed(typed));
    const std::optional<double> number = CraneNumber(typed);
    if (!factor || !number)
        return {};
    return runtime::FormulaNumber(*number * *factor);
}

bool SameValue(std::string_view fieldText, std::string_view fieldUnit, std::string_view typed,
               std::string_view craneUnit) {
    const std::optional<double> factor = UnitFactor(craneUnit, fieldUnit);
    const std::optional<double> crane = CraneNumber(typed);
    const std::optional<double> field = CraneNumber(fieldText);
    // A text that is no number, or units that do not convert, fall back to comparing the trimmed
    // texts.
    if (!factor || !crane || !field)
        return trimmed(fieldText) == trimmed(typed);
    const double expected = *crane * *factor;
    // The tolerance is a millionth of the expected value, but never less than 1e-6. For "22500" mm
    // against "22.5" m, the expected value is 22500 and the tolerance 0.0225, so the two agree.
    return std::abs(*field - expected) <= 1e-6 * std::max(std::abs(expected), 1.0);
}

} // namespace project
