#pragma once

#include <string>

// The path by which to start this program again, in the system's bytes exactly as the system
// gives them (see RelaunchPath); empty when there is no program file to start.
std::string OwnExecutablePath();

// The program file to start for a running program whose /proc/<pid>/exe link reads link: the link
// text itself when that file is there. When the running file was replaced or removed (a package
// upgrade does so), the system appends " (deleted)" to the text: then the file installed at the
// original path, if there is one. Empty when neither is an executable file.
std::string RelaunchPath(const std::string& link);
