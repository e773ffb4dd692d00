/*
 * Checks how stored time zone settings become hour offsets from UTC. Rows 0 to 24 stand for the
 * whole hours from -12 to +12, and one further row stands for the computer's own zone. Stored
 * lines are turned into rows, rows into hours, and hours into a line of text again. The computer's
 * row is compared with the rules of real zones, with a process zone set up for each date.
 */
#include "TimeZoneChoice.h"

#include "Exceptions.h"
#include "ProcessZone.h"

#include <gtest/gtest.h>

namespace {

TEST(ZoneRows, CoverMinusTwelveToPlusTwelveWithTheirTexts) {
    EXPECT_EQ(ZoneRowText(0), "-12 Pacific Ocean nations ");
    EXPECT_EQ(ZoneRowText(12), "0   UTC, Britain, Ireland, Portugal, Western Africa ");
    EXPECT_EQ(ZoneRowText(21), "+9  Korea, Japan, Eastern Indonesia, Yakutsk (Russia)");
    EXPECT_EQ(ZoneRowText(24), "+12 Kamchatka (Russia), Fiji, New Zealand ");
    // std::stoi reads the sign and the digits and stops at the text, so row 21, "+9  Korea", gives
    // 9, which is 21 - 12.
    for (int row = 0; row < kZoneRows; ++row)
        EXPECT_EQ(std::stoi(ZoneRowText(row)), row - 12) << row;
}

TEST(ZoneHours, AddTheSummerHourAndTheHalfHourOnEitherSide) {
    const struct {
        int row;
        const char* summer;
        const char* half;
        double hours;
        const char* line;
    } cases[] = {{12, "0", "0", 0, "0"},      {13, "1", "0", 2, "2"},      {8, "0", "0.5", -3.5, "-3"},
                 {7, "1", "0.5", -3.5, "-3"}, {7, "0", "0.5", -4.5, "-4"}, {24, "1", "0", 13, "13"},
                 {17, "0", "0.5", 5.5, "5"},  {0, "0", "0", -12, "-12"},   {11, "0", "0.5", -0.5, "0"}};
    for (const auto& c : cases) {
        // Row 7 with both additions gives 7 - 12 + 1 + 0.5 = -3.5. The line drops the fraction
        // toward zero, so -3.5 becomes "-3" and -0.5 becomes "0" without a sign.
        const double hours = ZoneHours(c.row, c.summer, c.half);
        EXPECT_EQ(hours, c.hours) << c.row;
        EXPECT_EQ(ZoneHoursLine(hours), c.line) << c.row;
    }
}

TEST(ZoneHours, TheHalfHourIsAddedForAnyLineButExactlyZero) {
    // The line is a switch and not an amount: "1" adds half an hour, and so do an empty line and
    // "0.0".
    EXPECT_EQ(ZoneHours(12, "0", "1"), 0.5);
    EXPECT_EQ(ZoneHours(12, "0", ""), 0.5);
    EXPECT_EQ(ZoneHours(12, "0", "0.0"), 0.5);
}

TEST(ZoneHours, ASummerLineThatIsNotAWholeNumberRaises) {
    EXPECT_THROW(ZoneHours(12, "yes", "0"), EConvertError);
}

// Files written before the computer-zone row existed keep their meaning: a row beyond the fixed
// zones was the last fixed one.
TEST(ZoneRowFromLine, KnowsTheComputerRowAndClampsEverythingElseToTheFixedRows) {
    const struct {
        const char* line;
        int row;
    } cases[] = {{"0", 0},   {"12", 12}, {"24", 24}, {"25", kComputerZoneRow},
                 {"26", 24}, {"40", 24}, {"-3", 0}};
    // The clamp goes to the last fixed row and not to the computer's row, so "26" gives 24
    // although "25" gives 25.
    for (const auto& c : cases)
        EXPECT_EQ(ZoneRowFromLine(c.line), c.row) << c.line;
    EXPECT_EQ(kComputerZoneRow, 25);
}

TEST(ComputerZoneRowText, NamesTheZoneWhenItHasAName) {
    EXPECT_EQ(ComputerZoneRowText("Europe/Stockholm"), "Computer's own time zone, Europe/Stockholm ");
    EXPECT_EQ(ComputerZoneRowText(""), "Computer's own time zone ");
}

// The offset at noon of the date shown, so that a night's change already counts for the day.
TEST(ComputerZoneHours, FollowTheComputersRulesForTheDateShown) {
    const struct {
        const char* zone;
        TDateTime date;
        double hours;
    } cases[] = {
        {"Europe/Stockholm", EncodeDate(2025, 2, 15), 1},
        {"Europe/Stockholm", EncodeDate(2025, 6, 21), 2},
        {"Europe/Stockholm", EncodeDate(1975, 6, 21), 1},
        {"Europe/Stockholm", EncodeDate(2025, 3, 30), 2},         // changed at 02:00
        {"Europe/Stockholm", EncodeDate(2025, 10, 26) + 0.99, 1}, // changed back at 03:00
        {"America/New_York", EncodeDate(2025, 1, 15) + 0.01, -5},
        {"America/New_York", EncodeDate(2025, 7, 4), -4},
        {"Australia/Sydney", EncodeDate(2025, 1, 15), 11},
        {"Australia/Sydney", EncodeDate(2025, 7, 15), 10},
        {"Asia/Kolkata", EncodeDate(2025, 12, 1), 5.5},
        {"Europe/Dublin", EncodeDate(2025, 12, 15), 0},
        {"Europe/Dublin", EncodeDate(2025, 6, 21), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.zone << " " << c.date);
        // The zone object lives for one pass and must exist before ComputerZoneHours is called.
        ProcessZone zone(c.zone);
        EXPECT_EQ(ComputerZoneHours(c.date), c.hours);
    }
}

} // namespace
