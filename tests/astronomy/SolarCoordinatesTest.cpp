#include "SolarCoordinates.h"
#include "DeltaT.h"
#include "RealSky.h"
#include "TimeFunc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double kArcsecond = 1.0 / 3600; // degrees

double Degrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

// The day count of a Julian Ephemeris Day.
double FromJde(double jde) {
    return jde - 2415018.5;
}

TEST(SolarCoordinatesTest, EarthAndSunOfMeeusExample25b) {
    // 1992 October 13.0 TD.
    const double tt = FromJde(2448908.5);
    const TEarthPlace earth = EarthHeliocentric(tt);
    EXPECT_NEAR(earth.Longitude, -43.63484796, 1e-8);
    EXPECT_NEAR(earth.Latitude, -0.00000312, 1e-8);
    EXPECT_NEAR(earth.Radius, 0.99760775, 1e-8);
    // With the example's nutation in longitude, +15.908": the apparent longitude 199 deg 54' 21.818".
    const TSunPlace sun = SunApparentPlace(tt, 15.908 * kArcsecond);
    EXPECT_NEAR(sun.Longitude, 199 + 54.0 / 60 + 21.818 * kArcsecond, 0.002 * kArcsecond);
    EXPECT_NEAR(sun.Latitude, 0.6 * kArcsecond, 0.2 * kArcsecond);
    EXPECT_DOUBLE_EQ(sun.DistanceAu, earth.Radius);
}

TEST(SolarCoordinatesTest, EarthOfMeeusExample33a) {
    // 1992 December 20.0 TD.
    const TEarthPlace earth = EarthHeliocentric(FromJde(2448976.5));
    EXPECT_NEAR(std::fmod(Degrees(earth.Longitude), 360) + 360, 88.35704, 0.000005);
    EXPECT_NEAR(Degrees(earth.Latitude), 0.00014, 0.000005);
}

TEST(SolarCoordinatesTest, ApparentLongitudeAtTheEphemerisEquinoxesAndSolsticesIsAWholeQuarter) {
    // 804 instants 1900-2100: the Sun at 0, 90, 180 or 270 degrees of apparent longitude. The low-
    // accuracy theory of the classic times is 15" off there (median), 52" at worst.
    const auto rows = ReadTable(NIVARA_TESTDATA_DIR "/real-sky-seasons.tsv");
    ASSERT_EQ(rows.size(), 804u);
    std::vector<double> errors;
    for (const auto& row : rows) {
        const int kind = std::stoi(row[1]);
        const double tt = static_cast<double>(TerrestrialTime(ParseIsoUtc(row[2])));
        const TSunPlace sun = SunApparentPlace(tt, static_cast<double>(Nutation(tt).Longitude));
        const double quarter = kind == 0 ? 270 : (kind - 1) * 90.0;
        const double error = std::remainder(sun.Longitude - quarter, 360.0) / kArcsecond;
        EXPECT_LT(std::fabs(error), 2.5) << row[2];
        errors.push_back(std::fabs(error));
    }
    const ErrorFigures f = FiguresOf(errors);
    std::printf(
        "Sun's apparent longitude at the seasons' instants: median %.2f\", p95 %.2f\", worst %.2f\"\n",
        f.median, f.p95, f.worst);
    EXPECT_LT(f.p95, 1.5);
}

} // namespace
