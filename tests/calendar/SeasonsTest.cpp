#include "Seasons.h"

#include "FixedTimeZoneSource.h"
#include "TimeFunc.h"
#include "TimeZoneSource.h"

#include <gtest/gtest.h>

namespace {

// Installs a computer time zone of fixed bias (minutes, UT = local + bias) for one test.
class ZoneScope {
public:
    explicit ZoneScope(int bias) : source_({bias, 0, 0, TimeZoneState::Unknown}) {
        SetTimeZoneSource(&source_);
    }
    ~ZoneScope() { SetTimeZoneSource(nullptr); }

private:
    FixedTimeZoneSource source_;
};

int Day(int y, int m, int d) {
    return static_cast<int>(EncodeDate(y, m, d));
}

TEST(SeasonStartsOfYearTest, Year2024InUniversalTime) {
    ZoneScope utc(0);
    const TSeasonStarts expected = {Day(2024, 12, 21), Day(2024, 3, 20), Day(2024, 6, 20), Day(2024, 9, 22)};
    EXPECT_EQ(expected, SeasonStartsOfYear(2024));
}

TEST(SeasonStartsOfYearTest, DaysAreLocalCalendarDaysOfTheComputer) {
    // The June solstice of 2024 is at 20:51 UT, already 21 June four hours east of Greenwich.
    ZoneScope east(-240);
    EXPECT_EQ(Day(2024, 6, 21), SeasonStartsOfYear(2024)[2]);
    EXPECT_EQ(Day(2024, 3, 20), SeasonStartsOfYear(2024)[1]);
}

TEST(SeasonStartsOfYearTest, YearsOutsideTheAlgorithmRaise) {
    ZoneScope utc(0);
    EXPECT_THROW(SeasonStartsOfYear(3001), E_OutOfAlgorithRange);
    EXPECT_THROW(SeasonStartsOfYear(-1001), E_OutOfAlgorithRange);
    EXPECT_NO_THROW(SeasonStartsOfYear(3000));
}

TEST(SeasonOfDayTest, SeasonsBeginOnTheirStartDays) {
    const TSeasonStarts starts = {Day(2024, 12, 21), Day(2024, 3, 20), Day(2024, 6, 20), Day(2024, 9, 22)};
    struct Case {
        int month, day, season;
    };
    const Case cases[] = {
        {1, 1, 0},  {3, 19, 0}, {3, 20, 1},  {6, 19, 1},  {6, 20, 2},
        {9, 21, 2}, {9, 22, 3}, {12, 20, 3}, {12, 21, 0}, {12, 31, 0},
    };
    for (const Case& c : cases) {
        // A late clock time must not carry the day over.
        EXPECT_EQ(c.season, SeasonOfDay(EncodeDate(2024, c.month, c.day) + 0.99, starts))
            << c.month << "/" << c.day;
    }
}

TEST(SeasonOfDayTest, DaysBefore1900AreWholeDaysToo) {
    // Negative date-times: the day is the floor, so 20 March 1850 23:00 is still 20 March.
    const TSeasonStarts starts = {Day(1850, 12, 21), Day(1850, 3, 20), Day(1850, 6, 21), Day(1850, 9, 23)};
    EXPECT_EQ(1, SeasonOfDay(EncodeDate(1850, 3, 20) + 23.0 / 24, starts));
    EXPECT_EQ(0, SeasonOfDay(EncodeDate(1850, 3, 19) + 23.0 / 24, starts));
}

} // namespace
