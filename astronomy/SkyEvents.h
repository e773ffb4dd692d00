#pragma once

#include "DateTime.h"

#include <vector>

// Rising, setting and transit of the Sun and the Moon as they happen within a span of time. The body
// is seen from the place at sea level on the Earth's ellipsoid (its parallax included): it rises or
// sets when its upper limb stands 34' below the horizon (the standard refraction), and transits at
// its upper culmination (hour angle 0), above the horizon or not. Places are geocentric apparent
// ones at terrestrial time (UT + Delta T): the Sun's by VSOP87 (SolarCoordinates.h), the Moon's by
// the lunar series of TimeFunc.h. The altitude is sampled every hour; each change of side, and
// each turn near the horizon that may cross it and back, is bracketed and refined on the altitude
// itself to about 0.01 s, so that a crossing is found however slowly the body moves through it.
// Conventions: latitude degrees north positive; longitude degrees WEST positive (east negative);
// every date-time here is in Universal Time unless its name says Local.

enum class TSkyBody { Sun, Moon };

// What the body does in a span with neither a rise nor a set.
enum class TAllDay {
    None,     // it rises or sets
    UpAllDay, // above the horizon throughout
    DownAllDay,
};

// Every event of one body inside a span, each list in UT and ascending, as many as the span holds:
// two of a kind where they follow each other in less than the span (on a 25-hour day; the Sun of
// a season that rises earlier each day) or where the body grazes the horizon at high latitudes.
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
// latitude degrees north positive (the poles included), longitude degrees WEST positive. Every
// rise, set and transit inside the span; AllDay up or down exactly when it holds no rise or set.
TBodyEvents BodyEventsInSpan(TSkyBody body, TDateTime start, TDateTime end, long double latitude,
                             long double longitude);
// Both bodies, sharing the span's sidereal time and nutation.
TSkyEvents SkyEventsInSpan(TDateTime start, TDateTime end, long double latitude, long double longitude);
