/*
 * Lists the Moon's rises and sets in a span of UT. Both functions query BodyEventsInSpan, which
 * returns rises and sets as separate lists; one merges them, the other needs only the rises.
 */
#include "MoonTimes.h"

#include <algorithm>

std::vector<TMoonCrossing> MoonCrossingsBetween(TDateTime from, TDateTime to, double latitude,
                                                double longitude) {
    const TBodyEvents events = BodyEventsInSpan(TSkyBody::Moon, from, to, latitude, longitude);
    std::vector<TMoonCrossing> crossings;
    for (TDateTime rise : events.Rise)
        crossings.push_back({true, rise});
    for (TDateTime set : events.Set)
        crossings.push_back({false, set});
    // All rises were appended before all sets, so only this sort makes front() the earliest
    // crossing.
    std::sort(crossings.begin(), crossings.end(),
              [](const TMoonCrossing& a, const TMoonCrossing& b) { return a.Universal < b.Universal; });
    return crossings;
}

std::optional<TDateTime> FirstMoonRise(TDateTime from, TDateTime to, double latitude, double longitude) {
    const TBodyEvents events = BodyEventsInSpan(TSkyBody::Moon, from, to, latitude, longitude);
    return events.Rise.empty() ? std::nullopt : std::optional<TDateTime>(events.Rise.front());
}
