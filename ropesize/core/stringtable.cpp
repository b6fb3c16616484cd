/*
 * Builds a number-to-text table from tab-separated lines and looks texts up by number. Parse reads
 * the text line by line. RopeDiameters parses the built-in text once, on its first call. Load
 * turns a number that is not held into the runtime's invalid-call error.
 */
#include "core/stringtable.h"

#include "runtime/core/runtimeerror.h"

#include <charconv>
#include <stdexcept>

namespace ropesize {

// The contents of diameters.txt, put into the program when it is built.
extern const char *const RopeDiameterTableText;

StringTable StringTable::Parse(std::string_view text) {
    StringTable table;
    int lineNumber = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++lineNumber;
        // The carriage return of a CRLF line is dropped before the blank and note checks, so a
        // line holding only "\r" counts as blank.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            continue;

        const auto tab = line.find('\t');
        const std::string_view numberText = line.substr(0, tab);
        int number = 0;
        const auto [rest, error] =
            std::from_chars(numberText.data(), numberText.data() + numberText.size(), number);
        // A line is refused for no tab, digits followed by other characters such as "12a", or a
        // repeated number: emplace keeps the first text and reports false.
        if (tab == std::string_view::npos || error != std::errc{} ||
            rest != numberText.data() + numberText.size() ||
            !table.texts_.emplace(number, std::string(line.substr(tab + 1))).second)
            throw std::invalid_argument("string table line " + std::to_string(lineNumber) +
                                        " is not a new number and its text");
    }
    return table;
}

const StringTable &StringTable::RopeDiameters() {
    // A malformed built-in text throws here, on the first call.
    static const StringTable table = Parse(RopeDiameterTableText);
    return table;
}

const std::string &StringTable::Load(int number) const {
    const auto found = texts_.find(number);
    if (found == texts_.end())
        throw runtime::RuntimeError(runtime::ErrorKind::InvalidCall, TableStop::NoText);
    return found->second;
}

} // namespace ropesize
