#include "runtime/core/fieldreading.h"

#include "runtime/core/numbers.h"

#include <cmath>

namespace runtime {
namespace {

std::string worded(const std::string &pattern, const std::string &fieldName) {
    std::string text = pattern;
    const auto at = text.find("%1");
    if (at != std::string::npos)
        text.replace(at, 2, fieldName);
    return text;
}

bool endsWith(std::string_view text, std::string_view ending) {
    return text.size() >= ending.size() && text.substr(text.size() - ending.size()) == ending;
}

// A lenient reading takes what it can from the front of the text ("10t" is 10), but not a text
// that holds no number at all, nor one whose comma it would cut.
double leniently(std::string_view text) {
    const std::string folded = FoldNumberWidth(text);
    if (folded.find(',') != std::string::npos)
        throw RuntimeError(ErrorKind::TypeMismatch);
    if (!StartsWithNumber(folded))
        throw RuntimeError(ErrorKind::TypeMismatch);
    return ReadNumber(folded);
}

double readText(std::string_view text, Reading reading) {
    switch (reading) {
    case Reading::None:
        return 0;
    case Reading::Lenient:
        return leniently(text);
    case Reading::Strict:
        break;
    }
    return TextToNumber(text);
}

// The fault of a value outside what its field takes, or nothing.
std::string outOfRange(double value, Takes takes) {
    switch (takes.range) {
    case Range::Any:
        break;
    case Range::Positive:
        if (!(value > 0))
            return " 必须大于 0";
        break;
    case Range::NonNegative:
        if (!(value >= 0))
            return " 不能小于 0";
        break;
    case Range::Percent:
        if (!(value >= 0 && value <= 100))
            return " 必须在 0 到 100 之间";
        break;
    }
    if (takes.whole && value != std::trunc(value))
        return " 必须为整数";
    return {};
}

} // namespace

bool IsBlankText(std::string_view text) {
    return FoldNumberWidth(text).find_first_not_of(" \t") == std::string::npos;
}

std::string FieldName(std::string_view caption) {
    std::string name;
    for (char character : caption)
        if (character != '&')
            name += character;
    for (std::string_view colon : {"：", ":", " "})
        while (endsWith(name, colon))
            name.erase(name.size() - colon.size());
    // A caption numbered as an item of a list ("1、每天工作时间") goes by its words.
    const auto digits = name.find_first_not_of("0123456789");
    if (digits > 0 && digits != std::string::npos && name.compare(digits, 3, "、") == 0)
        name.erase(0, digits + 3);
    return name;
}

double ReadFieldNumber(std::string_view text, Reading reading, const std::string &fieldName,
                       const StrictWording &wording, Takes takes) {
    if (reading == Reading::None)
        return 0;
    if (IsBlankText(text)) {
        if (takes.required || reading == Reading::Strict)
            throw RuntimeError(ErrorKind::TypeMismatch, worded(wording.missing, fieldName));
        return 0; // an optional field not given
    }
    double value = 0;
    try {
        value = readText(text, reading);
    } catch (const RuntimeError &error) {
        if (error.kind() == ErrorKind::TypeMismatch)
            throw RuntimeError(ErrorKind::TypeMismatch, worded(wording.notNumber, fieldName));
        if (error.kind() == ErrorKind::Overflow && !wording.tooLarge.empty())
            throw RuntimeError(ErrorKind::Overflow, worded(wording.tooLarge, fieldName));
        throw;
    }
    if (const std::string fault = outOfRange(value, takes); !fault.empty())
        throw RuntimeError(ErrorKind::InvalidCall, fieldName + fault);
    return value;
}

} // namespace runtime
