#include "runtime/form/programinfo.h"

namespace runtime {

QString SuiteVersion() {
    return QStringLiteral(CRANE_VERSION);
}

} // namespace runtime
