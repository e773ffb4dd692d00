#pragma once

// The day's events as the program found them before the span search: three apparent places a half
// day apart in extended precision, the low-accuracy Sun, and the interpolation correction repeated
// from each node's estimate. Kept for the events benchmark alone, which times it beside the search
// that replaced it in the same run.

#include "SkyEvents.h"

namespace previous {

struct TEventTimes {
    int Count = 0;
    TDateTime Times[2] = {0, 0};
};

struct TBodyDay {
    TEventTimes Rise;
    TEventTimes Set;
    TEventTimes Transit;
    TAllDay AllDay = TAllDay::None;
};

struct TSkyDay {
    TBodyDay Sun;
    TBodyDay Moon;
};

// Both bodies' events in [dayStart, dayStart + 1), UT; latitude north positive, longitude WEST positive.
TSkyDay SkyEventsInDay(TDateTime dayStart, long double latitude, long double longitude);

} // namespace previous
