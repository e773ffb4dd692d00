#pragma once

#include <ostream>

// The whole command: reads the arguments (argv[0] the program's name), computes and writes the
// days to out. Returns 0, or 2 after one line on err for bad input (nothing then goes to out),
// or 1 when the computation fails. errIsTerminal allows the progress bar of long work.
int RunAlmanac(int argc, const char* const* argv, std::ostream& out, std::ostream& err, bool errIsTerminal);
