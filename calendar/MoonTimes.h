#pragma once

#include "DateTime.h"
#include "SkyEvents.h"

#include <optional>
#include <vector>

// The Moon's rises and sets over any span of time, for what lies ahead of an instant (the next
// rise or set, a day's rise on a 23- or 25-hour local day, a year of moon times). Latitude degrees
// north positive, longitude degrees WEST positive; instants in UT.

struct TMoonCrossing {
    bool Rise = true; // false: a set
    TDateTime Universal = 0;
};

// Every rise and set in [from, to), ascending.
std::vector<TMoonCrossing> MoonCrossingsBetween(TDateTime from, TDateTime to, double latitude,
                                                double longitude);
// The first rise of the span, if it has one.
std::optional<TDateTime> FirstMoonRise(TDateTime from, TDateTime to, double latitude, double longitude);
