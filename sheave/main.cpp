/*
 * Runs the form program with TolvaneProgram, building its window as a new sheave::Form1.
 */
#include "runtime/ui/formprogram.h"
#include "ui/form1.h"

int main(int argc, char *argv[]) {
    return runtime::RunFormProgram(argc, argv, sheave::TolvaneProgram(),
                                   [] { return new sheave::Form1; });
}
