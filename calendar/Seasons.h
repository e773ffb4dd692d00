#pragma once

#include "DateTime.h"
#include "SkyMethod.h"

#include <array>

// Day numbers (whole days of the computer's LOCAL date-times) on which the seasons of one year
// begin, indexed by the kind of EquinoxOrSolstice: 0 December solstice, 1 March equinox,
// 2 June solstice, 3 September equinox.
using TSeasonStarts = std::array<int, 4>;

// The four season starts of a year by EquinoxOrSolstice; raises E_OutOfAlgorithRange outside
// -1000..3000.
TSeasonStarts SeasonStartsOfYear(int year);
// The same by either method: Precise takes the instants with Delta T (SeasonInstant), still as
// days of the computer's local time.
TSeasonStarts SeasonStartsOfYear(int year, TSkyMethod method);
// 0 winter, 1 spring, 2 summer, 3 autumn for the whole day of date (local calendar days).
int SeasonOfDay(TDateTime date, const TSeasonStarts& starts);
