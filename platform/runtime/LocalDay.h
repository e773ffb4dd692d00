#pragma once

#include "DateTime.h"
#include "ZoneRules.h"

#include <vector>

// One date of a zone's clock: the span of Universal Time during which the clock shows that date,
// and the offsets in force in it. 24 hours for a fixed offset; 23 or 25 hours (23.5 or 24.5, 22 or
// 26) on a day on which the offset changes. Where a change sets the clock back across midnight,
// the clock shows the day before once more for a while after it: those instants lie inside the
// span but belong to the day before (Holds), as the minutes before such a change past midnight
// belong to the next day.

// From At on, Hours is in force (hours EAST of UT).
struct TOffsetChange {
    TDateTime At = 0; // UT
    double Hours = 0;
    bool operator==(const TOffsetChange&) const = default;
};

struct TLocalDay {
    TDateTime Date = 0;                 // the local date, 00:00
    TDateTime Start = 0;                // UT of its first instant: local 00:00, or the change where 00:00 is skipped
    TDateTime End = 0;                  // UT just after its last instant: the next local 00:00
    double StartHours = 0;              // the offset in force at Start, hours east of UT
    std::vector<TOffsetChange> Changes; // the changes after Start and before End, ascending

    // The offset in force at a UT instant of the span (before it: StartHours; after: the last).
    double HoursAt(TDateTime universal) const;
    // Whether the zone's clock shows Date at a UT instant.
    bool Holds(TDateTime universal) const;
    // UT of local 12:00 of Date (the first such instant when a change repeats it; the change where
    // one skips it).
    TDateTime Noon() const;
    bool operator==(const TLocalDay&) const = default;
};

// The day of date (its whole day) under a zone's rules. A fixed offset gives
// Start = floor(date) - hours / 24 exactly (computed in extended precision), End 24 hours later.
TLocalDay LocalDayOf(const ZoneRules& zone, TDateTime date);
// The same for a fixed offset of hours east of UT.
TLocalDay FixedLocalDay(TDateTime date, double hours);
