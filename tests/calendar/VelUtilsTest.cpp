/*
 * Pins the calendar helpers to fixed tables and checks the week number a second time against a
 * separate calculation. At builds most of the dates, adding the time as a positive fraction of a
 * day even where the date itself is negative. DayOfYear and WeekOfYear differ on a date outside
 * the years 1 to 9999: the first returns 0, the second throws EConvertError. The last test walks
 * two centuries day by day and compares WeekOfYear with IsoWeek, which rests on std::chrono alone.
 */
#include "VelUtils.h"

#include "Exceptions.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

namespace {

TDateTime At(Word year, Word month, Word day, Word hour = 0, Word minute = 0) {
    return EncodeDate(year, month, day) + EncodeTime(hour, minute, 0, 0);
}

TEST(DayOfYear, CountsFromFirstJanuaryWhateverTheTimeOfDay) {
    // Negative dates with a time need rounding down, not towards zero: 1899-12-29 23:59 is about
    // -0.0007, and cutting off the fraction would give 0, which is 30 December, day 364 instead of
    // 363.
    const struct {
        TDateTime date;
        int expected;
    } cases[] = {
        {At(2024, 1, 1), 1},
        {At(2024, 1, 1, 23, 59), 1},
        {At(2024, 12, 31), 366},
        {At(2023, 12, 31), 365},
        {At(2024, 3, 1, 23, 59), 61},
        {At(2023, 3, 1), 60},
        {At(1900, 12, 31), 365},
        {At(2000, 12, 31, 12), 366},
        {At(1850, 3, 1, 18, 0), 60}, // before 1899-12-30 the value is negative but linear
        {At(1899, 12, 29, 23, 59), 363},
        {At(1600, 12, 31, 6), 366},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DayOfYear(c.date), c.expected) << c.date;
}

TEST(DayOfYear, GivesZeroForADateThatCannotBeDecoded) {
    EXPECT_EQ(DayOfYear(-700000), 0); // before year 1
    EXPECT_EQ(DayOfYear(3000000), 0); // after year 9999
    EXPECT_EQ(DayOfYear(NAN), 0);
}

TEST(DaysPerMonth, FollowsTheGregorianLeapRule) {
    const struct {
        int year, month, expected;
    } cases[] = {
        {2000, 2, 29}, {1900, 2, 28}, {2024, 2, 29},  {2023, 2, 28}, {1600, 2, 29}, {2100, 2, 28},
        {2023, 4, 30}, {2023, 1, 31}, {2023, 12, 31}, {2024, 6, 30}, {2024, 7, 31}, {2024, 8, 31},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DaysPerMonth(c.year, c.month), c.expected) << c.year << "-" << c.month;
}

TEST(WeekOfYear, PutsTheTurnOfTheYearInTheWeekOfItsThursday) {
    const struct {
        TDateTime date;
        int expected;
    } cases[] = {
        {At(2021, 1, 1), 53},           // Friday
        {At(2020, 12, 31), 53},         // Thursday
        {At(2018, 12, 31), 1},          // Monday
        {At(2016, 1, 3), 53},           // Sunday
        {At(2026, 1, 1), 1},            // Thursday
        {At(2024, 12, 30), 1},          // Monday
        {At(2024, 12, 29, 23, 59), 52}, // Sunday, late evening
        {At(2024, 1, 1), 1},
        {At(1850, 1, 1, 18), 1}, // Tuesday, before 1899-12-30
    };
    for (const auto& c : cases)
        EXPECT_EQ(WeekOfYear(c.date), c.expected) << c.date;
}

// Two of the values lie only days out of range. 2958470 would be Wednesday 5 January 10000, so the
// Thursday of its week cannot be decoded either.
TEST(WeekOfYear, LetsTheErrorOfADateThatCannotBeDecodedThrough) {
    // Unlike DayOfYear, which gives 0 for these.
    for (TDateTime date : {-700000.0, -693594.5, 2958470.0, 3000000.0})
        EXPECT_THROW(WeekOfYear(date), EConvertError) << date;
}

// ISO 8601 week from the ordinal-date formula: week = (ordinal - weekday + 10) div 7, with the
// overflow into the neighbouring years; weekdays and ordinals from std::chrono.
int IsoWeek(std::chrono::year_month_day ymd) {
    using namespace std::chrono;
    // A year has 53 weeks when it begins on a Thursday, or on a Wednesday in a leap year, since it
    // then holds 53 Thursdays.
    const auto weeksIn = [](year y) {
        const auto jan1 = weekday{sys_days{y / January / 1}}.iso_encoding();
        return jan1 == 4 || (y.is_leap() && jan1 == 3) ? 53 : 52;
    };
    const int ordinal = (sys_days{ymd} - sys_days{ymd.year() / January / 1}).count() + 1;
    const int isoWeekday = static_cast<int>(weekday{sys_days{ymd}}.iso_encoding());
    // The numerator is at least 1 - 7 + 10 = 4, so the division meets no negative value. Friday
    // 2021-01-01 gives 6 / 7 = 0 and takes the last week of 2020, 53. Monday 2018-12-31 gives 374
    // / 7 = 53, more than the 52 weeks of 2018, and becomes week 1.
    const int week = (ordinal - isoWeekday + 10) / 7;
    if (week < 1)
        return weeksIn(ymd.year() - years{1});
    if (week > weeksIn(ymd.year()))
        return 1;
    return week;
}

TEST(WeekOfYear, EqualsTheIsoWeekOnEveryDayFrom1900To2099) {
    using namespace std::chrono;
    for (sys_days day = sys_days{year{1900} / January / 1}; day <= sys_days{year{2099} / December / 31};
         day += days{1}) {
        const year_month_day ymd{day};
        // With 18:00 as the time, rounding to the nearest day instead of down would land on the
        // next date.
        const TDateTime date = EncodeDate(static_cast<Word>(static_cast<int>(ymd.year())),
                                          static_cast<Word>(static_cast<unsigned>(ymd.month())),
                                          static_cast<Word>(static_cast<unsigned>(ymd.day()))) +
                               0.75;
        ASSERT_EQ(WeekOfYear(date), IsoWeek(ymd))
            << static_cast<int>(ymd.year()) << "-" << static_cast<unsigned>(ymd.month()) << "-"
            << static_cast<unsigned>(ymd.day());
    }
}

} // namespace
