#include "MyMath.h"

#include "Exceptions.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64, "the astronomy needs the 80-bit extended type");

long double Divide(long double numerator, long double denominator) {
    if (denominator == 0) {
        if (numerator == 0 || std::isnan(numerator))
            throw EInvalidOp();
        throw EZeroDivide();
    }
    return numerator / denominator;
}

long double Tan(long double x) {
    // sin and cos are never 0 together, so a zero cosine raises EZeroDivide.
    return Divide(std::sin(x), std::cos(x));
}

long double ArcTan2(long double y, long double x) {
    const long double a = std::atan(Divide(y, x));
    return x >= 0 ? a : a + Pi;
}

long double ArcSin(long double x) {
    const long double d = 1 - x * x;
    if (d < 0 || std::isnan(d))
        throw EInvalidOp();
    // d = 0 only for x = +-1, so the quotient raises EZeroDivide there.
    return std::atan(Divide(x, std::sqrt(d)));
}

long double ArcCos(long double x) {
    return PiDiv2 - ArcSin(x);
}

namespace {

// 1.5 * 2^63: a sum with it has no bits below the units, so the addition itself rounds.
constexpr long double RoundingShift = 0x1.8p63L;

} // namespace

long double RoundToInteger(long double x) {
    return (x + RoundingShift) - RoundingShift;
}

TQuadrantAngle SplitQuadrants(long double degrees) {
    const long double shifted = degrees * (1.0L / 90) + RoundingShift;
    const long double n = shifted - RoundingShift;
    // The shifted sum's 64-bit significand is 0xC000000000000000 + n, so its low bits are n's.
    std::uint64_t significand;
    std::memcpy(&significand, &shifted, sizeof significand);
    // For degrees in [0, 360) the product 90 * n is exact and so is the difference, which lies on
    // the grid of the angle's own last bit.
    return {static_cast<int>(significand & 3), degrees - 90 * n};
}

long double QuadrantSin(int quadrant, long double rest) {
    switch (quadrant & 3) {
    case 0:
        return std::sin(rest);
    case 1:
        return std::cos(rest);
    case 2:
        return -std::sin(rest);
    default:
        return -std::cos(rest);
    }
}

long double QuadrantCos(int quadrant, long double rest) {
    return QuadrantSin(quadrant + 1, rest);
}

void QuadrantSinCos(int quadrant, long double rest, long double& sine, long double& cosine) {
    // Within +-pi/4 the library's sincos runs the same two kernels as sin and cos.
    const long double s = std::sin(rest), c = std::cos(rest);
    switch (quadrant & 3) {
    case 0:
        sine = s;
        cosine = c;
        break;
    case 1:
        sine = c;
        cosine = -s;
        break;
    case 2:
        sine = -s;
        cosine = -c;
        break;
    default:
        sine = -c;
        cosine = s;
        break;
    }
}
