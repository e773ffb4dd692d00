/*
 * Turns the program's arguments into a TCommandLine and supplies the texts that main prints for
 * it. Parsing itself prints nothing and runs through to the last argument even after an error.
 * main looks at Error first, then at Help and Version, so "--help foo" gives the error line and
 * the usage, not the help.
 */
#include "CommandLine.h"

TCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    TCommandLine line;
    for (const std::string& argument : arguments) {
        // Options match whole and by case, so "--hidden=1" is an unknown option. A lone "-" or an
        // empty argument is too short to be one and is reported as unexpected.
        if (argument == kHiddenOption)
            line.Window = TStartWindow::Hidden;
        else if (argument == kShownOption)
            line.Window = TStartWindow::Shown;
        else if (argument == "-h" || argument == "--help")
            line.Help = true;
        else if (argument == "--version")
            line.Version = true;
        else if (line.Error.empty())
            line.Error = (argument.size() > 1 && argument[0] == '-' ? "unknown option '" : "unexpected argument '") +
                         argument + "'";
    }
    return line;
}

std::string UsageText() {
    return "Usage: nivara [--hidden | --shown]\n"
           "       nivara --help | --version\n";
}

std::string HelpText() {
    return UsageText() +
           "A moon almanac in a window: the Moon's phase, distance and quarter days, good fishing days,\n"
           "and moon and sun rise, transit and set for a place on the map and a time zone.\n"
           "\n"
           "  --hidden    start with the window out of sight: in the notification area, or\n"
           "              minimised where there is none (the autostart entry passes it)\n"
           "  --shown     start with the window shown, whatever the saved choice\n"
           "  -h, --help  print this help and exit\n"
           "  --version   print the version and exit\n"
           "\n"
           "While the program runs, starting it again shows and raises the running copy's window\n"
           "(with --hidden it leaves that copy as it is) and ends.\n"
           "See nivara(1); nivara-almanac(1) prints the almanac on the command line.\n";
}

std::string VersionText() {
    // The literals are joined at compile time, so NIVARA_VERSION has to be a string literal.
    return "nivara " NIVARA_VERSION "\n";
}
