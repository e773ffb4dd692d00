/*
 * Checks the preference lines of a first start: the computer's zone row is always chosen, and the
 * place changes only if the zone has coordinates.
 */
#include "FirstStart.h"

#include "Location.h"
#include "Numbers.h"
#include "TimeZoneChoice.h"

#include <gtest/gtest.h>

namespace {

TEST(FirstStartLines, ChooseTheComputersZoneAndThePlaceOfItsCity) {
    const PreferenceLines lines = FirstStartLines(ZoneCoordinates{(59 * 60 + 20) * 60, (18 * 60 + 3) * 60});
    PreferenceLines expected = DefaultPreferenceLines();
    expected[0] = IntToStr(30);  // 59 N
    expected[1] = IntToStr(199); // 18 E
    expected[3] = IntToStr(kComputerZoneRow);
    // Minutes are stored as hundredths of a degree: 20/60 gives 33 and 3/60 gives 5.
    expected[7] = "33";
    expected[8] = "5";
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(MinutesFromHundredths(33), 20);
    EXPECT_EQ(MinutesFromHundredths(5), 3);
}

TEST(FirstStartLines, KeepTheDefaultPlaceForAZoneWithoutOne) {
    PreferenceLines expected = DefaultPreferenceLines();
    expected[3] = IntToStr(kComputerZoneRow);
    EXPECT_EQ(FirstStartLines(std::nullopt), expected);
}

} // namespace
