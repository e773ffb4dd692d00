/*
 * Computes the almanac values of one day for a fixed place and zone. Day settles the zone hours
 * first, hands them with the selected time to the astronomy functions, then takes the month's scan
 * and the year's season starts from two caches in the calculator. A single month is kept at a
 * time, so days asked for in date order reuse the most. The free functions turn season, sign and
 * slot numbers into names or emoji.
 */
#include "Almanac.h"

#include "AstroData.h"
#include "Cp1252.h"
#include "Holidays.h"
#include "Numbers.h"
#include "TimeZoneSource.h"
#include "VelUtils.h"
#include "Zodiac.h"

#include <sstream>

namespace {

// "2, 31" -> {2, 31}: the days a quarter label lists.
std::vector<int> LabelDays(const std::string& label) {
    std::vector<int> days;
    std::istringstream in(label);
    std::string item;
    // An empty label gives no items and so an empty list. In "2, 31" the second item is " 31", so
    // StrToInt has to accept the leading blank.
    while (std::getline(in, item, ','))
        days.push_back(StrToInt(item));
    return days;
}

std::optional<TDateTime> Shown(TDateTime time, bool shown) {
    return shown ? std::optional<TDateTime>(time) : std::nullopt;
}

} // namespace

double ZoneHoursOn(const ZoneChoice& zone, TDateTime day) {
    if (!zone.automatic)
        return zone.hours;
    Word y, m, d;
    DecodeDate(day, y, m, d);
    return SystemZoneHoursOn(y, m, d);
}

AlmanacCalculator::AlmanacCalculator(AlmanacPlace place, ZoneChoice zone, std::optional<TGermanState> holidays)
    : place_(place), zone_(zone), holidays_(holidays) {}

const AlmanacCalculator::MonthData& AlmanacCalculator::Month(int year, int month) {
    auto found = months_.find({year, month});
    if (found != months_.end())
        return found->second;
    MonthData data;
    data.scan = ScanMonth(year, month);
    // Shared ownership lets a day's result keep its quarter lists after months_ is cleared for the
    // next month.
    auto quarters = std::make_shared<MonthQuarters>();
    quarters->newMoon = LabelDays(data.scan.newMoon);
    quarters->firstQuarter = LabelDays(data.scan.firstQuarter);
    quarters->fullMoon = LabelDays(data.scan.fullMoon);
    quarters->lastQuarter = LabelDays(data.scan.lastQuarter);
    data.quarters = std::move(quarters);
    // A month is done once its days are: keep only the one being worked through.
    months_.clear();
    // Clearing ends the life of a reference Month returned before, so a caller must finish with
    // one month before asking for another.
    return months_.emplace(std::make_pair(year, month), std::move(data)).first->second;
}

const TSeasonStarts& AlmanacCalculator::SeasonStarts(int year) {
    auto found = seasons_.find(year);
    if (found == seasons_.end())
        found = seasons_.emplace(year, SeasonStartsOfYear(year)).first;
    return found->second;
}

AlmanacDay AlmanacCalculator::Day(TDateTime day, TDateTime clockTime) {
    Word y, m, d;
    DecodeDate(day, y, m, d);
    AlmanacDay result;
    result.date = DatePart(day);
    result.zoneHours = ZoneHoursOn(zone_, result.date);

    // The window's selected date carries the clock time; its whole day is the day shown.
    const TDateTime selected = result.date + clockTime;
    const TMoonData moon = ComputeMoonDataWithoutTrend(selected, result.zoneHours, place_.latitude, place_.longitude);
    const TSunData sun = ComputeSunData(selected, result.zoneHours, place_.latitude, place_.longitude);
    // The Moon's transit is hidden along with its rise and set, while the Sun's transit is given
    // even when sunShown is false.
    const bool moonShown = !ShowsNoRiseOrSet(moon.RiseTime, moon.SetTime);
    const bool sunShown = !ShowsNoRiseOrSet(sun.RiseTime, sun.SetTime);
    result.moonRise = Shown(moon.RiseTime, moonShown);
    result.moonTransit = Shown(moon.TransitTime, moonShown);
    result.moonSet = Shown(moon.SetTime, moonShown);
    result.sunRise = Shown(sun.RiseTime, sunShown);
    result.sunTransit = sun.TransitTime;
    result.sunSet = Shown(sun.SetTime, sunShown);
    result.illuminatedPercent = static_cast<int>(Round(moon.Fraction * 100));
    result.moonDistanceKm = Round(moon.DistanceKm);

    // The slot follows from the phase values of this day and the next. On 31 January the second
    // call gets day 32, so PhaseValue must take a day past the month's end.
    result.phaseSlot = TargetSlotFor(PhaseValue(y, m, d), PhaseValue(y, m, d + 1));
    const MonthData& month = Month(y, m);
    result.quarters = month.quarters;
    // marks counts from 0, so day 1 is marks[0]; the length test comes first to keep the index
    // inside the scanned month.
    result.goodFishingDay = d <= month.scan.length && month.scan.marks[d - 1] == FishMark::Marked;

    const TSeasonStarts& starts = SeasonStarts(y);
    result.season = SeasonOfDay(selected, starts);
    result.week = WeekOfYear(selected);
    result.zodiacSign = ZodiacSignOfDay(selected);
    if (holidays_) {
        result.holidayCode = GermanHolidayCode(*holidays_, selected, starts);
        result.holidayName = Cp1252ToUtf8(HolidayName(result.holidayCode));
    }
    return result;
}

const char* SeasonName(int season) {
    static const char* const names[] = {"winter", "spring", "summer", "autumn"};
    return names[season];
}

const char* ZodiacName(int sign) {
    static const char* const names[] = {"Aquarius", "Pisces",  "Aries",   "Taurus",
                                        "Gemini",   "Cancer",  "Leo",     "Virgo",
                                        "Libra",    "Scorpio", "Sagittarius", "Capricorn"};
    // The list starts at Aquarius; sign must be 0 to 11, as nothing checks it here.
    return names[sign];
}

namespace {

// 0 new, 1 waxing crescent, ... 7 waning crescent, by the slot ladder: 1 new, 9 and 25 the
// quarters, 16 and 17 full.
int PhaseIndex(int slot) {
    // The tests run upward, so each needs just its upper bound: slot 12 passes by the tests up to
    // 9 and stops at < 16, giving 3. Slots above 25 end at 7.
    if (slot == 1)
        return 0;
    if (slot < 9)
        return 1;
    if (slot == 9)
        return 2;
    if (slot < 16)
        return 3;
    if (slot < 18)
        return 4;
    if (slot < 25)
        return 5;
    if (slot == 25)
        return 6;
    return 7;
}

} // namespace

const char* PhaseName(int slot) {
    static const char* const names[] = {"new moon",  "waxing crescent", "first quarter", "waxing gibbous",
                                        "full moon", "waning gibbous",  "last quarter",  "waning crescent"};
    return names[PhaseIndex(slot)];
}

const char* PhaseEmoji(int slot) {
    static const char* const emoji[] = {"\U0001F311", "\U0001F312", "\U0001F313", "\U0001F314",
                                        "\U0001F315", "\U0001F316", "\U0001F317", "\U0001F318"};
    return emoji[PhaseIndex(slot)];
}
