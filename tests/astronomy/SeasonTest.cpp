/*
 * Checks the instants returned by EquinoxOrSolstice against published times, plausible season
 * lengths, the accepted range of years and the computer's zone bias. The result depends on a
 * global time zone source, so each test poses a zone before it calls the function, and the guard
 * object resets the source when its scope ends.
 */
#include "TimeFunc.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

struct SeasonCase {
    int year;
    // 0 is December, 1 March, 2 June and 3 September.
    std::uint8_t kind;
    TDateTime published; // UT, truncated to the second
};

TEST(EquinoxOrSolstice, ReproducesPublishedInstantsInUt) {
    PosedTimeZone zone(Greenwich());
    const SeasonCase cases[] = {
        {1962, 2, At(1962, 6, 21, 21, 25, 7)},   {2000, 1, At(2000, 3, 20, 7, 36, 28)},
        {2000, 2, At(2000, 6, 21, 1, 48, 47)},   {2000, 3, At(2000, 9, 22, 17, 28, 54)},
        {2000, 0, At(2000, 12, 21, 13, 38, 44)}, {2024, 1, At(2024, 3, 20, 3, 7, 44)},
        {1582, 0, At(1582, 12, 22, 1, 55, 42)},
    };
    for (const auto& c : cases) {
        // A uint8_t would stream as a character, so the kind is cast to int.
        SCOPED_TRACE(testing::Message() << c.year << " kind " << int(c.kind));
        ExpectInPublishedSecond(EquinoxOrSolstice(c.year, c.kind), c.published);
    }
}

TEST(EquinoxOrSolstice, June1962MatchesTheJulianEphemerisDay) {
    PosedTimeZone zone(Greenwich());
    EXPECT_NEAR(static_cast<double>(DateTimeToJulian(EquinoxOrSolstice(1962, 2))), 2437837.39245, 1e-5);
}

TEST(EquinoxOrSolstice, IsShiftedByTheComputersBiasNotByTheChosenZone) {
    // In the standard state the -60 minute bias counts and the daylight -60 does not, so 03:07:44
    // UT reads 04:07:44.
    PosedTimeZone zone({-60, 0, -60, TimeZoneState::Standard});
    ExpectInPublishedSecond(EquinoxOrSolstice(2024, 1), At(2024, 3, 20, 4, 7, 44));
}

TEST(EquinoxOrSolstice, InstantsBeforeTheReformGiveTheZeroDateMovedByTheBias) {
    // 1582 is split: kinds 1 to 3 give zero, while its December solstice is computed. Kinds above
    // 3 give zero too, and -1000 raises no error although -1001 does.
    const struct {
        int year;
        std::uint8_t kind;
    } cases[] = {{1582, 3}, {1582, 1}, {1582, 2}, {1581, 0},  {1000, 0}, {1000, 1},  {1000, 2},
                 {1000, 3}, {999, 1},  {0, 3},    {-1000, 0}, {2000, 4}, {2000, 255}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << " kind " << int(c.kind));
        {
            PosedTimeZone zone(Greenwich());
            EXPECT_EQ(EquinoxOrSolstice(c.year, c.kind), 0);
        }
        {
            // Daylight adds its -60 to the base -60, so zero moves by 120 minutes, 2/24 of a day.
            PosedTimeZone zone({-60, 0, -60, TimeZoneState::Daylight});
            EXPECT_NEAR(EquinoxOrSolstice(c.year, c.kind), 2.0 / 24, 1e-12);
        }
    }
}

TEST(EquinoxOrSolstice, AcceptsYearsUpTo3000AndRefusesOthers) {
    PosedTimeZone zone(Greenwich());
    for (std::uint8_t kind = 0; kind < 4; ++kind) {
        Word y, m, d;
        DecodeDate(EquinoxOrSolstice(3000, kind), y, m, d);
        EXPECT_EQ(y, 3000);
        EXPECT_EQ(m, kind == 0 ? 12 : 3 * kind);
    }
    for (int year : {3001, -1001, 100000, -2147483647 - 1}) {
        SCOPED_TRACE(year);
        try {
            EquinoxOrSolstice(year, 1);
            ADD_FAILURE() << "no error raised";
        } catch (const E_OutOfAlgorithRange& e) {
            EXPECT_EQ(e.Message(), "Out of range of the algorithm");
        }
    }
}

TEST(EquinoxOrSolstice, SeasonsOfAYearComeInOrder) {
    PosedTimeZone zone(Greenwich());
    for (int year : {1600, 1899, 1900, 2024, 2999}) {
        SCOPED_TRACE(year);
        const TDateTime march = EquinoxOrSolstice(year, 1);
        const TDateTime june = EquinoxOrSolstice(year, 2);
        const TDateTime september = EquinoxOrSolstice(year, 3);
        const TDateTime december = EquinoxOrSolstice(year, 0);
        EXPECT_NEAR(june - march, 92.8, 1.5);
        EXPECT_NEAR(september - june, 93.6, 1.5);
        EXPECT_NEAR(december - september, 89.8, 1.5);
        // For 2999 this asks for 3000, the last accepted year. The margin of 0.02 day is about 29
        // minutes.
        EXPECT_NEAR(EquinoxOrSolstice(year + 1, 1) - march, 365.2422, 0.02);
    }
}

} // namespace
