#pragma once

#include "DateTime.h"
#include "SkyEvents.h"
#include "SkyMethod.h"

#include <cstdint>

class TDailyMinima;

// The Moon's data of one selected day. Times are UT date-times moved into the caller's zone.
// The Has flags and AllDay come from the Precise method; the Classic one always has all three
// events (rise equal to set there means no crossing).
struct TMoonData {
    long double DistanceKm = 0; // Earth-Moon distance at the selected instant
    long double Fraction = 0;   // illuminated fraction 0..1 at the start of the UT day plus the zone shift
    std::uint8_t Trend = 0;     // 0 new-moon day, 1 rising, 2 full-moon day, 3 falling (see MoonTrend)
    TDateTime RiseTime = 0;     // zone time; equal to SetTime when the Moon neither rises nor sets
    TDateTime SetTime = 0;      // zone time
    TDateTime TransitTime = 0;  // zone time
    bool HasRise = true;        // false: no rise on the local day (RiseTime then 0)
    bool HasSet = true;
    bool HasTransit = true;
    TAllDay AllDay = TAllDay::None; // without rise and set: up or down the whole day
};

// The Sun's data of one selected day.
struct TSunData {
    long double DistanceKm = 0; // Earth-Sun distance at the selected instant
    TDateTime RiseTime = 0;     // zone time; equal to SetTime when the Sun neither rises nor sets
    TDateTime SetTime = 0;      // zone time
    TDateTime TransitTime = 0;  // zone time
    bool HasRise = true;        // as in TMoonData
    bool HasSet = true;
    bool HasTransit = true;
    TAllDay AllDay = TAllDay::None;
};

struct TSkyData {
    TMoonData Moon;
    TSunData Sun;
};

// Days to add to a UT date-time for a zone of timeZone hours (east positive); exactly 0 for zone 0.
long double ZoneShift(long double timeZone);
// The smallest illuminated fraction at the 24 whole UT hours of date's UT day (computed only for the
// hours whose estimate can be the smallest).
long double DailyMinimumFraction(TDateTime date);
// The trend code of a day from the daily minima of the day before, the day and the day after:
// 0 a minimum below both neighbours (new moon), 2 a rise that turns (full moon), 1 rising, 3 falling.
std::uint8_t MoonTrend(long double before, long double day, long double after);

// date: the selected UT date-time (clock time included); rise, set and transit are those of its
// UT day. timeZone in hours east of UT. latitude degrees north positive, longitude degrees WEST
// positive. Floating-point faults of the astronomy routines travel to the caller.
TMoonData ComputeMoonData(TDateTime date, long double timeZone, long double latitude, long double longitude);
// The same, taking the trend's daily minima from minima and adding those it computes.
TMoonData ComputeMoonData(TDateTime date, long double timeZone, long double latitude, long double longitude,
                          TDailyMinima& minima);
TSunData ComputeSunData(TDateTime date, long double timeZone, long double latitude, long double longitude);

// Both bodies by either method. Classic: ComputeMoonData and ComputeSunData. Precise: the same
// distance, fraction and trend, with the events of the date of date (its whole day) from 00:00 to
// 24:00 in the zone, each at most once (the first when a day holds two; see TBodyEvents).
TSkyData ComputeSkyData(TDateTime date, long double timeZone, long double latitude, long double longitude,
                        TSkyMethod method);
// The same, taking the trend's daily minima from minima and adding those it computes.
TSkyData ComputeSkyData(TDateTime date, long double timeZone, long double latitude, long double longitude,
                        TSkyMethod method, TDailyMinima& minima);
// The same without the Moon's Trend (left 0), which alone costs about as much as all the rest, for
// callers that do not show it.
TSkyData ComputeSkyDataWithoutTrend(TDateTime date, long double timeZone, long double latitude,
                                    long double longitude, TSkyMethod method);
// sky, computed by the Precise method for another instant of date's UT day, as that method gives
// it for date: nothing but the two distances follows the clock time there.
TSkyData PreciseSkyDataAt(TSkyData sky, TDateTime date);
