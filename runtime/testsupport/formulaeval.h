/*
 * Evaluates a formula by recursive descent over one cursor: Evaluate builds an evaluator and asks
 * sum for the whole text, and each level reads the operands of the next tighter level, from sum (+
 * −) through product (× · * /), power (² ³ ^) and unary (− √) down to primary and number. The
 * first failure makes every level above it return nothing. LastDigitUnit gives the size of a
 * number's last printed digit, for comparing a value with the result printed beside it.
 */
#pragma once

// A small evaluator of the substituted formulas a calculation sheet prints
// ("1000×76.1958/(20×200)", "√(42.7355²+42.7015²)", "max(14.3225, 42.7015)"), so that a test
// can check each formula against the result printed beside it, independently of the code
// that computed the result.

#include <QString>

#include <cmath>
#include <optional>

namespace formtest {

class FormulaEvaluator {
public:
    // The value of the text, or nothing when it is no formula this evaluator reads. Reads
    // numbers (with an exponent), + - − × · * / ^, a raised ² or ³, parentheses, √ before a number
    // or a parenthesis, and sin, cos, sqrt, max.
    static std::optional<double> Evaluate(const QString &text) {
        FormulaEvaluator evaluator(text);
        const std::optional<double> value = evaluator.sum();
        evaluator.skipBlanks();
        // The whole text must be consumed, so "2 3" fails: sum reads 2 and stops with the cursor
        // still at the 3.
        if (!value || evaluator.at_ != evaluator.text_.size())
            return std::nullopt;
        return value;
    }

private:
    explicit FormulaEvaluator(const QString &text) : text_(text) {}

    // Every reader skips blanks before it looks, so spaces may stand anywhere between tokens.
    void skipBlanks() {
        while (at_ < text_.size() && text_[at_].isSpace())
            ++at_;
    }
    // The cursor moves only on a match, so a failed take leaves the text for the next alternative
    // to try.
    bool take(QChar character) {
        skipBlanks();
        if (at_ < text_.size() && text_[at_] == character) {
            ++at_;
            return true;
        }
        return false;
    }
    bool takeWord(const QString &word) {
        skipBlanks();
        if (text_.mid(at_, word.size()) != word)
            return false;
        at_ += word.size();
        return true;
    }

    std::optional<double> sum() {
        std::optional<double> value = product();
        while (value) {
            if (take(u'+')) {
                const auto right = product();
                // A failed right operand turns the value into nothing, which also ends the loop.
                value = right ? std::optional(*value + *right) : std::nullopt;
            } else if (take(u'-') || take(QChar(0x2212))) {
                const auto right = product();
                value = right ? std::optional(*value - *right) : std::nullopt;
            } else {
                break;
            }
        }
        return value;
    }

    std::optional<double> product() {
        std::optional<double> value = power();
        while (value) {
            if (take(QChar(0x00D7)) || take(QChar(0x00B7)) || take(u'*')) {
                const auto right = power();
                value = right ? std::optional(*value * *right) : std::nullopt;
            } else if (take(u'/')) {
                const auto right = power();
                // A zero divisor is not rejected; the value is the floating-point quotient.
                value = right ? std::optional(*value / *right) : std::nullopt;
            } else {
                break;
            }
        }
        return value;
    }

    std::optional<double> power() {
        std::optional<double> value = unary();
        // Powers apply left to right: "2^3^2" reads 2^3 = 8, then 8^2 = 64.
        while (value) {
            if (take(QChar(0x00B2))) {
                value = *value * *value;
            } else if (take(QChar(0x00B3))) {
                value = *value * *value * *value;
            } else if (take(u'^')) {
                const auto exponent = unary();
                value = exponent ? std::optional(std::pow(*value, *exponent)) : std::nullopt;
            } else {
                break;
            }
        }
        return value;
    }

    std::optional<double> unary() {
        // Negation recurses, so "−−2" reads as 2.
        if (take(u'-') || take(QChar(0x2212))) {
            const auto value = unary();
            return value ? std::optional(-*value) : std::nullopt;
        }
        if (take(QChar(0x221A))) { // √ binds to the number or parenthesis after it
            const auto value = primary();
            return value ? std::optional(std::sqrt(*value)) : std::nullopt;
        }
        return primary();
    }

    // The argument must be parenthesized, so "sin 2" fails.
    std::optional<double> call(double (*function)(double)) {
        if (!take(u'('))
            return std::nullopt;
        const auto value = sum();
        return value && take(u')') ? std::optional(function(*value)) : std::nullopt;
    }

    std::optional<double> primary() {
        if (takeWord(QStringLiteral("sin")))
            return call([](double x) { return std::sin(x); });
        if (takeWord(QStringLiteral("cos")))
            return call([](double x) { return std::cos(x); });
        if (takeWord(QStringLiteral("sqrt")))
            return call([](double x) { return std::sqrt(x); });
        // max takes one or more arguments separated by commas, each a full sum, and keeps the
        // largest.
        if (takeWord(QStringLiteral("max"))) {
            if (!take(u'('))
                return std::nullopt;
            std::optional<double> value = sum();
            while (value && take(u',')) {
                const auto next = sum();
                value = next ? std::optional(std::max(*value, *next)) : std::nullopt;
            }
            return value && take(u')') ? value : std::nullopt;
        }
        if (take(u'(')) {
            const auto value = sum();
            return value && take(u')') ? value : std::nullopt;
        }
        return number();
    }

    std::optional<double> number() {
        skipBlanks();
        const qsizetype start = at_;
        auto digits = [this] {
            while (at_ < text_.size() && (text_[at_].isDigit() || text_[at_] == u'.'))
                ++at_;
        };
        digits();
        if (at_ < text_.size() && (text_[at_] == u'e' || text_[at_] == u'E')) {
            ++at_;
            if (at_ < text_.size() && (text_[at_] == u'+' || text_[at_] == u'-'))
                ++at_;
            digits();
        }
        bool ok = false;
        const double value = text_.mid(start, at_ - start).toDouble(&ok);
        return ok ? std::optional(value) : std::nullopt;
    }

    QString text_;
    // The position in text_ that every reader starts from and advances.
    qsizetype at_ = 0;
};

// One unit of the last digit of a number as printed: 0.01 for "42.70", 1 for "170".
inline double LastDigitUnit(const QString &printed) {
    // Counts the digits after the point: "42.70" has size 5 and its point at 2, so 5 − 2 − 1 = 2
    // digits and 10^−2 = 0.01; a text with no point gives 1.
    const qsizetype point = printed.indexOf(u'.');
    return point < 0 ? 1.0 : std::pow(10.0, -static_cast<double>(printed.size() - point - 1));
}

} // namespace formtest
