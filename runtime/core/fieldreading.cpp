#include "runtime/core/fieldreading.h"

#include "runtime/core/numbers.h"

namespace runtime {
namespace {

std::string worded(const std::string &pattern, const std::string &fieldName) {
    std::string text = pattern;
    const auto at = text.find("%1");
    if (at != std::string::npos)
        text.replace(at, 2, fieldName);
    return text;
}

bool blank(std::string_view text) {
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

bool endsWith(std::string_view text, std::string_view ending) {
    return text.size() >= ending.size() && text.substr(text.size() - ending.size()) == ending;
}

} // namespace

std::string FieldName(std::string_view caption) {
    std::string name;
    for (char character : caption)
        if (character != '&')
            name += character;
    for (std::string_view colon : {"：", ":", " "})
        while (endsWith(name, colon))
            name.erase(name.size() - colon.size());
    return name;
}

double ReadFieldNumber(std::string_view text, Reading reading, const std::string &fieldName,
                       const StrictWording &wording) {
    switch (reading) {
    case Reading::None:
        return 0;
    case Reading::Lenient:
        return ReadNumber(text);
    case Reading::Strict:
        break;
    }
    if (blank(text))
        throw RuntimeError(ErrorKind::TypeMismatch, worded(wording.missing, fieldName));
    try {
        return TextToNumber(text);
    } catch (const RuntimeError &error) {
        if (error.kind() == ErrorKind::TypeMismatch)
            throw RuntimeError(ErrorKind::TypeMismatch, worded(wording.notNumber, fieldName));
        if (error.kind() == ErrorKind::Overflow && !wording.tooLarge.empty())
            throw RuntimeError(ErrorKind::Overflow, worded(wording.tooLarge, fieldName));
        throw;
    }
}

} // namespace runtime
