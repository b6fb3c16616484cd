#include "runtime/ui/sheetwriters.h"

namespace runtime {

QByteArray SheetDocx(const SheetDocument &) {
    return {};
}

QByteArray SheetOdf(const SheetDocument &) {
    return {};
}

} // namespace runtime
