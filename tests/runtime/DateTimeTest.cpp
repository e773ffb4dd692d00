/*
 * Checks the conversions between calendar dates, times of day and a double that counts days, and
 * the functions that read the current moment from an installed clock. The kDates table drives one
 * test in both directions, while the others probe rounding and range limits. The last test
 * installs a clock for the whole process and takes it out again before it ends.
 */
#include "DateTime.h"

#include "Clock.h"
#include "Exceptions.h"
#include "ManualClock.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// dayOfWeek runs from 1 for Sunday to 7 for Saturday.
struct DateCase {
    Word year, month, day;
    double value;
    int dayOfWeek;
};

// Values from the day count itself: 1899-12-30 is day 0 and a Saturday.
const DateCase kDates[] = {
    {1899, 12, 30, 0, 7},    {1899, 12, 31, 1, 1},       {1900, 1, 1, 2, 2},
    {2000, 1, 1, 36526, 7},  {1600, 1, 1, -109571, 7},   {1582, 10, 15, -115858, 6},
    {2024, 2, 29, 45351, 5}, {9999, 12, 31, 2958465, 6}, {1, 1, 1, -693593, 2},
};

TEST(DateTime, EncodesAndDecodesDaysOnBothSidesOfTheEpoch) {
    for (const auto& c : kDates) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
        EXPECT_EQ(EncodeDate(c.year, c.month, c.day), c.value);
        Word y, m, d;
        // 0.75 is 18:00 on the same day. For 1600-01-01 it gives -109570.25, which truncation
        // toward zero would decode as the following day.
        DecodeDate(c.value + 0.75, y, m, d);
        EXPECT_EQ(y, c.year);
        EXPECT_EQ(m, c.month);
        EXPECT_EQ(d, c.day);
        EXPECT_EQ(DayOfWeek(c.value + 0.99), c.dayOfWeek);
    }
}

TEST(DateTime, DayBeforeTheEpochIsFloorOfTheValue) {
    // 1899-12-29 18:00 lies at -0.25: linear, so its day is floor = -1.
    const double value = EncodeDate(1899, 12, 29) + EncodeTime(18, 0, 0, 0);
    EXPECT_DOUBLE_EQ(value, -0.25);
    Word y, m, d;
    DecodeDate(value, y, m, d);
    EXPECT_EQ(d, 29);
    EXPECT_DOUBLE_EQ(DatePart(value), -1);
    // The time is measured up from the floor: -0.25 - (-1) = 0.75, so it stays positive before day
    // 0.
    EXPECT_DOUBLE_EQ(TimePart(value), 0.75);
}

TEST(DateTime, RejectsDatesThatDoNotExist) {
    EXPECT_THROW(EncodeDate(2023, 2, 29), EConvertError);
    EXPECT_THROW(EncodeDate(2024, 4, 31), EConvertError);
    EXPECT_THROW(EncodeDate(2024, 13, 1), EConvertError);
    EXPECT_THROW(EncodeDate(0, 1, 1), EConvertError);
    EXPECT_THROW(EncodeDate(10000, 1, 1), EConvertError);
    EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);
    Word y, m, d;
    // 9999-12-31 is day 2958465, so this is the first whole day out of range.
    EXPECT_THROW(DecodeDate(2958466, y, m, d), EConvertError);
    EXPECT_THROW(DayOfWeek(std::nan("")), EConvertError);
    EXPECT_THROW(DayOfWeek(1e300), EConvertError);
}

TEST(DateTime, LeapYearsFollowTheGregorianRule) {
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_TRUE(IsLeapYear(2024));
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_FALSE(IsLeapYear(2023));
    EXPECT_TRUE(IsLeapYear(1600));
}

TEST(DateTime, TimeRoundTripsToTheMillisecond) {
    const double t = EncodeTime(13, 45, 30, 250);
    Word h, m, s, ms;
    DecodeTime(45000 + t, h, m, s, ms);
    EXPECT_EQ(h, 13);
    EXPECT_EQ(m, 45);
    EXPECT_EQ(s, 30);
    EXPECT_EQ(ms, 250);
}

TEST(Clock, NowDateAndTimeReadTheInstalledClock) {
    ManualClock clock(EncodeDate(2024, 6, 21) + EncodeTime(23, 59, 59, 0));
    SetClock(&clock);
    EXPECT_DOUBLE_EQ(Date(), EncodeDate(2024, 6, 21));
    clock.AdvanceMs(1000);
    EXPECT_DOUBLE_EQ(Date(), EncodeDate(2024, 6, 22));
    EXPECT_NEAR(Time(), 0, 1e-9);
    EXPECT_EQ(clock.ElapsedMs(), 1000);
    // The clock is a local object, so it must be uninstalled before it goes out of scope.
    SetClock(nullptr);
    EXPECT_GT(Now(), EncodeDate(2020, 1, 1));
}

} // namespace
