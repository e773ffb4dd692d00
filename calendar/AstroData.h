#pragma once

#include "DateTime.h"
#include "LocalDay.h"
#include "SkyEvents.h"
#include "SkyMethod.h"

#include <cstdint>
#include <vector>

class TDailyMinima;

// An event as the zone's clock shows it.
struct TZoneTime {
    TDateTime Time = 0; // zone date-time: UT + Hours
    double Hours = 0;   // the offset in force at the event, hours east of UT
    bool operator==(const TZoneTime&) const = default;
};
using TZoneTimes = std::vector<TZoneTime>;

// The Moon's data of one selected day. Times are UT date-times moved into the caller's zone.
// The Has flags, AllDay and more than one event of a kind come from the Precise method; the
// Classic one always has one of each (rise equal to set there means no crossing).
struct TMoonData {
    // Precise: at local noon of the day, taken at terrestrial time; Classic: the distance at the
    // selected instant and the fraction at the start of the UT day plus the zone shift.
    long double DistanceKm = 0; // Earth-Moon distance, km
    long double Fraction = 0;   // illuminated fraction 0..1
    std::uint8_t Trend = 0;     // 0 new-moon day, 1 rising, 2 full-moon day, 3 falling (see MoonTrend)
    TDateTime RiseTime = 0;     // zone time; equal to SetTime when the Moon neither rises nor sets
    TDateTime SetTime = 0;      // zone time
    TDateTime TransitTime = 0;  // zone time
    bool HasRise = true;        // false: no rise on the local day (RiseTime then 0)
    bool HasSet = true;
    bool HasTransit = true;
    TAllDay AllDay = TAllDay::None; // without rise and set: up or down the whole day
    // Every event of each kind on the local day, ascending, each with the offset in force at it
    // (RiseTime, SetTime and TransitTime are the first); Classic: the one time of each.
    TZoneTimes Rises, Sets, Transits;
};

// The Sun's data of one selected day.
struct TSunData {
    long double DistanceKm = 0; // Earth-Sun distance, km, taken as the Moon's (see TMoonData)
    TDateTime RiseTime = 0;     // zone time; equal to SetTime when the Sun neither rises nor sets
    TDateTime SetTime = 0;      // zone time
    TDateTime TransitTime = 0;  // zone time
    bool HasRise = true;        // as in TMoonData
    bool HasSet = true;
    bool HasTransit = true;
    TAllDay AllDay = TAllDay::None;
    TZoneTimes Rises, Sets, Transits; // as in TMoonData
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

// Both bodies by either method, for the local day of a zone (LocalDayOf); date: the selected
// date-time, whose whole day is day.Date (its clock time matters to the Classic method alone).
// Classic: ComputeMoonData and ComputeSunData with the offset in force at the day's noon. Precise:
// the events of the local day from its start to its end, each taken once, on the date the zone's
// clock shows at it and with the offset in force then; the fraction and the two distances at
// local noon; the same trend as Classic.
TSkyData ComputeSkyData(TDateTime date, const TLocalDay& day, long double latitude, long double longitude,
                        TSkyMethod method);
// The same, taking the trend's daily minima from minima and adding those it computes.
TSkyData ComputeSkyData(TDateTime date, const TLocalDay& day, long double latitude, long double longitude,
                        TSkyMethod method, TDailyMinima& minima);
// The same without the Moon's Trend (left 0), which alone costs about as much as all the rest, for
// callers that do not show it.
TSkyData ComputeSkyDataWithoutTrend(TDateTime date, const TLocalDay& day, long double latitude,
                                    long double longitude, TSkyMethod method);
// The three above for a fixed zone of timeZone hours east of UT: its day of 24 hours.
TSkyData ComputeSkyData(TDateTime date, long double timeZone, long double latitude, long double longitude,
                        TSkyMethod method);
TSkyData ComputeSkyData(TDateTime date, long double timeZone, long double latitude, long double longitude,
                        TSkyMethod method, TDailyMinima& minima);
TSkyData ComputeSkyDataWithoutTrend(TDateTime date, long double timeZone, long double latitude,
                                    long double longitude, TSkyMethod method);
