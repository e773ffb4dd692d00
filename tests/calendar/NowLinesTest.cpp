#include "NowLines.h"

#include "ProcessZone.h"

#include <gtest/gtest.h>

namespace {

TDateTime At(int y, int m, int d, double hours = 0) {
    return EncodeDate(static_cast<Word>(y), static_cast<Word>(m), static_cast<Word>(d)) + hours / 24;
}

// Tokyo (35.68 N, 139.69 E, UTC+9) in January 2027, whose full moon is on the 22nd at 21:17.
constexpr double kTokyoLatitude = 35.68, kTokyoLongitudeWest = -139.69;

struct NowCase {
    const char* what;
    TDateTime universal;
    bool moonUp;
    const char* phase;
    const char* moon;
    const char* countdown;
};

TEST(NowLines, TheLinesAtThreeInstants) {
    const NowCase cases[] = {
        {"Moon up, morning", At(2027, 1, 4, 23), true, "Waning crescent, 7 % lit", "Moon up, sets 14:12",
         "New moon in 3 days, Fri 8 Jan 05:25"},
        {"Moon down, evening", At(2027, 1, 5, 11), false, "Waning crescent, 5 % lit",
         "Moon down, rises tomorrow 05:41", "New moon in 3 days, Fri 8 Jan 05:25"},
        {"the day of a full moon", At(2027, 1, 22, 3), false, "Full moon, 100 % lit",
         "Moon down, rises 16:35", "Full moon today, 21:17"},
        {"the day before it", At(2027, 1, 21, 3), false, "Waxing gibbous, 97 % lit", "Moon down, rises 15:17",
         "Full moon tomorrow, Fri 22 Jan 21:17"},
    };
    for (const NowCase& c : cases) {
        const TNowLines now = NowLinesAt(c.universal, kTokyoLatitude, kTokyoLongitudeWest, FixedZoneRules(9));
        EXPECT_EQ(now.MoonUp, c.moonUp) << c.what;
        EXPECT_EQ(now.PhaseLine, c.phase) << c.what;
        EXPECT_EQ(now.MoonLine, c.moon) << c.what;
        EXPECT_EQ(now.CountdownLine, c.countdown) << c.what;
    }
}

// The full moon of the 22nd names the whole local date, also after its instant; the day after it
// is waning gibbous.
TEST(NowLines, APrincipalPhaseNamesItsLocalDate) {
    const FixedZoneRules tokyo(9);
    EXPECT_EQ(NowLinesAt(At(2027, 1, 22, 14.9), 0, 0, tokyo).Phase, TPhaseName::FullMoon); // 23:54 local
    EXPECT_EQ(NowLinesAt(At(2027, 1, 22, 15.1), 0, 0, tokyo).Phase, TPhaseName::WaningGibbous);
    EXPECT_EQ(NowLinesAt(At(2027, 1, 22, 14.9), 0, 0, tokyo).CountdownLine,
              "Last quarter in 7 days, Fri 29 Jan 19:56");
}

// Counted in local dates under the zone's rules: from 27 March 2027 in Berlin, the last quarter
// of 30 March 00:55 (+2) is three dates away although it is less than three days of time.
TEST(NowLines, TheCountdownCountsLocalDatesAcrossAChangeOfOffset) {
    ProcessZone berlin("Europe/Berlin");
    const TNowLines now = NowLinesAt(At(2027, 3, 27, 23.5), 52.52, -13.40, ComputerZone());
    EXPECT_EQ(now.NextPhase.ZoneHours, 2);
    EXPECT_EQ(now.DaysToNextPhase, 2);
}

// Beyond the polar circle the Moon can stay up or down for days: the next crossing is still found.
TEST(NowLines, FarNorthTheNextCrossingCanBeDaysAhead) {
    const TNowLines now = NowLinesAt(At(2027, 1, 22, 12), 78.22, -15.65, FixedZoneRules(1)); // Longyearbyen
    EXPECT_TRUE(now.MoonUp);
    ASSERT_TRUE(now.NextCrossing);
    EXPECT_GT(now.NextCrossing->Universal - At(2027, 1, 22, 12), 1.5);
    EXPECT_EQ(now.MoonLine.rfind("Moon up, sets ", 0), 0u) << now.MoonLine;
}

} // namespace
