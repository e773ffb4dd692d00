#include "Run.h"

#include <csignal>
#include <iostream>

#include <unistd.h>

namespace {

bool errIsTerminal = false;

// Ctrl-C ends the program at once, as the signal does, after erasing a progress bar it would leave.
extern "C" void EndOnInterrupt(int signal) {
    static const char erase[] = "\r\x1b[K";
    if (errIsTerminal)
        (void)!write(STDERR_FILENO, erase, sizeof erase - 1);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

} // namespace

int main(int argc, char** argv) {
    // A reader that stops reading (| head -1) ends the program at its next line, silently, even
    // where the parent left the signal ignored.
    std::signal(SIGPIPE, SIG_DFL);
    errIsTerminal = isatty(STDERR_FILENO) == 1;
    std::signal(SIGINT, EndOnInterrupt);
    // The lines themselves show the progress on a terminal; the bar is for output sent elsewhere.
    return RunAlmanac(argc, argv, std::cout, std::cerr, errIsTerminal && isatty(STDOUT_FILENO) != 1);
}
