/*
 * Estimates Delta T by letting the year choose either one fitted polynomial or a long-term
 * parabola, evaluated by a shared Horner helper. A date-time is first turned into a decimal year
 * for that choice; the seconds found are then scaled to days and added to the UT date-time to give
 * terrestrial time. Nothing is kept between calls.
 */
#include "DeltaT.h"

namespace {

// c[0] + c[1] t + c[2] t^2 + ... by Horner's rule.
template <int N> long double Polynomial(const long double (&c)[N], long double t) {
    long double sum = c[N - 1];
    for (int i = N - 2; i >= 0; --i)
        sum = sum * t + c[i];
    return sum;
}

// u counts centuries from 1820: the year 2200 gives u = 3.8 and -20 + 32 * 14.44 = 442.08 seconds.
long double LongTermParabola(long double year) {
    const long double u = (year - 1820) / 100;
    return -20 + 32 * u * u;
}

// Date-time of 2000-01-01 12:00 (J2000.0).
constexpr long double kJ2000 = 36526.5L;
constexpr long double kTropicalYearDays = 365.24217L;

} // namespace

long double DeltaTOfYear(long double y) {
    // The bounds are tested in ascending order, so one upper bound per range is enough, and a year
    // equal to a bound belongs to the next range.
    if (y < -500)
        return LongTermParabola(y);
    if (y < 500) {
        static constexpr long double c[] = {10583.6L,    -1014.41L,    33.78311L,    -5.952053L,
                                            -0.1798452L, 0.022174192L, 0.0090316521L};
        return Polynomial(c, y / 100);
    }
    if (y < 1600) {
        static constexpr long double c[] = {1574.2L,     -556.01L,      71.23472L,    0.319781L,
                                            -0.8503463L, -0.005050998L, 0.0083572073L};
        return Polynomial(c, (y - 1000) / 100);
    }
    if (y < 1700) {
        static constexpr long double c[] = {120, -0.9808L, -0.01532L, 1.0L / 7129};
        return Polynomial(c, y - 1600);
    }
    if (y < 1800) {
        static constexpr long double c[] = {8.83L, 0.1603L, -0.0059285L, 0.00013336L, -1.0L / 1174000};
        return Polynomial(c, y - 1700);
    }
    if (y < 1860) {
        static constexpr long double c[] = {13.72L,       -0.332447L,    0.0068612L,     0.0041116L,
                                            -0.00037436L, 0.0000121272L, -0.0000001699L, 0.000000000875L};
        return Polynomial(c, y - 1800);
    }
    if (y < 1900) {
        static constexpr long double c[] = {7.62L,       0.5737L,        -0.251754L,
                                            0.01680668L, -0.0004473624L, 1.0L / 233174};
        return Polynomial(c, y - 1860);
    }
    if (y < 1920) {
        static constexpr long double c[] = {-2.79L, 1.494119L, -0.0598939L, 0.0061966L, -0.000197L};
        return Polynomial(c, y - 1900);
    }
    if (y < 1941) {
        static constexpr long double c[] = {21.20L, 0.84493L, -0.076100L, 0.0020936L};
        return Polynomial(c, y - 1920);
    }
    if (y < 1961) {
        static constexpr long double c[] = {29.07L, 0.407L, -1.0L / 233, 1.0L / 2547};
        // The origin 1950 lies inside the range, so t runs from -9 to just under 11.
        return Polynomial(c, y - 1950);
    }
    if (y < 1986) {
        static constexpr long double c[] = {45.45L, 1.067L, -1.0L / 260, -1.0L / 718};
        return Polynomial(c, y - 1975);
    }
    if (y < 2005) {
        static constexpr long double c[] = {63.86L,     0.3345L,      -0.060374L,
                                            0.0017275L, 0.000651814L, 0.00002373599L};
        return Polynomial(c, y - 2000);
    }
    if (y < 2050) {
        static constexpr long double c[] = {62.92L, 0.32217L, 0.005589L};
        return Polynomial(c, y - 2000);
    }
    // The linear term joins the parabola to the range before it and fades to 0 at 2150. At 2050 it
    // gives 149.28 - 56.28 = 93.0, which is also where the previous polynomial ends.
    if (y < 2150)
        return LongTermParabola(y) - 0.5628L * (2150 - y);
    return LongTermParabola(y);
}

long double DeltaTOfDate(TDateTime ut) {
    // The polynomials' year scale: tropical years from two weeks after J2000.0.
    return DeltaTOfYear(2000 + (ut - kJ2000 - 14) / kTropicalYearDays);
}

long double TerrestrialTime(TDateTime ut) {
    // Delta T is in seconds and a date-time in days: 64.8 s adds 0.00075.
    return ut + DeltaTOfDate(ut) * (1.0L / 86400);
}
