#include "form/sectionentry.h"

#include "runtime/core/numbers.h"

#include <QRegularExpression>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace fenwold {
namespace {

bool isBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Decimal mantissas up to 2^53 and powers of ten up to 10^22 are exact doubles, so their
// quotient is the correctly rounded value of the decimal, as the full reading gives it.
constexpr std::uint64_t ExactMantissa = std::uint64_t(1) << 53;
constexpr std::uint64_t MantissaBeforeOverflow = 100'000'000'000'000'000; // 10^17
constexpr double ExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                       1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// A plain decimal in ASCII ("12", "-0.5", ".25", "3."), short enough that it neither overflows
// nor underflows a double: read straight from its digits, with the value the full reading
// below gives it. False when the text is no such decimal; the full reading then decides.
bool readPlainDecimal(std::string_view text, float &value) {
    constexpr std::size_t longestPlain = 30;
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    if (text.empty() || text.size() > longestPlain)
        return false;
    const char *first = text.data();
    const char *const end = text.data() + text.size();
    const bool negative = *first == '-';
    if (*first == '+' || *first == '-')
        ++first;
    std::uint64_t mantissa = 0;
    int digits = 0, fractionDigits = 0;
    bool point = false, exact = true;
    for (const char *c = first; c != end; ++c) {
        if (*c == '.' && !point) {
            point = true;
            continue;
        }
        if (*c < '0' || *c > '9')
            return false;
        ++digits;
        fractionDigits += point ? 1 : 0;
        if (mantissa < MantissaBeforeOverflow)
            mantissa = mantissa * 10 + std::uint64_t(*c - '0');
        else
            exact = false;
    }
    if (digits == 0)
        return false;
    double parsed = 0;
    if (exact && mantissa <= ExactMantissa && fractionDigits <= 22) {
        parsed = double(mantissa) / ExactPowersOfTen[fractionDigits];
        if (negative)
            parsed = -parsed;
    } else {
        const auto read =
            std::from_chars(*text.data() == '+' ? text.data() + 1 : text.data(), end, parsed);
        if (read.ec != std::errc() || read.ptr != end || std::fabs(parsed) > FLT_MAX)
            return false;
    }
    value = static_cast<float>(parsed);
    return true;
}

} // namespace

bool ParseFieldNumber(std::string_view text, float &value) {
    return readPlainDecimal(text, value) ||
           ParseFieldNumber(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                            value);
}

bool ParseFieldNumber(const QString &text, float &value) {
    static const QRegularExpression number(
        QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$)"));
    // typed in full width by a Chinese input method, the number reads as in ASCII
    const QString trimmed =
        QString::fromStdString(runtime::FoldNumberWidth(text.toStdString())).trimmed();
    if (!number.match(trimmed).hasMatch())
        return false;
    bool ok = false;
    const double parsed = trimmed.toDouble(&ok);
    if (!ok || !std::isfinite(parsed) || std::fabs(parsed) > FLT_MAX)
        return false;
    value = static_cast<float>(parsed);
    return true;
}

QString FieldNumberText(float value) {
    // six significant digits in the C form, whatever the locale of the process
    char text[64];
    const auto end =
        std::to_chars(text, text + sizeof text, double(value), std::chars_format::general, 6).ptr;
    return QString::fromLatin1(text, end - text);
}

float &SectionEntry::slot(qsizetype index) {
    return dimensions_.*shape_->dimensions[index].member;
}

float SectionEntry::value(qsizetype index) const {
    return dimensions_.*shape_->dimensions[index].member;
}

bool SectionEntry::read(qsizetype index, const QString &text) {
    return ParseFieldNumber(text, slot(index));
}

bool SectionEntry::read(qsizetype index, std::string_view text) {
    return ParseFieldNumber(text, slot(index));
}

void SectionEntry::computeInto(sections::SectionRecord &record,
                               runtime::CalculationOutcome *steps) const {
    sections::ComputeSectionProperties(record, shape_->code, dimensions_, steps);
}

} // namespace fenwold
