#pragma once

#include "DateTime.h"

#include <array>
#include <string>

// The user's time conventions, read from LC_TIME of the environment (LC_ALL, LC_TIME, LANG) each
// time they are asked for. Texts are Windows-1252; characters it lacks become '?'.

// Abbreviated weekday names, Sunday first ("Sun", "Mon" ... in the C locale).
std::array<std::string, 7> ShortDayNames();
// The strftime pattern of the locale's time of day, what %X gives ("%H:%M:%S" in the C locale).
std::string LongTimeFormat();
// The time of day of value (its fraction; the whole days are ignored) in the long time format,
// seconds truncated after rounding to the millisecond.
std::string TimeToStr(TDateTime value);
