/*
 * Rethrows the failure being handled to name it: a fixed text for running out of memory, what()
 * for a standard exception, and the description of an invalid call for anything else.
 */
#include "runtime/form/formmessage.h"

#include "runtime/core/runtimeerror.h"

#include <exception>
#include <new>

namespace runtime {

QString CurrentFailureText() {
    try {
        throw;
    } catch (const std::bad_alloc &) {
        return QStringLiteral("内存不足");
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return QString::fromStdString(Description(ErrorKind::InvalidCall));
    }
}

} // namespace runtime
