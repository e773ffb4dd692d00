#pragma once

#include "DateTime.h"

#include <vector>

// Rising, setting and transit of the Sun and the Moon as they happen within a span of time: geocentric
// apparent places at terrestrial time (UT + Delta T), the standard altitudes (Sun -0 deg 50',
// Moon 0.7275 x horizontal parallax - 34', both for the upper limb with standard refraction at sea
// level), and the interpolation correction repeated until it moves less than a second.
// Conventions: latitude degrees north positive; longitude degrees WEST positive (east negative);
// every date-time here is in Universal Time unless its name says Local.

enum class TSkyBody { Sun, Moon };

// What the body does in a span with neither a rise nor a set.
enum class TAllDay {
    None,     // it rises or sets (or the span could not be decided)
    UpAllDay, // above the standard altitude throughout
    DownAllDay,
};

// Every event of one body inside a span, each list in UT and ascending, as many as the span holds
// (a day of 23 h 58 min can hold two rises; a long day at high latitudes two sets).
struct TBodyEvents {
    std::vector<TDateTime> Rise;
    std::vector<TDateTime> Set;
    std::vector<TDateTime> Transit; // upper transit, whatever the altitude
    TAllDay AllDay = TAllDay::None; // without rise and set: up or down the whole span
};

struct TSkyEvents {
    TBodyEvents Sun;
    TBodyEvents Moon;
};

// The UT instant at which the date of localDate (its whole day) begins in a zone of timeZone hours
// east of UT: floor(localDate) - timeZone / 24.
TDateTime LocalDayStart(TDateTime localDate, long double timeZone);

// The events of one body in the UT span [start, end): a local day of 24 hours, of 23 or 25 on the
// days summer time starts or ends, or a span of any other length (none when end <= start).
// latitude degrees north positive, longitude degrees WEST positive. An event whose iteration does
// not settle, or settles outside the span, is left out rather than taken from outside it.
TBodyEvents BodyEventsInSpan(TSkyBody body, TDateTime start, TDateTime end, long double latitude,
                             long double longitude);
// Both bodies, sharing the span's sidereal time and nutation.
TSkyEvents SkyEventsInSpan(TDateTime start, TDateTime end, long double latitude, long double longitude);
