#pragma once

#include <ostream>

// The whole command: reads the arguments (argv[0] the program's name), computes the days and
// writes each to out as soon as it is computed. Returns 0, or 2 after one line on err for bad
// input (nothing then goes to out), or 1 when the computation or the writing fails. showProgress
// allows the progress bar of long work on err.
int RunAlmanac(int argc, const char* const* argv, std::ostream& out, std::ostream& err, bool showProgress);
