/*
 * Checks the Moon and Sun data against the functions they are built from, against a plain 24-hour
 * search for the daily minimum, and against a table from an independent ephemeris. The tests go
 * from the zone shift and the trend codes up to whole results. Much of the attention goes to which
 * instant each value belongs to: the ComputeMoonData and Classic checks use the selected instant
 * for the distance and a zone-shifted midnight for the fraction, while Precise takes both at local
 * noon. Exact comparison is used where both sides evaluate the same function at the same instant,
 * and a tolerance where rounding or a reference table comes in.
 */
#include "AstroData.h"
#include "../astronomy/RealSky.h"
#include "DeltaT.h"
#include "LocalDay.h"
#include "ProcessZone.h"
#include "ZoneRules.h"

#include "MoonPhases.h"
#include "TimeFunc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

TEST(ZoneShiftTest, HoursBecomeDays) {
    // Zero must come out exactly, since the universal times are later compared bit for bit in zone
    // 0. The other shifts are rounded to double and compared within a few units in the last place.
    EXPECT_EQ(0.0L, ZoneShift(0));
    EXPECT_DOUBLE_EQ(2.0 / 24, static_cast<double>(ZoneShift(2)));
    EXPECT_DOUBLE_EQ(-5.5 / 24, static_cast<double>(ZoneShift(-5.5L)));
}

TEST(MoonTrendTest, CodesFromTheThreeDailyMinima) {
    struct Case {
        long double before, day, after;
        int trend;
    };
    // Ties decide the code: a day is 0 only when strictly below the day after as well, so 0.3,
    // 0.2, 0.2 gives 3 and not 0.
    const Case cases[] = {
        {0.3L, 0.1L, 0.2L, 0}, // lower than both neighbours
        {0.3L, 0.2L, 0.1L, 3}, // falling
        {0.3L, 0.2L, 0.2L, 3}, // falling, then flat
        {0.1L, 0.2L, 0.3L, 1}, // rising
        {0.2L, 0.2L, 0.2L, 1}, // flat counts as rising
        {0.1L, 0.3L, 0.2L, 2}, // the rise turns
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.trend, MoonTrend(c.before, c.day, c.after)) << c.before << " " << c.day << " " << c.after;
    }
}

TEST(MoonTrendTest, MarksTheDaysOfNewAndFullMoon) {
    // New moon 11 January 2024 11:57 UT, full moon 25 January 17:54 UT; the days around them.
    struct Case {
        int day, trend;
    };
    const Case cases[] = {
        {9, 3}, {10, 3}, {11, 0}, {12, 1}, {13, 1}, {23, 1}, {24, 1}, {25, 2}, {26, 3}, {27, 3},
    };
    for (const Case& c : cases) {
        // The trend comes from daily minima, not from the instant of the phase. 25 January gets 2
        // because its minimum lies above those of both the 24th and the 26th.
        const TDateTime date = EncodeDate(2024, 1, c.day) + 0.5;
        EXPECT_EQ(c.trend, ComputeMoonData(date, 0, 51.6L, -7.5L).Trend) << "January " << c.day;
    }
}

// The daily minimum as its definition reads: the fractions of all 24 hours, a later one taken
// only when strictly smaller.
long double AllHoursMinimum(TDateTime date) {
    // The clock time is dropped first, so any instant of a day gives the same result. Hour 0 is
    // the starting value and the loop tries hours 1 to 23.
    const double day = DatePart(date);
    long double minimum = MoonIlluminatedFraction(day);
    for (int hour = 1; hour < 24; ++hour) {
        // The sum is formed in long double and rounded to a TDateTime once. Another order of
        // rounding could move the instant by a last bit and upset the exact comparisons below.
        const long double fraction = MoonIlluminatedFraction(static_cast<TDateTime>(day + hour / 24.0L));
        if (fraction < minimum)
            minimum = fraction;
    }
    return minimum;
}

TEST(DailyMinimumFractionTest, IsTheMinimumOfAllHoursOnTheDaysOfNewAndFullMoon) {
    // New Moon days have their minimum inside the day on a flat bottom, full Moon days often two
    // nearly equal ends: where hours come closest to one another.
    for (const TMoonPhaseEvent& phase : MoonPhasesBetween(EncodeDate(1900, 1, 1), EncodeDate(2101, 1, 1))) {
        if (phase.Quarter != TMoonQuarter::NewMoon && phase.Quarter != TMoonQuarter::FullMoon)
            continue;
        // At 18:00 instead of midnight, both sides have to find the start of the day themselves.
        const TDateTime date = DatePart(phase.Instant) + 0.75;
        EXPECT_EQ(AllHoursMinimum(date), DailyMinimumFraction(date)) << "day " << date;
    }
}

TEST(DailyMinimumFractionTest, IsTheMinimumOfAllHoursOnEveryDayOfAYear) {
    // Whole days are exact in a floating-point date, so adding 1 gathers no error over the 366
    // days.
    for (TDateTime date = EncodeDate(2024, 1, 1); date < EncodeDate(2025, 1, 1); date += 1)
        EXPECT_EQ(AllHoursMinimum(date), DailyMinimumFraction(date)) << "day " << date;
}

TEST(ComputeMoonDataTest, TheZoneShiftsTheThreeTimesAndTheFraction) {
    const TDateTime date = EncodeDate(2024, 6, 14) + 15.0 / 24;
    const TMoonData ut = ComputeMoonData(date, 0, 51.6L, -7.5L);
    const TMoonData zone = ComputeMoonData(date, 2, 51.6L, -7.5L);
    // The tolerance of 1e-9 day is below a tenth of a millisecond. It allows for the rounding of
    // the added shift, but not for a different rise or set being picked in the other zone.
    EXPECT_NEAR(ut.RiseTime + 2.0 / 24, zone.RiseTime, 1e-9);
    EXPECT_NEAR(ut.SetTime + 2.0 / 24, zone.SetTime, 1e-9);
    EXPECT_NEAR(ut.TransitTime + 2.0 / 24, zone.TransitTime, 1e-9);
    // The fraction is that of the UT day's start moved by the zone, not of the selected instant.
    EXPECT_EQ(MoonIlluminatedFraction(EncodeDate(2024, 6, 14)), ut.Fraction);
    // For zone 2 the fraction is taken at 02:00 UT on 14 June, although the selected time is
    // 15:00.
    EXPECT_EQ(MoonIlluminatedFraction(EncodeDate(2024, 6, 14) + 2.0 / 24), zone.Fraction);
    // Without this, a fraction that hardly changed between the two instants could hide a zone that
    // was ignored.
    EXPECT_NE(ut.Fraction, zone.Fraction);
    // The distance and the trend belong to the instant and the UT days.
    EXPECT_EQ(ut.DistanceKm, zone.DistanceKm);
    EXPECT_EQ(MoonDistance(date), ut.DistanceKm);
    EXPECT_EQ(ut.Trend, zone.Trend);
}

TEST(ComputeMoonDataTest, ZoneZeroLeavesTheUniversalTimes) {
    const TDateTime date = EncodeDate(2024, 6, 14) + 15.0 / 24;
    const TMoonData ut = ComputeMoonData(date, 0, 51.6L, -7.5L);
    // Exact equality means that a zero shift must leave each time untouched, not merely close.
    EXPECT_EQ(MoonRise(date, 51.6L, -7.5L), ut.RiseTime);
    EXPECT_EQ(MoonSet(date, 51.6L, -7.5L), ut.SetTime);
    EXPECT_EQ(MoonTransit(date, 51.6L, -7.5L), ut.TransitTime);
}

TEST(ComputeSunDataTest, TheZoneShiftsTheThreeTimes) {
    const TDateTime date = EncodeDate(2024, 6, 14) + 15.0 / 24;
    const TSunData ut = ComputeSunData(date, 0, 51.6L, -7.5L);
    // A negative zone with a half hour shows a lost sign or a shift cut to whole hours, which the
    // Moon test's zone of 2 would not.
    const TSunData zone = ComputeSunData(date, -5.5L, 51.6L, -7.5L);
    EXPECT_EQ(SunRise(date, 51.6L, -7.5L), ut.RiseTime);
    EXPECT_EQ(SunSet(date, 51.6L, -7.5L), ut.SetTime);
    EXPECT_EQ(SunTransit(date, 51.6L, -7.5L), ut.TransitTime);
    EXPECT_NEAR(ut.RiseTime - 5.5 / 24, zone.RiseTime, 1e-9);
    EXPECT_NEAR(ut.SetTime - 5.5 / 24, zone.SetTime, 1e-9);
    EXPECT_NEAR(ut.TransitTime - 5.5 / 24, zone.TransitTime, 1e-9);
    EXPECT_EQ(ut.DistanceKm, zone.DistanceKm);
}

TEST(ComputeSunDataTest, DistanceIsInKilometres) {
    // Perihelion (about 147.1 million km) in early January, aphelion (152.1) in early July.
    EXPECT_NEAR(147.1e6,
                static_cast<double>(ComputeSunData(EncodeDate(2024, 1, 3), 0, 51.6L, -7.5L).DistanceKm),
                0.1e6);
    EXPECT_NEAR(152.1e6,
                static_cast<double>(ComputeSunData(EncodeDate(2024, 7, 5), 0, 51.6L, -7.5L).DistanceKm),
                0.1e6);
}

} // namespace

namespace {

TEST(ComputeSkyDataTest, WithoutTheTrendEverythingElseIsTheSame) {
    for (const TSkyMethod method : {TSkyMethod::Precise, TSkyMethod::Classic}) {
        for (const double hours : {0.0, 2.0, -9.5}) {
            // A full Moon day, whose trend is not the 0 left without it.
            const TDateTime date = EncodeDate(2024, 1, 25) + 0.5;
            const TSkyData full = ComputeSkyData(date, hours, 51.6L, -7.5L, method);
            const TSkyData quick = ComputeSkyDataWithoutTrend(date, hours, 51.6L, -7.5L, method);
            // The full result must really be 2 here, or the 0 expected on the next line would not
            // show that the trend was left out. That 0 is also the code of a new Moon day, so the
            // number alone does not say whether a trend was computed.
            EXPECT_EQ(full.Moon.Trend, 2);
            EXPECT_EQ(quick.Moon.Trend, 0);
            EXPECT_EQ(quick.Moon.DistanceKm, full.Moon.DistanceKm);
            EXPECT_EQ(quick.Moon.Fraction, full.Moon.Fraction);
            // The first element names std::pair so that the element type of the list can be
            // deduced; the bare braces after it are converted to that type.
            for (const auto& [a, b] : {std::pair{quick.Moon.RiseTime, full.Moon.RiseTime},
                                       {quick.Moon.SetTime, full.Moon.SetTime},
                                       {quick.Moon.TransitTime, full.Moon.TransitTime},
                                       {quick.Sun.RiseTime, full.Sun.RiseTime},
                                       {quick.Sun.SetTime, full.Sun.SetTime},
                                       {quick.Sun.TransitTime, full.Sun.TransitTime}})
                EXPECT_EQ(a, b);
            EXPECT_EQ(quick.Moon.HasRise, full.Moon.HasRise);
            EXPECT_EQ(quick.Moon.HasSet, full.Moon.HasSet);
            EXPECT_EQ(quick.Moon.AllDay, full.Moon.AllDay);
        }
    }
}

} // namespace

namespace {

// The independent ephemeris's fraction and distance at 500 instants, each taken as the noon of a
// local day: the zone whose noon that instant is.
TEST(PreciseSkyDataTest, TheFractionAndDistanceAtLocalNoonMatchTheEphemeris) {
    std::ifstream table(NIVARA_TESTDATA_DIR "/real-sky-moon.tsv");
    ASSERT_TRUE(table.is_open());
    std::vector<double> fractionErrors, distanceErrors;
    for (std::string line; std::getline(table, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::string instant;
        double fraction = 0, distance = 0;
        fields >> instant >> fraction >> distance;
        const TDateTime universal = ParseIsoUtc(instant);
        const double date = std::floor(universal);
        // These are the hours that put local noon on the table's instant. For 06:00 UT it is (0.5
        // - 0.25) * 24 = +6, for 18:00 UT it is -6; the result is always above -12 and at most
        // +12.
        const double hours = (date + 0.5 - universal) * 24;
        // The selected clock time is 0.9 of the day on purpose: a result for that moment instead
        // of noon would be 0.4 day away from the table's instant.
        const TSkyData sky = ComputeSkyDataWithoutTrend(date + 0.9, FixedLocalDay(date, hours), 51.6L, -7.5L,
                                                        TSkyMethod::Precise);
        fractionErrors.push_back(std::fabs(static_cast<double>(sky.Moon.Fraction) - fraction));
        distanceErrors.push_back(std::fabs(static_cast<double>(sky.Moon.DistanceKm) - distance));
    }
    // The exact count keeps a shortened table from passing on fewer rows, and it stops the test
    // before figures are drawn from empty lists.
    ASSERT_EQ(fractionErrors.size(), 500u);
    const ErrorFigures fractions = FiguresOf(fractionErrors), distances = FiguresOf(distanceErrors);
    std::printf("illuminated fraction: median %.5f  p95 %.5f  worst %.5f\n", fractions.median, fractions.p95,
                fractions.worst);
    std::printf("distance: median %.1f km  p95 %.1f km  worst %.1f km\n", distances.median, distances.p95,
                distances.worst);
    // The limits apply to the worst of the 500 errors, so a single bad instant fails the test even
    // when the median is tiny.
    EXPECT_LE(fractions.worst, 0.003);
    EXPECT_LE(distances.worst, 30);
}

// The Precise fraction and distance belong to the day's noon on the zone's clock, whatever the
// clock time selected; the Classic ones keep their instants.
TEST(PreciseSkyDataTest, TheFractionAndDistanceAreThoseOfLocalNoonOnEveryKindOfDay) {
    // ComputerZone() below has to give New York's rules, so this stands before it and lives until
    // the end of the test.
    ProcessZone zone("America/New_York");
    // Noon is 17:00 UT at five hours behind and 16:00 UT at four. On 9 March the day begins at
    // 05:00 UT, before the clock goes forward, so twelve hours after its start would be 13:00 on
    // the clock and not noon.
    const struct {
        const char* what;
        TDateTime date;
        TDateTime noonUniversal;
    } cases[] = {
        {"a winter day", EncodeDate(2025, 1, 15), EncodeDate(2025, 1, 15) + 17.0 / 24},
        {"the day of 23 hours", EncodeDate(2025, 3, 9), EncodeDate(2025, 3, 9) + 16.0 / 24},
        {"a summer day", EncodeDate(2025, 7, 4), EncodeDate(2025, 7, 4) + 16.0 / 24},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TLocalDay day = LocalDayOf(ComputerZone(), c.date);
        // The expected values use Terrestrial Time, which Precise works in. The cast gives the
        // functions the same rounded argument, as the exact comparison needs.
        const auto noon = static_cast<TDateTime>(TerrestrialTime(c.noonUniversal));
        for (const double clock : {0.01, 0.5, 0.99}) {
            const TSkyData sky = ComputeSkyData(c.date + clock, day, 40.7L, 74.0L, TSkyMethod::Precise);
            EXPECT_EQ(sky.Moon.Fraction, MoonIlluminatedFraction(noon));
            EXPECT_EQ(sky.Moon.DistanceKm, MoonDistance(noon));
        }
        const TSkyData classic = ComputeSkyData(c.date + 0.3, day, 40.7L, 74.0L, TSkyMethod::Classic);
        // Classic takes the distance at the selected clock reading as it stands, with no zone
        // shift and no change to Terrestrial Time. Its fraction belongs to midnight moved by the
        // offset in force at noon: for 15 January that is -5 hours, or 19:00 on the 14th.
        EXPECT_EQ(classic.Moon.DistanceKm, MoonDistance(c.date + 0.3));
        EXPECT_EQ(classic.Moon.Fraction, MoonIlluminatedFraction(static_cast<TDateTime>(
                                             c.date + ZoneShift(day.HoursAt(day.Noon())))));
    }
}

} // namespace
