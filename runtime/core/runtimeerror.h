#pragma once

#include <stdexcept>
#include <string>
#include <type_traits>

namespace runtime {

// The causes a calculation can stop on. Each one reaches the engineer as a Chinese text.
enum class ErrorKind {
    TypeMismatch,   // a text that is not a number where a number is needed
    DivisionByZero, // a zero divisor
    InvalidCall,    // an argument outside what an operation accepts, such as the root of a negative
    Overflow,       // a value beyond the range of its type, or an infinite result
};

// The standard Chinese description of a cause, as the engineer sees it in a message box.
std::string Description(ErrorKind kind);

// Raised by the conversions and the checked arithmetic below, and by a calculation that stops
// on a cause of its own. The text is the one the message box shows; a calculation names its
// own cause by a value of its enum (0 is none), which its form words for the engineer.
class RuntimeError : public std::runtime_error {
public:
    explicit RuntimeError(ErrorKind kind);
    RuntimeError(ErrorKind kind, const std::string &text);
    template <typename Cause>
    RuntimeError(ErrorKind kind, Cause cause) requires std::is_enum_v<Cause> : RuntimeError(kind) {
        cause_ = static_cast<int>(cause);
    }

    ErrorKind kind() const { return kind_; }
    // The calculation's own cause, 0 for none (a conversion or arithmetic stop).
    int cause() const { return cause_; }
    template <typename Cause> bool is(Cause cause) const {
        return cause_ != 0 && cause_ == static_cast<int>(cause);
    }

private:
    ErrorKind kind_;
    int cause_ = 0;
};

} // namespace runtime
