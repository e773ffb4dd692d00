#include "PhaseInstants.h"

#include "../astronomy/RealSky.h"
#include "ProcessZone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

namespace {

TDateTime At(int y, int m, int d, double hours = 0) {
    return EncodeDate(static_cast<Word>(y), static_cast<Word>(m), static_cast<Word>(d)) + hours / 24;
}

// The quarter rows' hints of January 2027 in Tokyo, and every one of them at its real instant.
TEST(PhaseInstants, AMonthsPhasesInTheOrderOfTheMonthWithTheirTexts) {
    const std::vector<TPhaseInstant> phases = MonthPhaseInstants(2027, 1, FixedZoneRules(9));
    std::vector<std::string> texts;
    for (const TPhaseInstant& phase : phases)
        texts.push_back(PhaseInstantText(phase));
    EXPECT_EQ(texts, (std::vector<std::string>{"New Moon: Friday 8 January 2027, 05:25",
                                               "First Quarter: Saturday 16 January 2027, 05:35",
                                               "Full Moon: Friday 22 January 2027, 21:17",
                                               "Last Quarter: Friday 29 January 2027, 19:56"}));
    // The real sky: 2027-01-07T20:25:05.910Z ... 2027-01-29T10:56:06.214Z.
    const TDateTime real[] = {
        ParseIsoUtc("2027-01-07T20:25:05.910Z"), ParseIsoUtc("2027-01-15T20:35:05.099Z"),
        ParseIsoUtc("2027-01-22T12:17:50.281Z"), ParseIsoUtc("2027-01-29T10:56:06.214Z")};
    ASSERT_EQ(phases.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(phases[i].Universal, real[i], 60.0 / 86400) << i;
        EXPECT_EQ(phases[i].ZoneHours, 9);
    }
    // Lunation 0 is the new Moon of 2000-01-06; January 2027 holds lunation 334's.
    EXPECT_EQ(phases[0].Lunation, 334);
    EXPECT_EQ(phases[2].Lunation, 334);
}

// Each instant has the offset in force then (Berlin's across the change to summer time of 28 March
// 2027), and its local date decides its day and month.
TEST(PhaseInstants, EachInstantHasTheOffsetInForceThenAndItsLocalDate) {
    ProcessZone berlin("Europe/Berlin");
    const std::vector<TPhaseInstant> march = MonthPhaseInstants(2027, 3, ComputerZone());
    ASSERT_EQ(march.size(), 4u);
    // 8, 15, 22 March (+1) and 30 March (+2, after the change of the 28th).
    EXPECT_EQ(march[0].ZoneHours, 1);
    EXPECT_EQ(march[2].ZoneHours, 1);
    EXPECT_EQ(march[3].ZoneHours, 2);
    EXPECT_EQ(march[3].Quarter, TMoonQuarter::LastQuarter);
    EXPECT_DOUBLE_EQ(march[3].Local, march[3].Universal + 2.0 / 24);

    // 2027-01-29 10:56 UT, the last quarter: the 29th at UTC-10, the 30th at +14.
    EXPECT_EQ(MonthPhaseInstants(2027, 1, FixedZoneRules(-10)).back().Quarter, TMoonQuarter::LastQuarter);
    const std::vector<TPhaseInstant> kiribati = MonthPhaseInstants(2027, 1, FixedZoneRules(14));
    EXPECT_EQ(kiribati.back().Quarter, TMoonQuarter::LastQuarter);
    EXPECT_EQ(DatePart(kiribati.back().Local), At(2027, 1, 30));
}

TEST(PhaseInstants, TheNextPhaseIsStrictlyAfterTheInstant) {
    const FixedZoneRules utc(0);
    const TPhaseInstant full = MonthPhaseInstants(2027, 1, utc)[2];
    EXPECT_EQ(NextPhaseInstant(full.Universal - 1e-6, utc).Quarter, TMoonQuarter::FullMoon);
    EXPECT_EQ(NextPhaseInstant(full.Universal, utc).Quarter, TMoonQuarter::LastQuarter);
}

// A clock shows the minute it is in: 21:17:59.9 is still 21:17, and a reading that rounds to the
// next millisecond's minute is that minute.
TEST(PhaseInstants, TimesAreTheMinuteTheyFallIn) {
    struct Case {
        TDateTime local;
        const char* minute;
        const char* shortText;
    } cases[] = {
        {At(2027, 1, 22, 21 + 17 / 60.0 + 59.9 / 3600), "21:17", "Fri 22 Jan 21:17"},
        {At(2027, 1, 22, 21 + 17 / 60.0) - 0.0004 / 86400, "21:17", "Fri 22 Jan 21:17"},
        {At(2027, 1, 22, 24) - 0.1 / 86400, "23:59", "Fri 22 Jan 23:59"},
        {At(2027, 1, 22, 24) - 0.0001 / 86400, "00:00", "Sat 23 Jan 00:00"},
        {At(1899, 12, 29, 6.5), "06:30", "Fri 29 Dec 06:30"}, // before day 0 the count is negative
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MinuteText(c.local), c.minute) << c.local;
        EXPECT_EQ(ShortDateTimeText(c.local), c.shortText) << c.local;
    }
}

TEST(PhaseInstants, TheNamesOfDatesComeFromTheWordsGiven) {
    TDateWords german = EnglishDateWords();
    german.Weekdays[5] = "Freitag";
    german.Months[0] = "Januar";
    german.Quarters[2] = "Vollmond";
    TPhaseInstant full;
    full.Quarter = TMoonQuarter::FullMoon;
    full.Local = At(2027, 1, 22, 21.3);
    EXPECT_EQ(PhaseInstantText(full, german), "Vollmond: Freitag 22 Januar 2027, 21:18");
}

} // namespace
