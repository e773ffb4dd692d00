#pragma once

#include "DateTime.h"
#include "MoonTimes.h"
#include "PhaseInstants.h"
#include "PhaseNames.h"
#include "ZoneRules.h"

#include <optional>
#include <string>

// What the Moon does now and next at a place, as the lines of a tooltip:
//   "Waxing gibbous, 78 % lit"
//   "Moon up, sets 11:50"
//   "Full moon in 17 days, Fri 22 Jan 21:17"
struct TNowLines {
    TPhaseName Phase = TPhaseName::NewMoon; // a principal phase on its local date, else the span between two
    int IlluminatedPercent = 0;             // 0..100, now
    bool MoonUp = false;
    std::optional<TMoonCrossing> NextCrossing; // the next rise or set, within 35 days
    TPhaseInstant NextPhase;
    int DaysToNextPhase = 0; // local dates from today to the next phase's: 0 today, 1 tomorrow

    std::string PhaseLine, MoonLine, CountdownLine;
};

// The lines for a UT instant at a place (latitude degrees north positive, longitude degrees WEST
// positive), on the clock of zone.
TNowLines NowLinesAt(TDateTime universal, double latitude, double longitude, const ZoneRules& zone,
                     const TDateWords& words = EnglishDateWords());
