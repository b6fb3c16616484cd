#include "form/sectionreport.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace fenwold {
namespace {

// The digits of 0 to 99, two by two: the whole part is written a pair of digits at a time.
constexpr char DigitPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233"
                              "34353637383940414243444546474849505152535455565758596061626364656667"
                              "6869707172737475767778798081828384858687888990919293949596979899";

// Below this a tenfold value is a whole double and its digits fit a 64-bit integer.
constexpr double ExactTenfold = 9e15;

// The text of a value whose tenfold is below ExactTenfold, written from its digits. Ten times a
// float is exact in a double (24 bits of mantissa times ten take 28), so rounding the tenfold
// half to even rounds the exact value, as the fixed-point conversion does.
std::string fixedOneDecimal(float value, double tenfold) {
    const double magnitude = std::fabs(tenfold);
    const double whole = std::floor(magnitude);
    const double fraction = magnitude - whole; // exact
    auto tenths = static_cast<std::uint64_t>(whole);
    if (fraction > 0.5 || (fraction == 0.5 && tenths % 2 != 0))
        ++tenths;
    char text[24]; // a sign, up to 15 digits of the whole part, the point and the tenth
    char *const end = text + sizeof text;
    char *first = end;
    *--first = static_cast<char>('0' + tenths % 10);
    *--first = '.';
    std::uint64_t units = tenths / 10;
    for (; units >= 100; units /= 100) {
        const char *pair = DigitPairs + 2 * (units % 100);
        *--first = pair[1];
        *--first = pair[0];
    }
    if (units >= 10) {
        *--first = DigitPairs[2 * units + 1];
        *--first = DigitPairs[2 * units];
    } else {
        *--first = static_cast<char>('0' + units);
    }
    if (std::signbit(value))
        *--first = '-';
    return std::string(first, end);
}

} // namespace

std::string ReportDigits(float value) {
    // A quotient without a value prints as "nan" whatever its sign bit.
    if (std::isnan(value))
        return "nan";
    const double tenfold = double(value) * 10;
    if (std::fabs(tenfold) < ExactTenfold)
        return fixedOneDecimal(value, tenfold);
    // Larger values and the infinities: the C conversion, which writes the C form whatever the
    // locale of the process and also rounds the exact binary value.
    char text[64];
    const auto end =
        std::to_chars(text, text + sizeof text, double(value), std::chars_format::fixed, 1).ptr;
    return std::string(text, end);
}

QString ReportNumber(float value) {
    return QString::fromStdString(ReportDigits(value));
}

QStringList PrintedResults(const sections::SectionRecord &record, const ShapeDescription &shape) {
    QStringList printed;
    for (const QString &name : SectionResultNames())
        printed << (shape.results.contains(name) ? ReportNumber(ResultValue(record, name))
                                                 : QString());
    return printed;
}

} // namespace fenwold
