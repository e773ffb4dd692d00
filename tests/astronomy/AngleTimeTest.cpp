/*
 * Checks angle reduction, trigonometry in degrees, Julian days, sidereal time and the shift from
 * universal to local time. The numeric tests compare tables of inputs with known results, and
 * SCOPED_TRACE names the case that failed. The time-zone tests first put a zone in force, either
 * posed figures or the computer's own rules with a manual clock, and then ask for the bias. Biases
 * are minutes to add to local time to get universal time, so places east of Greenwich are
 * negative.
 */
#include "TimeFunc.h"

#include "Clock.h"
#include "ManualClock.h"
#include "ProcessZone.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct AngleCase {
    long double in, expected;
};

TEST(Normalize360, ReducesIntoZeroToThreeSixty) {
    const AngleCase cases[] = {
        {-30, 330},     {360, 0},   {540, 180}, {-180, 180},     {359.9999L, 359.9999L}, {720, 0},
        {0, 0},         {180, 180}, {-360, 0},  {-0.5L, 359.5L}, {1e9L + 30, 310}, // 2777778 turns less 50
        {-7.7e11L, 40}, // -2138888889 turns and 40, near the end of the 32-bit range
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.in));
        const long double r = Normalize360(c.in);
        EXPECT_GE(r, 0);
        // The upper bound is exclusive: 360 and 720 must come out as 0, not 360.
        EXPECT_LT(r, 360);
        EXPECT_NEAR(static_cast<double>(r), static_cast<double>(c.expected), 1e-9);
    }
}

TEST(Normalize360, AcceptsTurnCountsUpToTheEndsOfThe32BitRange) {
    struct Case {
        long double in, expected;
    };
    // Exact comparison works because these whole numbers, below 2^40, are held without rounding.
    // The second case is 2147483646.72 turns, nearest 2147483647, which leaves -100 and so 260.
    // Rounding the last case down instead of to the nearest would need -2147483649 turns, which do
    // not fit.
    const Case cases[] = {
        {2147483647.0L * 360 + 100, 100},
        {2147483647.0L * 360 - 100, 260},
        {-2147483648.0L * 360 + 10, 10},
        {-2147483648.0L * 360 - 100, 260}, // -2147483648.28 turns still round into the range
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.in));
        EXPECT_EQ(Normalize360(c.in), c.expected);
    }
    for (long double x : {2147483648.0L * 360, -2147483649.0L * 360})
        EXPECT_THROW(Normalize360(x), EOverflow) << static_cast<double>(x);
}

TEST(Normalize360, RaisesOverflowBeyondTheIntegerRangeOfTurns) {
    // 7.8e11 degrees are about 2166666667 turns, more than the 2147483647 that fit. NaN is a
    // different error from a number that is too large.
    for (long double x : {7.8e11L, -7.8e11L, 1e300L, static_cast<long double>(INFINITY)})
        EXPECT_THROW(Normalize360(x), EOverflow) << static_cast<double>(x);
    EXPECT_THROW(Normalize360(NAN), EInvalidOp);
}

TEST(DegreeTrigonometry, ReducesBeforeConverting) {
    // The result is narrowed to double, and doubles next to 0.5 are at least 5.5e-17 apart, so a
    // tolerance of 1e-18 accepts nothing but exactly 0.5.
    EXPECT_NEAR(static_cast<double>(SinD(30)), 0.5, 1e-18);
    EXPECT_NEAR(static_cast<double>(CosD(60)), 0.5, 1e-18);
    EXPECT_NEAR(static_cast<double>(TanD(45)), 1.0, 1e-18);
    EXPECT_NEAR(static_cast<double>(TanD(-45)), -1.0, 1e-18);
    // Series arguments of hundreds of thousands of degrees keep their precision.
    EXPECT_NEAR(static_cast<double>(SinD(445267.0L * 360 + 30)), 0.5, 1e-15);
    EXPECT_NEAR(static_cast<double>(CosD(-477198.0L * 360 + 60)), 0.5, 1e-15);
}

TEST(DegreeTrigonometry, InverseFunctionsGiveDegreesInTheirRanges) {
    // With x negative the angle lies between 90 and 270, so this is 225 and not -135; with x
    // positive it lies between -90 and 90.
    EXPECT_NEAR(static_cast<double>(ArcTan2D(-1, -1)), 225.0, 1e-12);
    EXPECT_NEAR(static_cast<double>(ArcTan2D(1, -1)), 135.0, 1e-12);
    EXPECT_NEAR(static_cast<double>(ArcTan2D(-1, 1)), -45.0, 1e-12);
    EXPECT_NEAR(static_cast<double>(ArcSinD(0.5L)), 30.0, 1e-12);
    EXPECT_NEAR(static_cast<double>(ArcCosD(-0.5L)), 120.0, 1e-12);
    EXPECT_NEAR(static_cast<double>(ArcTanD(1)), 45.0, 1e-12);
    EXPECT_NEAR(static_cast<double>(ArcTanD(-1e30L)), -90.0, 1e-12);
    // A zero x raises even though the direction, 90 degrees, is well defined. ArcSinD likewise
    // refuses exactly 1, with a different exception from the one ArcCosD gives beyond the range.
    EXPECT_THROW(ArcTan2D(1, 0), EZeroDivide);
    EXPECT_THROW(ArcSinD(1), EZeroDivide);
    EXPECT_THROW(ArcCosD(-1.5L), EInvalidOp);
}

TEST(JulianDay, ConvertsFromTheGregorianReformOnAndGivesZeroBefore) {
    // Julian days begin at noon, so noon gives a whole number and midnight ends in .5; six in the
    // morning ends in .75.
    EXPECT_EQ(DateTimeToJulian(At(2000, 1, 1, 12)), 2451545.0L);
    EXPECT_EQ(DateTimeToJulian(At(1582, 10, 15)), 2299160.5L);
    EXPECT_EQ(DateTimeToJulian(At(1582, 10, 14, 23, 59)), 0);
    EXPECT_EQ(DateTimeToJulian(At(1899, 12, 30)), 2415018.5L);
    EXPECT_EQ(DateTimeToJulian(At(1600, 1, 1, 6)), 2305447.75L);

    EXPECT_EQ(JulianToDateTime(2451545.0L), At(2000, 1, 1, 12));
    EXPECT_EQ(JulianToDateTime(2299160.5L), At(1582, 10, 15));
    // Anything before day 2299160.5 becomes 0. That is also the TDateTime of 1899-12-30, so the
    // result alone does not tell the two apart.
    EXPECT_EQ(JulianToDateTime(2299160.4L), 0);
    EXPECT_EQ(JulianToDateTime(0), 0);
}

TEST(JulianDay, RoundTripsInstantsBeforeAndAfterTheEpoch) {
    // The tolerance of 1e-9 days is about 86 microseconds.
    for (TDateTime t : {At(1700, 3, 1, 18, 30), At(1899, 12, 29, 6), At(2024, 6, 21, 23, 59, 59)})
        EXPECT_NEAR(JulianToDateTime(DateTimeToJulian(t)), t, 1e-9) << Format(t);
}

TEST(SiderealTime, MatchesTheMeanSiderealTimeAtGreenwich) {
    struct Case {
        TDateTime t;
        long double degrees;
    };
    // Sidereal hours become degrees at 15 per hour: 13h10m46.3668s is 195 + 2.5 + 0.193195 =
    // 197.693195. The tolerance of 1e-6 degrees is about 0.24 ms.
    const Case cases[] = {
        {At(2000, 1, 1, 12), 280.46061837L},
        {At(1987, 4, 10), 197.693195L},          // Meeus, example 12.a: 13h10m46.3668s
        {At(1987, 4, 10, 19, 21), 128.7378734L}, // Meeus, example 12.b: 8h34m57.0896s
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Format(c.t));
        EXPECT_NEAR(static_cast<double>(SiderealTime(c.t)), static_cast<double>(c.degrees), 1e-6);
    }
}

// DateTimeToJulian gives 0 for all of these dates, so they share one sidereal time, whatever their
// day or hour; the first day of the reform must already differ.
TEST(SiderealTime, EveryDateBeforeTheReformEntersAsJulianDayZero) {
    const long double atJulianDayZero = SiderealTime(At(1582, 10, 14, 23, 59));
    EXPECT_TRUE(std::isfinite(atJulianDayZero));
    EXPECT_GE(atJulianDayZero, 0);
    EXPECT_LT(atJulianDayZero, 360);
    for (TDateTime t : {At(1582, 10, 14), At(1500, 6, 1, 18), At(1, 1, 1)})
        EXPECT_EQ(SiderealTime(t), atJulianDayZero) << Format(t);
    EXPECT_NE(SiderealTime(At(1582, 10, 15)), atJulianDayZero);
}

struct ZoneCase {
    const char* name;
    TimeZoneInformation info;
    int bias;
};

TEST(GetTimeZoneBias, GivesTheOffsetInForceForEachKindOfZone) {
    // In summer the third figure is added to the first: 300 - 60 = 240, and -60 - 60 = -120. In
    // winter the first stands as it is, since the second is 0 throughout. An invalid answer counts
    // as bias 0, even though its other figures say -60.
    const ZoneCase cases[] = {
        {"one hour east in summer", {-60, 0, -60, TimeZoneState::Daylight}, -120},
        {"one hour east in winter", {-60, 0, -60, TimeZoneState::Standard}, -60},
        {"five hours west in summer", {300, 0, -60, TimeZoneState::Daylight}, 240},
        {"five hours west in winter", {300, 0, -60, TimeZoneState::Standard}, 300},
        // A zone without summer time keeps its real offset, not 0.
        {"five and a half hours east, no summer time", {-330, 0, 0, TimeZoneState::Unknown}, -330},
        {"Greenwich, no summer time", {0, 0, 0, TimeZoneState::Unknown}, 0},
        {"no usable answer", {-60, 0, -60, TimeZoneState::Invalid}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PosedTimeZone zone(c.info);
        EXPECT_EQ(GetTimeZoneBias(), c.bias);
    }
}

// The computer's own zone rules at the moment the clock stands at. Europe/Dublin keeps its winter
// as a negative summer shift in the database; its December is still Greenwich time, bias 0.
TEST(GetTimeZoneBias, FollowsTheComputersZoneRulesAtTheMomentOfTheCall) {
    // January is summer in Sydney, so its ten hours east become eleven: -600 - 60 = -660.
    const struct {
        const char* zone;
        TDateTime local;
        int bias;
    } cases[] = {
        {"Europe/Dublin", At(2024, 12, 15, 12), 0},     {"Europe/Dublin", At(2025, 6, 21, 12), -60},
        {"Europe/Stockholm", At(2025, 2, 15, 12), -60}, {"Europe/Stockholm", At(2025, 6, 21, 12), -120},
        {"America/New_York", At(2025, 1, 15, 12), 300}, {"Australia/Sydney", At(2025, 1, 15, 12), -660},
        {"Asia/Kolkata", At(2025, 1, 15, 12), -330},    {"UTC", At(2025, 6, 21, 12), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.zone << " " << Format(c.local));
        ProcessZone zone(c.zone);
        ManualClock clock(c.local);
        SetClock(&clock);
        EXPECT_EQ(GetTimeZoneBias(), c.bias);
        // 1440 minutes make a day: a bias of -120 moves the time two hours later.
        EXPECT_NEAR(UniversalToLocal(c.local), c.local - c.bias / 1440.0, 1e-9);
        // The clock lives only for this pass of the loop, so it must be uninstalled before it is
        // destroyed. EXPECT failures do not leave the loop body, so this line is still reached
        // after one.
        SetClock(nullptr);
    }
}

TEST(UniversalToLocal, ShiftsByTheBiasInForceAtTheCall) {
    const TDateTime t = At(2024, 1, 15, 10, 30);
    {
        PosedTimeZone zone({-60, 0, -60, TimeZoneState::Daylight});
        EXPECT_NEAR(UniversalToLocal(t), t + 2.0 / 24, 1e-9);
        // Summer's bias is applied to a winter instant too.
        EXPECT_NEAR(UniversalToLocal(At(1990, 12, 1)), At(1990, 12, 1, 2), 1e-9);
    }
    {
        PosedTimeZone zone({-330, 0, 0, TimeZoneState::Unknown});
        EXPECT_NEAR(UniversalToLocal(t), t + 5.5 / 24, 1e-9);
    }
    {
        PosedTimeZone zone(Greenwich());
        // A bias of 0 must return the value unchanged to the last bit, hence no tolerance.
        EXPECT_EQ(UniversalToLocal(t), t);
    }
    {
        PosedTimeZone zone({300, 0, -60, TimeZoneState::Standard});
        EXPECT_NEAR(UniversalToLocal(t), t - 5.0 / 24, 1e-9);
    }
}

} // namespace
