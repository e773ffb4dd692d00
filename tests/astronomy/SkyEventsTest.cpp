#include "SkyEvents.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kMinute = 1.0 / 1440;

TBodyEvents DayOf(TSkyBody body, TDateTime start, double latitude, double longitude) {
    return BodyEventsInSpan(body, start, start + 1, latitude, longitude);
}

TEST(SkyEventsTest, LocalDayStartMovesMidnightIntoUniversalTime) {
    EXPECT_DOUBLE_EQ(LocalDayStart(At(2024, 6, 21, 15, 30), 2), At(2024, 6, 20, 22));
    EXPECT_DOUBLE_EQ(LocalDayStart(At(2024, 6, 21), -5.5), At(2024, 6, 21, 5, 30));
    EXPECT_DOUBLE_EQ(LocalDayStart(At(2024, 6, 21), 0), At(2024, 6, 21));
}

TEST(SkyEventsTest, StockholmMoonSetOfThe21stInSummerTimeIsThatMorningsSet) {
    // UTC+2: the local 21 June 2024 holds that morning's set, 20 June 23:45:57 UT by the ephemeris,
    // not the set of 22 June 00:23 UT that the UT day would give.
    const TDateTime start = LocalDayStart(At(2024, 6, 21), 2);
    const TBodyEvents moon = DayOf(TSkyBody::Moon, start, 59.33, -18.07);
    ASSERT_EQ(moon.Set.size(), 1u);
    EXPECT_NEAR(moon.Set[0], At(2024, 6, 20, 23, 45, 57), 10 * kSecond) << Format(moon.Set[0]);
}

struct AllDayCase {
    const char* name;
    TSkyBody body;
    TDateTime date;
    double latitude, longitude;
    TAllDay expected;
};

class AllDayTest : public ::testing::TestWithParam<AllDayCase> {};

TEST_P(AllDayTest, NeitherRiseNorSetAndTheRightSideOfTheHorizon) {
    const AllDayCase& c = GetParam();
    const TBodyEvents day = DayOf(c.body, c.date, c.latitude, c.longitude);
    EXPECT_EQ(day.Rise.size(), 0u);
    EXPECT_EQ(day.Set.size(), 0u);
    EXPECT_EQ(day.AllDay, c.expected);
    EXPECT_EQ(day.Transit.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    PolarDaysAndNights, AllDayTest,
    ::testing::Values(
        AllDayCase{"MidnightSunTromso", TSkyBody::Sun, At(2024, 6, 21), 69.65, -18.96, TAllDay::UpAllDay},
        AllDayCase{"PolarNightTromso", TSkyBody::Sun, At(2024, 12, 21), 69.65, -18.96, TAllDay::DownAllDay},
        AllDayCase{"SouthPoleSummer", TSkyBody::Sun, At(2024, 12, 21), -89.9, 0, TAllDay::UpAllDay},
        // The Moon near its greatest northern declination of the 2024-25 standstill.
        AllDayCase{"MoonUpAtSvalbard", TSkyBody::Moon, At(2024, 12, 12), 78.2, -15.6, TAllDay::UpAllDay},
        AllDayCase{"MoonDownAtSvalbard", TSkyBody::Moon, At(2024, 12, 26), 78.2, -15.6, TAllDay::DownAllDay}),
    [](const ::testing::TestParamInfo<AllDayCase>& info) { return info.param.name; });

TEST(SkyEventsTest, AnOrdinaryDayHasOneOfEachAndNoAllDayState) {
    const TBodyEvents sun = DayOf(TSkyBody::Sun, At(2024, 6, 21), 59.33, -18.07);
    ASSERT_EQ(sun.Rise.size(), 1u);
    ASSERT_EQ(sun.Set.size(), 1u);
    ASSERT_EQ(sun.Transit.size(), 1u);
    EXPECT_EQ(sun.AllDay, TAllDay::None);
    EXPECT_LT(sun.Rise[0], sun.Transit[0]);
    EXPECT_LT(sun.Transit[0], sun.Set[0]);
}

TEST(SkyEventsTest, ADayShorterThanTwentyFourHoursCanHoldTwoTransits) {
    // In September the Sun transits some 20 s earlier each day: a day that starts just before one
    // transit ends just after the next.
    const TBodyEvents noon = DayOf(TSkyBody::Sun, At(2024, 9, 15), 0, 0);
    ASSERT_EQ(noon.Transit.size(), 1u);
    const TDateTime first = noon.Transit[0];
    const TBodyEvents day = DayOf(TSkyBody::Sun, first - 5 * kSecond, 0, 0);
    ASSERT_EQ(day.Transit.size(), 2u);
    EXPECT_NEAR(day.Transit[0], first, kSecond);
    EXPECT_NEAR(day.Transit[1] - first, 1 - 21 * kSecond, 5 * kSecond);
}

TEST(SkyEventsTest, ASpanOfSeveralDaysHoldsEveryEventOfTheDaysInItInOrder) {
    // Three days and five hours at Stockholm: each list is the days' lists one after the other, and a
    // span of 25 hours has the day's events and those of the hour after it (a moonset at 18:38 UT).
    const TDateTime start = At(2024, 3, 10, 18);
    const TBodyEvents span = BodyEventsInSpan(TSkyBody::Moon, start, start + 3 + 5.0 / 24, 59.33, -18.07);
    TBodyEvents days;
    for (TDateTime from = start; from < start + 3 + 5.0 / 24; from += 1) {
        const TBodyEvents day =
            BodyEventsInSpan(TSkyBody::Moon, from, std::min(from + 1, start + 3 + 5.0 / 24), 59.33, -18.07);
        days.Rise.insert(days.Rise.end(), day.Rise.begin(), day.Rise.end());
        days.Set.insert(days.Set.end(), day.Set.begin(), day.Set.end());
        days.Transit.insert(days.Transit.end(), day.Transit.begin(), day.Transit.end());
    }
    for (auto list : {&TBodyEvents::Rise, &TBodyEvents::Set, &TBodyEvents::Transit}) {
        ASSERT_EQ((span.*list).size(), (days.*list).size());
        EXPECT_GE((span.*list).size(), 3u);
        EXPECT_TRUE(std::is_sorted((span.*list).begin(), (span.*list).end()));
        for (std::size_t i = 0; i < (span.*list).size(); ++i)
            EXPECT_NEAR((span.*list)[i], (days.*list)[i], 0.1 * kSecond) << Format((span.*list)[i]);
    }
    const TBodyEvents day = DayOf(TSkyBody::Moon, start, 59.33, -18.07);
    const TBodyEvents longDay = BodyEventsInSpan(TSkyBody::Moon, start, start + 25.0 / 24, 59.33, -18.07);
    const auto inExtraHour = [&](const std::vector<TDateTime>& times) {
        return std::count_if(times.begin(), times.end(),
                             [&](TDateTime t) { return t >= start + 1 && t < start + 25.0 / 24; });
    };
    EXPECT_EQ(longDay.Rise.size(), day.Rise.size() + inExtraHour(span.Rise));
    EXPECT_EQ(inExtraHour(span.Set), 1);
    EXPECT_EQ(longDay.Set.size(), day.Set.size() + inExtraHour(span.Set));
    EXPECT_EQ(longDay.Transit.size(), day.Transit.size() + inExtraHour(span.Transit));
    EXPECT_TRUE(BodyEventsInSpan(TSkyBody::Moon, start, start, 59.33, -18.07).Transit.empty());
}

TEST(SkyEventsTest, MoonRisesFollowEachOtherWithoutGapOrExtra) {
    // Sixty local days at Stockholm in UTC+1: about two days without a moonrise, and no rise lost
    // or counted twice at the day boundaries.
    std::vector<TDateTime> rises;
    int daysWithout = 0;
    for (int i = 0; i < 60; ++i) {
        const TBodyEvents moon = DayOf(TSkyBody::Moon, LocalDayStart(At(2024, 1, 1) + i, 1), 59.33, -18.07);
        daysWithout += moon.Rise.empty();
        rises.insert(rises.end(), moon.Rise.begin(), moon.Rise.end());
    }
    EXPECT_GE(daysWithout, 1);
    for (std::size_t i = 1; i < rises.size(); ++i) {
        EXPECT_GT(rises[i] - rises[i - 1], 0.95) << Format(rises[i]);
        EXPECT_LT(rises[i] - rises[i - 1], 1.1) << Format(rises[i]);
    }
}

TEST(SkyEventsTest, EventsNearTheNoCrossingBoundaryStayInsideTheirDay) {
    // 78.2 N 15.6 E, 25 November 1990: the one-step method gave a set on 13 December.
    for (int i = -5; i <= 5; ++i) {
        const TDateTime start = At(1990, 11, 25) + i;
        const TBodyEvents moon = DayOf(TSkyBody::Moon, start, 78.2, -15.6);
        for (const std::vector<TDateTime>* times : {&moon.Rise, &moon.Set, &moon.Transit})
            for (TDateTime t : *times) {
                EXPECT_GE(t, start);
                EXPECT_LT(t, start + 1);
            }
    }
}

// A year at one latitude, walked through day by day: each day has a rise or a set, or is up or down
// all day, and whichever it is follows from the side of the horizon the day before ended on.
struct PolarYearCase {
    const char* name;
    TSkyBody body;
    double latitude;
    Word year;
    int crossingDays; // days with a rise or a set that year, within one
};

class PolarYearTest : public ::testing::TestWithParam<PolarYearCase> {};

TEST_P(PolarYearTest, EachDayRisesOrSetsOrIsUpOrDownAllDayAsTheDayBeforeLeftIt) {
    const PolarYearCase& c = GetParam();
    int sideKnown = 0, up = 0; // the side at the end of the day before, once known
    int crossingDays = 0, allDays = 0;
    const TDateTime first = At(c.year, 1, 1), end = At(c.year + 1, 1, 1);
    for (TDateTime day = first; day < end; day += 1) {
        const TBodyEvents events = DayOf(c.body, day, c.latitude, 0);
        std::vector<std::pair<TDateTime, bool>> crossings; // instant, whether it is a rise
        for (TDateTime t : events.Rise)
            crossings.emplace_back(t, true);
        for (TDateTime t : events.Set)
            crossings.emplace_back(t, false);
        std::sort(crossings.begin(), crossings.end());
        if (crossings.empty()) {
            ASSERT_NE(events.AllDay, TAllDay::None) << Format(day);
            if (sideKnown) {
                EXPECT_EQ(events.AllDay == TAllDay::UpAllDay, up == 1) << Format(day);
            }
            up = events.AllDay == TAllDay::UpAllDay;
            ++allDays;
        } else {
            EXPECT_EQ(events.AllDay, TAllDay::None) << Format(day);
            for (const auto& [instant, rises] : crossings) {
                if (sideKnown) {
                    EXPECT_NE(rises, up == 1) << "a rise follows a set and a set a rise: " << Format(instant);
                }
                up = rises;
            }
            ++crossingDays;
        }
        sideKnown = 1;
    }
    EXPECT_NEAR(crossingDays, c.crossingDays, 1);
    EXPECT_EQ(crossingDays + allDays, static_cast<int>(end - first));
}

INSTANTIATE_TEST_SUITE_P(PolesAndPolarCircles, PolarYearTest,
                         ::testing::Values(
                             // The Sun rises once a year at a pole and sets once; the Moon once a month.
                             // At 82.5 the Sun crosses for some 40 days about each equinox; at 66.6 it is up
                             // all day for a month in summer and never down all day. 2025 is a year of the
                             // Moon's greatest declinations, which keep it up or down for days at 66.6 too.
                             PolarYearCase{"SunAtTheNorthPole", TSkyBody::Sun, 90, 2000, 2},
                             PolarYearCase{"SunAtTheSouthPole", TSkyBody::Sun, -90, 2000, 2},
                             PolarYearCase{"SunAt82_5N", TSkyBody::Sun, 82.5, 2000, 78},
                             PolarYearCase{"SunAt82_5S", TSkyBody::Sun, -82.5, 2000, 78},
                             PolarYearCase{"SunAt66_6N", TSkyBody::Sun, 66.6, 2000, 335},
                             PolarYearCase{"SunAt66_6S", TSkyBody::Sun, -66.6, 2000, 336},
                             PolarYearCase{"MoonAtTheNorthPole", TSkyBody::Moon, 90, 2025, 27},
                             PolarYearCase{"MoonAtTheSouthPole", TSkyBody::Moon, -90, 2025, 27},
                             PolarYearCase{"MoonAt82_5N", TSkyBody::Moon, 82.5, 2025, 71},
                             PolarYearCase{"MoonAt82_5S", TSkyBody::Moon, -82.5, 2025, 71},
                             PolarYearCase{"MoonAt66_6N", TSkyBody::Moon, 66.6, 2025, 229},
                             PolarYearCase{"MoonAt66_6S", TSkyBody::Moon, -66.6, 2025, 229}),
                         [](const ::testing::TestParamInfo<PolarYearCase>& info) { return info.param.name; });

// Days at the edge of the polar day and night, and short passes of the Moon at 82.5 N 62.3 W.
struct ExpectedEvent {
    TDateTime at = 0;  // none when 0
    double within = 0; // seconds
};

struct EdgeDayCase {
    const char* name;
    TSkyBody body;
    TDateTime day;
    double latitude, longitude;
    TAllDay allDay;
    ExpectedEvent rise, set;
};

class EdgeDayTest : public ::testing::TestWithParam<EdgeDayCase> {};

TEST_P(EdgeDayTest, HasItsCrossingsOrItsAllDayState) {
    const EdgeDayCase& c = GetParam();
    const TBodyEvents events = DayOf(c.body, c.day, c.latitude, c.longitude);
    EXPECT_EQ(events.AllDay, c.allDay);
    for (const auto& [times, expected] : {std::pair(&events.Rise, c.rise), std::pair(&events.Set, c.set)}) {
        if (expected.at == 0) {
            EXPECT_TRUE(times->empty()) << Format(times->front());
        } else {
            ASSERT_EQ(times->size(), 1u);
            EXPECT_NEAR(times->front(), expected.at, expected.within * kSecond) << Format(times->front());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    PolarEdges, EdgeDayTest,
    ::testing::Values(
        // At the North Pole the Sun's upper limb comes up as its declination reaches -0.832 degrees
        // (semidiameter, refraction and parallax): 2.10 days before the equinox of 20 March 2000
        // 07:35 UT at 0.396 degrees a day. Down all day before, up all day after.
        EdgeDayCase{
            "SunAtThePoleOn16March", TSkyBody::Sun, At(2000, 3, 16), 90, 0, TAllDay::DownAllDay, {}, {}},
        EdgeDayCase{
            "SunAtThePoleOn17March", TSkyBody::Sun, At(2000, 3, 17), 90, 0, TAllDay::DownAllDay, {}, {}},
        EdgeDayCase{"SunAtThePoleOn18March",
                    TSkyBody::Sun,
                    At(2000, 3, 18),
                    90,
                    0,
                    TAllDay::None,
                    {At(2000, 3, 18, 5, 9), 600},
                    {}},
        EdgeDayCase{
            "SunAtThePoleOn19March", TSkyBody::Sun, At(2000, 3, 19), 90, 0, TAllDay::UpAllDay, {}, {}},
        EdgeDayCase{
            "SunAtThePoleOn20March", TSkyBody::Sun, At(2000, 3, 20), 90, 0, TAllDay::UpAllDay, {}, {}},
        // By the ephemeris the Moon rises at 05:04:29 and stays up for 2.6 hours, 0.4 degrees at
        // most above the horizon; on the other day it sets 44 minutes before midnight.
        EdgeDayCase{"MoonShortPass",
                    TSkyBody::Moon,
                    At(2025, 8, 11),
                    82.5,
                    62.3,
                    TAllDay::None,
                    {At(2025, 8, 11, 5, 4, 29), 5},
                    {At(2025, 8, 11, 7, 40, 29), 300}},
        EdgeDayCase{"MoonSetAtTheEndOfTheDay",
                    TSkyBody::Moon,
                    At(2026, 11, 3),
                    82.5,
                    62.3,
                    TAllDay::None,
                    {},
                    {At(2026, 11, 3, 23, 16, 23), 5}}),
    [](const ::testing::TestParamInfo<EdgeDayCase>& info) { return info.param.name; });

struct Place {
    double latitude, longitude;
};

// 20 places: the poles' neighbourhoods, the polar circles, the equator, the date line from both
// sides and ordinary places.
constexpr Place kPlaces[20] = {
    {89.9, 0},     {-89.9, 0},        {89.9, 179.9},     {-89.9, -179.9}, {66.5, 10},
    {-66.5, -10},  {66.5, -180},      {-66.5, 180},      {0, 0},          {0, 179.99},
    {0, -179.99},  {59.33, -18.07},   {-33.87, -151.21}, {40.7, 74.0},    {-54.8, 68.3},
    {78.2, -15.6}, {-77.85, -166.67}, {21.3, 157.86},    {64.1, 21.9},    {35.7, -139.7}};

TEST(SkyEventsTest, SampledDays1600To2999AtTwentyPlacesGiveFiniteEventsInsideTheDayOrTheAllDayState) {
    // Sampled so that it stays short under the sanitizers too: every 2003rd day at each place,
    // each place starting 101 days later, so the places together sweep the whole range.
    const TDateTime first = At(1600, 1, 1), last = At(2999, 12, 31);
    for (int p = 0; p < 20; ++p) {
        const Place& place = kPlaces[p];
        for (TDateTime day = first + p * 101; day <= last; day += 2003) {
            SCOPED_TRACE(Format(day) + " at " + std::to_string(place.latitude) + "," +
                         std::to_string(place.longitude));
            TSkyEvents sky;
            ASSERT_NO_THROW(sky = SkyEventsInSpan(day, day + 1, place.latitude, place.longitude));
            for (const TBodyEvents* body : {&sky.Sun, &sky.Moon}) {
                ASSERT_NE(body->Rise.empty() && body->Set.empty(), body->AllDay == TAllDay::None);
                for (const std::vector<TDateTime>* times : {&body->Rise, &body->Set, &body->Transit})
                    for (TDateTime t : *times) {
                        ASSERT_TRUE(std::isfinite(t));
                        ASSERT_GE(t, day);
                        ASSERT_LT(t, day + 1);
                    }
            }
        }
    }
}

} // namespace
