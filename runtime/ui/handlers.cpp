#include "runtime/ui/handlers.h"

#include "runtime/core/runtimeerror.h"
#include "runtime/ui/message.h"

#include <exception>
#include <new>

namespace runtime {
namespace {

long stops = 0;

} // namespace

long HandlerStops() {
    return stops;
}

bool RunHandler(const std::function<void()> &handler) {
    try {
        handler();
        return true;
    } catch (const std::bad_alloc &) {
        ShowMessage(QStringLiteral("内存不足"));
    } catch (const std::exception &error) {
        ShowMessage(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowMessage(QString::fromStdString(Description(ErrorKind::InvalidCall)));
    }
    ++stops;
    return false;
}

} // namespace runtime
