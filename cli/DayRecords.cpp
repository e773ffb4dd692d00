/*
 * Builds the record of one day by combining three sources: the sky computed for that day, the
 * values its whole month shares and the season starts of its year. Day drives it all, asking Month
 * and SeasonStarts, which compute on a miss and otherwise answer from what the calculator keeps.
 * One month is held at a time, while years accumulate, so going through days in order costs least.
 * Because a call can replace the kept month, two threads must not call Day on one calculator at
 * once.
 */
#include "DayRecords.h"

#include "Almanac.h"
#include "AstroData.h"
#include "Cp1252.h"
#include "Holidays.h"
#include "Numbers.h"
#include "PhaseNames.h"
#include "TimeZoneChoice.h"
#include "Translation.h"
#include "VelUtils.h"
#include "Zodiac.h"

#include <sstream>

namespace {

// "2, 31" -> {2, 31}: the days a quarter label lists.
std::vector<int> LabelDays(const std::string& label) {
    std::vector<int> days;
    // Splitting "2, 31" at the comma yields "2" and " 31", so StrToInt has to accept a leading
    // blank. An empty label yields no days.
    std::istringstream in(label);
    std::string item;
    while (std::getline(in, item, ','))
        days.push_back(StrToInt(item));
    return days;
}

// The events of a kind that the window shows: none where its label is "-".
TZoneTimes Shown(const TZoneTimes& times, const TTimeText& label) {
    return label.Text == "-" ? TZoneTimes{} : times;
}

} // namespace

DayCalculator::DayCalculator(DayPlace place, ZoneChoice zone, std::optional<TGermanState> holidays,
                             TSkyMethod method)
    : place_(place), zone_(zone), holidays_(holidays), method_(method) {}

DayCalculator::MonthData& DayCalculator::Month(int year, int month) {
    // The kept month starts as 0/0, which no real date matches, so the first call computes.
    if (month_.year != year || month_.month != month) {
        const TQuarterTexts texts = QuarterTextsOf(year, month, zone_, method_);
        // The four day lists have the same type and are filled by position, so a changed order
        // would compile and mix up the quarters. The new month is complete before it replaces the
        // old one; if a computation throws, the old one stays whole.
        month_ =
            MonthData{year, month, ScanMonth(year, month),
                      std::make_shared<MonthQuarters>(MonthQuarters{
                          LabelDays(texts.NewMoon), LabelDays(texts.FirstQuarter), LabelDays(texts.FullMoon),
                          LabelDays(texts.LastQuarter), MonthPhaseInstants(year, month, zone_)})};
    }
    return month_;
}

const TSeasonStarts& DayCalculator::SeasonStarts(int year) {
    // References into a std::map survive later insertions, so the returned one stays good while
    // the calculator lives.
    auto found = seasons_.find(year);
    if (found == seasons_.end())
        found = seasons_.emplace(year, SeasonStartsOfYear(year, method_, zone_)).first;
    return found->second;
}

DayRecord DayCalculator::Day(TDateTime day, TDateTime clockTime) {
    Word y, m, d;
    DecodeDate(day, y, m, d);
    DayRecord result;
    result.date = DatePart(day);
    const TLocalDay localDay = LocalDayOf(zone_, result.date);
    result.zoneHours = localDay.HoursAt(localDay.Noon());
    result.startHours = localDay.StartHours;
    // Each change is shifted by the offset that begins there: a change at 01:00 UT to +2 is
    // recorded as 03:00.
    for (const TOffsetChange& change : localDay.Changes)
        result.offsetChanges.push_back({static_cast<TDateTime>(change.At + ZoneShift(change.Hours)), change.Hours});

    // The window's selected date carries the clock time; its whole day is the day shown.
    const TDateTime selected = result.date + clockTime;
    const TSkyData sky =
        ComputeSkyDataWithoutTrend(selected, localDay, place_.latitude, place_.longitude, method_);
    // An event is shown where its label is not "-".
    const TTimeTexts texts = TimeTextsOf(sky, method_);
    result.moonRises = Shown(sky.Moon.Rises, texts.MoonRise);
    result.moonTransits = Shown(sky.Moon.Transits, texts.MoonTransit);
    result.moonSets = Shown(sky.Moon.Sets, texts.MoonSet);
    result.sunRises = Shown(sky.Sun.Rises, texts.SunRise);
    result.sunTransits = Shown(sky.Sun.Transits, texts.SunTransit);
    result.sunSets = Shown(sky.Sun.Sets, texts.SunSet);
    result.moonAllDay = sky.Moon.AllDay;
    result.sunAllDay = sky.Sun.AllDay;
    result.illuminatedPercent = static_cast<int>(Round(sky.Moon.Fraction * 100));
    result.moonDistanceKm = Round(sky.Moon.DistanceKm);

    // On the last day of a month d + 1 lies past its end, 32 for 31 January, and PhaseValue is
    // relied on to take it.
    result.phaseSlot = TargetSlotFor(PhaseValue(y, m, d), PhaseValue(y, m, d + 1));
    MonthData& month = Month(y, m);
    // The record shares ownership of the quarters, so they outlive the kept month when another
    // replaces it.
    result.quarters = month.quarters;
    result.goodFishingDay = IsGoodFishingDay(month.scan, d);

    const TSeasonStarts& starts = SeasonStarts(y);
    result.season = SeasonAt(SeasonOfDay(selected, starts), place_.latitude);
    result.week = WeekOfYear(selected);
    result.zodiacSign = ZodiacSignOfDay(selected);
    // Without a state the code stays 0 and the name empty. The name is converted here, so readers
    // of the record must not convert it again.
    if (holidays_) {
        result.holidayCode = GermanHolidayCode(*holidays_, selected, starts);
        result.holidayName = Cp1252ToUtf8(HolidayName(result.holidayCode));
    }
    return result;
}

int SeasonAt(int northernSeason, float latitude) {
    // Half a year is two seasons: winter 0 becomes (0 + 2) % 4 = 2, summer, and autumn 3 becomes 5
    // % 4 = 1, spring. The equator itself counts as north.
    return latitude < 0 ? (northernSeason + 2) % 4 : northernSeason;
}

const char* SeasonName(int season) {
    // The macro marks the names for translation but leaves them English. The index is not checked
    // and must be 0..3.
    static const char* const names[] = {QT_TRANSLATE_NOOP("Seasons", "winter"), QT_TRANSLATE_NOOP("Seasons", "spring"),
                                        QT_TRANSLATE_NOOP("Seasons", "summer"), QT_TRANSLATE_NOOP("Seasons", "autumn")};
    return names[season];
}

const char* ZodiacName(int sign) {
    // Index 0 is Aquarius, not Aries; the order has to match the numbers of ZodiacSignOfDay,
    // 0..11.
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("Zodiac", "Aquarius"), QT_TRANSLATE_NOOP("Zodiac", "Pisces"),
        QT_TRANSLATE_NOOP("Zodiac", "Aries"),    QT_TRANSLATE_NOOP("Zodiac", "Taurus"),
        QT_TRANSLATE_NOOP("Zodiac", "Gemini"),   QT_TRANSLATE_NOOP("Zodiac", "Cancer"),
        QT_TRANSLATE_NOOP("Zodiac", "Leo"),      QT_TRANSLATE_NOOP("Zodiac", "Virgo"),
        QT_TRANSLATE_NOOP("Zodiac", "Libra"),    QT_TRANSLATE_NOOP("Zodiac", "Scorpio"),
        QT_TRANSLATE_NOOP("Zodiac", "Sagittarius"), QT_TRANSLATE_NOOP("Zodiac", "Capricorn")};
    return names[sign];
}

const char* PhaseName(int slot) {
    return PhaseNameText(PhaseNameOfSlot(slot));
}

const char* PhaseEmoji(int slot) {
    return PhaseNameEmoji(PhaseNameOfSlot(slot));
}
