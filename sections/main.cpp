/*
 * Hands the arguments to RunFenwold and returns its status.
 */
#include "ui/myapp.h"

int main(int argc, char **argv) {
    return fenwold::RunFenwold(argc, argv);
}
