/*
 * Pins down the values and the exceptions of the long double math functions. Results that involve
 * rounding are compared within a tolerance, exact ones with EXPECT_EQ. Arguments at which a
 * division by zero would arise must raise EZeroDivide, and undefined ones EInvalidOp, instead of
 * yielding infinity or NaN.
 */
#include "MyMath.h"

#include "Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Between 2 and 4 neighbouring doubles are 4.4e-16 apart, so this allows two steps there.
constexpr long double kTolerance = 1e-15L;

struct ArcTan2Case {
    long double y, x, expected;
};

TEST(MyMath, ArcTan2KeepsTheLeftHalfPlaneBetweenHalfPiAndThreeHalvesPi) {
    // The expected values are atan(y/x), plus Pi when x is negative: y=1, x=-1 gives -Pi/4 + Pi =
    // 3Pi/4.
    const ArcTan2Case cases[] = {
        {1, 1, Pi / 4},   {1, -1, 3 * Pi / 4}, {-1, -1, 5 * Pi / 4}, // not -3pi/4
        {-1, 1, -Pi / 4},                                            // not 7pi/4
        {0, 1, 0},        {0, -1, Pi},         {1e-30L, -1, Pi},     {-1e30L, 1, -PiDiv2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "y=" << static_cast<double>(c.y) << " x=" << static_cast<double>(c.x));
        EXPECT_NEAR(static_cast<double>(ArcTan2(c.y, c.x)), static_cast<double>(c.expected), kTolerance);
    }
}

TEST(MyMath, ArcTan2WithZeroXRaisesDivisionByZeroOrInvalidOperation) {
    EXPECT_THROW(ArcTan2(1, 0), EZeroDivide);
    EXPECT_THROW(ArcTan2(-1, 0), EZeroDivide);
    EXPECT_THROW(ArcTan2(0, 0), EInvalidOp);
}

TEST(MyMath, InverseSineAndCosineOfKnownValues) {
    EXPECT_NEAR(static_cast<double>(ArcSin(0.5L)), static_cast<double>(Pi / 6), kTolerance);
    EXPECT_NEAR(static_cast<double>(ArcSin(-0.5L)), static_cast<double>(-Pi / 6), kTolerance);
    EXPECT_NEAR(static_cast<double>(ArcCos(0.5L)), static_cast<double>(Pi / 3), kTolerance);
    EXPECT_NEAR(static_cast<double>(ArcCos(-0.5L)), static_cast<double>(2 * Pi / 3), kTolerance);
    EXPECT_EQ(ArcSin(0), 0);
    EXPECT_EQ(ArcCos(0), PiDiv2);
}

TEST(MyMath, InverseSineAndCosineRaiseAtAndBeyondOne) {
    // Arcsine and arccosine have finite values at 1 and -1, yet both functions raise there, so
    // callers must treat the ends themselves.
    for (long double x : {1.0L, -1.0L}) {
        EXPECT_THROW(ArcSin(x), EZeroDivide);
        EXPECT_THROW(ArcCos(x), EZeroDivide);
    }
    for (long double x : {1.0000001L, -2.0L}) {
        EXPECT_THROW(ArcSin(x), EInvalidOp);
        EXPECT_THROW(ArcCos(x), EInvalidOp);
    }
}

TEST(MyMath, DivideRaisesForAZeroDenominatorLikeAnUnmaskedFloatingPointUnit) {
    EXPECT_EQ(Divide(6, 3), 2);
    EXPECT_EQ(Divide(-1, 4), -0.25L);
    EXPECT_EQ(Divide(0, -5), 0);
    // 1e-4000 exists only in the wider long double. Narrowed to double it would be 0, and the
    // error would wrongly be that of 0/0.
    for (long double numerator : {1.0L, -1.0L, 1e-4000L})
        EXPECT_THROW(Divide(numerator, 0), EZeroDivide) << static_cast<double>(numerator);
    EXPECT_THROW(Divide(0, 0), EInvalidOp);
    EXPECT_THROW(Divide(std::numeric_limits<long double>::quiet_NaN(), 0), EInvalidOp);
    // Negative zero counts as zero.
    EXPECT_THROW(Divide(1, -0.0L), EZeroDivide);
}

TEST(MyMath, TangentIsSineOverCosine) {
    EXPECT_NEAR(static_cast<double>(Tan(Pi / 4)), 1.0, kTolerance);
    EXPECT_NEAR(static_cast<double>(Tan(-Pi / 3)), -1.7320508075688772, 1e-15);
    EXPECT_EQ(Tan(0), 0);
}

} // namespace

namespace {

TEST(MyMath, RoundToIntegerRoundsHalvesToEvenAsRint) {
    // Halves go to the even neighbour: 0.5 to 0, 1.5 and 2.5 both to 2, 359.5 to 360. 2147483647.5
    // becomes 2147483648, so the result must hold more than 32 bits.
    const long double cases[] = {0.5L,  1.5L,  2.5L,   -0.5L,   -1.5L,         -2.5L,         0.49999999999999999L,
                                 1e-30L, -1e-30L, 359.5L, 1e15L + 0.5L, -2147483648.5L, 2147483647.5L,
                                 123456789.75L, -7.7e11L / 360};
    for (const long double x : cases) {
        SCOPED_TRACE(static_cast<double>(x));
        EXPECT_EQ(RoundToInteger(x), std::rint(x));
    }
}

} // namespace
