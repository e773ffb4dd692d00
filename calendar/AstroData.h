#pragma once

#include "DateTime.h"

#include <cstdint>

// The Moon's data of one selected day. Times are UT date-times moved into the caller's zone.
struct TMoonData {
    long double DistanceKm = 0; // Earth-Moon distance at the selected instant
    long double Fraction = 0;   // illuminated fraction 0..1 at the start of the UT day plus the zone shift
    std::uint8_t Trend = 0;     // 0 new-moon day, 1 rising, 2 full-moon day, 3 falling (see MoonTrend)
    TDateTime RiseTime = 0;     // zone time; equal to SetTime when the Moon neither rises nor sets
    TDateTime SetTime = 0;      // zone time
    TDateTime TransitTime = 0;  // zone time
};

// The Sun's data of one selected day.
struct TSunData {
    long double DistanceKm = 0; // Earth-Sun distance at the selected instant
    TDateTime RiseTime = 0;     // zone time; equal to SetTime when the Sun neither rises nor sets
    TDateTime SetTime = 0;      // zone time
    TDateTime TransitTime = 0;  // zone time
};

// Days to add to a UT date-time for a zone of timeZone hours (east positive); exactly 0 for zone 0.
long double ZoneShift(long double timeZone);
// The smallest illuminated fraction at the 24 whole UT hours of date's UT day.
long double DailyMinimumFraction(TDateTime date);
// The trend code of a day from the daily minima of the day before, the day and the day after:
// 0 a minimum below both neighbours (new moon), 2 a rise that turns (full moon), 1 rising, 3 falling.
std::uint8_t MoonTrend(long double before, long double day, long double after);

// date: the selected UT date-time (clock time included); rise, set and transit are those of its
// UT day. timeZone in hours east of UT. latitude degrees north positive, longitude degrees WEST
// positive. Floating-point faults of the astronomy routines travel to the caller.
TMoonData ComputeMoonData(TDateTime date, long double timeZone, long double latitude, long double longitude);
TSunData ComputeSunData(TDateTime date, long double timeZone, long double latitude, long double longitude);
