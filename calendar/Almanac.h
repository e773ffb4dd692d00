#pragma once

#include "AstroData.h"
#include "DateTime.h"
#include "SkyMethod.h"
#include "ZoneRules.h"

#include <string>

// What the almanac window shows for one date, place and zone, as plain data and texts, so that a
// program without the window prints the same. Latitude degrees north positive, longitude degrees
// WEST positive; zones in hours east of UT.

// One time label: its text, and the hint shown over it (empty for none).
struct TTimeText {
    std::string Text;
    std::string Hint;
};

struct TTimeTexts {
    TTimeText MoonRise, MoonTransit, MoonSet;
    TTimeText SunRise, SunTransit, SunSet;
};

// The four quarter labels: the days of the month, "" or "12" or "2, 31".
struct TQuarterTexts {
    std::string NewMoon, FirstQuarter, FullMoon, LastQuarter;
};

// The six time labels. Classic: every time, and "-" for rise and set (for the Moon its transit
// too) when rise and set read the same, the one-step method's sign of no crossing. Precise: "-"
// for each event that does not happen on the local day, with a hint saying so, or saying that the
// body is up (down) all day when it neither rises nor sets; a shown time the first of its kind,
// with the day's others in its hint ("The Moon rises again at 23:58:40"), and on a day the
// clocks change, the offset of each time ("At UTC-05:00").
TTimeTexts TimeTextsOf(const TSkyData& sky, TSkyMethod method);

// The quarter labels of a month. Classic: the mean cycle's month scan (ScanMonth). Precise: the
// dates that the zone's clock shows at the true instants, under its rules for each instant, of
// those that fall in the month.
TQuarterTexts QuarterTextsOf(int year, int month, const ZoneRules& zone, TSkyMethod method);
// The same for a fixed zone of timeZone hours east of UT.
TQuarterTexts QuarterTextsOf(int year, int month, long double timeZone, TSkyMethod method);

// The hint over the percentage and the distance: when they are taken.
std::string ReadoutHint(TSkyMethod method);
// The illuminated fraction 0..1 as the percentage label shows it, "68%".
std::string PercentText(long double fraction);
// A distance in km as the distance label shows it, "368410 km".
std::string DistanceText(long double km);

struct TAlmanacDay {
    TSkyData Sky;             // the numbers behind the labels
    std::string MoonPhase;    // the illuminated percentage
    std::string MoonDistance; // the Earth-Moon distance
    TTimeTexts Times;         // the six time labels
    TQuarterTexts Quarters;   // the quarter days of date's month
    int PhaseSlot = 1;        // the picture slot 1..31 of the mean cycle (SlotPicture gives the picture)
};

// Everything the window shows for date, the calendar's selected date-time (its clock time matters
// for the distance only), at a place as the calendar holds it (in single precision) and a zone.
TAlmanacDay AlmanacDay(TDateTime date, long double latitude, long double longitude, long double timeZone,
                       TSkyMethod method);
