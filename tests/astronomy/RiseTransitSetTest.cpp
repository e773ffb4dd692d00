#include "TimeFunc.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using EventFunction = TDateTime (*)(TDateTime, long double, long double);

struct EventCase {
    const char* name;
    EventFunction event;
    TDateTime published; // UT, truncated to the second
};

constexpr long double kStockholmLat = 59.33L;
constexpr long double kStockholmLon = -18.07L; // 18.07 degrees east

TEST(RiseTransitSet, StockholmOnMidsummerDay2024) {
    const EventCase cases[] = {
        {"SunRise", SunRise, At(2024, 6, 21, 1, 30, 55)},
        {"SunTransit", SunTransit, At(2024, 6, 21, 10, 49, 36)},
        {"SunSet", SunSet, At(2024, 6, 21, 20, 8, 14)},
        {"MoonRise", MoonRise, At(2024, 6, 21, 21, 7, 9)},
        {"MoonTransit", MoonTransit, At(2024, 6, 21, 22, 41, 11)},
        // Just after midnight: the corrected day fraction lies above 1 and is kept so.
        {"MoonSet", MoonSet, At(2024, 6, 22, 0, 7, 58)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectInPublishedSecond(c.event(At(2024, 6, 21), kStockholmLat, kStockholmLon), c.published);
    }
}

TEST(RiseTransitSet, TimeOfDayMovesOnlyTheMoonsStandardAltitude) {
    const TDateTime midnight = At(2024, 6, 21);
    const TDateTime noon = At(2024, 6, 21, 12);
    for (EventFunction sun : {SunRise, SunSet, SunTransit})
        EXPECT_EQ(sun(noon, kStockholmLat, kStockholmLon), sun(midnight, kStockholmLat, kStockholmLon));
    const double shift =
        MoonRise(noon, kStockholmLat, kStockholmLon) - MoonRise(midnight, kStockholmLat, kStockholmLon);
    EXPECT_NE(shift, 0);
    EXPECT_LT(std::abs(shift), 30 * kSecond);
    // The transit does not depend on the standard altitude.
    EXPECT_EQ(MoonTransit(noon, kStockholmLat, kStockholmLon),
              MoonTransit(midnight, kStockholmLat, kStockholmLon));
}

TEST(RiseTransitSet, MidnightSunGivesEqualRiseAndSet) {
    const TDateTime date = At(2024, 6, 21);
    const TDateTime rise = SunRise(date, 69.65L, -18.96L);
    const TDateTime set = SunSet(date, 69.65L, -18.96L);
    EXPECT_EQ(rise, set);
    // With no crossing the single correction divides by a tiny sin H and moves the day far away;
    // only the time of day is meaningful.
    ExpectInPublishedSecond(TimePart(rise), EncodeTime(0, 37, 41, 0));
    ExpectInPublishedSecond(SunTransit(date, 69.65L, -18.96L), At(2024, 6, 21, 10, 46, 2));
}

TEST(RiseTransitSet, PolarNightAlsoGivesEqualRiseAndSet) {
    const TDateTime date = At(2024, 12, 21);
    EXPECT_EQ(SunRise(date, 78.22L, -15.65L), SunSet(date, 78.22L, -15.65L));
}

TEST(RiseTransitSet, SydneySunriseFallsOnTheUtDayBeforeTheLocalMorning) {
    const TDateTime rise = SunRise(At(2024, 6, 21), -33.87L, -151.21L);
    EXPECT_NEAR(rise, At(2024, 6, 21, 21, 0), 60 * kSecond) << Format(rise);
    // Ten hours east of Greenwich this is seven in the morning of 22 June.
    EXPECT_NEAR(rise + 10.0 / 24, At(2024, 6, 22, 7, 0), 60 * kSecond);
}

TEST(RiseTransitSet, DateBefore1900WithAClockTimeKeepsItsDay) {
    // A linear value: 1850-06-21 15:30 lies on 21 June, not on the 20th.
    const TDateTime date = At(1850, 6, 21, 15, 30);
    const TDateTime day = At(1850, 6, 21);
    const TDateTime rise = SunRise(date, kStockholmLat, kStockholmLon);
    const TDateTime transit = SunTransit(date, kStockholmLat, kStockholmLon);
    const TDateTime set = SunSet(date, kStockholmLat, kStockholmLon);
    EXPECT_EQ(rise, SunRise(day, kStockholmLat, kStockholmLon));
    EXPECT_EQ(std::floor(rise), day);
    EXPECT_EQ(std::floor(transit), day);
    EXPECT_EQ(std::floor(set), day);
    // Midsummer in Stockholm, as in 2024, to within a few minutes.
    EXPECT_NEAR(TimePart(rise), EncodeTime(1, 30, 55, 0), 300 * kSecond) << Format(rise);
    EXPECT_NEAR(TimePart(transit), EncodeTime(10, 49, 36, 0), 120 * kSecond) << Format(transit);
    EXPECT_NEAR(TimePart(set), EncodeTime(20, 8, 14, 0), 300 * kSecond) << Format(set);
}

TEST(RiseTransitSet, DatesBeforeTheReformAreNotRejectedButAllSeeTheSamePositions) {
    // Every instant before 1582-10-15 enters the positions as Julian Day 0, so each event keeps one
    // meaningless time of day on all such dates.
    const TDateTime reference = At(1582, 10, 1);
    const TDateTime dates[] = {At(1500, 1, 1), At(1400, 7, 15, 18), At(1582, 10, 13)};
    for (EventFunction event : {SunRise, SunSet, SunTransit, MoonRise, MoonSet, MoonTransit}) {
        const double timeOfDay = event(reference, kStockholmLat, kStockholmLon) - reference;
        EXPECT_TRUE(std::isfinite(timeOfDay));
        for (TDateTime date : dates) {
            SCOPED_TRACE(Format(date));
            EXPECT_NEAR(event(date, kStockholmLat, kStockholmLon) - std::floor(date), timeOfDay, 1e-9);
        }
    }
}

TEST(RiseTransitSet, EventOutsideZeroToTwoGivesZero) {
    for (int event : {3, -1, 255}) {
        EXPECT_EQ(RiseTransitSet(true, event, At(2024, 6, 21), kStockholmLat, kStockholmLon), 0);
        EXPECT_EQ(RiseTransitSet(false, event, At(2024, 6, 21), kStockholmLat, kStockholmLon), 0);
    }
    EXPECT_EQ(RiseTransitSet(true, 0, At(2024, 6, 21), kStockholmLat, kStockholmLon),
              SunRise(At(2024, 6, 21), kStockholmLat, kStockholmLon));
    EXPECT_EQ(RiseTransitSet(false, 1, At(2024, 6, 21), kStockholmLat, kStockholmLon),
              MoonSet(At(2024, 6, 21), kStockholmLat, kStockholmLon));
}

TEST(RiseTransitSet, PolesRaiseDivisionByZero) {
    for (long double latitude : {90.0L, -90.0L}) {
        EXPECT_THROW(SunRise(At(2024, 6, 21), latitude, 0), EZeroDivide);
        EXPECT_THROW(MoonTransit(At(2024, 6, 21), latitude, 0), EZeroDivide);
    }
}

TEST(RiseTransitSet, AFailingCorrectionGivesMidnightOfTheDayForAllThreeEvents) {
    // For the Sun the longitude reaches Normalize360 only inside the guarded correction, so a
    // longitude beyond its range (EOverflow) or not a number (EInvalidOp) is caught there.
    const struct {
        const char* name;
        TDateTime date;
        long double latitude, longitude;
    } cases[] = {
        {"overflowing hour angle", At(2024, 6, 21), kStockholmLat, 1e12L},
        {"overflowing hour angle, afternoon date", At(2024, 6, 21, 15, 30), -33.87L, -1e12L},
        {"longitude not a number", At(2024, 3, 1, 6), 10, static_cast<long double>(NAN)},
        {"before 1900", At(1850, 6, 21, 15, 30), kStockholmLat, 1e12L},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TDateTime midnight = std::floor(c.date);
        for (EventFunction event : {SunRise, SunSet, SunTransit})
            EXPECT_EQ(event(c.date, c.latitude, c.longitude), midnight);
        EXPECT_EQ(RiseTransitSet(true, 3, c.date, c.latitude, c.longitude), 0);
    }
}

TEST(RiseTransitSet, FaultsOutsideTheGuardedCorrectionReachTheCaller) {
    const TDateTime date = At(2024, 6, 21);
    const long double nan = NAN;
    // The Moon's topocentric places use the longitude before the guarded block.
    EXPECT_THROW(MoonRise(date, kStockholmLat, 1e12L), EOverflow);
    EXPECT_THROW(MoonTransit(date, kStockholmLat, nan), EInvalidOp);
    for (EventFunction event : {SunRise, SunSet, SunTransit, MoonRise, MoonSet, MoonTransit}) {
        EXPECT_THROW(event(date, nan, kStockholmLon), EInvalidOp);
        EXPECT_THROW(event(date, 90, kStockholmLon), EZeroDivide);
        EXPECT_THROW(event(date, -90, kStockholmLon), EZeroDivide);
    }
    // The pole is refused even for an event that would give 0.
    EXPECT_THROW(RiseTransitSet(true, 3, date, 90, 0), EZeroDivide);
}

TEST(RiseTransitSet, AHalfArcCosineOfExactlyOneRaisesWhileJustBeyondMeansNoCrossing) {
    // Latitudes, one 80-bit step apart, where the Sun's cos H0 comes out just inside, exactly at
    // and just beyond +1 (grazing in winter) or -1 (grazing in spring).
    const struct {
        const char* name;
        TDateTime date;
        long double within, exact, beyond;
    } cases[] = {
        {"cos H0 = +1", At(2024, 1, 22), 70.9927788880838551364L, 70.9927788880838551433L,
         70.9927788880838551502L},
        {"cos H0 = -1", At(2024, 4, 23), 76.542964616051164313L, 76.5429646160511643199L,
         76.5429646160511643269L},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (EventFunction event : {SunRise, SunSet, SunTransit})
            EXPECT_THROW(event(c.date, c.exact, kStockholmLon), EZeroDivide);
        EXPECT_EQ(SunRise(c.date, c.beyond, kStockholmLon), SunSet(c.date, c.beyond, kStockholmLon));
        // A half arc of about 1e-7 degrees: the body just touches h0, and nothing is raised.
        for (EventFunction event : {SunRise, SunSet, SunTransit})
            EXPECT_NO_THROW(event(c.date, c.within, kStockholmLon));
    }
}

TEST(RiseTransitSet, TheThreeInOneAreTheThreeEntryPointsAndRaiseAsThey) {
    const struct {
        TDateTime date;
        long double latitude, longitude;
    } cases[] = {
        {At(2024, 6, 21, 12), kStockholmLat, kStockholmLon},
        {At(2024, 12, 21), 69.65L, -18.96L},
        {At(1955, 3, 2, 18, 40), -33.87L, -151.21L},
        {At(2088, 9, 30, 6), 40.71L, 74.01L},
        {At(2024, 6, 21), kStockholmLat, 1e12L}, // the correction fails: midnight for all three
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Format(c.date));
        const TRiseTransitSet sun = RiseTransitSetTimes(true, c.date, c.latitude, c.longitude);
        EXPECT_EQ(SunRise(c.date, c.latitude, c.longitude), sun.Rise);
        EXPECT_EQ(SunSet(c.date, c.latitude, c.longitude), sun.Set);
        EXPECT_EQ(SunTransit(c.date, c.latitude, c.longitude), sun.Transit);
        if (c.longitude == 1e12L) {
            EXPECT_THROW(RiseTransitSetTimes(false, c.date, c.latitude, c.longitude), EOverflow);
            continue;
        }
        const TRiseTransitSet moon = RiseTransitSetTimes(false, c.date, c.latitude, c.longitude);
        EXPECT_EQ(MoonRise(c.date, c.latitude, c.longitude), moon.Rise);
        EXPECT_EQ(MoonSet(c.date, c.latitude, c.longitude), moon.Set);
        EXPECT_EQ(MoonTransit(c.date, c.latitude, c.longitude), moon.Transit);
    }
    EXPECT_THROW(RiseTransitSetTimes(true, At(2024, 6, 21), 90, 0), EZeroDivide);
    EXPECT_THROW(RiseTransitSetTimes(false, At(2024, 6, 21), -90, 0), EZeroDivide);
}

TEST(Interpolate3, BridgesTheWrapOfRightAscension) {
    struct Case {
        long double y1, y2, y3, n, expected;
    };
    const Case cases[] = {
        {350, 359, 8, 0.5L, 363.5L}, // not reduced to [0, 360)
        {-80, -85, 268, 0.5L, -88.25L}, {10, 20, 30, 0.25L, 22.5L},
        {10, 20, 40, -0.5L, 13.75L},    {1, 2, 3, 0, 2},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(static_cast<double>(Interpolate3(c.y1, c.y2, c.y3, c.n)), static_cast<double>(c.expected),
                    1e-12);
}

} // namespace
