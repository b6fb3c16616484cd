#pragma once

// A locale that writes "2,5" for the tests that show the programs never follow the C library's
// locale. It is made with localedef when the machine lacks it (as root, as CI runs).

#include <QProcess>
#include <QStringList>

#include <clocale>

namespace formtest {

inline const char *DecimalCommaLocale = "de_DE.UTF-8";

// Switches the process to the decimal-comma locale; false when it is not there and cannot be made.
inline bool UseDecimalCommaLocale() {
    if (std::setlocale(LC_ALL, DecimalCommaLocale))
        return true;
    QProcess::execute(QStringLiteral("localedef"),
                      {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"),
                       QStringLiteral("UTF-8"), QString::fromLatin1(DecimalCommaLocale)});
    return std::setlocale(LC_ALL, DecimalCommaLocale) != nullptr;
}

} // namespace formtest
