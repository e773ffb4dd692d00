#pragma once

#include <string>
#include <vector>

// Starts the program file at path (the system's bytes, used exactly: no code page, no trimming, no
// search along PATH) with the arguments, in a session of its own so that it outlives this process,
// in the current working directory and with this process's environment. Returns the new process's
// id, or -1 when the program could not be started (no such file, not executable).
int StartProgramFile(const std::string& path, const std::vector<std::string>& arguments);
