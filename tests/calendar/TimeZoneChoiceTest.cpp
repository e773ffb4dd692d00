#include "TimeZoneChoice.h"

#include "Exceptions.h"

#include <gtest/gtest.h>

namespace {

TEST(ZoneRows, CoverMinusTwelveToPlusTwelveWithTheirTexts) {
    EXPECT_EQ(ZoneRowText(0), "-12 Pacific Ocean nations ");
    EXPECT_EQ(ZoneRowText(12), "0   UTC, Britain, Ireland, Portugal, Western Africa ");
    EXPECT_EQ(ZoneRowText(21), "+9  Korea, Japan, Eastern Indonesia, Yakutsk (Russia)");
    EXPECT_EQ(ZoneRowText(24), "+12 Kamchatka (Russia), Fiji, New Zealand ");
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
        const double hours = ZoneHours(c.row, c.summer, c.half);
        EXPECT_EQ(hours, c.hours) << c.row;
        EXPECT_EQ(ZoneHoursLine(hours), c.line) << c.row;
    }
}

TEST(ZoneHours, TheHalfHourIsAddedForAnyLineButExactlyZero) {
    EXPECT_EQ(ZoneHours(12, "0", "1"), 0.5);
    EXPECT_EQ(ZoneHours(12, "0", ""), 0.5);
    EXPECT_EQ(ZoneHours(12, "0", "0.0"), 0.5);
}

TEST(ZoneHours, ASummerLineThatIsNotAWholeNumberRaises) {
    EXPECT_THROW(ZoneHours(12, "yes", "0"), EConvertError);
}

} // namespace
