#include "MyMath.h"
#include "TimeFunc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <quadmath.h>
#include <random>
#include <vector>

namespace {

// The formula the degree functions used before they split off quarter turns: the radian angle of
// the whole reduced angle, which sends most angles through the slow argument reduction of sinl.
long double RadianFormula(bool cosine, long double x) {
    const long double radians = Normalize360(x) * Pi * (1.0L / 180);
    return cosine ? std::cos(radians) : std::sin(radians);
}

// The same in 113-bit arithmetic, reduced in degrees: the true value of the reduced angle.
long double Exact(bool cosine, long double x) {
    __float128 degrees = Normalize360(x);
    const __float128 quadrant = rintq(degrees / 90);
    degrees -= 90 * quadrant;
    const __float128 radians = degrees * acosq(-1) / 180;
    switch ((static_cast<int>(quadrant) + (cosine ? 1 : 0)) & 3) {
    case 0:
        return static_cast<long double>(sinq(radians));
    case 1:
        return static_cast<long double>(cosq(radians));
    case 2:
        return static_cast<long double>(-sinq(radians));
    default:
        return static_cast<long double>(-cosq(radians));
    }
}

long double Ulp(long double v) {
    const long double a = std::fabs(v);
    return std::nextafter(a, INFINITY) - a;
}

long double Degree(bool cosine, long double x) {
    return cosine ? CosD(x) : SinD(x);
}

// Angles of every kind the series produce: small, hundreds of thousands of degrees, near the end
// of the 32-bit turn range, negative, and on and beside the multiples of 45 degrees.
std::vector<long double> Angles() {
    std::vector<long double> angles = {0,     45,    90,     135,    180,     225,     270,      315,
                                       360,   -45,   -90,    -180,   -270,    1e-30L,  -1e-30L,  44.999999L,
                                       45.000001L,  89.9999999999L, 7.7e11L, -7.7e11L, 483202.017538L * 36,
                                       -1934.136261L * 25, 123456789.123456789L};
    std::mt19937_64 random(12);
    std::uniform_real_distribution<double> unit(-1, 1);
    for (int i = 0; i < 20000; ++i) {
        const long double scale = i % 4 == 0 ? 360.0L : i % 4 == 1 ? 1e6L : i % 4 == 2 ? 7.6e11L : 1e-6L;
        long double x = scale * unit(random);
        if (i % 4 == 3)
            x += 45 * std::round(8 * unit(random)); // just beside a multiple of 45 degrees
        angles.push_back(x);
    }
    return angles;
}

// The radian formula carries the rounding of its argument, up to about 2^-63 of 2 pi; the split
// in degrees leaves the results within that of the old ones and makes them correct to 2 ulp.
TEST(QuadrantTrigonometry, AgreesWithTheRadianFormulaWithinItsArgumentRounding) {
    const long double bound = 14 * std::ldexp(1.0L, -64);
    for (const bool cosine : {false, true})
        for (const long double x : Angles()) {
            SCOPED_TRACE(testing::Message() << (cosine ? "CosD " : "SinD ") << static_cast<double>(x));
            EXPECT_LE(std::fabs(Degree(cosine, x) - RadianFormula(cosine, x)), bound);
        }
}

TEST(QuadrantTrigonometry, IsWithinTwoUlpOfTheExactValueOfTheReducedAngle) {
    for (const bool cosine : {false, true})
        for (const long double x : Angles()) {
            SCOPED_TRACE(testing::Message() << (cosine ? "CosD " : "SinD ") << static_cast<double>(x));
            const long double exact = Exact(cosine, x);
            EXPECT_LE(std::fabs(Degree(cosine, x) - exact), 2 * Ulp(exact));
        }
}

TEST(QuadrantTrigonometry, SinCosGivesBothBitForBit) {
    for (const long double x : Angles()) {
        SCOPED_TRACE(static_cast<double>(x));
        long double sine = 0, cosine = 0;
        SinCosD(x, sine, cosine);
        EXPECT_EQ(sine, SinD(x));
        EXPECT_EQ(cosine, CosD(x));
    }
}

TEST(QuadrantTrigonometry, MultiplesOfNinetyDegreesAreExact) {
    struct Case {
        long double degrees, sin, cos;
    };
    const Case cases[] = {{0, 0, 1}, {90, 1, 0}, {180, 0, -1}, {270, -1, 0}, {-90, -1, 0}, {3600 + 180, 0, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.degrees));
        EXPECT_EQ(SinD(c.degrees), c.sin);
        EXPECT_EQ(CosD(c.degrees), c.cos);
    }
    EXPECT_THROW(TanD(90), EZeroDivide);
    EXPECT_THROW(TanD(-270), EZeroDivide);
    EXPECT_EQ(TanD(180), 0);
}

TEST(QuadrantTrigonometry, SplitsExactlyIntoQuarterTurnsAndARestWithinFortyFiveDegrees) {
    struct Case {
        long double degrees;
        int quadrant;
        long double rest;
    };
    const Case cases[] = {{0, 0, 0},       {44, 0, 44},     {46, 1, -44},    {90, 1, 0},  {134.5L, 1, 44.5L},
                          {180, 2, 0},     {269, 3, -1},    {314, 3, 44},    {316, 0, -44},
                          {359.9999999999L, 0, 359.9999999999L - 360}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.degrees));
        const TQuadrantAngle a = SplitQuadrants(c.degrees);
        EXPECT_EQ(a.Quadrant, c.quadrant);
        EXPECT_EQ(a.Rest, c.rest);
    }
}

// Faults of the reduction are those of Normalize360.
TEST(QuadrantTrigonometry, KeepsTheFaultsOfTheReduction) {
    EXPECT_THROW(SinD(7.8e11L), EOverflow);
    EXPECT_THROW(CosD(NAN), EInvalidOp);
}

} // namespace
