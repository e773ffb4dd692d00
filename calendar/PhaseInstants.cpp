/*
 * Turns the UT instants of MoonPhasesBetween into phases on a zone's clock and formats them as
 * text. InZone does the conversion for all three searches. The texts derive both date and time
 * from Minutes, so the two parts agree even when rounding carries a value over midnight.
 * Date-times count days, so hours are divided by 24 and minutes of the day are taken modulo 1440.
 */
#include "PhaseInstants.h"

#include "Translation.h"
#include "VelUtils.h"

#include <cmath>
#include <cstdio>

namespace {

// Lunation 0 began at 2000-01-06 18:14 UT; the mean synodic month in days.
constexpr double kFirstNewMoon = 36531.76;
constexpr double kSynodicMonth = 29.530588861;

// Taking off a quarter lunation per quarter step lets all four phases of a lunation round to the
// same number: the full moon after the first new moon gives about 0.5 - 2 * 0.25 = 0.
TPhaseInstant InZone(const TMoonPhaseEvent& event, const ZoneRules& zone) {
    TPhaseInstant phase;
    phase.Quarter = event.Quarter;
    // The true phase lies within a day of the mean one, far less than half a lunation.
    phase.Lunation =
        std::lround((event.Instant - kFirstNewMoon) / kSynodicMonth - static_cast<int>(event.Quarter) * 0.25);
    phase.Universal = event.Instant;
    // The offset is looked up by the UT instant, so a phase after a clock change gets the offset
    // in force then.
    phase.ZoneHours = zone.HoursAt(event.Instant);
    phase.Local = event.Instant + phase.ZoneHours / 24;
    return phase;
}

// Whole minutes of a date-time, after rounding to the millisecond.
long long Minutes(TDateTime local) {
    // A clock minute is rarely exact as a fraction of a day; without the rounding, 21:17 stored a
    // hair low would floor to 21:16.
    return static_cast<long long>(std::floor(std::round(local * 86400000.0) / 60000.0));
}

} // namespace

std::vector<TPhaseInstant> PhaseInstantsBetween(TDateTime from, TDateTime to, const ZoneRules& zone) {
    std::vector<TPhaseInstant> phases;
    for (const TMoonPhaseEvent& event : MoonPhasesBetween(from, to))
        phases.push_back(InZone(event, zone));
    return phases;
}

std::vector<TPhaseInstant> MonthPhaseInstants(int year, int month, const ZoneRules& zone) {
    const TDateTime first = EncodeDate(static_cast<Word>(year), static_cast<Word>(month), 1);
    const TDateTime end = first + DaysPerMonth(year, month);
    // Every offset lies within a day of UT.
    std::vector<TPhaseInstant> phases = PhaseInstantsBetween(first - 1, end + 1, zone);
    // The search ran a day wide on both sides, so trim by local date: 31 January 23:30 UT is 1
    // February 00:30 one hour east and belongs to February.
    std::erase_if(phases, [&](const TPhaseInstant& p) {
        const double day = DatePart(p.Local);
        return day < first || day >= end;
    });
    return phases;
}

// Returns the first phase strictly after universal; one that falls exactly on it is passed over
// for its successor.
TPhaseInstant NextPhaseInstant(TDateTime universal, const ZoneRules& zone) {
    // Principal phases lie at most about eight days apart.
    for (const TMoonPhaseEvent& event : MoonPhasesBetween(universal, universal + 10))
        if (event.Instant > universal)
            return InZone(event, zone);
    return InZone(MoonPhasesBetween(universal + 10, universal + 20).front(), zone);
}

const TDateWords& EnglishDateWords() {
    static const TDateWords words = {
        {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
        {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
        {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
         "November", "December"},
        {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},
        {"New Moon", "First Quarter", "Full Moon", "Last Quarter"},
    };
    return words;
}

std::string MinuteText(TDateTime local) {
    const long long minutes = Minutes(local);
    // The remainder of a negative number is negative in C++, so a day is added before the second
    // modulo: -1 becomes 1439, shown as 23:59.
    const long long ofDay = ((minutes % 1440) + 1440) % 1440;
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(ofDay / 60), static_cast<int>(ofDay % 60));
    return text;
}

namespace {

// The date of the minute a local date-time falls in, and its weekday index from Sunday.
void MinuteDate(TDateTime local, Word& year, Word& month, Word& day, int& weekday) {
    // Floor, unlike integer division, also puts minutes before day 0 on the earlier date.
    const double date = std::floor(static_cast<double>(Minutes(local)) / 1440);
    DecodeDate(date, year, month, day);
    // DayOfWeek counts from 1 = Sunday, the word arrays from 0.
    weekday = DayOfWeek(date) - 1;
}

} // namespace

std::string ShortDateTimeText(TDateTime local, const TDateWords& words) {
    Word y, m, d;
    int weekday;
    MinuteDate(local, y, m, d, weekday);
    return words.ShortWeekdays[weekday] + " " + std::to_string(d) + " " + words.ShortMonths[m - 1] + " " +
           MinuteText(local);
}

std::string LongDateTimeText(TDateTime local, const TDateWords& words) {
    Word y, m, d;
    int weekday;
    MinuteDate(local, y, m, d, weekday);
    return words.Weekdays[weekday] + " " + std::to_string(d) + " " + words.Months[m - 1] + " " +
           std::to_string(y) + ", " + MinuteText(local);
}

std::string PhaseInstantText(const TPhaseInstant& phase, const TDateWords& words) {
    return words.Quarters[static_cast<int>(phase.Quarter)] + ": " + LongDateTimeText(phase.Local, words);
}

const char* QuarterName(TMoonQuarter quarter) {
    // The macro only marks the words for translators; the English text itself is returned. The
    // order must follow TMoonQuarter.
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("PhaseNames", "new moon"), QT_TRANSLATE_NOOP("PhaseNames", "first quarter"),
        QT_TRANSLATE_NOOP("PhaseNames", "full moon"), QT_TRANSLATE_NOOP("PhaseNames", "last quarter")};
    return names[static_cast<int>(quarter)];
}
