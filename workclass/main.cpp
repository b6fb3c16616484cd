/*
 * Runs ardmere as a form program whose windows are workclass::MainWindow instances.
 */
#include "runtime/ui/formprogram.h"
#include "ui/mainwindow.h"

int main(int argc, char *argv[]) {
    return runtime::RunFormProgram(argc, argv, workclass::ArdmereProgram(),
                                   [] { return new workclass::MainWindow; });
}
