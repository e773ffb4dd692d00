#pragma once

#include "DateTime.h"

// Rising, setting and transit of the Sun and the Moon as they happen within one day: geocentric
// apparent places at terrestrial time (UT + Delta T), the standard altitudes (Sun -0 deg 50',
// Moon 0.7275 x horizontal parallax - 34', both for the upper limb with standard refraction at sea
// level), and the interpolation correction repeated until it moves less than a second.
// Conventions: latitude degrees north positive; longitude degrees WEST positive (east negative);
// every date-time here is in Universal Time unless its name says Local.

enum class TSkyBody { Sun, Moon };

// The instants of one kind of event inside the day, in UT and ascending. A day holds at most two
// (a rise at 00:01 and, a day of 23 h 58 min later, the next at 23:59); usually one or none.
struct TEventTimes {
    int Count = 0;
    TDateTime Times[2] = {0, 0};
};

// What the body does on a day with neither a rise nor a set.
enum class TAllDay {
    None,     // it rises or sets (or the day could not be decided)
    UpAllDay, // above the standard altitude the whole day
    DownAllDay,
};

// The events of one body inside [DayStart, DayStart + 1).
struct TBodyDay {
    TEventTimes Rise;
    TEventTimes Set;
    TEventTimes Transit; // upper transit, whatever the altitude
    TAllDay AllDay = TAllDay::None;
};

struct TSkyDay {
    TBodyDay Sun;
    TBodyDay Moon;
};

// The UT instant at which the date of localDate (its whole day) begins in a zone of timeZone hours
// east of UT: floor(localDate) - timeZone / 24.
TDateTime LocalDayStart(TDateTime localDate, long double timeZone);

// The events of one body between dayStart (UT) and 24 hours later. An event whose iteration does
// not settle, or settles outside that span, is left out rather than taken from another day.
TBodyDay BodyEventsInDay(TSkyBody body, TDateTime dayStart, long double latitude, long double longitude);
// Both bodies, sharing the day's sidereal time and nutation.
TSkyDay SkyEventsInDay(TDateTime dayStart, long double latitude, long double longitude);
