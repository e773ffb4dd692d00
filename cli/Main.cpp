/*
 * Passes RunAlmanac the standard streams and whether standard error is a terminal.
 */
#include "Run.h"

#include <iostream>

#include <unistd.h>

int main(int argc, char** argv) {
    return RunAlmanac(argc, argv, std::cout, std::cerr, isatty(STDERR_FILENO) == 1);
}
