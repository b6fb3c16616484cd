/*
 * Runs a handler inside a catch-all, turning any exception into a ShowMessage box and a false
 * result.
 */
#include "runtime/ui/handlers.h"

#include "runtime/form/formmessage.h"
#include "runtime/ui/message.h"

namespace runtime {

bool RunHandler(const std::function<void()> &handler) {
    try {
        handler();
        return true;
    } catch (...) {
        ShowMessage(CurrentFailureText());
    }
    return false;
}

} // namespace runtime
