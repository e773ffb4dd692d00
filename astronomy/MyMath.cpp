#include "MyMath.h"

#include "Exceptions.h"

#include <cmath>
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64, "the astronomy needs the 80-bit extended type");

long double Tan(long double x) {
    const long double c = std::cos(x);
    if (c == 0)
        throw EZeroDivide();
    return std::sin(x) / c;
}

long double ArcTan2(long double y, long double x) {
    if (x == 0) {
        if (y == 0 || std::isnan(y))
            throw EInvalidOp();
        throw EZeroDivide();
    }
    const long double a = std::atan(y / x);
    return x >= 0 ? a : a + Pi;
}

long double ArcSin(long double x) {
    const long double d = 1 - x * x;
    if (d < 0 || std::isnan(d))
        throw EInvalidOp();
    if (d == 0)
        throw EZeroDivide();
    return std::atan(x / std::sqrt(d));
}

long double ArcCos(long double x) {
    return PiDiv2 - ArcSin(x);
}
