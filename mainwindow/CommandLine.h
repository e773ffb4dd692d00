#pragma once

#include <string>
#include <vector>

// How the window starts: as the saved start-hidden choice says, or, for the copy that the
// four-hourly relaunch starts, as the old copy's window was.
enum class TStartWindow { Saved, Hidden, Shown };

inline constexpr const char* kHiddenOption = "--hidden";
inline constexpr const char* kShownOption = "--shown";

// What the arguments after the program's name ask for.
struct TCommandLine {
    // The last of kHiddenOption and kShownOption counts.
    TStartWindow Window = TStartWindow::Saved;
    bool Help = false;    // -h or --help
    bool Version = false; // --version
    // The first argument the program does not take, said in one line without the program's name;
    // empty when every argument is understood.
    std::string Error;
};

TCommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// What --help and --version print; the usage follows the line of a wrong argument.
std::string HelpText();
std::string VersionText();
std::string UsageText();
