/*
 * Checks a lunar cycle model from day numbers up to a scanned month. A date gives a phase value
 * from 0 to 10000, and that value together with a second one, normally the next day's, tells
 * whether the moon is waxing or waning. The pair selects a picture slot and a fish mark, and the
 * month scan collects marks and the days of the four quarters. Equal values count as waning, which
 * matters for the last two days of a month.
 */
#include "MeanCycle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

// The set includes the leap day of a century year divisible by 400 and the day after it, which
// must be consecutive: 2451604 and 2451605.
TEST(JulianDayNumber, MatchesTheGregorianDayNumbers) {
    const struct {
        int year, month, day, expected;
    } cases[] = {{2000, 1, 1, 2451545},   {1600, 1, 1, 2305448},  {1858, 11, 17, 2400001},
                 {2999, 12, 31, 2816787}, {2000, 2, 29, 2451604}, {2000, 3, 1, 2451605}};
    for (const auto& c : cases)
        EXPECT_EQ(JulianDayNumber(c.year, c.month, c.day), c.expected)
            << c.year << "-" << c.month << "-" << c.day;
}

// Other tests here rely on such overflow when they ask for the value of day + 1, or count days up
// to 366 from January.
TEST(JulianDayNumber, ADayPastTheMonthsEndContinuesIntoTheNextMonth) {
    EXPECT_EQ(JulianDayNumber(2000, 1, 32), JulianDayNumber(2000, 2, 1));
    EXPECT_EQ(JulianDayNumber(1999, 2, 29), JulianDayNumber(1999, 3, 1));
    EXPECT_EQ(JulianDayNumber(2000, 12, 32), JulianDayNumber(2001, 1, 1));
}

// The second value supplies the direction. On the 15th, 6056 rises to 6733, so the waxing steps
// apply: 6056 / 792 is 7 whole steps, plus 3 gives slot 10. On the 21st the value falls, which
// leads to slot 17.
TEST(PhaseValue, GivesTheValuesAndSlotsOfJanuary2000) {
    const struct {
        int day, d0, d1, slot;
    } cases[] = {{6, 39, 638, 1}, {21, 9880, 9203, 17}, {15, 6056, 6733, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        const int d0 = PhaseValue(2000, 1, c.day);
        const int d1 = PhaseValue(2000, 1, c.day + 1);
        EXPECT_EQ(d0, c.d0);
        EXPECT_EQ(d1, c.d1);
        EXPECT_EQ(TargetSlotFor(d0, d1), c.slot);
    }
}

// Dates whose value depends on keeping x and 2f - 1 as six-byte reals, from an independent
// exact computation.
TEST(PhaseValue, ReproducesTheSixByteRealReferenceTable) {
    std::ifstream in(NIVARA_TESTDATA_DIR "/phase-six-byte.tsv");
    ASSERT_TRUE(in) << "reference table missing";
    std::string line;
    int rows = 0;
    while (std::getline(in, line)) {
        // Blank lines and # comments carry no data and are not counted as rows.
        if (line.empty() || line[0] == '#')
            continue;
        int year = 0, month = 0, day = 0, expected = 0, asDoubles = 0;
        char dash1 = 0, dash2 = 0;
        std::istringstream fields(line);
        // The dashes are read as characters of their own; otherwise the month and day would be
        // parsed as negative numbers. The last column is not compared, but a row without it fails
        // the check below.
        fields >> year >> dash1 >> month >> dash2 >> day >> expected >> asDoubles;
        ASSERT_TRUE(fields) << line;
        EXPECT_EQ(PhaseValue(year, month, day), expected) << line;
        ++rows;
    }
    // A table with nothing but comments would otherwise pass without testing anything.
    EXPECT_GT(rows, 0);
}

// Days past 31 run on through the whole leap year, about twelve cycles. Daily samples need not hit
// the exact extremes, so the ends are tested with a margin of 350.
TEST(PhaseValue, StaysWithinTheScaleAndReachesBothEnds) {
    int lowest = 10000, highest = 0;
    for (int day = 1; day <= 366; ++day) {
        const int v = PhaseValue(2000, 1, day);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 10000);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    EXPECT_LT(lowest, 350);
    EXPECT_GT(highest, 9650);
}

// Below 350 the slot is 1 in both directions. In the middle range a step is 792 wide: waxing gives
// v / 792 + 3, so 1584 gives 5, and waning gives 31 - v / 792, so 5000 gives 25. Near the full
// moon the boundaries are closer and uneven. Equal values take the waning branch.
TEST(TargetSlotFor, FollowsTheWaxingAndWaningSteps) {
    const struct {
        int d0, d1, slot;
    } cases[] = {{0, 1, 1},         {349, 400, 1},     {350, 400, 2},    {499, 600, 2},    {500, 600, 3},
                 {791, 900, 3},     {792, 900, 4},     {1583, 2000, 4},  {1584, 2000, 5},  {7919, 8000, 12},
                 {7920, 8000, 14},  {8579, 9000, 14},  {8580, 9000, 15}, {9294, 9500, 15}, {9295, 9500, 16},
                 {9999, 10000, 16}, {349, 0, 1},       {350, 0, 31},     {791, 0, 31},     {792, 0, 30},
                 {7919, 0, 22},     {7920, 0, 21},     {8711, 0, 21},    {8712, 0, 19},    {9294, 0, 19},
                 {9295, 0, 17},     {10000, 9000, 17}, {5000, 5000, 25}};
    for (const auto& c : cases)
        EXPECT_EQ(TargetSlotFor(c.d0, c.d1), c.slot) << c.d0 << " -> " << c.d1;
}

// Waxing jumps from 12 to 14 at 7920; waning jumps from 21 to 19 at 8712 and from 19 to 17 at
// 9295. The neighbours of d0 supply both directions, even where they fall just off the scale.
TEST(TargetSlotFor, NeverChoosesTheInBetweenSlots) {
    for (int d0 = 0; d0 <= 10000; ++d0)
        for (int d1 : {d0 - 1, d0 + 1}) {
            const int slot = TargetSlotFor(d0, d1);
            ASSERT_TRUE(slot != 13 && slot != 18 && slot != 20) << d0;
        }
}

// The 31 slots share 28 pictures: 25 used once and three used twice, 25 + 6 = 31. The counter
// array has 29 entries so that picture numbers index it directly.
TEST(SlotPicture, ThreePicturesServeTwoSlotsEach) {
    EXPECT_EQ(SlotPicture(1), 24);
    EXPECT_EQ(SlotPicture(3), 1);
    EXPECT_EQ(SlotPicture(25), 27);
    EXPECT_EQ(SlotPicture(30), 26);
    EXPECT_EQ(SlotPicture(31), 28);
    int uses[29] = {};
    for (int slot = 1; slot <= 31; ++slot)
        ++uses[SlotPicture(slot)];
    for (int k = 1; k <= 28; ++k)
        EXPECT_EQ(uses[k], (k == 12 || k == 13 || k == 14) ? 2 : 1) << k;
}

// Direction matters at the low end: a falling or unchanged value up to 1734 is cleared, while a
// rising one is marked. The bands run to 3494 and resume at 8414. At exactly 10000 the function
// reports no decision, which is distinct from Cleared.
TEST(FishMarkFor, MarksAroundNewAndFullMoonExceptTheLastWaningDays) {
    const struct {
        int v, n;
        FishMark expected;
    } cases[] = {
        {0, 1, FishMark::Marked},          {2712, 3000, FishMark::Marked}, {1734, 1000, FishMark::Cleared},
        {0, 0, FishMark::Cleared},         {1735, 1000, FishMark::Marked}, {2712, 2000, FishMark::Marked},
        {2713, 0, FishMark::Marked},       {3494, 5000, FishMark::Marked}, {3495, 5000, FishMark::Cleared},
        {8413, 9000, FishMark::Cleared},   {8414, 9000, FishMark::Marked}, {9999, 0, FishMark::Marked},
        {10000, 9000, FishMark::Unchanged}};
    for (const auto& c : cases)
        EXPECT_EQ(FishMarkFor(c.v, c.n), c.expected) << c.v << " -> " << c.n;
}

// The 4th and 5th are the last waning days before the new moon on the 6th, so they stay clear
// although their neighbours are marked. Marks are indexed from zero, day d at d - 1.
TEST(ScanMonth, January2000MarksTheFishDaysAndListsEachQuarterOnce) {
    const MonthScanResult scan = ScanMonth(2000, 1);
    EXPECT_EQ(scan.length, 31);
    const std::set<int> marked = {1, 2, 3, 6, 7, 8, 9, 10, 11, 19, 20, 21, 22, 23, 31};
    for (int d = 1; d <= 31; ++d)
        EXPECT_EQ(scan.marks[d - 1], marked.count(d) ? FishMark::Marked : FishMark::Cleared) << d;
    EXPECT_EQ(scan.newMoon, "6");
    EXPECT_EQ(scan.firstQuarter, "13");
    EXPECT_EQ(scan.fullMoon, "21");
    EXPECT_EQ(scan.lastQuarter, "28");
}

TEST(ScanMonth, FebruaryIsScannedForTwentyEightDaysInLeapYearsToo) {
    for (int year : {2000, 2004, 2001}) {
        const MonthScanResult scan = ScanMonth(year, 2);
        EXPECT_EQ(scan.length, 28);
        // Index 28 is day 29: it exists in the array but the scan leaves it untouched.
        EXPECT_EQ(scan.marks[28], FishMark::Unchanged);
        for (const std::string* label :
             {&scan.newMoon, &scan.firstQuarter, &scan.fullMoon, &scan.lastQuarter})
            EXPECT_EQ(label->find("29"), std::string::npos) << year;
    }
}

// A month with two new moons lists both; the labels never hold more than two days.
TEST(ScanMonth, ALabelListsAtMostTwoDays) {
    bool sawTwo = false;
    for (int year = 1990; year <= 2010; ++year)
        for (int month = 1; month <= 12; ++month) {
            const MonthScanResult scan = ScanMonth(year, month);
            for (const std::string* label :
                 {&scan.newMoon, &scan.firstQuarter, &scan.fullMoon, &scan.lastQuarter}) {
                const auto comma = label->find(", ");
                if (comma == std::string::npos)
                    continue;
                sawTwo = true;
                EXPECT_EQ(label->find(", ", comma + 1), std::string::npos) << *label;
                const int first = std::stoi(label->substr(0, comma));
                const int second = std::stoi(label->substr(comma + 2));
                // Two listed days must not be adjacent, so one moon is not reported on consecutive
                // days.
                EXPECT_GT(second - first, 1) << *label;
            }
        }
    // Guards the loop: without a single two-day label the checks above would never have run.
    EXPECT_TRUE(sawTwo);
}

TEST(ScanMonth, TheLastTwoDaysCompareWithThemselves) {
    // With v = n on the last days the waning table and the "v <= n" tests see equal values:
    // a new moon on day 30 of a 31-day month is still listed.
    for (int year = 1990; year <= 2030; ++year)
        for (int month = 1; month <= 12; ++month) {
            const MonthScanResult scan = ScanMonth(year, month);
            const int last = scan.length;
            // The day before the last has a successor within the month, yet it too is compared
            // with its own value.
            for (int d : {last - 1, last}) {
                const int v = PhaseValue(year, month, d);
                ASSERT_EQ(scan.marks[d - 1], FishMarkFor(v, v)) << year << "-" << month << "-" << d;
            }
        }
}

} // namespace
