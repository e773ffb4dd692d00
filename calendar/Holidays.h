#pragma once

#include "DateTime.h"
#include "GermanState.h"
#include "Seasons.h"

#include <string>

// Holiday codes of a day: 1..17 a legal holiday, -1..-26 a special day (named day, season start),
// 0 none. When several rules meet on one day the later rule in the table order wins, legal holidays
// last, e.g. Ash Wednesday over Valentine's Day and Ascension over May Day.
//
// Rules are compared by day of the year. Before 1900 only the season starts are recognised.
// seasonStarts are the selected year's season-start day numbers.
int GermanHolidayCode(TGermanState state, TDateTime date, const TSeasonStarts& seasonStarts);

// The name of a code (Windows-1252 text); empty for 0 and for codes that name nothing.
std::string HolidayName(int code);
