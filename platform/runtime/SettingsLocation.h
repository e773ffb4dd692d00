#pragma once

#include <string>

// Where the program keeps its files on this computer. Both read the environment and the working
// folder each time, so that a test can point them elsewhere.

// The preferences file: "mfpref.ini" in the working folder when one is there (portable use, also
// when it is a link), otherwise "nivara/mfpref.ini" in the user's configuration folder
// ($XDG_CONFIG_HOME, by default ~/.config), which need not exist yet.
std::string PreferenceFilePath();

// The session's autostart entry for the program: "autostart/nivara.desktop" in the user's
// configuration folder. Empty when the system does not tell the home folder.
std::string AutostartEntryPath();
