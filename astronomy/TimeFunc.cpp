/*
 * Computes the places, distances and daily events of the Sun and the Moon, the Moon's phase angle
 * and lit fraction, sidereal time, nutation, and the equinoxes and solstices, from truncated
 * series in 80-bit floats. A date-time becomes centuries from J2000.0, then an ecliptic place from
 * the series; ToEquatorial adds nutation and derives right ascension and declination, and
 * TopocentricCorrection then shifts these to an observer. That order matters, because each step
 * overwrites fields the next one reads. Angles are in degrees and pass through Normalize360 before
 * any sine or cosine. The functions keep no state between calls, so the same instant is computed
 * anew each time unless the caller shares a nutation.
 */
#include "TimeFunc.h"

#include "MyMath.h"
#include "TimeZoneSource.h"

#include <cmath>
#include <cstdint>
#include <limits>

// RoundToInteger adds 1.5 * 2^63, which rounds to whole units when the significand has 64 bits.
// With a 53-bit long double the same sum would round to multiples of 2048 and every angle
// reduction would fail.
static_assert(std::numeric_limits<long double>::digits == 64, "the astronomy needs the 80-bit extended type");

namespace {

// Degrees to radians and back, multiplied out in the order written: x * pi / 180, x * 180 / pi.
long double DegToRad(long double degrees) {
    return degrees * Pi * OneDiv180;
}

long double RadToDeg(long double radians) {
    return radians * 180 * OneDivPi;
}

// Julian centuries from J2000.0 of a date-time, with no correction from UT to dynamical time.
long double Centuries(TDateTime t) {
    // DateTimeToJulian returns 0 before 1582-10-15, so any earlier date yields the same value
    // here, about -67.12 centuries.
    return (DateTimeToJulian(t) - 2451545.0L) * OneDiv36525;
}

// One row feeds two series that share an argument, a sum of whole multiples of five angles: s and
// s1 go with its sine into the longitude, c and c1 with its cosine into the obliquity. In the
// first row s = -171996 stands for -17.1996 arcseconds and s1 = -1742 for a change of -174.2 units
// a century.
struct NutationTerm {
    std::int8_t d, m, mp, f, omega;
    std::int32_t s, s1, c, c1; // 0.0001 arcsecond, s1 and c1 per 10 centuries
};

// The first 31 terms of the IAU 1980 nutation series.
constexpr NutationTerm kNutation[31] = {
    {0, 0, 0, 0, 1, -171996, -1742, 92025, 89},
    {-2, 0, 0, 2, 2, -13187, -16, 5736, -31},
    {0, 0, 0, 2, 2, -2274, -2, 977, -5},
    {0, 0, 0, 0, 2, 2062, 2, -895, 5},
    {0, 1, 0, 0, 0, 1426, -34, 54, -1},
    {0, 0, 1, 0, 0, 712, 1, -7, 0},
    {-2, 1, 0, 2, 2, -517, 12, 224, -6},
    {0, 0, 0, 2, 1, -386, -4, 200, 0},
    {0, 0, 1, 2, 2, -301, 0, 129, -1},
    {-2, -1, 0, 2, 2, 217, -5, -95, 3},
    {-2, 0, 1, 0, 0, -158, 0, 0, 0},
    {-2, 0, 0, 2, 1, 129, 1, -70, 0},
    {0, 0, -1, 2, 2, 123, 0, -53, 0},
    {2, 0, 0, 0, 0, 63, 0, 0, 0},
    {0, 0, 1, 0, 1, 63, 1, -33, 0},
    {2, 0, -1, 2, 2, -59, 0, 26, 0},
    {0, 0, -1, 0, 1, -58, -1, 32, 0},
    {0, 0, 1, 2, 1, -51, 0, 27, 0},
    {-2, 0, 2, 0, 0, 48, 0, 0, 0},
    {0, 0, -2, 2, 1, 46, 0, -24, 0},
    {2, 0, 0, 2, 2, -38, 0, 16, 0},
    {0, 0, 2, 2, 2, -31, 0, 13, 0},
    {0, 0, 2, 0, 0, 29, 0, 0, 0},
    {-2, 0, 1, 2, 2, 29, 0, -12, 0},
    {0, 0, 0, 2, 0, 26, 0, 0, 0},
    {-2, 0, 0, 2, 0, -22, 0, 0, 0},
    {0, 0, -1, 2, 1, 21, 0, -10, 0},
    {0, 2, 0, 0, 0, 17, -1, 0, 0},
    {2, 0, -1, 0, 1, 16, 0, -8, 0},
    {-2, 2, 0, 2, 2, -16, 1, 7, 0},
    {0, 1, 0, 0, 1, -15, 0, 9, 0},
};

// The sine of a row's argument is weighted by l and the cosine of the same argument by r. The
// first row thus adds up to 6.288774 degrees to the longitude and changes the distance by up to
// 20905.355 km. The multipliers must stay within the bounds of the Multiples tables in
// LunarSumsByAngleAddition.
struct LongitudeDistanceTerm {
    std::int8_t d, m, mp, f;
    std::int32_t l; // 0.000001 degree
    std::int32_t r; // 0.001 km
};

// Periodic terms of the Moon's longitude and distance (Meeus, table 47.A).
constexpr LongitudeDistanceTerm kMoonLongitudeDistance[60] = {
    {0, 0, 1, 0, 6288774, -20905355},
    {2, 0, -1, 0, 1274027, -3699111},
    {2, 0, 0, 0, 658314, -2955968},
    {0, 0, 2, 0, 213618, -569925},
    {0, 1, 0, 0, -185116, 48888},
    {0, 0, 0, 2, -114332, -3149},
    {2, 0, -2, 0, 58793, 246158},
    {2, -1, -1, 0, 57066, -152138},
    {2, 0, 1, 0, 53322, -170733},
    {2, -1, 0, 0, 45758, -204586},
    {0, 1, -1, 0, -40923, -129620},
    {1, 0, 0, 0, -34720, 108743},
    {0, 1, 1, 0, -30383, 104755},
    {2, 0, 0, -2, 15327, 10321},
    {0, 0, 1, 2, -12528, 0},
    {0, 0, 1, -2, 10980, 79661},
    {4, 0, -1, 0, 10675, -34782},
    {0, 0, 3, 0, 10034, -23210},
    {4, 0, -2, 0, 8548, -21636},
    {2, 1, -1, 0, -7888, 24208},
    {2, 1, 0, 0, -6766, 30824},
    {1, 0, -1, 0, -5163, -8379},
    {1, 1, 0, 0, 4987, -16675},
    {2, -1, 1, 0, 4036, -12831},
    {2, 0, 2, 0, 3994, -10445},
    {4, 0, 0, 0, 3861, -11650},
    {2, 0, -3, 0, 3665, 14403},
    {0, 1, -2, 0, -2689, -7003},
    {2, 0, -1, 2, -2602, 0},
    {2, -1, -2, 0, 2390, 10056},
    {1, 0, 1, 0, -2348, 6322},
    {2, -2, 0, 0, 2236, -9884},
    {0, 1, 2, 0, -2120, 5751},
    {0, 2, 0, 0, -2069, 0},
    {2, -2, -1, 0, 2048, -4950},
    {2, 0, 1, -2, -1773, 4130},
    {2, 0, 0, 2, -1595, 0},
    {4, -1, -1, 0, 1215, -3958},
    {0, 0, 2, 2, -1110, 0},
    {3, 0, -1, 0, -892, 3258},
    {2, 1, 1, 0, -810, 2616},
    {4, -1, -2, 0, 759, -1897},
    {0, 2, -1, 0, -713, -2117},
    {2, 2, -1, 0, -700, 2354},
    {2, 1, -2, 0, 691, 0},
    {2, -1, 0, -2, 596, 0},
    {4, 0, 1, 0, 549, -1423},
    {0, 0, 4, 0, 537, -1117},
    {4, -1, 0, 0, 520, -1571},
    {1, 0, -2, 0, -487, -1739},
    {2, 1, 0, -2, -399, 0},
    {0, 0, 2, -2, -381, -4421},
    {1, 1, 1, 0, 351, 0},
    {3, 0, -2, 0, -340, 0},
    {4, 0, -3, 0, 330, 0},
    {2, -1, 2, 0, 327, 0},
    {0, 2, 1, 0, -323, 1165},
    {1, 1, -1, 0, 299, 0},
    {2, 0, 3, 0, 294, 0},
    {2, 0, -1, -2, 0, 8752},
};

// The latitude is a pure sine series, so a row has one coefficient: 5128122 in the first is
// 5.128122 degrees. Its arguments differ from those of the longitude table, which is why it needs
// a loop of its own.
struct LatitudeTerm {
    std::int8_t d, m, mp, f;
    std::int32_t b; // 0.000001 degree
};

// Periodic terms of the Moon's latitude (Meeus, table 47.B).
constexpr LatitudeTerm kMoonLatitude[60] = {
    {0, 0, 0, 1, 5128122}, {0, 0, 1, 1, 280602},  {0, 0, 1, -1, 277693}, {2, 0, 0, -1, 173237},
    {2, 0, -1, 1, 55413},  {2, 0, -1, -1, 46271}, {2, 0, 0, 1, 32573},   {0, 0, 2, 1, 17198},
    {2, 0, 1, -1, 9266},   {0, 0, 2, -1, 8822},   {2, -1, 0, -1, 8216},  {2, 0, -2, -1, 4324},
    {2, 0, 1, 1, 4200},    {2, 1, 0, -1, -3359},  {2, -1, -1, 1, 2463},  {2, -1, 0, 1, 2211},
    {2, -1, -1, -1, 2065}, {0, 1, -1, -1, -1870}, {4, 0, -1, -1, 1828},  {0, 1, 0, 1, -1794},
    {0, 0, 0, 3, -1749},   {0, 1, -1, 1, -1565},  {1, 0, 0, 1, -1491},   {0, 1, 1, 1, -1475},
    {0, 1, 1, -1, -1410},  {0, 1, 0, -1, -1344},  {1, 0, 0, -1, -1335},  {0, 0, 3, 1, 1107},
    {4, 0, 0, -1, 1021},   {4, 0, -1, 1, 833},    {0, 0, 1, -3, 777},    {4, 0, -2, 1, 671},
    {2, 0, 0, -3, 607},    {2, 0, 2, -1, 596},    {2, -1, 1, -1, 491},   {2, 0, -2, 1, -451},
    {0, 0, 3, -1, 439},    {2, 0, 2, 1, 422},     {2, 0, -3, -1, 421},   {2, 1, -1, 1, -366},
    {2, 1, 0, 1, -351},    {4, 0, 0, 1, 331},     {2, -1, 1, 1, 315},    {2, -2, 0, -1, 302},
    {0, 0, 1, 3, -283},    {2, 1, 1, -1, -229},   {1, 1, 0, -1, 223},    {1, 1, 0, 1, 223},
    {0, 1, -2, -1, -220},  {2, 1, -1, -1, -220},  {1, 0, 1, 1, -185},    {2, -1, -2, -1, 181},
    {0, 1, 2, 1, -177},    {4, 0, -2, -1, 176},   {4, -1, -1, -1, 166},  {1, 0, 1, -1, -164},
    {4, 0, 1, -1, 132},    {1, 0, -1, -1, -119},  {4, -1, 0, -1, 115},   {2, -2, 0, 1, 107},
};

// The amplitude a is in units of 0.00001 day, applied when EquinoxOrSolsticeJde scales its sum:
// 485 is 0.00485 day, about 7 minutes.
struct SeasonTerm {
    std::int32_t a;
    long double b, c; // degrees, degrees per century
};

// Periodic terms of the equinoxes and solstices.
constexpr SeasonTerm kSeasonTerms[24] = {
    {485, 324.96L, 1934.136L},  {203, 337.23L, 32964.467L}, {199, 342.08L, 20.186L},
    {182, 27.85L, 445267.112L}, {156, 73.14L, 45036.886L},  {136, 171.52L, 22518.443L},
    {77, 222.54L, 65928.934L},  {74, 296.72L, 3034.906L},   {70, 243.58L, 9037.513L},
    {58, 119.81L, 33718.147L},  {52, 297.17L, 150.678L},    {50, 21.02L, 2281.226L},
    {45, 247.54L, 29929.562L},  {44, 325.15L, 31555.956L},  {29, 60.93L, 4443.417L},
    {18, 155.12L, 67555.328L},  {17, 288.79L, 4562.452L},   {16, 198.04L, 62894.029L},
    {14, 199.76L, 31436.921L},  {12, 95.39L, 14577.848L},   {12, 287.11L, 31931.756L},
    {12, 320.81L, 34777.259L},  {9, 227.73L, 1222.114L},    {8, 15.45L, 16859.074L},
};

// Mean instants (JDE) of the years 1000..3000 as c0 + c1 Y + c2 Y^2 + c3 Y^3 + c4 Y^4, indexed by kind.
constexpr long double kSeasonMean[4][5] = {
    {2451900.05952L, 365242.74049L, -0.06223L, -0.00823L, 0.00032L}, // December solstice
    {2451623.80984L, 365242.37404L, 0.05169L, -0.00411L, -0.00057L}, // March equinox
    {2451716.56767L, 365241.62603L, 0.00325L, 0.00888L, -0.00030L},  // June solstice
    {2451810.21715L, 365242.01767L, -0.11575L, 0.00337L, 0.00078L},  // September equinox
};

// Terms containing the Sun's mean anomaly shrink with the eccentricity of the Earth's orbit, once
// per multiple: e for m = +-1, e squared for m = +-2. Other values give 1, which in these tables
// means m = 0.
long double MoonEFactor(int m, long double e) {
    if (m == 1 || m == -1)
        return e;
    if (m == 2 || m == -2)
        return e * e;
    return 1;
}

// The three positions, sidereal time, standard altitude and observer of one rise/transit/set computation.
struct RiseTransitSetState {
    // For the Moon these are already topocentric, for the Sun geocentric. Right ascension may jump
    // by a whole turn from one day to the next; Interpolate3 bridges that.
    TBodyPosition positions[3]; // at D0 - 1, D0, D0 + 1
    long double theta0;         // sidereal time at D0, degrees
    long double h0;             // standard altitude, degrees
    long double latitude;       // degrees, north positive
    long double longitude;      // degrees, WEST positive
};

// Day-fraction correction of one estimate; kind 0 = transit, 1 = rise, 2 = set.
long double RiseSetCorrection(const RiseTransitSetState& s, int kind, long double m) {
    // The body is placed at the estimated moment itself: m is the fraction of a day after D0, and
    // the three daily places are interpolated to it.
    const long double alpha = Interpolate3(s.positions[0].RightAscension, s.positions[1].RightAscension,
                                           s.positions[2].RightAscension, m);
    const long double delta =
        Interpolate3(s.positions[0].Declination, s.positions[1].Declination, s.positions[2].Declination, m);
    // The Earth turns 360.985647 degrees against the stars in a day, so m of a day adds that share
    // to the sidereal time at D0. The interpolated right ascension may lie outside 0 to 360, which
    // the reduction absorbs.
    long double hourAngle = Normalize360(s.theta0 + 360.985647L * m - s.longitude - alpha);
    // Folding into -180..180 makes the transit correction go to the nearest meridian passage. An
    // hour angle of 359 becomes -1 and moves the estimate 1/360 day later, about 4 minutes,
    // instead of almost a day earlier.
    if (hourAngle > 180)
        hourAngle -= 360;
    // A body exactly at the zenith makes ArcSinD raise EZeroDivide, which RiseTransitSetTimes
    // catches.
    const long double altitude =
        ArcSinD(SinD(s.latitude) * SinD(delta) + CosD(s.latitude) * CosD(delta) * CosD(hourAngle));
    switch (kind) {
    case 0:
        return -hourAngle * OneDiv360;
    case 1:
    case 2:
        // A Newton-like step: the altitude error over the rate at which the altitude changes. At
        // rise the hour angle is negative, so a body already too high gets an earlier time, and at
        // set a later one. On the equator with declination 0 and hour angle -90, one degree too
        // high gives -1/360 day. An hour angle of 0 has no such rate, and Divide raises
        // EZeroDivide.
        return Divide(altitude - s.h0, 360 * CosD(delta) * CosD(s.latitude) * SinD(hourAngle));
    default:
        return 0;
    }
}

// A one-day difference of right ascensions beyond +-100 degrees crossed 0/360: take the turn out.
long double BridgeTurn(long double difference) {
    // From 359 to 1 the difference is -358 and becomes 2. The limit of 100 is far above what the
    // Sun (about 1 degree) or the Moon (about 13) covers in a day, so a real motion is not
    // mistaken for a wrap. Declination differences pass unchanged.
    if (difference > 100)
        return difference - 360;
    if (difference < -100)
        return difference + 360;
    return difference;
}

// The fractional part taken toward zero, moved into [0, 1).
long double ReduceDayFraction(long double m) {
    // trunc keeps the sign, so -1.25 leaves -0.25 and then becomes 0.75, while 1.3 gives 0.3. A
    // time of day before D0 is thereby moved to the same time within D0.
    long double r = m - std::trunc(m);
    if (r < 0)
        r += 1;
    return r;
}

} // namespace

E_OutOfAlgorithRange::E_OutOfAlgorithRange() : Exception("Out of range of the algorithm") {}

// Takes off the nearest whole number of turns, then lifts a negative rest by one turn: 725 is 2
// turns and 5, while 350 rounds to 1 turn, leaves -10 and comes back as 350. NaN raises
// EInvalidOp; a count of turns beyond 32 bits, infinity included, raises EOverflow.
long double Normalize360(long double x) {
    if (std::isnan(x))
        throw EInvalidOp();
    const long double turns = x * OneDiv360;
    // Halves round to even, so the 32-bit range ends at these two halves.
    if (!(turns < 2147483647.5L && turns >= -2147483648.5L))
        throw EOverflow();
    // 360 * n stays below 2^40, so the product is exact.
    long double r = x - 360 * RoundToInteger(turns);
    // Rounding to the nearest turn leaves a rest within about half a turn of 0, so one addition is
    // enough.
    while (r < 0)
        r += 360;
    return r;
}

// Only the rest after whole quarter turns, at most 45 degrees either way, is turned into radians,
// so multiples of 90 give exact results. For 150 the split is quadrant 2 and rest -30, and
// -sin(-30) is 0.5.
long double SinD(long double x) {
    const TQuadrantAngle a = SplitQuadrants(Normalize360(x));
    return QuadrantSin(a.Quadrant, DegToRad(a.Rest));
}

// The same split as SinD; at 90 and 270 the rest is 0 and the result is exactly 0, not a tiny
// leftover of pi's rounding.
long double CosD(long double x) {
    const TQuadrantAngle a = SplitQuadrants(Normalize360(x));
    return QuadrantCos(a.Quadrant, DegToRad(a.Rest));
}

// One reduction serves both sine and cosine, so the quotient is formed from the same quadrant and
// rest.
long double TanD(long double x) {
    const TQuadrantAngle a = SplitQuadrants(Normalize360(x));
    const long double rest = DegToRad(a.Rest);
    // An odd multiple of 90 degrees has a cosine of exactly 0 and raises EZeroDivide.
    return Divide(QuadrantSin(a.Quadrant, rest), QuadrantCos(a.Quadrant, rest));
}

// Gives the values of SinD and CosD for a single reduction of the angle, which pays off in the
// series loops, where both are needed for each argument.
void SinCosD(long double x, long double& sine, long double& cosine) {
    const TQuadrantAngle a = SplitQuadrants(Normalize360(x));
    QuadrantSinCos(a.Quadrant, DegToRad(a.Rest), sine, cosine);
}

// The result runs from -90 to 270 and is not reduced: y = -1, x = -1 gives 45 + 180 = 225. An x of
// exactly 0 raises an exception, even where the direction is well defined.
long double ArcTan2D(long double y, long double x) {
    return RadToDeg(ArcTan2(y, x));
}

// Arguments of exactly +-1 raise EZeroDivide instead of giving +-90, and larger ones raise
// EInvalidOp. ArcCosD inherits both faults.
long double ArcSinD(long double x) {
    return RadToDeg(ArcSin(x));
}

long double ArcCosD(long double x) {
    return RadToDeg(ArcCos(x));
}

// Unlike the other inverse functions here it has no forbidden arguments; the result lies between
// -90 and 90.
long double ArcTanD(long double x) {
    return RadToDeg(std::atan(x));
}

// The bias is in minutes and is what must be added to local time to reach UT, so zones east of
// Greenwich have negative values. A zone with Bias -60 and DaylightBias -60 gives -120 in summer.
// No date is passed in, so the bias does not depend on the date being converted.
int GetTimeZoneBias() {
    const TimeZoneInformation info = CurrentTimeZoneSource().Current();
    switch (info.State) {
    case TimeZoneState::Standard:
        return info.Bias + info.StandardBias;
    case TimeZoneState::Daylight:
        return info.Bias + info.DaylightBias;
    case TimeZoneState::Unknown:
        // A zone without summer time still has its offset from Greenwich.
        return info.Bias;
    // Without usable zone data the bias is 0 and local time equals UT.
    case TimeZoneState::Invalid:
        break;
    }
    return 0;
}

TDateTime UniversalToLocal(TDateTime t) {
    // Minutes become days, and subtracting a negative bias moves the time forward: -120 gives a
    // shift of -1/12 day and a local time two hours later.
    const double shift = static_cast<double>(GetTimeZoneBias() * OneDiv1440);
    return static_cast<double>(static_cast<long double>(t) - shift); // extended, then rounded once
}

// The offset ties both scales together at midnight of 2000-01-01, day count 36526 and Julian Day
// 2451544.5. Noon of that day, 36526.5, becomes 2451545.0. Dates before the Gregorian reform
// return 0, which callers must not take for a real Julian Day.
long double DateTimeToJulian(TDateTime t) {
    if (t >= EncodeDate(1582, 10, 15))
        return t + (2451544.5L - EncodeDate(2000, 1, 1));
    return 0;
}

// The inverse of DateTimeToJulian with the same limit: a Julian Day before 1582-10-15 returns 0,
// which as a date-time is 1899-12-30.
TDateTime JulianToDateTime(long double jd) {
    if (jd >= DateTimeToJulian(EncodeDate(1582, 10, 15)))
        return static_cast<double>(jd - 2451544.5L + EncodeDate(2000, 1, 1));
    return 0;
}

// Greenwich mean sidereal time in degrees for a UT instant, without nutation. At 2000-01-01 12:00
// d is 0 and the result is 280.46061837; a day later it is about 0.9856 degrees more.
long double SiderealTime(TDateTime t) {
    const long double d = DateTimeToJulian(t) - 2451545.0L;
    const long double T = d * OneDiv36525;
    const long double theta = 280.46061837L + 360.98564736629L * d + T * T * (0.000387933L - T / 38710000.0L);
    return Normalize360(theta);
}

// Evaluates five fundamental angles and sums the 31-term table over them. The results are in
// degrees, and TrueObliquity already includes the nutation in obliquity, so callers must not add
// it again.
TNutation Nutation(TDateTime t) {
    const long double T = Centuries(t);
    const long double T2 = T * T;
    const long double T3 = T2 * T;
    const long double d =
        Normalize360(297.85036L + 445267.11148L * T - 0.0019142L * T2 + T3 * (1.0L / 189474));
    const long double m =
        Normalize360(357.52772L + 35999.05034L * T - 0.0001603L * T2 - T3 * (1.0L / 300000));
    const long double mp =
        Normalize360(134.96298L + 477198.867398L * T + 0.0086972L * T2 + T3 * (1.0L / 56250));
    const long double f =
        Normalize360(93.27191L + 483202.017538L * T - 0.0036825L * T2 + T3 * (1.0L / 327270));
    const long double omega =
        Normalize360(125.04452L - 1934.136261L * T + 0.0020708L * T2 + T3 * (1.0L / 450000));
    long double dPsi = 0;
    long double dEps = 0;
    for (const NutationTerm& term : kNutation) {
        const long double a = term.d * d + term.m * m + term.mp * mp + term.f * f + term.omega * omega;
        long double sine, cosine;
        SinCosD(a, sine, cosine);
        // The coefficients drift with time: for the first term at T = 0.25 the factor is -171996 -
        // 43.55 = -172039.55, or about -17.204 arcseconds.
        dPsi += sine * (term.s + 0.1L * term.s1 * T);
        dEps += cosine * (term.c + 0.1L * term.c1 * T);
    }
    TNutation result;
    // The sums are in 0.0001 arcsecond; the two factors turn them into arcseconds and then
    // degrees.
    result.Longitude = dPsi * 0.0001L * (1.0L / 3600);
    result.Obliquity = dEps * 0.0001L * (1.0L / 3600);
    // The mean obliquity, 84381.448 arcseconds or about 23.4393 degrees at T = 0. It is divided by
    // 3600 before the nutation, already in degrees, is added.
    const long double eps0 = 84381.448L - 46.815L * T - 0.00059L * T2 + 0.001813L * T3; // arcseconds
    result.TrueObliquity = eps0 / 3600 + result.Obliquity;
    return result;
}

namespace {

// The first step of ToEquatorial: the nutation in longitude added, the sum reduced.
void AddNutation(TBodyPosition& position, const TNutation& nutation) {
    position.EclipticLongitude = Normalize360(position.EclipticLongitude + nutation.Longitude);
}

} // namespace

// Computes the nutation for t itself. Callers handling several bodies at one instant can use the
// other overload and pay for the series once.
void ToEquatorial(TBodyPosition& position, TDateTime t) {
    ToEquatorial(position, Nutation(t));
}

// Expects an ecliptic longitude without nutation and leaves the reduced, nutated one in its place,
// so a second call on the same position would add the nutation twice. The distance is untouched.
void ToEquatorial(TBodyPosition& position, const TNutation& nutation) {
    AddNutation(position, nutation);
    const long double lambda = position.EclipticLongitude;
    const long double beta = position.EclipticLatitude;
    const long double eps = nutation.TrueObliquity;
    // The right ascension comes out between -90 and 270, as ArcTan2D gives it. A longitude of
    // exactly 90 or 270 has a zero cosine and raises an exception.
    position.RightAscension = ArcTan2D(SinD(lambda) * CosD(eps) - TanD(beta) * SinD(eps), CosD(lambda));
    position.Declination = ArcSinD(SinD(beta) * CosD(eps) + CosD(beta) * SinD(eps) * SinD(lambda));
}

namespace {

// SunPosition's ecliptic place and distance, before ToEquatorial.
void SunEcliptic(TBodyPosition& position, TDateTime t) {
    const long double T = Centuries(t);
    const long double T2 = T * T;
    const long double l0 = 280.46645L + 36000.76983L * T + 0.0003032L * T2;
    const long double e = 0.016708617L - 0.000042037L * T - 0.0000001236L * T2;
    const long double m = 357.5291L + 35999.0503L * T - 0.0001559L * T2 - 0.00000048L * T2 * T;
    // The equation of the centre, the difference between the true place on the ellipse and uniform
    // motion. At T = 0 it is about -0.0843 degrees and takes the mean longitude 280.46645 to about
    // 280.382.
    const long double c = (1.9146L - 0.004817L * T - 0.000014L * T2) * SinD(m) +
                          (0.019993L - 0.000101L * T) * SinD(2 * m) + 0.00029L * SinD(3 * m);
    const long double trueLongitude = Normalize360(l0 + c);
    const long double trueAnomaly = m + c;
    // The ellipse equation gives astronomical units, about 0.9833 at T = 0, and the last factor
    // makes kilometres, so that the Sun and Moon distances share a unit.
    position.Distance = 1.000001018L * (1 - e * e) / (1 + e * CosD(trueAnomaly)) * AstronomicalUnitKm;
    const long double omega = 125.04452L - 1934.136261L * T + 0.0020708L * T2 + T2 * T / 450000;
    const long double r = position.Distance * OneDivAstronomicalUnitKm;
    position.EclipticLongitude =
        Normalize360(trueLongitude - 0.00569L - 0.00478L * SinD(omega) - (20.4898L / 3600) / r);
    position.EclipticLatitude = 0;
}

} // namespace

// Fills the ecliptic place, the distance and the equatorial place, all geocentric; Parallax is not
// written.
void SunPosition(TBodyPosition& position, TDateTime t) {
    SunEcliptic(position, t);
    ToEquatorial(position, t);
}

// The nutation must belong to the same instant t, because nothing here checks it.
void SunPosition(TBodyPosition& position, TDateTime t, const TNutation& nutation) {
    SunEcliptic(position, t);
    ToEquatorial(position, nutation);
}

namespace {

// The Moon's mean elements (degrees, unreduced) of one instant.
struct MoonElements {
    // Unlike the others, e is not an angle but the plain factor for terms with the Sun's anomaly:
    // 1 at T = 0 and about 0.99937 at T = 0.25.
    long double lp, d, m, mp, f, a1, a2, a3, e;
};

// The angles grow without reduction, lp to about 120535 degrees at T = 0.25. The series take whole
// multiples of them, and the sine and cosine functions reduce the result.
MoonElements MoonMeanElements(TDateTime t) {
    const long double T = Centuries(t);
    const long double T2 = T * T;
    const long double T3 = T2 * T;
    const long double T4 = T3 * T;
    MoonElements el;
    el.lp = 218.3164591L + 481267.88134236L * T - 0.0013268L * T2 + T3 / 538841 - T4 / 65194000;
    el.d = 297.8502042L + 445267.1115168L * T - 0.00163L * T2 + T3 / 545868 - T4 / 113065000;
    el.m = 357.5291092L + 35999.0502909L * T - 0.0001536L * T2 + T3 / 24490000;
    el.mp = 134.9634114L + 477198.8676313L * T + 0.008997L * T2 + T3 / 69699 - T4 / 14712000;
    el.f = 93.2720993L + 483202.0175273L * T - 0.0034029L * T2 - T3 / 3526000 + T4 / 863310000;
    el.a1 = 119.75L + 131.849L * T;
    el.a2 = 53.09L + 479264.29L * T;
    el.a3 = 313.45L + 481266.484L * T;
    el.e = 1 - 0.002516L * T - 0.0000074L * T2;
    return el;
}

// The terms of Venus, Jupiter and the Earth's flattening, after those of the two tables.
void AddAdditiveTerms(const MoonElements& el, TLunarSums& sums) {
    // The amounts are in the tables' unit of 0.000001 degree, so they must go in before
    // MoonEclipticOf scales the sums. The distance has no such terms.
    sums.Longitude = sums.Longitude + 3958 * SinD(el.a1) + 1962 * SinD(el.lp - el.f) + 318 * SinD(el.a2);
    sums.Latitude = sums.Latitude - 2235 * SinD(el.lp) + 382 * SinD(el.a3) + 175 * SinD(el.a1 - el.f) +
                    175 * SinD(el.a1 + el.f) + 127 * SinD(el.lp - el.mp) - 115 * SinD(el.lp + el.mp);
}

// Computes each argument separately in extended precision, 120 reductions in total. The += need
// sums that start at zero.
TLunarSums LunarSums(const MoonElements& el) {
    TLunarSums sums;
    for (const LongitudeDistanceTerm& term : kMoonLongitudeDistance) {
        const long double a = term.d * el.d + term.m * el.m + term.mp * el.mp + term.f * el.f;
        const long double factor = MoonEFactor(term.m, el.e);
        long double sine, cosine;
        SinCosD(a, sine, cosine);
        sums.Distance += term.r * cosine * factor;
        sums.Longitude += term.l * sine * factor;
    }
    for (const LatitudeTerm& term : kMoonLatitude) {
        const long double a = term.d * el.d + term.m * el.m + term.mp * el.mp + term.f * el.f;
        sums.Latitude += term.b * SinD(a) * MoonEFactor(term.m, el.e);
    }
    AddAdditiveTerms(el, sums);
    return sums;
}

// A point on the unit circle, cos and sin of an angle; products add the angles. In double: the
// estimate needs no more, and double products cost a fraction of extended ones.
struct UnitTurn {
    // The default is the angle 0, the neutral element of the product. Multiples relies on it for
    // its middle entry.
    double c = 1, s = 0;
    UnitTurn operator*(const UnitTurn& o) const { return {c * o.c - s * o.s, s * o.c + c * o.s}; }
};

// The multiples -Max..Max of one angle in degrees, by repeated products.
template <int Max> class Multiples {
public:
    // One real sine and cosine are computed; each further multiple is the previous one turned by
    // the same angle, and the negative ones mirror the sine. With Max = 4, turn_[4] stays the
    // angle 0, turn_[7] is three times the angle and turn_[1] minus three times.
    explicit Multiples(long double degrees) {
        long double sine, cosine;
        SinCosD(degrees, sine, cosine);
        const UnitTurn one{static_cast<double>(cosine), static_cast<double>(sine)};
        for (int k = 1; k <= Max; ++k) {
            turn_[Max + k] = turn_[Max + k - 1] * one;
            turn_[Max - k] = {turn_[Max + k].c, -turn_[Max + k].s};
        }
    }
    // k must lie in -Max..Max; it is not checked.
    const UnitTurn& operator[](int k) const { return turn_[Max + k]; }

private:
    UnitTurn turn_[2 * Max + 1];
};

// The same sums with the sine and cosine of every argument built from those of D, M, M' and F:
// four reductions instead of 120, at the price of rounding unlike LunarSums' (see
// MoonIlluminatedFractionEstimate).
TLunarSums LunarSumsByAngleAddition(const MoonElements& el) {
    // The sizes 4, 2, 4 and 3 are the largest multipliers of each angle in the two lunar tables. A
    // new row with a larger one needs a larger size here, or the lookup leaves the array. The
    // array e, indexed by the absolute value of m, has the same limit of 2.
    const Multiples<4> d(el.d);
    const Multiples<2> m(el.m);
    const Multiples<4> mp(el.mp);
    const Multiples<3> f(el.f);
    const double e[3] = {1, static_cast<double>(el.e), static_cast<double>(el.e * el.e)};
    double longitude = 0, distance = 0, latitude = 0;
    for (const LongitudeDistanceTerm& term : kMoonLongitudeDistance) {
        // For the row {2, -1, -1, 0} this is the angle 2D - M - M', built from d[2], m[-1], mp[-1]
        // and f[0], the last being the neutral turn.
        const UnitTurn a = d[term.d] * m[term.m] * mp[term.mp] * f[term.f];
        const double factor = e[term.m < 0 ? -term.m : term.m];
        distance += term.r * a.c * factor;
        longitude += term.l * a.s * factor;
    }
    for (const LatitudeTerm& term : kMoonLatitude) {
        const UnitTurn a = d[term.d] * m[term.m] * mp[term.mp] * f[term.f];
        latitude += term.b * a.s * e[term.m < 0 ? -term.m : term.m];
    }
    // The values must follow the order in which TLunarSums declares its members.
    TLunarSums sums{longitude, distance, latitude};
    AddAdditiveTerms(el, sums);
    return sums;
}

} // namespace

TLunarSums LunarPeriodicSums(TDateTime t) {
    return LunarSums(MoonMeanElements(t));
}

namespace {

// The Moon's ecliptic place and distance from its elements and periodic sums.
void MoonEclipticOf(TBodyPosition& position, const MoonElements& el, const TLunarSums& sums) {
    // Adds the periodic sums to the mean values: millionths of a degree to the mean longitude,
    // thousandths of a km to 385000.56 km. The largest distance term alone can bring the Moon to
    // 364095.205 km. The longitude is left unreduced and without nutation.
    position.EclipticLongitude = el.lp + sums.Longitude * 0.000001L;
    position.EclipticLatitude = sums.Latitude * 0.000001L;
    position.Distance = 385000.56L + sums.Distance * 0.001L;
}

// MoonPosition's ecliptic place and distance, before ToEquatorial.
void MoonEcliptic(TBodyPosition& position, TDateTime t) {
    const MoonElements el = MoonMeanElements(t);
    MoonEclipticOf(position, el, LunarSums(el));
}

} // namespace

// The place is geocentric. An observer's view needs TopocentricCorrection afterwards, which also
// sets the Parallax this function leaves alone.
void MoonPosition(TBodyPosition& position, TDateTime t) {
    MoonEcliptic(position, t);
    ToEquatorial(position, t);
}

void MoonPosition(TBodyPosition& position, TDateTime t, const TNutation& nutation) {
    MoonEcliptic(position, t);
    ToEquatorial(position, nutation);
}

// Needs the distance and the geocentric equatorial place to be set, and overwrites right ascension
// and declination, so it must run once per position. A latitude of +-90 makes TanD raise
// EZeroDivide. The height is in metres.
void TopocentricCorrection(TBodyPosition& position, TDateTime t, long double latitude, long double longitude,
                           long double height) {
    const long double u = ArcTanD(EarthAxisRatioSquared * TanD(latitude));
    const long double heightRatio = height * OneDivEarthRadiusM;
    const long double rhoSin = EarthAxisRatio * SinD(u) + heightRatio * SinD(latitude);
    const long double rhoCos = CosD(u) + heightRatio * CosD(latitude);
    // The sine of the parallax is inversely proportional to the distance in astronomical units.
    // For the Moon at its mean distance the parallax is about 0.95 degrees.
    position.Parallax = ArcSinD(Divide(SinD(SolarParallaxDeg), position.Distance * OneDivAstronomicalUnitKm));
    const long double alpha = position.RightAscension;
    const long double delta = position.Declination;
    // Longitude counts west positive, hence the subtraction; an eastern place, with a negative
    // value, gets a larger hour angle.
    const long double hourAngle = SiderealTime(t) - longitude - alpha;
    const long double sinParallax = SinD(position.Parallax);
    const long double denominator = CosD(delta) - rhoCos * sinParallax * CosD(hourAngle);
    // West of the meridian the sine is positive and the shift negative: the right ascension falls
    // and the hour angle grows, so the body appears nearer the horizon. East of it the signs turn
    // round.
    const long double deltaAlpha = ArcTanD(Divide(-rhoCos * sinParallax * SinD(hourAngle), denominator));
    position.RightAscension = alpha + deltaAlpha;
    position.Declination =
        ArcTanD(Divide((SinD(delta) - rhoSin * sinParallax) * CosD(deltaAlpha), denominator));
}

long double LunarPhaseAngle(TDateTime t) {
    // Only the ecliptic places enter: one nutation serves both bodies, and neither needs the
    // equatorial place that SunPosition and MoonPosition would add.
    const TNutation nutation = Nutation(t);
    TBodyPosition sun;
    SunEcliptic(sun, t);
    AddNutation(sun, nutation);
    TBodyPosition moon;
    MoonEcliptic(moon, t);
    AddNutation(moon, nutation);
    const long double r = sun.Distance;
    const long double delta = moon.Distance;
    // The angle at the Earth between the two bodies, always between 0 and 180; on which side of
    // the Sun the Moon stands is lost here and restored by the sign at the end.
    const long double elongation =
        ArcCos(CosD(moon.EclipticLatitude) * CosD(moon.EclipticLongitude - sun.EclipticLongitude));
    const long double i = std::atan(Divide(r * std::sin(elongation), delta - r * std::cos(elongation)));
    // The arctangent is negative when the true angle exceeds 90 degrees, so half a turn is added.
    // With the Sun 389 times as far as the Moon and an elongation of 30, it gives about -30.07 and
    // the phase angle is 149.93.
    long double degrees = RadToDeg(i);
    if (i < 0)
        degrees += 180;
    // A Moon more than 180 degrees ahead of the Sun is waning and gets a negative angle. The size
    // of the angle is not affected.
    if (Normalize360(moon.EclipticLongitude - sun.EclipticLongitude) > 180)
        degrees = -degrees;
    return degrees;
}

// Leaves the longitude without nutation and unreduced, and the equatorial fields unset; callers
// add the nutation they need themselves.
void MoonEclipticByAngleAddition(TBodyPosition& position, TDateTime t) {
    const MoonElements el = MoonMeanElements(t);
    MoonEclipticOf(position, el, LunarSumsByAngleAddition(el));
}

// The cosine drops the sign of the phase angle, so waxing and waning give equal fractions: 0
// degrees is 1, +-90 is one half and 180 is 0.
long double MoonIlluminatedFraction(TDateTime t) {
    return (1 + CosD(LunarPhaseAngle(t))) / 2;
}

long double MoonIlluminatedFractionEstimate(TDateTime t) {
    // The nutation in longitude moves both bodies alike and leaves their elongation as it is.
    TBodyPosition sun;
    SunEcliptic(sun, t);
    TBodyPosition moon;
    MoonEclipticByAngleAddition(moon, t);
    // The cosine of the phase angle from the sides of the triangle Sun-Earth-Moon, whose angles
    // LunarPhaseAngle finds with three inverse and four more trigonometric functions.
    const long double cosElongation =
        CosD(moon.EclipticLatitude) * CosD(moon.EclipticLongitude - sun.EclipticLongitude);
    const long double r = sun.Distance, delta = moon.Distance;
    // The third side by the law of cosines. With distances 389 and 1 and an elongation of 30
    // degrees it is about 388.13, the cosine of the phase angle -0.8654 and the lit fraction
    // 0.067.
    const long double moonToSun = std::sqrt(r * r + delta * delta - 2 * r * delta * cosElongation);
    return (1 + (delta - r * cosElongation) / moonToSun) / 2;
}

// The distances come with the ecliptic places; the equatorial ones would add nothing to them.

long double SunDistance(TDateTime t) {
    TBodyPosition sun;
    SunEcliptic(sun, t);
    // The result is in astronomical units, whereas MoonDistance returns kilometres.
    return sun.Distance * OneDivAstronomicalUnitKm;
}

long double MoonDistance(TDateTime t) {
    TBodyPosition moon;
    MoonEcliptic(moon, t);
    return moon.Distance;
}

// Fits a parabola through three values one day apart; n counts days from the middle one, so n = 0
// gives y2 and n = 1 gives y3. For 350, 358 and 6 at n = 0.5 both differences are 8 and the result
// is 362: it can pass 360 and is not reduced.
long double Interpolate3(long double y1, long double y2, long double y3, long double n) {
    const long double a = BridgeTurn(y2 - y1);
    const long double b = BridgeTurn(y3 - y2);
    return y2 + (n / 2) * (a + b + n * (b - a));
}

TRiseTransitSet RiseTransitSetTimes(bool isSun, TDateTime date, long double latitude, long double longitude) {
    RiseTransitSetState s;
    s.latitude = latitude;
    s.longitude = longitude;
    if (isSun) {
        // The Sun's centre stands 50 arcminutes below the horizon when its upper limb appears: 34
        // for refraction and 16 for its radius.
        s.h0 = -0.8333L;
    } else {
        TBodyPosition moon;
        MoonPosition(moon, date);
        TopocentricCorrection(moon, date, latitude, longitude, 0);
        // The Moon's radius follows its parallax, so the altitude must be computed: a parallax of
        // 0.95 gives about 0.69 - 0.57 = 0.12 degrees. The Moon is taken at date itself, not at
        // the start of the day.
        s.h0 = 0.7275L * moon.Parallax - 0.5666666666666666667L;
    }
    // The day is the floor, so dates before 1899-12-30 keep their day.
    const TDateTime d0 = std::floor(date);
    // The sidereal time belongs to the start of the day, from which every day fraction below is
    // counted.
    s.theta0 = SiderealTime(d0);
    for (int i = 0; i < 3; ++i) {
        const TDateTime instant = d0 + (i - 1);
        if (isSun) {
            SunPosition(s.positions[i], instant);
        } else {
            MoonPosition(s.positions[i], instant);
            TopocentricCorrection(s.positions[i], instant, latitude, longitude, 0);
        }
    }
    // cos 90 degrees is not exactly 0 in binary, so the pole is refused explicitly.
    if (latitude == 90 || latitude == -90)
        throw EZeroDivide();
    const long double delta2 = s.positions[1].Declination;
    // The cosine of the hour angle at which the body stands at the altitude h0, for the
    // declination at D0. Beyond +-1 it stays above or below that altitude on the whole circle.
    const long double cosH0 =
        Divide(SinD(s.h0) - SinD(latitude) * SinD(delta2), CosD(latitude) * CosD(delta2));
    // When there is no such hour angle the arc stays 0, so the rise and set estimates start from
    // the transit estimate.
    long double h0Arc = 0;
    if (cosH0 >= -1 && cosH0 <= 1)
        h0Arc = ArcCosD(cosH0);
    // The transit falls where the sidereal time equals the right ascension plus the west
    // longitude. With right ascension 100, longitude 0 and sidereal time 280 it is -0.5; an arc of
    // 90 puts rise at -0.75 and set at -0.25. Reduced, these are 0.5, 0.25 and 0.75 of the day.
    long double m0 = (s.positions[1].RightAscension + longitude - s.theta0) * OneDiv360;
    long double m1 = m0 - h0Arc * OneDiv360;
    long double m2 = m0 + h0Arc * OneDiv360;
    // Faults raised before this point, the refused poles among them, reach the caller; those
    // raised from here on end in the fallback below.
    try {
        m0 = ReduceDayFraction(m0);
        m1 = ReduceDayFraction(m1);
        m2 = ReduceDayFraction(m2);
        // One step only; the corrected fractions may leave [0, 1) and are kept so.
        m0 += RiseSetCorrection(s, 0, m0);
        m1 += RiseSetCorrection(s, 1, m1);
        m2 += RiseSetCorrection(s, 2, m2);
    } catch (const Exception&) {
        // Whatever fails in the correction, all three events fall back to D0 itself.
        m0 = 0;
        m1 = 0;
        m2 = 0;
    }
    // The result lists rise, set and transit, while m0 is the transit, so the order of the three
    // values differs from their numbering.
    return {static_cast<double>(d0 + m1), static_cast<double>(d0 + m2), static_cast<double>(d0 + m0)};
}

// The event numbers are 0 rise, 1 set, 2 transit, unlike the kinds of RiseSetCorrection. Each call
// computes all three, so code that needs several should call RiseTransitSetTimes once.
TDateTime RiseTransitSet(bool isSun, int event, TDateTime date, long double latitude, long double longitude) {
    const TRiseTransitSet times = RiseTransitSetTimes(isSun, date, latitude, longitude);
    switch (event) {
    case 0:
        return times.Rise;
    case 1:
        return times.Set;
    case 2:
        return times.Transit;
    default:
        return 0;
    }
}

TDateTime SunRise(TDateTime date, long double latitude, long double longitude) {
    return RiseTransitSet(true, 0, date, latitude, longitude);
}

TDateTime SunSet(TDateTime date, long double latitude, long double longitude) {
    return RiseTransitSet(true, 1, date, latitude, longitude);
}

TDateTime SunTransit(TDateTime date, long double latitude, long double longitude) {
    return RiseTransitSet(true, 2, date, latitude, longitude);
}

TDateTime MoonRise(TDateTime date, long double latitude, long double longitude) {
    return RiseTransitSet(false, 0, date, latitude, longitude);
}

TDateTime MoonSet(TDateTime date, long double latitude, long double longitude) {
    return RiseTransitSet(false, 1, date, latitude, longitude);
}

TDateTime MoonTransit(TDateTime date, long double latitude, long double longitude) {
    return RiseTransitSet(false, 2, date, latitude, longitude);
}

long double EquinoxOrSolsticeJde(int year, std::uint8_t kind) {
    if (year < -1000 || year > 3000)
        throw E_OutOfAlgorithRange();
    long double jde0 = 0;
    // Every instant of the years before 1000 precedes the Gregorian reform and converts to 0,
    // so their mean instants are left at 0 like an unknown kind.
    if (year >= 1000 && kind <= 3) {
        // The polynomials count in thousands of years from 2000: for 2024, y is 0.024 and the mean
        // March equinox comes to about 2460389.63.
        const long double y = (year - 2000) / 1000.0L;
        const long double y2 = y * y;
        const long double y3 = y2 * y;
        const long double y4 = y3 * y;
        const long double* c = kSeasonMean[kind];
        jde0 = c[0] + c[1] * y + c[2] * y2 + c[3] * y3 + c[4] * y4;
    }
    const long double T = (jde0 - 2451545.0L) * OneDiv36525;
    const long double w = 35999.373L * T - 2.47L;
    // Stands for the Sun's changing speed along its orbit, within a few percent of 1; dividing by
    // it makes the correction smaller when the Sun moves faster.
    const long double dLambda = 1 + 0.0334L * CosD(w) + 0.0007L * CosD(2 * w);
    long double s = 0;
    for (const SeasonTerm& term : kSeasonTerms)
        s += term.a * CosD(term.b + term.c * T);
    // The sum is in units of 0.00001 day. With jde0 at 0 only this small correction is left, which
    // JulianToDateTime still turns into 0.
    return jde0 + 0.00001L * s / dLambda;
}

// Returns local time by the bias of GetTimeZoneBias, whatever the season of the event. The
// dynamical-time instant is used as UT, with no Delta T taken off.
TDateTime EquinoxOrSolstice(int year, std::uint8_t kind) {
    return UniversalToLocal(JulianToDateTime(EquinoxOrSolsticeJde(year, kind)));
}
