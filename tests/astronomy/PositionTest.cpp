#include "TimeFunc.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

double D(long double x) {
    return static_cast<double>(x);
}

constexpr double kAngle = 1e-5; // degrees

// Meeus, example 47.a, read at 0h UT (no correction from UT to dynamical time).
TEST(MoonPosition, ReproducesTheLunarSumsOf1992April12) {
    const TLunarSums sums = LunarPeriodicSums(At(1992, 4, 12));
    EXPECT_NEAR(D(sums.Longitude), -1127526.4, 0.6); // the book rounds to -1127527
    EXPECT_NEAR(D(sums.Distance), -16590875.0, 1.0);
    EXPECT_NEAR(D(sums.Latitude), -3229126.8, 0.6);
}

TEST(MoonPosition, ReproducesTheApparentPlaceOf1992April12) {
    const TDateTime t = At(1992, 4, 12);
    const TNutation nutation = Nutation(t);
    EXPECT_NEAR(D(nutation.Longitude), 0.00461, kAngle);
    EXPECT_NEAR(D(nutation.TrueObliquity), 23.44064, kAngle);

    TBodyPosition moon;
    MoonPosition(moon, t);
    EXPECT_NEAR(D(moon.EclipticLongitude), 133.16727, kAngle);
    EXPECT_NEAR(D(moon.EclipticLatitude), -3.22913, kAngle);
    EXPECT_NEAR(D(moon.Distance), 368409.7, 0.05);
    EXPECT_NEAR(D(moon.RightAscension), 134.68847, kAngle);
    EXPECT_NEAR(D(moon.Declination), 13.76836, kAngle);
    EXPECT_EQ(moon.Parallax, 0); // only the topocentric correction fills it
    EXPECT_EQ(MoonDistance(t), moon.Distance);
    // Meeus's geometric longitude, before the nutation is added.
    EXPECT_NEAR(D(moon.EclipticLongitude - nutation.Longitude), 133.162655, kAngle);
}

// Meeus, example 22.a; the 31 leading terms stay within a few milliarcseconds of the full series.
TEST(Nutation, ReproducesTheValuesOf1987April10) {
    const TNutation nutation = Nutation(At(1987, 4, 10));
    EXPECT_NEAR(D(nutation.Longitude) * 3600, -3.788, 0.005);
    EXPECT_NEAR(D(nutation.Obliquity) * 3600, 9.443, 0.005);
    EXPECT_NEAR(D(nutation.TrueObliquity), 23.4435694, 1e-6); // 23 26' 36.850"
}

TEST(TopocentricCorrection, MovesTheMoonOf1992April12ForAnObserverAt59North18East) {
    const TDateTime t = At(1992, 4, 12);
    TBodyPosition moon;
    MoonPosition(moon, t);
    const long double longitude = moon.EclipticLongitude;
    TopocentricCorrection(moon, t, 59, -18, 0);
    EXPECT_NEAR(D(moon.Parallax), 0.99197, kAngle);
    EXPECT_NEAR(D(moon.RightAscension), 134.1625, 1e-4);
    EXPECT_NEAR(D(moon.Declination), 12.9560, 1e-4);
    EXPECT_EQ(moon.EclipticLongitude, longitude);
}

TEST(TopocentricCorrection, HeightDeepensTheShiftAndOppositeSidesShiftOppositeWays) {
    const TDateTime t = At(1992, 4, 12);
    TBodyPosition sea, mountain;
    MoonPosition(sea, t);
    mountain = sea;
    TopocentricCorrection(sea, t, 59, -18, 0);
    TopocentricCorrection(mountain, t, 59, -18, 4000);
    EXPECT_EQ(sea.Parallax, mountain.Parallax);
    // Further from the Earth's axis, the observer's parallax shift grows.
    EXPECT_LT(mountain.Declination, sea.Declination);
    // The geocentric place lies between the views from two sides of the Earth.
    TBodyPosition geocentric, east, west;
    MoonPosition(geocentric, t);
    east = geocentric;
    west = geocentric;
    TopocentricCorrection(east, t, 0, -90, 0);
    TopocentricCorrection(west, t, 0, 90, 0);
    EXPECT_LT((east.RightAscension - geocentric.RightAscension) *
                  (west.RightAscension - geocentric.RightAscension),
              0);
}

// Meeus, example 25.a, read at 0h UT with this library's apparent-place definition.
TEST(SunPosition, ReproducesThePlaceOf1992October13) {
    const TDateTime t = At(1992, 10, 13);
    TBodyPosition sun;
    SunPosition(sun, t);
    EXPECT_NEAR(D(sun.Distance), 149248102.0, 1.0);
    EXPECT_NEAR(D(sun.EclipticLongitude), 199.9076, 1e-4);
    EXPECT_EQ(sun.EclipticLatitude, 0);
    EXPECT_NEAR(D(sun.RightAscension), 198.3796, 1e-4);
    EXPECT_NEAR(D(sun.Declination), -7.7846, 1e-4);
    EXPECT_NEAR(D(SunDistance(t)), 0.997662, 1e-6);
}

TEST(SunPosition, RightAscensionStaysNearZeroAcrossTheMarchEquinox) {
    // The 2024 equinox falls at 03:07 UT on 20 March.
    TBodyPosition before, after;
    SunPosition(before, At(2024, 3, 19, 12));
    SunPosition(after, At(2024, 3, 20, 18));
    EXPECT_LT(before.RightAscension, 0);
    EXPECT_GT(before.RightAscension, -1);
    EXPECT_GT(after.RightAscension, 0);
    EXPECT_LT(after.RightAscension, 1);
}

TEST(LunarPhase, ReproducesTheAngleAndFractionOf1992April12) {
    const TDateTime t = At(1992, 4, 12);
    EXPECT_NEAR(D(LunarPhaseAngle(t)), 69.07, 0.01); // positive: waxing
    EXPECT_NEAR(D(MoonIlluminatedFraction(t)), 0.6786, 1e-4);
}

TEST(LunarPhase, ChangesSignNearZeroAtFullMoonAndJumpsAtNewMoon) {
    // Full moon 2024-06-22 01:08 UT, new moon 2024-07-05 22:57 UT.
    const TDateTime full = At(2024, 6, 22, 1, 8);
    const long double beforeFull = LunarPhaseAngle(full - 0.5);
    const long double afterFull = LunarPhaseAngle(full + 0.5);
    EXPECT_GT(beforeFull, 0);
    EXPECT_LT(beforeFull, 10);
    EXPECT_LT(afterFull, 0);
    EXPECT_GT(afterFull, -10);
    EXPECT_GT(MoonIlluminatedFraction(full), 0.99);

    const TDateTime fresh = At(2024, 7, 5, 22, 57);
    const long double beforeNew = LunarPhaseAngle(fresh - 0.5);
    const long double afterNew = LunarPhaseAngle(fresh + 0.5);
    EXPECT_LT(beforeNew, -170);
    EXPECT_GT(afterNew, 170);
    EXPECT_LT(MoonIlluminatedFraction(fresh), 0.01);
}

TEST(LunarPhase, FractionFollowsTheAngleThroughAMonth) {
    for (int day = 0; day < 30; ++day) {
        const TDateTime t = At(2024, 6, 1) + day;
        const long double angle = LunarPhaseAngle(t);
        SCOPED_TRACE(Format(t));
        EXPECT_GT(angle, -180);
        EXPECT_LT(angle, 180);
        EXPECT_NEAR(D(MoonIlluminatedFraction(t)), (1 + std::cos(D(angle) * M_PI / 180)) / 2, 1e-12);
    }
}

TEST(LunarPhase, TheFractionEstimateKeepsFarWithinItsBound) {
    // Instants spread over every year the calendar takes, the far ones roughest: the order of two
    // fractions is safe on the estimates only while their error stays well below the bound.
    const TDateTime from = At(1, 1, 1), to = At(9999, 12, 31);
    const int count = 10000;
    for (int i = 0; i < count; ++i) {
        // Plus a prime number of minutes, so hours and phases vary.
        const TDateTime t = from + std::fmod(i * (to - from) / count + i * 997.0 / 1440, to - from);
        SCOPED_TRACE(Format(t));
        EXPECT_LE(std::fabs(MoonIlluminatedFractionEstimate(t) - MoonIlluminatedFraction(t)),
                  MoonFractionEstimateError / 1000);
    }
}

TEST(Positions, DatesBeforeTheReformAreFiniteThoughMeaningless) {
    TBodyPosition moon, sun;
    MoonPosition(moon, At(1500, 6, 1));
    SunPosition(sun, At(1500, 6, 1));
    for (long double v : {moon.EclipticLongitude, moon.Distance, moon.RightAscension, moon.Declination,
                          sun.EclipticLongitude, sun.Distance, sun.RightAscension, sun.Declination})
        EXPECT_TRUE(std::isfinite(v));
}

} // namespace
