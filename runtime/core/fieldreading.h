#pragma once

#include <string>
#include <string_view>

// How a program reads the text of one of its fields as a number, and the one place where a
// field that cannot be read is named in the message the engineer sees.
namespace runtime {

// How a field's text is read: leniently (ReadNumber: no number gives 0), strictly
// (TextToNumber: empty or non-numeric text stops the calculation), or not at all (texts that
// are picked or shown, never computed with).
enum class Reading { None, Lenient, Strict };

// The messages of a strict field that cannot be read; "%1" stands for the field's name, as
// FieldName gives it. Each program keeps the wording its engineers know. An empty tooLarge
// leaves the overflow's own cause ("溢出").
struct StrictWording {
    std::string missing = "请输入%1！";
    std::string notNumber = "%1须为数字！";
    std::string tooLarge;
};

// The name a field goes by in messages: its caption without the access-key marker "&" and
// without the colon that ends it ("开孔直径(2r)：" gives "开孔直径(2r)").
std::string FieldName(std::string_view caption);

// Reads a field's text as its reading says. A strict field that is empty or not a number
// raises a RuntimeError whose text names the field (fieldName) in the program's wording;
// any other stop (an overflow) keeps its cause unless the wording names one. A field that is
// not read gives 0.
double ReadFieldNumber(std::string_view text, Reading reading, const std::string &fieldName,
                       const StrictWording &wording = {});

} // namespace runtime
