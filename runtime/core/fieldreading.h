#pragma once

#include <string>
#include <string_view>

// How a program reads the text of one of its fields as a number, and the one place where a
// field that cannot be read is named in the message the engineer sees.
namespace runtime {

// How a field's text is read: leniently (ReadNumber: the number at the front of the text, "10t"
// is 10, an empty text 0), strictly (TextToNumber: the whole text is a number), or not at all
// (texts that are picked or shown, never computed with).
enum class Reading { None, Lenient, Strict };

// The messages of a strict field that cannot be read; "%1" stands for the field's name, as
// FieldName gives it. Each program keeps the wording its engineers know. An empty tooLarge
// leaves the overflow's own cause ("溢出").
struct StrictWording {
    std::string missing = "请输入%1！";
    std::string notNumber = "%1须为数字！";
    std::string tooLarge;
};

// What values a field takes, as its row in the form's table says.
enum class Range {
    Any,         // any sign
    Positive,    // greater than 0
    NonNegative, // 0 or more
    Percent      // 0 to 100
};

// A field's needs: whether it must be filled in, the values it takes, and whether only whole
// numbers make sense (plate sizes in whole millimetres). An optional field left empty is not
// given, and its range is not asked.
struct Takes {
    bool required = false;
    Range range = Range::Any;
    bool whole = false;
};

// The usual needs, for the tables to read as the engineer speaks: a value that must be given.
constexpr Takes Required(Range range = Range::Any) {
    return {.required = true, .range = range};
}
constexpr Takes Optional(Range range = Range::Any) {
    return {.required = false, .range = range};
}
constexpr Takes RequiredWhole(Range range = Range::Any) {
    return {.required = true, .range = range, .whole = true};
}

// The name a field goes by in messages: its caption without the access-key marker "&" and
// without the colon that ends it ("开孔直径(2r)：" gives "开孔直径(2r)"), and without the number
// of a list item ("1、每天工作时间" gives "每天工作时间").
std::string FieldName(std::string_view caption);

// Reads a field's text as its reading says. A field that is required and empty, a strict field
// that is not a number, and a lenient field that does not start with a number or holds a comma
// (a decimal or thousands comma the reading would cut: "6,5", "1,000") raise a RuntimeError
// whose text names the field (fieldName) in the program's wording; so does a value outside its
// range ("上翼缘厚度t1 必须大于 0"). Any other stop (an overflow) keeps its cause unless the
// wording names one. A field that is not read gives 0.
double ReadFieldNumber(std::string_view text, Reading reading, const std::string &fieldName,
                       const StrictWording &wording = {}, Takes takes = {});

// Is the text empty or blanks only (a field not given)?
bool IsBlankText(std::string_view text);

} // namespace runtime
