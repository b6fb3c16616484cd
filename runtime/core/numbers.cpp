/*
 * Turns text into doubles and doubles into text for the form programs, and checks arithmetic so
 * that no infinite or undefined value is carried on. Every reading first folds full-width
 * characters to ASCII. The lenient path also drops blanks, then tries an "&H"/"&O" integer before
 * a decimal literal. std::from_chars converts that literal, and outOfRangeValue settles one beyond
 * the double range. Output goes through std::to_chars: shortestText for plain text, and
 * roundedDigits for digit patterns, which round on the 15-digit decimal form rather than on the
 * binary value. Failures are raised as RuntimeError with the matching ErrorKind.
 */
#include "runtime/core/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <system_error>

namespace runtime {
namespace {

// Only blank, tab and line feed are dropped; a carriage return or any other character ends the
// lenient scan, so "1\r2" reads as 1.
bool isIgnoredByReadNumber(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
// ASCII-only upper-casing that does not depend on the process locale, so "&h", "e" and "d" match
// like their capitals.
char upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// A decimal number as read: the characters kept for the conversion and how far the scan got.
struct ScannedNumber {
    std::string literal;
    std::size_t end = 0;
    bool hasDigits = false;
};

// Reads sign, digits, one point and an optional exponent from the start of text. The exponent
// letter "D" counts as "E"; an exponent without digits is not part of the number.
ScannedNumber scanDecimal(std::string_view text) {
    ScannedNumber number;
    std::size_t i = 0;
    // A sign alone gives a literal without digits; hasDigits stays false, and callers then treat
    // the text as holding no number.
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        number.literal += text[i++];
    bool seenPoint = false;
    // At most one point is taken; a second one ends the number, so "1.2.3" scans as "1.2" with end
    // 3.
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            number.literal += c;
            number.hasDigits = true;
        } else if (c == '.' && !seenPoint) {
            number.literal += c;
            seenPoint = true;
        } else {
            break;
        }
    }
    number.end = i;
    // The exponent is tried only after a digit, so ".E5" is no number. Its letter is written as
    // "E" for from_chars, so "1.5D3x" gives the literal "1.5E3" and end 5.
    if (number.hasDigits && i < text.size() && (upper(text[i]) == 'E' || upper(text[i]) == 'D')) {
        std::size_t j = i + 1;
        std::string exponent = "E";
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            exponent += text[j++];
        const std::size_t firstDigit = j;
        while (j < text.size() && isDigit(text[j]))
            exponent += text[j++];
        // When the exponent has no digits, end stays before the letter: "2E" and "2E+" scan as "2"
        // with end 1, which makes TextToNumber refuse them.
        if (j > firstDigit) {
            number.literal += exponent;
            number.end = j;
        }
    }
    return number;
}

// An "&H" or "&O" integer at the start of text, with the number of characters it took.
std::optional<std::pair<double, std::size_t>> scanRadixInteger(std::string_view text) {
    if (text.size() < 2 || text[0] != '&')
        return std::nullopt;
    const char radixLetter = upper(text[1]);
    const int radix = radixLetter == 'H' ? 16 : radixLetter == 'O' ? 8 : 0;
    if (radix == 0)
        return std::nullopt;
    // Digits accumulate in a double, so a long hexadecimal run can grow to infinity, which
    // finiteRadixValue turns into an overflow.
    double value = 0;
    std::size_t i = 2;
    for (; i < text.size(); ++i) {
        const char c = upper(text[i]);
        int digit = -1;
        if (isDigit(c))
            digit = c - '0';
        else if (radix == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        // Any digit not valid for the radix ends the scan: "&O78" reads as 7 with 3 characters
        // taken.
        if (digit < 0 || digit >= radix)
            break;
        value = value * radix + digit;
    }
    // With no digit after the marker the result is value 0 and length 2, which ReadNumber reads as
    // 0 and TextToNumber refuses.
    return std::make_pair(value, i);
}

double finiteRadixValue(double value) {
    if (!std::isfinite(value))
        throw RuntimeError(ErrorKind::Overflow);
    return value;
}

// A value beyond the double range either way: too large is an overflow, too small is zero
// with the literal's sign, as the hand calculator reads "1E-400".
double outOfRangeValue(std::string_view literal) {
    // The sign comes from the literal itself, since from_chars gave no value to take it from.
    const bool negative = literal.front() == '-';
    const auto exponentPos = literal.find('E');
    const std::string_view mantissa = literal.substr(0, exponentPos);
    int exponent = 0;
    if (exponentPos != std::string_view::npos) {
        std::string_view digits = literal.substr(exponentPos + 1);
        const bool negativeExponent = !digits.empty() && digits.front() == '-';
        if (!digits.empty() && (digits.front() == '+' || digits.front() == '-'))
            digits.remove_prefix(1);
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
        if (error != std::errc{})
            exponent = std::numeric_limits<int>::max() / 2; // far beyond any double either way
        if (negativeExponent)
            exponent = -exponent;
    }
    // the power of ten of the mantissa's first significant digit
    const auto point = mantissa.find('.');
    const auto integerEnd = point == std::string_view::npos ? mantissa.size() : point;
    const auto firstSignificant = mantissa.find_first_of("123456789");
    // For "123E400" the first significant digit is at index 0 with integerEnd 3, so leading is 2,
    // and 2 + 400 >= 0 is an overflow. For "-0.001E-400" the point is at 2 and the first
    // significant digit at 5, so leading is -3, and -403 gives -0.0.
    const long long leading = firstSignificant < integerEnd
                                  ? static_cast<long long>(integerEnd - firstSignificant) - 1
                                  : -static_cast<long long>(firstSignificant - integerEnd);
    if (leading + exponent >= 0)
        throw RuntimeError(ErrorKind::Overflow);
    return negative ? -0.0 : 0.0;
}

// Reads the scanned literal in the C form whatever locale the process runs in.
double literalValue(const ScannedNumber &number) {
    std::string_view literal = number.literal;
    // std::from_chars does not accept a leading plus sign, so it is dropped; a minus stays for
    // from_chars to read.
    if (literal.front() == '+')
        literal.remove_prefix(1);
    double value = 0;
    const auto [end, error] =
        std::from_chars(literal.data(), literal.data() + literal.size(), value);
    if (error == std::errc::result_out_of_range)
        return outOfRangeValue(literal);
    // Any other failure is reported as an overflow rather than a type mismatch, because the scan
    // has already found digits.
    if (error != std::errc{} || !std::isfinite(value))
        throw RuntimeError(ErrorKind::Overflow);
    return value;
}

std::string trimBlanks(std::string_view text) {
    // Only blanks and tabs are trimmed, so a line feed around the text remains and makes
    // TextToNumber refuse it.
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

// The shortest text of a value with the given significant digits, in the hand calculator's
// form: exponent as "E+15" or "E-05", no zero exponent padding beyond two digits.
std::string shortestText(double value, int significantDigits) {
    if (!std::isfinite(value))
        throw RuntimeError(ErrorKind::Overflow);
    // Zero is returned before to_chars, so negative zero also prints "0".
    if (value == 0)
        return "0";
    char buffer[64];
    // The general format at the given precision drops trailing zeros and picks exponent form by
    // magnitude. At 15 digits, 1e15 gives "1e+15", which becomes "1E+15", and 0.00001 gives
    // "1e-05", which becomes "1E-05".
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value,
                                   std::chars_format::general, significantDigits)
                         .ptr;
    std::string text(buffer, end);
    std::replace(text.begin(), text.end(), 'e', 'E');
    return text;
}

std::string withLeadingBlank(std::string text) {
    // Only a single zero directly before the point is removed, so "0.5" becomes " .5", "-0.5"
    // becomes "-.5", and "0" stays " 0".
    const bool negative = !text.empty() && text[0] == '-';
    std::string digits = negative ? text.substr(1) : text;
    if (digits.size() > 1 && digits[0] == '0' && digits[1] == '.')
        digits.erase(0, 1);
    return (negative ? "-" : " ") + digits;
}

// The decimal digits of |value| rounded half away from zero to the given number of fraction
// digits, taken from its 15-significant-digit decimal form so that a value typed as 2.675
// rounds as the engineer reads it. Returns integer digits and fraction digits.
std::pair<std::string, std::string> roundedDigits(double value, int fractionDigits) {
    char buffer[64];
    // Scientific form with 14 fraction digits gives 15 significant digits; 2.675 is
    // "2.67500000000000e+00". The sign is set aside here, and FormatNumber adds it back.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                   std::chars_format::scientific, 14)
                         .ptr;
    // buffer: d.dddddddddddddde[+-]XX
    const std::string text(buffer, end);
    const auto ePos = text.find('e');
    std::string_view exponentText(text.c_str() + ePos + 1);
    if (exponentText.front() == '+')
        exponentText.remove_prefix(1);
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    std::string mantissa = text.substr(0, 1) + text.substr(2, ePos - 2); // 15 digits
    // Place the digits on a fixed grid: integer part then fraction part.
    const int integerCount = exponent + 1;
    std::string digits;
    // A magnitude below 1 gets zeros for the places between the point and its first digit: 0.0005
    // has exponent -4, integerCount -3, and digits "000" followed by "500000000000000".
    if (integerCount <= 0) {
        digits = std::string(static_cast<std::size_t>(-integerCount), '0') + mantissa;
    } else {
        digits = mantissa;
        // A number with more integer places than its 15 digits is padded with zeros up to its
        // point.
        if (static_cast<int>(digits.size()) < integerCount)
            digits.append(static_cast<std::size_t>(integerCount - static_cast<int>(digits.size())),
                          '0');
    }
    const int integerLength = std::max(integerCount, 0);
    const int keep = integerLength + fractionDigits;
    if (static_cast<int>(digits.size()) < keep)
        digits.append(static_cast<std::size_t>(keep - static_cast<int>(digits.size())), '0');
    // Only the first dropped digit decides, half away from zero on the magnitude. With two
    // fraction places, 2.675 keeps "267", sees "5" and becomes "268": integer "2", fraction "68".
    const bool roundUp =
        static_cast<int>(digits.size()) > keep && digits[static_cast<std::size_t>(keep)] >= '5';
    std::string kept = digits.substr(0, static_cast<std::size_t>(keep));
    std::string integerDigits = kept.substr(0, static_cast<std::size_t>(integerLength));
    std::string fraction = kept.substr(static_cast<std::size_t>(integerLength));
    if (roundUp) {
        std::string all = integerDigits + fraction;
        int i = static_cast<int>(all.size()) - 1;
        while (i >= 0 && all[static_cast<std::size_t>(i)] == '9')
            all[static_cast<std::size_t>(i--)] = '0';
        // A carry out of every digit adds a place in front: 999.6 with no fraction places turns
        // "999" into "1000". The integer length is recounted from the fraction length, which the
        // carry never changes.
        if (i < 0)
            all.insert(all.begin(), '1');
        else
            ++all[static_cast<std::size_t>(i)];
        const std::size_t newIntegerLength = all.size() - fraction.size();
        integerDigits = all.substr(0, newIntegerLength);
        fraction = all.substr(newIntegerLength);
    }
    const auto firstNonZero = integerDigits.find_first_not_of('0');
    // Leading zeros are stripped, and an integer part of zero becomes empty so that a "#" place
    // prints nothing; FormatNumber pads back the "0" places.
    integerDigits = firstNonZero == std::string::npos ? "" : integerDigits.substr(firstNonZero);
    return {integerDigits, fraction};
}

template <typename Integer> Integer roundToInteger(double value) {
    const double rounded = std::nearbyint(value); // the default mode rounds halves to even
    // The range test is negated so that NaN, which fails both comparisons, is also an overflow;
    // 2.5 rounds to 2.
    if (!(rounded >= std::numeric_limits<Integer>::min() &&
          rounded <= std::numeric_limits<Integer>::max()))
        throw RuntimeError(ErrorKind::Overflow);
    return static_cast<Integer>(rounded);
}

} // namespace

std::string FoldNumberWidth(std::string_view text) {
    std::string folded;
    folded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
        // The full-width forms U+FF01 to U+FF5E are three UTF-8 bytes starting EF BC or EF BD. The
        // test also needs the third byte to be a continuation byte and all three bytes to be
        // present.
        if (i + 2 < text.size() && byte(i) == 0xEF &&
            (byte(i + 1) == 0xBC || byte(i + 1) == 0xBD) && (byte(i + 2) & 0xC0) == 0x80) {
            // The code point is rebuilt from the lead byte's fixed bits and the six low bits of
            // each continuation byte. Full-width "５" (U+FF15) minus 0xFEE0 gives 0x35, "5".
            const unsigned codePoint =
                0xF000u | ((byte(i + 1) & 0x3Fu) << 6) | (byte(i + 2) & 0x3Fu);
            if (codePoint >= 0xFF01 && codePoint <= 0xFF5E) {
                folded += static_cast<char>(codePoint - 0xFEE0);
                i += 2;
                continue;
            }
        }
        // U+3000, the ideographic space, is the bytes E3 80 80.
        if (i + 2 < text.size() && byte(i) == 0xE3 && byte(i + 1) == 0x80 && byte(i + 2) == 0x80) {
            folded += ' ';
            i += 2;
            continue;
        }
        // Any other byte, including those of other multi-byte characters, is copied unchanged, one
        // at a time.
        folded += text[i];
    }
    return folded;
}

namespace {
// The text as the lenient reading sees it: folded to ASCII, blanks and line feeds dropped.
std::string compactForReading(std::string_view text) {
    std::string compact;
    // Because folding comes first, an ideographic space is dropped too, and "1 000" reads as 1000.
    for (char c : FoldNumberWidth(text))
        if (!isIgnoredByReadNumber(c))
            compact += c;
    return compact;
}
} // namespace

double ReadNumber(std::string_view text) {
    const std::string compact = compactForReading(text);
    // The radix form is tried first. An "&" followed by another letter falls through to the
    // decimal scan, which finds no digits and gives 0.
    if (const auto radixInteger = scanRadixInteger(compact))
        return finiteRadixValue(radixInteger->first);
    const ScannedNumber number = scanDecimal(compact);
    // Whatever follows the number is ignored: "10t" gives 10, and "t10" gives 0.
    return number.hasDigits ? literalValue(number) : 0.0;
}

bool StartsWithNumber(std::string_view text) {
    const std::string compact = compactForReading(text);
    return scanRadixInteger(compact) || scanDecimal(compact).hasDigits;
}

double TextToNumber(std::string_view text) {
    const std::string trimmed = trimBlanks(FoldNumberWidth(text));
    if (const auto radixInteger = scanRadixInteger(trimmed)) {
        // The whole trimmed text must be the radix integer with at least one digit, so "&H" alone
        // and "&H1G" are type mismatches.
        if (radixInteger->second == trimmed.size() && trimmed.size() > 2)
            return finiteRadixValue(radixInteger->first);
        throw RuntimeError(ErrorKind::TypeMismatch);
    }
    const ScannedNumber number = scanDecimal(trimmed);
    // The scan must reach the end of the text: "10t", "1E" and a lone "-" are refused.
    if (!number.hasDigits || number.end != trimmed.size())
        throw RuntimeError(ErrorKind::TypeMismatch);
    return literalValue(number);
}

std::string NumberText(double value) {
    return shortestText(value, 15);
}
std::string NumberText(float value) {
    // The single is widened to double and printed at 7 significant digits, so 0.1f shows "0.1"
    // rather than its longer double form.
    return shortestText(value, 7);
}

std::string NumberTextLeadingBlank(double value) {
    return withLeadingBlank(NumberText(value));
}
std::string NumberTextLeadingBlank(float value) {
    return withLeadingBlank(NumberText(value));
}
std::string NumberTextLeadingBlank(std::string_view text) {
    // A non-numeric text raises the type mismatch of TextToNumber.
    return NumberTextLeadingBlank(TextToNumber(text));
}

std::string FormatNumber(double value, std::string_view pattern) {
    if (!std::isfinite(value))
        throw RuntimeError(ErrorKind::Overflow);
    const auto point = pattern.find('.');
    // Only the first point splits the pattern, and every character after it counts as one fraction
    // place.
    const std::string_view integerPattern = pattern.substr(0, point);
    const std::string_view fractionPattern =
        point == std::string_view::npos ? std::string_view{} : pattern.substr(point + 1);
    const int fractionPlaces = static_cast<int>(fractionPattern.size());

    auto [integerDigits, fraction] = roundedDigits(value, fractionPlaces);

    // Integer part: at least as many digits as "0" placeholders.
    const auto minimumIntegerDigits =
        static_cast<std::size_t>(std::count(integerPattern.begin(), integerPattern.end(), '0'));
    // Only "0" placeholders in the integer part force digits. A value with more digits than
    // placeholders prints them all.
    if (integerDigits.size() < minimumIntegerDigits)
        integerDigits.insert(0, minimumIntegerDigits - integerDigits.size(), '0');

    // Fraction part: "#" places drop their trailing zeros, "0" places always print.
    std::size_t requiredFraction = 0;
    // requiredFraction is the position after the last "0" in the fraction pattern. "0.00#" gives
    // 2, so 2.5 rounds to "500" and trims to "50", printing "2.50".
    for (std::size_t i = 0; i < fractionPattern.size(); ++i)
        if (fractionPattern[i] == '0')
            requiredFraction = i + 1;
    while (fraction.size() > requiredFraction && fraction.back() == '0')
        fraction.pop_back();

    // A value that rounds to zero prints no minus: -0.004 under "0.00" gives "0.00".
    const bool printsNonZeroDigit =
        (integerDigits + fraction).find_first_not_of('0') != std::string::npos;
    std::string text = value < 0 && printsNonZeroDigit ? "-" : "";
    text += integerDigits;
    // With a point in the pattern but no fraction places, as in "0.", the point is still printed:
    // 12 gives "12.".
    if (point != std::string_view::npos && !fraction.empty())
        text += "." + fraction;
    else if (point != std::string_view::npos && requiredFraction == 0 && fractionPlaces == 0)
        text += ".";
    return text;
}

std::string FormatNumber(float value, std::string_view pattern) {
    // The single goes through its 7-digit text before formatting, so it rounds as it reads rather
    // than as its binary value.
    return FormatNumber(TextToNumber(NumberText(value)), pattern);
}

std::int16_t RoundToInt16(double value) {
    return roundToInteger<std::int16_t>(value);
}
std::int32_t RoundToInt32(double value) {
    return roundToInteger<std::int32_t>(value);
}

double TruncToInt(double value) {
    // Checked comes first, so an infinite or undefined value is an overflow rather than passing
    // through trunc.
    return std::trunc(Checked(value));
}

std::int32_t TruncToInt32(double value) {
    const double whole = TruncToInt(value);
    // The range is tested on the truncated value, so 2147483647.9 is accepted as 2147483647.
    if (whole > std::numeric_limits<std::int32_t>::max() ||
        whole < std::numeric_limits<std::int32_t>::min())
        throw RuntimeError(ErrorKind::Overflow);
    return static_cast<std::int32_t>(whole);
}

double Checked(double value) {
    if (!std::isfinite(value))
        throw RuntimeError(ErrorKind::Overflow);
    return value;
}

double Divide(double dividend, double divisor) {
    // The divisor is tested before dividing, so 0/0 is a division by zero rather than an overflow
    // from NaN.
    if (divisor == 0)
        throw RuntimeError(ErrorKind::DivisionByZero);
    return Checked(dividend / divisor);
}

double Power(double base, double exponent) {
    // These cases are refused before pow would give NaN or infinity: (-8) to the power 1/3 is an
    // invalid call, and 0 to the power -1 is a division by zero.
    if (base < 0 && exponent != std::trunc(exponent))
        throw RuntimeError(ErrorKind::InvalidCall);
    if (base == 0 && exponent < 0)
        throw RuntimeError(ErrorKind::DivisionByZero);
    return Checked(std::pow(base, exponent));
}

double SquareRoot(double value) {
    // A negative value therefore raises an invalid call, since 0.5 is not whole.
    return Power(value, 0.5);
}

float ToSingle(double value) {
    // The double is checked first and the converted single again, since a finite double beyond the
    // single range does not fit a float.
    const float single = static_cast<float>(Checked(value));
    if (!std::isfinite(single))
        throw RuntimeError(ErrorKind::Overflow);
    return single;
}

} // namespace runtime
