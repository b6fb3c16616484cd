#include "runtime/ui/formprogram.h"
#include "ui/form1.h"

int main(int argc, char *argv[]) {
    return runtime::RunFormProgram(argc, argv, "tolvane", [] { return new sheave::Form1; });
}
