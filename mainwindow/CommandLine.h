#pragma once

#include <string>
#include <vector>

// How the window starts: as the saved start-hidden choice says, or, for the copy that the
// four-hourly relaunch starts, as the old copy's window was.
enum class TStartWindow { Saved, Hidden, Shown };

inline constexpr const char* kHiddenOption = "--hidden";
inline constexpr const char* kShownOption = "--shown";

// The choice of the arguments after the program's name: the last of kHiddenOption and
// kShownOption counts; other arguments are not read.
TStartWindow StartWindowFromArguments(const std::vector<std::string>& arguments);
