/*
 * Runs the harnock program, its window built by the given factory.
 */
#include "runtime/ui/formprogram.h"
#include "ui/lugcheckwindow.h"

int main(int argc, char **argv) {
    return runtime::RunFormProgram(argc, argv, lug::HarnockProgram(),
                                   [] { return new lug::LugCheckWindow; });
}
