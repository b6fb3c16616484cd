#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The crane a project is about, as plain values: its working class (A1 … A8), the quantities
// its calculations share (capacity and trolley weight in t, span in m), the values each takes,
// and how a value in the crane's unit is written into a field that keeps another unit.
namespace project {

// The quantities of the crane's data that its calculations share.
enum class CraneQuantity {
    Capacity, // 起重量, t
    Trolley,  // 小车重, t
    Span,     // 跨度, m
    Class     // 工作级别, A1 … A8
};

// The working classes of a crane, in order: "A1" … "A8".
const std::array<std::string_view, 8> &CraneClasses();
bool IsCraneClass(std::string_view text);

// The class at the front of a working class selection's result ("A5/2m" gives "A5"); none when
// the result names no class (the form's "A/m" before a calculation).
std::optional<std::string> ClassOfSelection(std::string_view result);

// The caption of a quantity as the engineer reads it ("起重量") and its unit ("t", "m"; empty
// for the class).
std::string_view QuantityCaption(CraneQuantity quantity);
std::string_view QuantityUnit(CraneQuantity quantity);

// A value of the crane's data as typed: the number it holds, or none when the text is no
// number (blanks around it allowed; a decimal comma or full-width digits are not numbers here).
std::optional<double> CraneNumber(std::string_view text);

// Why a typed value does not fit its quantity, in Chinese ("跨度必须大于 0"), or empty when it
// fits. An empty text fits: the crane's data may leave a quantity out, and nothing is linked
// for it then. Capacity and span are above 0, the trolley's weight 0 or more, the class one of
// A1 … A8.
std::string CraneValueProblem(CraneQuantity quantity, std::string_view text);

// The factor from the crane's unit to a field's unit: "t" to "kN" (g = 9.81 m/s²), "m" to
// "mm", a unit to itself 1; none for units that do not convert.
std::optional<double> UnitFactor(std::string_view from, std::string_view to);

// The crane's typed value written for a field in the unit given: the text as typed (trimmed)
// when the units agree (a class too), otherwise the converted number as an engineer types it
// (no e-notation, no trailing zeros: "22500", "196.2"). Empty when the units do not convert or
// a text to convert is no number.
std::string ValueInUnit(std::string_view typed, std::string_view craneUnit,
                        std::string_view fieldUnit);

// Do a field's text (in fieldUnit) and the crane's typed value (in craneUnit) mean the same
// quantity? Numbers compare by value within a part in a million ("22.50" and "22.5" agree); a
// text that is no number agrees only with the same text.
bool SameValue(std::string_view fieldText, std::string_view fieldUnit, std::string_view typed,
               std::string_view craneUnit);

} // namespace project
