/*
 * Checks that the sign, numbered 0 to 11, follows from the day number within the year, on both
 * sides of each change, in leap years and before 1900.
 */
#include "Zodiac.h"

#include <gtest/gtest.h>

namespace {

TEST(ZodiacSignOfDayTest, SignsChangeOnTheirFirstDayNumbers) {
    struct Case {
        int dayOfYear, sign;
    };
    // Sign 11 spans the turn of the year: day 355 to the end, then days 1 to 20.
    const Case cases[] = {
        {1, 11},  {20, 11}, {21, 0},  {49, 0},  {50, 1},   {79, 1},   {80, 2},   {111, 2},  {112, 3},
        {141, 3}, {142, 4}, {172, 4}, {173, 5}, {203, 5},  {204, 6},  {235, 6},  {236, 7},  {266, 7},
        {267, 8}, {296, 8}, {297, 9}, {326, 9}, {327, 10}, {354, 10}, {355, 11}, {365, 11},
    };
    const TDateTime firstOf2023 = EncodeDate(2023, 1, 1);
    for (const Case& c : cases) {
        EXPECT_EQ(c.sign, ZodiacSignOfDay(firstOf2023 + c.dayOfYear - 1 + 0.75)) << c.dayOfYear;
    }
}

TEST(ZodiacSignOfDayTest, LeapYearsKeepTheDayNumbers) {
    // Day 80 is 21 March in a common year and 20 March in a leap year.
    EXPECT_EQ(1, ZodiacSignOfDay(EncodeDate(2023, 3, 20)));
    EXPECT_EQ(2, ZodiacSignOfDay(EncodeDate(2024, 3, 20)));
    EXPECT_EQ(11, ZodiacSignOfDay(EncodeDate(2024, 12, 31)));
    EXPECT_EQ(0, ZodiacSignOfDay(EncodeDate(2024, 1, 21)));
}

TEST(ZodiacSignOfDayTest, WorksBefore1900) {
    EXPECT_EQ(0, ZodiacSignOfDay(EncodeDate(1850, 2, 1) + 0.3));
    // The value is negative, so cutting its fraction towards zero would give 21 January, day 21
    // and sign 0.
    EXPECT_EQ(11, ZodiacSignOfDay(EncodeDate(1850, 1, 20) + 0.3));
}

} // namespace
