#pragma once

#include <string>

// The abbreviated name of weekday 1 = Sunday ... 7 = Saturday in the C library's current time
// locale (the one the program runs under), as it gives it.
std::string ShortDayName(int weekday);
