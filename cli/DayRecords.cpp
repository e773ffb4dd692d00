#include "DayRecords.h"

#include "Almanac.h"
#include "AstroData.h"
#include "Cp1252.h"
#include "Holidays.h"
#include "Numbers.h"
#include "PhaseNames.h"
#include "TimeZoneChoice.h"
#include "VelUtils.h"
#include "Zodiac.h"

#include <sstream>

namespace {

// "2, 31" -> {2, 31}: the days a quarter label lists.
std::vector<int> LabelDays(const std::string& label) {
    std::vector<int> days;
    std::istringstream in(label);
    std::string item;
    while (std::getline(in, item, ','))
        days.push_back(StrToInt(item));
    return days;
}

std::optional<TDateTime> Shown(TDateTime time, const TTimeText& label) {
    return label.Text == "-" ? std::nullopt : std::optional<TDateTime>(time);
}

} // namespace

double ZoneHoursOn(const ZoneChoice& zone, TDateTime day) {
    return zone.automatic ? ComputerZoneHours(day) : zone.hours;
}

TCivilZone CivilZoneOf(const ZoneChoice& zone) {
    return zone.automatic ? TCivilZone::ComputerRules() : TCivilZone::Fixed(zone.hours);
}

DayCalculator::DayCalculator(DayPlace place, ZoneChoice zone, std::optional<TGermanState> holidays,
                             TSkyMethod method)
    : place_(place), zone_(zone), holidays_(holidays), method_(method) {}

DayCalculator::MonthData& DayCalculator::Month(int year, int month) {
    if (month_.year != year || month_.month != month) {
        month_ = MonthData{year, month, ScanMonth(year, month), {}};
    }
    return month_;
}

std::shared_ptr<const MonthQuarters> DayCalculator::Quarters(MonthData& month, double zoneHours) {
    auto& quarters = month.quarters[zoneHours];
    if (!quarters) {
        const TQuarterTexts texts = QuarterTextsOf(month.year, month.month, zoneHours, method_);
        quarters = std::make_shared<MonthQuarters>(MonthQuarters{
            LabelDays(texts.NewMoon), LabelDays(texts.FirstQuarter), LabelDays(texts.FullMoon),
            LabelDays(texts.LastQuarter), MonthPhaseInstants(month.year, month.month, CivilZoneOf(zone_))});
    }
    return quarters;
}

const TSeasonStarts& DayCalculator::SeasonStarts(int year) {
    auto found = seasons_.find(year);
    if (found == seasons_.end())
        found = seasons_.emplace(year, SeasonStartsOfYear(year, method_)).first;
    return found->second;
}

DayRecord DayCalculator::Day(TDateTime day, TDateTime clockTime) {
    Word y, m, d;
    DecodeDate(day, y, m, d);
    DayRecord result;
    result.date = DatePart(day);
    result.zoneHours = ZoneHoursOn(zone_, result.date);

    // The window's selected date carries the clock time; its whole day is the day shown.
    const TDateTime selected = result.date + clockTime;
    const TSkyData sky =
        ComputeSkyDataWithoutTrend(selected, result.zoneHours, place_.latitude, place_.longitude, method_);
    // An event is shown where its label is not "-".
    const TTimeTexts texts = TimeTextsOf(sky, method_);
    result.moonRise = Shown(sky.Moon.RiseTime, texts.MoonRise);
    result.moonTransit = Shown(sky.Moon.TransitTime, texts.MoonTransit);
    result.moonSet = Shown(sky.Moon.SetTime, texts.MoonSet);
    result.sunRise = Shown(sky.Sun.RiseTime, texts.SunRise);
    result.sunTransit = Shown(sky.Sun.TransitTime, texts.SunTransit);
    result.sunSet = Shown(sky.Sun.SetTime, texts.SunSet);
    result.moonAllDay = sky.Moon.AllDay;
    result.sunAllDay = sky.Sun.AllDay;
    result.illuminatedPercent = static_cast<int>(Round(sky.Moon.Fraction * 100));
    result.moonDistanceKm = Round(sky.Moon.DistanceKm);

    result.phaseSlot = TargetSlotFor(PhaseValue(y, m, d), PhaseValue(y, m, d + 1));
    MonthData& month = Month(y, m);
    result.quarters = Quarters(month, result.zoneHours);
    result.goodFishingDay = IsGoodFishingDay(month.scan, d);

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
    return names[sign];
}

const char* PhaseName(int slot) {
    return PhaseNameText(PhaseNameOfSlot(slot));
}

const char* PhaseEmoji(int slot) {
    return PhaseNameEmoji(PhaseNameOfSlot(slot));
}
