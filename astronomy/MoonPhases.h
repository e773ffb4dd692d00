#pragma once

#include "DateTime.h"

#include <vector>

// The true instants of the Moon's principal phases (Meeus, Astronomical Algorithms, chapter 49:
// mean phase, periodic terms and the planetary corrections), turned from terrestrial time into
// UT with Delta T. Good to some seconds for 1600-2999.

enum class TMoonQuarter { NewMoon = 0, FirstQuarter = 1, FullMoon = 2, LastQuarter = 3 };

struct TMoonPhaseEvent {
    TMoonQuarter Quarter = TMoonQuarter::NewMoon;
    TDateTime Instant = 0; // UT
};

// The UT instant of the phase of lunation number lunation (0 = the new Moon of 2000-01-06).
TDateTime MoonPhaseInstant(long lunation, TMoonQuarter quarter);
// Every principal phase whose UT instant lies in [from, to), ascending.
std::vector<TMoonPhaseEvent> MoonPhasesBetween(TDateTime from, TDateTime to);
