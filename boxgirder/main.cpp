/*
 * Runs elsbrook through the runtime's form program, with a new input window as its first window.
 */
#include "runtime/ui/formprogram.h"
#include "ui/inputwindow.h"

int main(int argc, char *argv[]) {
    return runtime::RunFormProgram(argc, argv, elsbrook::ElsbrookProgram(),
                                   [] { return new elsbrook::InputWindow; });
}
