/*
 * Checks how the numbers of a day's Sun and Moon become the almanac's label texts, for the Precise
 * and the Classic method. Hand-made TSkyData goes through TimeTextsOf, which turns it into clock
 * times, dashes and hints. QuarterTextsOf is held against the mean cycle's month scan and against
 * a table of real quarters. AlmanacDay, which joins these parts, is compared with separate calls
 * for the same day and then swept over 1600 to 2999. The time texts depend on the process
 * environment, so one fixture pins LC_ALL for its cases and puts it back afterwards.
 */
#include "Almanac.h"

#include "../astronomy/RealSky.h"
#include "Locale.h"
#include "MeanCycle.h"
#include "MoonPhases.h"
#include "TimeFunc.h"
#include "VelUtils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

namespace {

// EncodeDate gives whole days and EncodeTime a fraction of one, so their sum is a single instant;
// the casts let callers pass plain ints or loop variables.
TDateTime At(int y, int m, int d, int h = 0, int mi = 0, int s = 0) {
    return EncodeDate(static_cast<Word>(y), static_cast<Word>(m), static_cast<Word>(d)) +
           EncodeTime(static_cast<Word>(h), static_cast<Word>(mi), static_cast<Word>(s), 0);
}

TSkyData PreciseDay(bool moonRise, bool moonSet, bool moonTransit, TAllDay moonAllDay, bool sunRise,
                    bool sunSet, TAllDay sunAllDay) {
    TSkyData sky;
    const TDateTime day = At(2024, 6, 21);
    sky.Moon.RiseTime = moonRise ? day + 0.25 : 0;
    sky.Moon.SetTime = moonSet ? day + 0.75 : 0;
    sky.Moon.TransitTime = moonTransit ? day + 0.5 : 0;
    sky.Moon.HasRise = moonRise;
    sky.Moon.HasSet = moonSet;
    sky.Moon.HasTransit = moonTransit;
    sky.Moon.AllDay = moonAllDay;
    sky.Sun.RiseTime = sunRise ? day + 0.2 : 0;
    sky.Sun.SetTime = sunSet ? day + 0.8 : 0;
    sky.Sun.TransitTime = day + 0.5;
    sky.Sun.HasRise = sunRise;
    sky.Sun.HasSet = sunSet;
    sky.Sun.AllDay = sunAllDay;
    return sky;
}

// The name becomes the suffix of the generated test's name, so it must be unique and hold only
// letters, digits and underscores.
struct TimeTextsCase {
    const char* name;
    TSkyData sky;
    TSkyMethod method;
    TTimeTexts expected;
};

// Starts from a day with every event and copies the rise over the set, so the Moon's pair both
// read 06:00:00 and the Sun's both 04:48:00. The Has flags stay true, which leaves the equal times
// as the only sign of no crossing.
TSkyData ClassicNoCrossing() {
    TSkyData sky = PreciseDay(true, true, true, TAllDay::None, true, true, TAllDay::None);
    sky.Moon.SetTime = sky.Moon.RiseTime;
    sky.Sun.SetTime = sky.Sun.RiseTime;
    return sky;
}

const TTimeText kNoon{"12:00:00", ""};

// The six expected texts run rise, transit, set for the Moon and then the same for the Sun. In the
// second case the all-day state replaces the "does not rise" reason for rise and set, while the
// missing transit keeps a reason of its own.
const TimeTextsCase kTimeTextsCases[] = {
    {"PreciseShowsEachMissingEventAsADashWithItsReason",
     PreciseDay(false, true, true, TAllDay::None, true, true, TAllDay::None),
     TSkyMethod::Precise,
     {{"-", "The Moon does not rise on this day"},
      kNoon,
      {"18:00:00", ""},
      {"04:48:00", ""},
      kNoon,
      {"19:12:00", ""}}},
    {"PreciseSaysUpOrDownAllDayOverBothDashes",
     PreciseDay(false, false, false, TAllDay::DownAllDay, false, false, TAllDay::UpAllDay),
     TSkyMethod::Precise,
     {{"-", "The Moon is down all day"},
      {"-", "The Moon does not cross the meridian on this day"},
      {"-", "The Moon is down all day"},
      {"-", "The Sun is up all day"},
      kNoon,
      {"-", "The Sun is up all day"}}},
    {"ClassicShowsTheTimesAsTheyAre",
     PreciseDay(true, true, true, TAllDay::None, true, true, TAllDay::None),
     TSkyMethod::Classic,
     {{"06:00:00", ""}, kNoon, {"18:00:00", ""}, {"04:48:00", ""}, kNoon, {"19:12:00", ""}}},
    // Equal rise and set are the one-step method's sign of no crossing; the Moon's transit goes too.
    {"ClassicDashesRiseAndSetWhenTheyReadTheSame",
     ClassicNoCrossing(),
     TSkyMethod::Classic,
     {{"-", ""}, {"-", ""}, {"-", ""}, {"-", ""}, kNoon, {"-", ""}}},
};

// The clock times read in the C locale's long time format.
class TimeTextsTest : public ::testing::TestWithParam<TimeTextsCase> {
protected:
    void SetUp() override {
        // The value is copied into a string before setenv runs, because the pointer from getenv
        // may not survive a change of the variable. If LC_ALL was not set, old_ stays empty, and
        // TearDown takes that as the sign to remove the variable.
        if (const char* old = std::getenv("LC_ALL"))
            old_ = old;
        setenv("LC_ALL", "C", 1);
    }
    void TearDown() override { old_.empty() ? unsetenv("LC_ALL") : setenv("LC_ALL", old_.c_str(), 1); }

private:
    std::string old_;
};

TEST_P(TimeTextsTest, TextsAndHintsOfTheSixLabels) {
    const TimeTextsCase& c = GetParam();
    const TTimeTexts actual = TimeTextsOf(c.sky, c.method);
    // Pointers to members let one loop compare all six labels and name the one that fails.
    const std::pair<const char*, TTimeText TTimeTexts::*> labels[] = {
        {"MoonRise", &TTimeTexts::MoonRise},     {"MoonTransit", &TTimeTexts::MoonTransit},
        {"MoonSet", &TTimeTexts::MoonSet},       {"SunRise", &TTimeTexts::SunRise},
        {"SunTransit", &TTimeTexts::SunTransit}, {"SunSet", &TTimeTexts::SunSet}};
    for (const auto& [name, member] : labels) {
        EXPECT_EQ((actual.*member).Text, (c.expected.*member).Text) << name;
        EXPECT_EQ((actual.*member).Hint, (c.expected.*member).Hint) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(BothMethods, TimeTextsTest, ::testing::ValuesIn(kTimeTextsCases),
                         [](const ::testing::TestParamInfo<TimeTextsCase>& info) { return info.param.name; });

TEST(QuarterTextsTest, ClassicIsTheMeanCyclesMonthScan) {
    const MonthScanResult scan = ScanMonth(2000, 1);
    // ScanMonth takes no zone, so the zone of 5 passed here must leave the classic texts
    // unchanged.
    const TQuarterTexts q = QuarterTextsOf(2000, 1, 5, TSkyMethod::Classic);
    EXPECT_EQ(q.NewMoon, scan.newMoon);
    EXPECT_EQ(q.FirstQuarter, scan.firstQuarter);
    EXPECT_EQ(q.FullMoon, scan.fullMoon);
    EXPECT_EQ(q.LastQuarter, scan.lastQuarter);
}

TEST(QuarterTextsTest, PreciseListsTheTwentyNinthOfFebruary) {
    // The last quarter of 29 February 2008, 02:18 UT.
    EXPECT_EQ(QuarterTextsOf(2008, 2, 1, TSkyMethod::Precise).LastQuarter, "29");
    // Two full Moons in one month: 2 and 31 August 2012.
    EXPECT_EQ(QuarterTextsOf(2012, 8, 0, TSkyMethod::Precise).FullMoon, "2, 31");
}

TEST(QuarterTextsTest, TheZoneMovesAQuarterAcrossMidnight) {
    // First quarter 14 January 2000 13:34 UT: 15 January from UTC+10.5 on, still the 14th at +10.
    EXPECT_EQ(QuarterTextsOf(2000, 1, 10, TSkyMethod::Precise).FirstQuarter, "14");
    // 13:34 UT plus 10:30 is 00:04 on the 15th; with +10 it is 23:34, still the 14th.
    EXPECT_EQ(QuarterTextsOf(2000, 1, 10.5, TSkyMethod::Precise).FirstQuarter, "15");
}

// Every month 1900-2100 in UTC and four zones: the labels hold exactly the dates of the real
// quarters, one day for each.
TEST(QuarterTextsTest, EveryMonth1900To2100MatchesTheRealQuartersInFiveZones) {
    std::vector<TMoonPhaseEvent> real;
    std::ifstream in(NIVARA_TESTDATA_DIR "/real-sky-quarters.tsv");
    std::string line;
    // A row starts with the quarter's digit, 0 for new Moon to 3 for last quarter, then one
    // separator and the UTC instant from the third character on.
    while (std::getline(in, line))
        if (!line.empty() && line[0] != '#')
            real.push_back({static_cast<TMoonQuarter>(line[0] - '0'), ParseIsoUtc(line.substr(2))});
    ASSERT_GT(real.size(), 9900u);
    // Dates of an instant within 5 s of midnight are undecided (see the astronomy's quarter test).
    constexpr double kUndecided = 5.0 / 86400;
    int months = 0, undecided = 0;
    for (double zone : {0.0, -10.0, 1.0, 5.5, 12.0}) {
        // Keyed by local year and month, with the four texts indexed by quarter.
        std::map<std::pair<int, int>, std::array<std::string, 4>> expected;
        std::map<std::pair<int, int>, bool> skip;
        for (const TMoonPhaseEvent& phase : real) {
            const double local = phase.Instant + zone / 24;
            Word y, m, d;
            DecodeDate(local, y, m, d);
            std::string& text = expected[{y, m}][static_cast<int>(phase.Quarter)];
            // Two of the same quarter in a month are joined in table order, giving "2, 31", so the
            // rows have to be in order of time.
            text += (text.empty() ? "" : ", ") + std::to_string(d);
            // Midnights are whole numbers, so the distance to the nearest one is the distance from
            // midnight: 23:59:57 is 3 s away and counts as undecided.
            if (std::fabs(local - std::round(local)) < kUndecided)
                skip[{y, m}] = skip[{y, m + 1}] = skip[{y, m - 1}] = true;
        }
        for (int year = 1900; year <= 2100; ++year)
            for (int month = 1; month <= 12; ++month) {
                // The table's first and last months are cut by its span in the zones east and west.
                if ((year == 1900 && month == 1) || (year == 2100 && month == 12) || skip[{year, month}]) {
                    undecided += skip[{year, month}];
                    continue;
                }
                const TQuarterTexts q = QuarterTextsOf(year, month, zone, TSkyMethod::Precise);
                // A quarter that does not occur in the month, such as a February without a full
                // Moon, leaves an empty string here, and the label must then be empty too.
                const auto& e = expected[{year, month}];
                ASSERT_EQ(q.NewMoon, e[0]) << year << "-" << month << " zone " << zone;
                ASSERT_EQ(q.FirstQuarter, e[1]) << year << "-" << month << " zone " << zone;
                ASSERT_EQ(q.FullMoon, e[2]) << year << "-" << month << " zone " << zone;
                ASSERT_EQ(q.LastQuarter, e[3]) << year << "-" << month << " zone " << zone;
                ++months;
            }
    }
    // Five zones of 201 years make 12060 months. Ten are cut at the table's ends and at most 15
    // may be undecided, so at least 12035 are compared; the bound catches a loop that skips too
    // much.
    EXPECT_GT(months, 12000);
    EXPECT_LE(undecided, 15);
}

TEST(AlmanacDayTest, TextsComeFromTheNumbersOfTheDay) {
    const TAlmanacDay day = AlmanacDay(At(2024, 6, 21, 14, 30), 59.33, -18.07, 2, TSkyMethod::Precise);
    // ComputeSkyData takes the zone before the place, AlmanacDay after it. Longitudes count
    // positive to the west, so Stockholm's is negative. The set times are compared exactly, so
    // both calls need the same inputs.
    const TSkyData sky = ComputeSkyData(At(2024, 6, 21, 14, 30), 2, 59.33f, -18.07f, TSkyMethod::Precise);
    EXPECT_EQ(day.Sky.Moon.SetTime, sky.Moon.SetTime);
    EXPECT_EQ(day.MoonPhase, PercentText(sky.Moon.Fraction));
    EXPECT_EQ(day.MoonDistance, DistanceText(sky.Moon.DistanceKm));
    EXPECT_EQ(day.Times.MoonSet.Text, TimeToStr(sky.Moon.SetTime));
    EXPECT_EQ(day.Quarters.FullMoon, "22"); // 22 June 2024 01:08 UT
    // The picture slot follows from the phase of the day and that of the next day, which gives the
    // direction of change as well as the amount.
    EXPECT_EQ(day.PhaseSlot, TargetSlotFor(PhaseValue(2024, 6, 21), PhaseValue(2024, 6, 22)));
}

// 12.5 goes down to 12 and 368408.5 down to 368408, where rounding halves up would give 13 and
// 368409. The other two values show that a half after an odd number goes up.
TEST(AlmanacDayTest, PercentAndDistanceRoundHalvesToEven) {
    EXPECT_EQ(PercentText(0.125L), "12%");
    EXPECT_EQ(PercentText(0.135L), "14%");
    EXPECT_EQ(DistanceText(368409.5L), "368410 km");
    EXPECT_EQ(DistanceText(368408.5L), "368408 km");
}

TEST(AlmanacDayTest, PreciseTimesAreTheLocalDaysFirstEventsInZoneTime) {
    const TDateTime date = At(2024, 6, 21);
    const TSkyData sky = ComputeSkyData(date, 5.5L, 40.7f, 74.0f, TSkyMethod::Precise);
    // The zone need not suit the place: at +5.5 the local 21 June runs from 18:30 UT on the 20th
    // to 18:30 UT on the 21st. The events come in UT, so 5.5 / 24 is added before they are
    // compared with the zone times.
    const TDateTime start = LocalDayStart(date, 5.5L);
    const TSkyEvents events = SkyEventsInSpan(start, start + 1, 40.7f, 74.0f);
    ASSERT_EQ(events.Sun.Rise.size(), 1u);
    EXPECT_NEAR(sky.Sun.RiseTime, events.Sun.Rise[0] + 5.5 / 24, 1e-9);
    EXPECT_EQ(sky.Moon.HasRise, !events.Moon.Rise.empty());
    for (TDateTime t : {sky.Sun.RiseTime, sky.Sun.SetTime, sky.Sun.TransitTime}) {
        EXPECT_GE(t, date);
        EXPECT_LT(t, date + 1);
    }
}

TEST(AlmanacDayTest, SampledDays1600To2999AtPolesCirclesAndTheDateLineGiveFiniteTexts) {
    // Each call computes the day's phase trend too (three days of hourly phases), so a sparse sample: 8 days
    // at each place, moved on by place so that together they cover the range.
    const struct {
        double latitude, longitude, zone;
    } places[] = {{89.9, 0, 0},     {-89.9, 0, 0},      {66.5, 179.9, -12}, {-66.5, -179.9, 12},
                  {0, 180, -12},    {0, -180, 12},      {59.33, -18.07, 1}, {-33.87, -151.21, 10},
                  {78.2, -15.6, 1}, {-54.8, 68.3, -4.5}};
    // Counts places to shift each one's first day by 1777, so no two places sample the same dates.
    int place = 0;
    for (const auto& p : places) {
        for (TDateTime day = At(1600, 1, 1) + place * 1777; day < At(3000, 1, 1); day += 63000) {
            SCOPED_TRACE(std::to_string(day) + " place " + std::to_string(place));
            for (TSkyMethod method : {TSkyMethod::Precise, TSkyMethod::Classic}) {
                if (method == TSkyMethod::Classic && std::fabs(p.latitude) > 89)
                    continue; // the one-step method divides by the pole's cosine
                TAlmanacDay a;
                ASSERT_NO_THROW(a = AlmanacDay(day + 0.5, p.latitude, p.longitude, p.zone, method));
                EXPECT_TRUE(std::isfinite(static_cast<double>(a.Sky.Moon.DistanceKm)));
                EXPECT_TRUE(std::isfinite(static_cast<double>(a.Sky.Moon.Fraction)));
                // A day without an event still needs a text, the dash, so an empty label is a
                // failure in either method.
                for (const TTimeText* t : {&a.Times.MoonRise, &a.Times.MoonTransit, &a.Times.MoonSet,
                                           &a.Times.SunRise, &a.Times.SunTransit, &a.Times.SunSet})
                    EXPECT_FALSE(t->Text.empty());
            }
        }
        ++place;
    }
}

} // namespace

namespace {

// Both moonrises fall on the same date, at 00:12 and 23:58. The label has room for the first, so
// the second can only appear in the hint.
TEST(TimeTextsOf, ShowsTheFirstEventAndTheOthersAndTheOffsetsOnADayTheClocksChangeInTheHint) {
    const TDateTime day = EncodeDate(2025, 11, 2);
    const auto at = [&](int h, int m) { return static_cast<TDateTime>(day + EncodeTime(h, m, 0, 0)); };
    TSkyData sky;
    sky.Moon.Rises = {{at(0, 12), -5}, {at(23, 58), -5}};
    sky.Moon.Transits = {{at(6, 0), -5}};
    sky.Moon.Sets = {{at(12, 30), -5}};
    sky.Sun.Rises = {{at(6, 30), -5}};
    sky.Sun.Transits = {{at(11, 40), -5}};
    sky.Sun.Sets = {{at(16, 50), -5}};
    // The single times and the lists must describe the same day, so each single time is copied
    // from the first entry of its list.
    for (TMoonData* data : {&sky.Moon})
        data->RiseTime = data->Rises[0].Time, data->SetTime = data->Sets[0].Time, data->TransitTime = data->Transits[0].Time;
    sky.Sun.RiseTime = sky.Sun.Rises[0].Time, sky.Sun.SetTime = sky.Sun.Sets[0].Time;
    sky.Sun.TransitTime = sky.Sun.Transits[0].Time;

    TTimeTexts texts = TimeTextsOf(sky, TSkyMethod::Precise);
    EXPECT_EQ(texts.MoonRise.Text, "00:12:00");
    EXPECT_EQ(texts.MoonRise.Hint, "The Moon rises again at 23:58:00");
    EXPECT_EQ(texts.MoonSet.Hint, "");
    EXPECT_EQ(texts.SunTransit.Hint, "");

    // The clocks go back at 02:00: the Moon's transit at 01:30 summer time, the rest after.
    sky.Moon.Rises[0].Hours = sky.Moon.Transits[0].Hours = -4;
    // With two offsets in one day a clock time alone is ambiguous, so each hint now names its own,
    // even for events after the change such as the sunset. With -5 throughout, no offset was
    // shown.
    texts = TimeTextsOf(sky, TSkyMethod::Precise);
    EXPECT_EQ(texts.MoonRise.Hint, "At UTC-04:00. The Moon rises again at 23:58:00 (UTC-05:00)");
    EXPECT_EQ(texts.MoonTransit.Hint, "At UTC-04:00");
    EXPECT_EQ(texts.SunSet.Hint, "At UTC-05:00");
    // The classic method leaves the hint empty even though the same data holds a second rise and
    // two offsets.
    EXPECT_EQ(TimeTextsOf(sky, TSkyMethod::Classic).MoonRise.Hint, "");
}

} // namespace
