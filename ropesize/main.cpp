/*
 * Runs ibbrin's form description through the shared form runtime, which builds a PlinthWindow5
 * window.
 */
#include "runtime/ui/formprogram.h"
#include "ui/plinthwindow5.h"

int main(int argc, char *argv[]) {
    return runtime::RunFormProgram(argc, argv, ropesize::IbbrinForm(),
                                   [] { return new ropesize::PlinthWindow5; });
}
