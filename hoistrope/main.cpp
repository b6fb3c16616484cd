/*
 * Runs galtry on the form runtime, which builds its window through the given factory.
 */
#include "runtime/ui/formprogram.h"
#include "ui/ropeselectionwindow.h"

int main(int argc, char **argv) {
    return runtime::RunFormProgram(argc, argv, hoistrope::GaltryProgram(),
                                   [] { return new hoistrope::RopeSelectionWindow; });
}
