#pragma once

#include "DateTime.h"
#include "GermanState.h"
#include "ICalendar.h"
#include "ZoneRules.h"

#include <functional>

// The almanac as calendar events: the principal phases at their instants, the good fishing days,
// the German legal holidays of a state and the season starts on their dates, and optionally each
// moonrise and moonset. Each event's UID comes from what it is (the lunation and phase, the date,
// the place), never from the time of export, so that a calendar importing the file again, or
// subscribed to it, updates its events instead of doubling them.

struct TAlmanacCalendarKinds {
    bool Phases = true, Fishing = true, Holidays = true, Seasons = true;
    bool MoonTimes = false;
};

struct TAlmanacCalendarRequest {
    TDateTime First = 0, Last = 0; // local dates, both included
    TAlmanacCalendarKinds Kinds;
    double Latitude = 0;         // degrees, north positive
    double Longitude = 0;        // degrees, WEST positive
    TGermanState State = gsNone; // whose legal holidays; gsNone the nationwide ones
};

// Gives the events of the request to add, a year of the range at a time, each year's in the order
// of their start. Raises E_OutOfAlgorithRange for seasons outside -1000..3000.
void AlmanacCalendarEvents(const TAlmanacCalendarRequest& request, const ZoneRules& zone,
                           const std::function<void(const TCalendarEvent&)>& add);
