#pragma once

#include <string>

// The absolute path of this program's own executable, for starting a new copy of it through the
// shell, which reads its texts as Windows-1252; empty when the system cannot tell or the path has
// a character that code page lacks.
std::string OwnExecutablePath();

// A UTF-8 path in Windows-1252, or empty when a character has no byte there.
std::string ShellPathFromUtf8(const std::string& path);
