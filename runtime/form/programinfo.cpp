/*
 * Gives CRANE_VERSION as the suite's version; settings live under organisation cranecalc, the
 * suite's own as program cranecalc.
 */
#include "runtime/form/programinfo.h"

namespace runtime {

QString SuiteVersion() {
    return QStringLiteral(CRANE_VERSION);
}

QSettings ProgramSettings(const QString &program) {
    return QSettings(QStringLiteral("cranecalc"), program);
}

QSettings SuiteSettings() {
    return ProgramSettings(QStringLiteral("cranecalc"));
}

} // namespace runtime
