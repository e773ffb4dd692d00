/*
 * Checks the mapping between days of a month and cells of a calendar grid seven columns wide. The
 * weekday of the first and the chosen start of week give an offset, the day number that falls in
 * the top left cell. CellDay, DayColumn and DayRow then work from that offset alone. Columns count
 * from 0, but day rows count from 1.
 */
#include "MonthLayout.h"

#include "DateTime.h"

#include <gtest/gtest.h>

namespace {

// Start-of-week values count from 0, whereas weekdays count from 1 for Sunday to 7 for Saturday.
constexpr int Sunday = 0;
constexpr int Monday = 1;

// The weekday is (start + column) % 7 + 1. With a Monday start, column 6 gives 7 % 7 + 1 = 1,
// Sunday.
TEST(MonthLayoutTest, ColumnsFollowTheStartOfWeek) {
    for (int col = 0; col < 7; ++col) {
        EXPECT_EQ(col + 1, ColumnWeekday(Sunday, col));
    }
    EXPECT_EQ(2, ColumnWeekday(Monday, 0));
    EXPECT_EQ(7, ColumnWeekday(Monday, 5));
    EXPECT_EQ(1, ColumnWeekday(Monday, 6));
    EXPECT_EQ(7, ColumnWeekday(6, 0));
}

// The offset is 1 minus the number of empty cells before the first. A Saturday with a Monday start
// has five of them, hence -4.
TEST(MonthLayoutTest, FirstDayOffsetRunsFromOneToMinusFive) {
    struct Case {
        int firstWeekday, startOfWeek, offset;
    };
    const Case cases[] = {
        {1, Sunday, 1}, {2, Sunday, 0}, {7, Sunday, -5}, {2, Monday, 1}, {1, Monday, -5}, {7, Monday, -4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.offset, FirstDayOffset(c.firstWeekday, c.startOfWeek))
            << c.firstWeekday << " " << c.startOfWeek;
    }
}

TEST(MonthLayoutTest, MonthStartingOnSundayBeginsInTheFirstCell) {
    // September 2024 starts on a Sunday.
    const int offset = FirstDayOffset(DayOfWeek(EncodeDate(2024, 9, 1)), Sunday);
    EXPECT_EQ(1, offset);
    EXPECT_EQ(1, CellDay(offset, 0, 1));
    EXPECT_EQ(0, DayColumn(offset, 1));
    EXPECT_EQ(1, DayRow(offset, 1));
    EXPECT_EQ(30, CellDay(offset, 1, 5));
    // The result is not limited to the month's length: September has no day 31, so a caller must
    // check the range itself, as it must for 0 and below.
    EXPECT_EQ(31, CellDay(offset, 2, 5));
}

TEST(MonthLayoutTest, MonthStartingOnSaturdayNeedsSixRows) {
    // March 2025 starts on a Saturday.
    const int offset = FirstDayOffset(DayOfWeek(EncodeDate(2025, 3, 1)), Sunday);
    EXPECT_EQ(-5, offset);
    EXPECT_EQ(6, DayColumn(offset, 1));
    EXPECT_EQ(1, DayRow(offset, 1));
    // Day 31 lies 31 + 5 = 36 cells after the first cell, which is column 1 of the sixth row.
    EXPECT_EQ(1, DayColumn(offset, 31));
    EXPECT_EQ(6, DayRow(offset, 31));
    EXPECT_EQ(0, CellDay(offset, 5, 1));
}

TEST(MonthLayoutTest, MondayStartMovesEveryDayOneColumnLeft) {
    const int sundayOffset = FirstDayOffset(DayOfWeek(EncodeDate(2024, 5, 1)), Sunday);
    const int mondayOffset = FirstDayOffset(DayOfWeek(EncodeDate(2024, 5, 1)), Monday);
    for (int day = 1; day <= 31; ++day) {
        const int sundayCell = DayColumn(sundayOffset, day) + 7 * DayRow(sundayOffset, day);
        const int mondayCell = DayColumn(mondayOffset, day) + 7 * DayRow(mondayOffset, day);
        EXPECT_EQ(sundayCell - 1, mondayCell) << day;
    }
    // A month starting on Sunday moves to the end of the first row.
    const int september = FirstDayOffset(DayOfWeek(EncodeDate(2024, 9, 1)), Monday);
    EXPECT_EQ(6, DayColumn(september, 1));
    EXPECT_EQ(1, DayRow(september, 1));
}

// Covers all seven possible offsets; the longest month at offset -5 still ends in row 6.
TEST(MonthLayoutTest, CellDayAndDayCellAreInverse) {
    for (int offset = -5; offset <= 1; ++offset) {
        for (int day = 1; day <= 31; ++day) {
            const int col = DayColumn(offset, day);
            const int row = DayRow(offset, day);
            EXPECT_GE(row, 1);
            EXPECT_LE(row, 6);
            EXPECT_EQ(day, CellDay(offset, col, row));
        }
    }
}

} // namespace
