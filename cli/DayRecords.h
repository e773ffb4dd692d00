#pragma once

#include "AstroData.h"
#include "DateTime.h"
#include "GermanState.h"
#include "LocalDay.h"
#include "MeanCycle.h"
#include "PhaseInstants.h"
#include "Seasons.h"
#include "SkyEvents.h"
#include "SkyMethod.h"
#include "ZoneRules.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The window's values for one day, place and zone, computed without the window.

// Degrees as the calendar keeps them (single precision): latitude north positive, longitude
// WEST positive (east negative).
struct DayPlace {
    float latitude = 0;
    float longitude = 0;
};

// The zone of each day: fixed hours east of UT, or the computer's own rules (those of a zone of
// the database when it is named, which the process then takes as its own).
struct ZoneChoice {
    bool automatic = false;
    double hours = 0; // east positive; unused when automatic
    std::string name; // a zone of the database, such as "Europe/Stockholm"; empty for the computer's own
};

// The rules of a choice: the computer's own, or the fixed offset; a value, to keep and copy freely.
class ZoneChoiceRules final : public ZoneRules {
public:
    explicit ZoneChoiceRules(const ZoneChoice& zone) : automatic_(zone.automatic), hours_(zone.hours) {}
    double HoursAt(TDateTime universal) const override {
        return automatic_ ? ComputerZone().HoursAt(universal) : hours_;
    }

private:
    bool automatic_;
    double hours_;
};

// The days of the shown month on which the four quarters fall, as the window's labels list them.
struct MonthQuarters {
    std::vector<int> newMoon, firstQuarter, fullMoon, lastQuarter;
    // The true instants of the month's principal phases in the zone, in the order of the month.
    std::vector<TPhaseInstant> instants;
};

struct DayRecord {
    TDateTime date = 0;    // the day at 00:00
    double zoneHours = 0;  // hours east of UT in force at the day's noon
    double startHours = 0; // the same at the day's start
    // The instants at which the day's offset changes, in zone time, each with its new offset.
    TZoneTimes offsetChanges;
    // Zone date-times, each with its own date and offset, ascending; empty where the window shows
    // "-". The Precise method gives every event of the local day, the Classic one at most one.
    TZoneTimes moonRises, moonTransits, moonSets;
    TZoneTimes sunRises, sunTransits, sunSets;
    // Without rise and set (Precise method only): up or down the whole day.
    TAllDay moonAllDay = TAllDay::None, sunAllDay = TAllDay::None;
    int illuminatedPercent = 0;    // 0..100
    std::int64_t moonDistanceKm = 0;
    int phaseSlot = 1;             // 1..31, the photograph's slot
    std::shared_ptr<const MonthQuarters> quarters;
    bool goodFishingDay = false;
    int season = 0;                // 0 winter, 1 spring, 2 summer, 3 autumn, at the place (see SeasonAt)
    int week = 1;                  // ISO 8601 week number
    int zodiacSign = 0;            // 0..11, see ZodiacSignOfDay
    int holidayCode = 0;           // see GermanHolidayCode; 0 without a state
    std::string holidayName;       // UTF-8; empty for code 0
};

// Computes days for one place and zone, keeping what a month or a year shares.
class DayCalculator {
public:
    // holidays: the state whose holidays are named, none for no holidays.
    DayCalculator(DayPlace place, ZoneChoice zone, std::optional<TGermanState> holidays, TSkyMethod method);

    // day: a date at 00:00. clockTime: the time of day [0, 1) that the window adds to the selected
    // date (the clock's), at which the Classic method takes the distance. Floating-point faults of
    // the astronomy travel to the caller. Consecutive days share the most.
    DayRecord Day(TDateTime day, TDateTime clockTime);

private:
    // What the days of one month share: the fish marks of the mean cycle and, for a zone, the
    // quarter days.
    struct MonthData {
        int year = 0, month = 0;
        MonthScanResult scan;
        std::shared_ptr<const MonthQuarters> quarters;
    };
    MonthData& Month(int year, int month);
    const TSeasonStarts& SeasonStarts(int year);

    DayPlace place_;
    ZoneChoiceRules zone_;
    std::optional<TGermanState> holidays_;
    TSkyMethod method_;
    MonthData month_;
    std::map<int, TSeasonStarts> seasons_;
};

// The season of the calendar's season starts (0 winter from the December solstice, 1 spring,
// 2 summer, 3 autumn) as it is at a place: the other one south of the equator.
int SeasonAt(int northernSeason, float latitude);
// "spring", "Pisces", the English names of a season and a sign.
const char* SeasonName(int season);
const char* ZodiacName(int sign);

// The phase a slot shows: "new moon", "waxing crescent", "first quarter", "waxing gibbous",
// "full moon", "waning gibbous", "last quarter", "waning crescent"; and its emoji.
const char* PhaseName(int slot);
const char* PhaseEmoji(int slot);
