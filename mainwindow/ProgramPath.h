#pragma once

#include <string>

// The absolute path of this program's own executable, for starting a new copy of it; empty when
// the system cannot tell.
std::string OwnExecutablePath();
