#pragma once

#include "DateTime.h"

// Easter Sunday of a year of the Gregorian calendar at 00:00, by Gauss's rule with the century
// terms worked out for the year (so it holds for every Gregorian year, not just 1900-2099).
// 0.0 when the date cannot be encoded (year 0 or after 9999).
TDateTime EasterSunday(Word year);
