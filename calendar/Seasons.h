#pragma once

#include "DateTime.h"
#include "SkyMethod.h"
#include "ZoneRules.h"

#include <array>

// Day numbers (whole days of LOCAL date-times) on which the seasons of one year begin, indexed by
// the kind of EquinoxOrSolstice: 0 December solstice, 1 March equinox, 2 June solstice,
// 3 September equinox.
using TSeasonStarts = std::array<int, 4>;

// The four season starts of a year by EquinoxOrSolstice; raises E_OutOfAlgorithRange outside
// -1000..3000.
TSeasonStarts SeasonStartsOfYear(int year);
// The same by either method. Classic: EquinoxOrSolstice, in the computer's offset of the moment.
// Precise: the dates that a zone's clock shows at the UT instants (SeasonInstant), under the zone's
// rules for each instant.
TSeasonStarts SeasonStartsOfYear(int year, TSkyMethod method, const ZoneRules& zone);
// 0 winter, 1 spring, 2 summer, 3 autumn for the whole day of date (local calendar days).
int SeasonOfDay(TDateTime date, const TSeasonStarts& starts);
