/*
 * Checks the runtime's number conversions: lenient ReadNumber and strict TextToNumber, full-width
 * folding, NumberText and FormatNumber output, FormulaNumber and RecordNumber, integer rounding,
 * and checked arithmetic. Each failure is a RuntimeError whose ErrorKind is compared. One test
 * switches the process to a decimal-comma locale to show the conversions ignore it.
 */
#include "runtime/core/calculation.h"
#include "runtime/core/numbers.h"
#include "runtime/testsupport/decimalcomma.h"

#include <QTest>

#include <clocale>
#include <limits>

using namespace runtime;

Q_DECLARE_METATYPE(std::string)

class NumbersTest : public QObject {
    Q_OBJECT
private slots:
    void readNumber_data();
    void readNumber();
    void textToNumber_data();
    void textToNumber();
    void textToNumberRefuses_data();
    void textToNumberRefuses();
    void fullWidthReadsAsAscii_data();
    void fullWidthReadsAsAscii();
    void numberText();
    void decimalCommaLocaleChangesNothing();
    void formatNumber_data();
    void formatNumber();
    void formatSingleAsItReads();
    void formulaAndRecordNumbers_data();
    void formulaAndRecordNumbers();
    void roundingToIntegers();
    void checkedArithmetic();
};

// ReadNumber takes the leading number, skipping blanks, tabs and line feeds even between digits.
// It stops at the first character that cannot continue the number, such as a second point or a
// comma. With no digits it gives 0; "D" works like "E", and "&H" and "&O" read hexadecimal and
// octal. A value below the double range gives 0, not an error.
void NumbersTest::readNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::newRow("blanks inside") << " 1 2.5" << 12.5;
    QTest::newRow("stops at letters") << "12abc" << 12.0;
    QTest::newRow("signed pure fraction") << "-.5" << -0.5;
    QTest::newRow("second point ends") << "1.2.3" << 1.2;
    QTest::newRow("exponent E") << "1e3" << 1000.0;
    QTest::newRow("exponent D") << "1D2" << 100.0;
    QTest::newRow("exponent without digits") << "1e" << 1.0;
    QTest::newRow("hexadecimal") << "&HFF" << 255.0;
    QTest::newRow("octal") << "&O17" << 15.0;
    QTest::newRow("no digits") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("comma ends") << "1,5" << 1.0;
    QTest::newRow("tabs and line feeds") << "\t3\n4" << 34.0;
    QTest::newRow("below the double range") << "-1E-400" << 0.0;
}

void NumbersTest::readNumber() {
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(ReadNumber(text.toStdString()), expected);
}

// TextToNumber allows blanks only around the number, and a trailing point still counts as a
// number.
void NumbersTest::textToNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::newRow("blanks around") << " 12.5 " << 12.5;
    QTest::newRow("exponent") << "1e3" << 1000.0;
    QTest::newRow("negative") << "-3" << -3.0;
    QTest::newRow("trailing point") << "5." << 5.0;
    QTest::newRow("hexadecimal") << "&HFF" << 255.0;
}

void NumbersTest::textToNumber() {
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(TextToNumber(text.toStdString()), expected);
}

// Every one of these fails the strict reading, while ReadNumber, for instance, reads "12abc" and
// "1 2" as 12.
void NumbersTest::textToNumberRefuses_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("blanks only") << "   ";
    QTest::newRow("trailing letters") << "12abc";
    QTest::newRow("blank inside") << "1 2";
    QTest::newRow("sign only") << "-";
    QTest::newRow("point only") << ".";
}

void NumbersTest::textToNumberRefuses() {
    QFETCH(QString, text);
    try {
        TextToNumber(text.toStdString());
        QFAIL("accepted a text that is not a number");
    } catch (const RuntimeError &error) {
        QCOMPARE(error.kind(), ErrorKind::TypeMismatch);
        QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("类型不匹配"));
    }
}

// A Chinese input method in full-width mode types the numbers in these forms.
void NumbersTest::fullWidthReadsAsAscii_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::newRow("digits") << "１２００" << 1200.0;
    QTest::newRow("point") << "４０．５" << 40.5;
    QTest::newRow("minus") << "－３" << -3.0;
    QTest::newRow("plus") << "＋７" << 7.0;
    // Full-width digits, signs, point, exponent letters and "＆" fold to ASCII before reading, so
    // "１．５Ｅ３" reads as 1.5E3 = 1500.
    QTest::newRow("exponent E") << "１．５Ｅ３" << 1500.0;
    QTest::newRow("exponent d") << "２ｄ－２" << 0.02;
    QTest::newRow("hexadecimal") << "＆ＨＦＦ" << 255.0;
    QTest::newRow("octal") << "＆ｏ１７" << 15.0;
    QTest::newRow("ideographic blank around") << "\u3000２５\u3000" << 25.0;
    QTest::newRow("mixed widths") << "1２.５" << 12.5;
}

void NumbersTest::fullWidthReadsAsAscii() {
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(TextToNumber(text.toStdString()), expected);
    QCOMPARE(ReadNumber(text.toStdString()), expected);
    // a unit typed after the number still ends the lenient reading, and stops the strict one
    QCOMPARE(ReadNumber((text + QStringLiteral("ｍｍ")).toStdString()), expected);
    QVERIFY_THROWS_EXCEPTION(RuntimeError,
                             TextToNumber((text + QStringLiteral("ｍｍ")).toStdString()));
    // other characters are left as they are
    QCOMPARE(FoldNumberWidth("３。５，米"), std::string("3。5,米"));
}

void NumbersTest::numberText() {
    // NumberText gives at most 15 significant digits for a double and 7 for a float, switches to
    // E-notation from 1E+15 up and below 0.0001, and drops a trailing ".0" and the sign of -0.0.
    // NumberTextLeadingBlank puts a blank where a minus would stand and drops the zero before the
    // point, so 0.5 gives " .5".
    const QList<QPair<std::string, std::string>> cases = {
        {NumberText(3649.268292682927), "3649.26829268293"},
        {NumberText(23.873241f), "23.87324"},
        {NumberText(0.5), "0.5"},
        {NumberText(2.0), "2"},
        {NumberText(-1.25), "-1.25"},
        {NumberText(-0.0), "0"},
        {NumberText(1e15), "1E+15"},
        {NumberText(123456789012345.0), "123456789012345"},
        {NumberText(0.00001), "1E-05"},
        {NumberText(0.0001), "0.0001"},
        {NumberText(12345678.0f), "1.234568E+07"},
        {NumberText(0.1f), "0.1"},
        {NumberTextLeadingBlank(34000.0), " 34000"},
        {NumberTextLeadingBlank(0.5), " .5"},
        {NumberTextLeadingBlank(-3.0), "-3"},
        {NumberTextLeadingBlank(-0.5), "-.5"},
        {NumberTextLeadingBlank(std::string_view("1437")), " 1437"},
    };
    for (const auto &[actual, expected] : cases)
        QCOMPARE(QString::fromStdString(actual), QString::fromStdString(expected));
    // Infinity and NaN have no text and throw.
    QVERIFY_THROWS_EXCEPTION(RuntimeError, NumberText(std::numeric_limits<double>::infinity()));
    QVERIFY_THROWS_EXCEPTION(RuntimeError, NumberText(std::nanf("")));
}

// The process may run under a locale that writes "2,5"; the conversions never follow it.
void NumbersTest::decimalCommaLocaleChangesNothing() {
    if (!formtest::UseDecimalCommaLocale())
        QSKIP("no decimal-comma locale on this machine");
    const double read = ReadNumber("0.9");
    const std::string written =
        NumberText(2.94) + " " + NumberText(26.5f) + " " + FormatNumber(3.5555, "###0.000") + " " +
        NumberTextLeadingBlank(0.5) + " " + runtime::Substitute("%1×%2", {1.015, -0.785});
    // The C locale is restored before any comparison, because a failing QCOMPARE returns at once
    // and would otherwise leave the rest of the run under a comma locale.
    std::setlocale(LC_ALL, "C");
    QCOMPARE(read, 0.9);
    // The two blanks before ".5" are one separator plus the leading blank of a non-negative
    // number; Substitute wraps the negative value in parentheses.
    QCOMPARE(QString::fromStdString(written), QStringLiteral("2.94 26.5 3.556  .5 1.015×(-0.785)"));
}

// In a pattern "0" forces a digit and "#" shows one only when needed, so 0.4 under "######" gives
// an empty string while "###0.0" keeps the zero of 0.25. Halves round away from zero, and 2.675,
// whose double lies just below 2.675, still gives "2.68".
void NumbersTest::formatNumber_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one decimal") << 26.5 << "###0.0"
                                 << "26.5";
    QTest::newRow("rounds up") << 87.66 << "###0.0"
                               << "87.7";
    QTest::newRow("whole padded") << 5.0 << "###0.0"
                                  << "5.0";
    QTest::newRow("below one keeps zero") << 0.25 << "###0.0"
                                          << "0.3";
    QTest::newRow("whole millimetres") << 1437.4 << "######"
                                       << "1437";
    QTest::newRow("zero under hashes") << 0.4 << "######"
                                       << "";
    QTest::newRow("half away from zero") << 2.5 << "0"
                                         << "3";
    QTest::newRow("negative half") << -2.5 << "0"
                                   << "-3";
    QTest::newRow("decimal half") << 2.675 << "0.00"
                                  << "2.68";
    QTest::newRow("carry") << 9.96 << "0.0"
                           << "10.0";
    QTest::newRow("optional fraction") << 0.5 << "#.##"
                                       << ".5";
    QTest::newRow("large") << 123456789.0 << "######"
                           << "123456789";
}

void NumbersTest::formatNumber() {
    QFETCH(double, value);
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(FormatNumber(value, pattern.toStdString())), expected);
}

// A number in a substituted formula reads as typed and never in e-notation; a result on the
// sheet has four significant digits, whole from 1000 on.
void NumbersTest::formulaAndRecordNumbers_data() {
    // FormulaNumber keeps six significant digits but every integer digit, so 1211892.66666667
    // gives "1211893" and 0.000123456789 gives "0.000123457", and a negative comes in parentheses.
    // RecordNumber pads with zeros, 0.094 becoming "0.09400", while zero stays "0".
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("record");
    QTest::newRow("typed whole") << 1211893.0 << "1211893"
                                 << "1211893";
    QTest::newRow("large computed") << 1211892.66666667 << "1211893"
                                    << "1211893";
    QTest::newRow("typed decimals") << 0.094 << "0.094"
                                    << "0.09400";
    QTest::newRow("computed") << 76.195833333 << "76.1958"
                              << "76.20";
    QTest::newRow("stress") << 19.0489 << "19.0489"
                            << "19.05";
    QTest::newRow("moment of inertia") << 620266.666666667 << "620267"
                                       << "620267";
    QTest::newRow("small") << 0.000123456789 << "0.000123457"
                           << "0.0001235";
    QTest::newRow("negative") << -2.5 << "(-2.5)"
                              << "-2.500";
    QTest::newRow("zero") << 0.0 << "0"
                          << "0";
    QTest::newRow("thousand rounds half up") << 1234.5 << "1234.5"
                                             << "1235";
}

void NumbersTest::formulaAndRecordNumbers() {
    QFETCH(double, value);
    QFETCH(QString, formula);
    QFETCH(QString, record);
    QCOMPARE(QString::fromStdString(FormulaNumber(value)), formula);
    QCOMPARE(QString::fromStdString(RecordNumber(value)), record);
}

void NumbersTest::formatSingleAsItReads() {
    // A float is formatted from its short decimal reading: 123.45f is stored just below 123.45 yet
    // rounds to "123.5", and 1e20f prints as an exact power of ten though the stored float differs
    // from it.
    QCOMPARE(QString::fromStdString(FormatNumber(123.45f, "###0.0")), "123.5");
    QCOMPARE(QString::fromStdString(FormatNumber(87.70580f, "###0.0")), "87.7");
    QCOMPARE(QString::fromStdString(FormatNumber(0.0f, "###0.0")), "0.0");
    QCOMPARE(QString::fromStdString(FormatNumber(1e20f, "###0.0")), "100000000000000000000.0");
}

void NumbersTest::roundingToIntegers() {
    // RoundToInt32 rounds halves to the even neighbour (2.5 to 2, 3.5 to 4, 6.5 to 6), unlike
    // FormatNumber, which rounds them away from zero.
    QCOMPARE(RoundToInt32(2.5), 2);
    QCOMPARE(RoundToInt32(3.5), 4);
    QCOMPARE(RoundToInt32(-2.5), -2);
    QCOMPARE(RoundToInt32(7.5), 8);
    QCOMPARE(RoundToInt32(6.5), 6);
    QCOMPARE(RoundToInt16(32767.4), std::int16_t(32767));
    // A value outside the target type's range throws, as does NaN.
    QVERIFY_THROWS_EXCEPTION(RuntimeError, RoundToInt16(40000));
    QVERIFY_THROWS_EXCEPTION(RuntimeError, RoundToInt16(-32769));
    QVERIFY_THROWS_EXCEPTION(RuntimeError, RoundToInt32(3e9));
    QVERIFY_THROWS_EXCEPTION(RuntimeError, RoundToInt32(std::nan("")));
    // TruncToInt cuts toward zero and still returns a double.
    QCOMPARE(TruncToInt(2.9), 2.0);
    QCOMPARE(TruncToInt(-2.9), -2.0);
    // TruncToInt32 truncates before checking the range, so -2147483648.9 still fits as the int32
    // minimum while 2147483648.0 does not.
    QCOMPARE(TruncToInt32(-2147483648.9), std::numeric_limits<std::int32_t>::min());
    QCOMPARE(TruncToInt32(2147483647.9), std::numeric_limits<std::int32_t>::max());
    QVERIFY_THROWS_EXCEPTION(RuntimeError, TruncToInt32(2147483648.0));
    QVERIFY_THROWS_EXCEPTION(RuntimeError, TruncToInt32(-1e18));
}

void NumbersTest::checkedArithmetic() {
    QCOMPARE(Divide(1, 4), 0.25);
    QCOMPARE(SquareRoot(16), 4.0);
    QCOMPARE(Power(-2, 3), -8.0);
    // ToSingle rounds a double to the nearest float; 1e39 is beyond the float range and overflows.
    QCOMPARE(ToSingle(23.8732414), 23.873241f);
    // Division by zero is reported even for 0/0, and Power(0, -1) counts as one; a quotient too
    // large for a double, like 1e308 / 1e-308, overflows.
    const QList<QPair<std::function<void()>, ErrorKind>> failures = {
        {[] { Divide(1, 0); }, ErrorKind::DivisionByZero},
        {[] { Divide(0, 0); }, ErrorKind::DivisionByZero},
        {[] { Divide(1e308, 1e-308); }, ErrorKind::Overflow},
        {[] { SquareRoot(-1); }, ErrorKind::InvalidCall},
        {[] { Power(0, -1); }, ErrorKind::DivisionByZero},
        {[] { ToSingle(1e39); }, ErrorKind::Overflow},
        {[] { ReadNumber("1e400"); }, ErrorKind::Overflow},
        {[] { ReadNumber("-0.001E+99999999999"); }, ErrorKind::Overflow},
        {[] { ReadNumber("&H" + std::string(300, 'F')); }, ErrorKind::Overflow},
        {[] { TextToNumber("&H" + std::string(300, 'F')); }, ErrorKind::Overflow},
    };
    for (const auto &[operation, kind] : failures) {
        try {
            operation();
            QFAIL("an undefined step went through");
        } catch (const RuntimeError &error) {
            QCOMPARE(error.kind(), kind);
        }
    }
    // The division text is also what a failing click handler shows in tst_forms.cpp.
    QCOMPARE(Description(ErrorKind::DivisionByZero), std::string("除数为零"));
    QCOMPARE(Description(ErrorKind::InvalidCall), std::string("无效的过程调用或参数"));
    QCOMPARE(Description(ErrorKind::Overflow), std::string("溢出"));
}

QTEST_APPLESS_MAIN(NumbersTest)
#include "tst_numbers.moc"
