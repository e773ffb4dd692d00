#pragma once

// Trigonometric helpers in radians, in 80-bit extended precision. Domain faults are raised as
// EZeroDivide / EInvalidOp (platform/runtime/Exceptions.h) rather than returning NaN or infinity.

// pi, pi/2 and 1/pi, each the nearest 80-bit value.
inline constexpr long double Pi = 3.14159265358979323846L;
inline constexpr long double PiDiv2 = 1.57079632679489661923L;
inline constexpr long double OneDivPi = 0.31830988618379067154L;

// A quotient as an unmasked floating-point unit gives it: a zero denominator raises EZeroDivide,
// or EInvalidOp when the numerator is 0 or NaN too.
long double Divide(long double numerator, long double denominator);
// sin x / cos x, x in radians; EZeroDivide when cos x is exactly 0.
long double Tan(long double x);
// Radians in (-pi/2, 3pi/2): arctan(y/x), plus pi when x < 0; never reduced to (-pi, pi].
// x = 0 raises EZeroDivide (EInvalidOp for 0/0).
long double ArcTan2(long double y, long double x);
// Radians in (-pi/2, pi/2); |x| = 1 raises EZeroDivide, |x| > 1 EInvalidOp.
long double ArcSin(long double x);
// Radians in (0, pi), pi/2 - ArcSin(x); same faults as ArcSin.
long double ArcCos(long double x);

// x rounded to the nearest integer, halves to even, for |x| < 2^62: as std::rint, without the
// x87 control-word switches that make rint and integer conversion slow.
long double RoundToInteger(long double x);

// An angle in degrees split exactly into quarter turns and a rest: degrees = 90 * Quadrant + Rest
// (modulo 360), Quadrant 0..3, Rest in degrees within [-45, 45].
struct TQuadrantAngle {
    int Quadrant = 0;
    long double Rest = 0;
};
// degrees in [0, 360), as Normalize360 gives them. Exact: the rest keeps every bit of the angle.
TQuadrantAngle SplitQuadrants(long double degrees);
// Sine and cosine of quadrant * pi/2 + rest, rest in radians within +-pi/4. Within that range the C
// library's sinl and cosl take their fast path instead of a multi-precision argument reduction.
long double QuadrantSin(int quadrant, long double rest);
long double QuadrantCos(int quadrant, long double rest);
// Both at once, each bit for bit what QuadrantSin and QuadrantCos give.
void QuadrantSinCos(int quadrant, long double rest, long double& sine, long double& cosine);
