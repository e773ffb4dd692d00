#pragma once

#include "DateTime.h"
#include "Exceptions.h"

#include <cstdint>

// Time scales, Sun and Moon positions, rising/setting/transit and the seasons (Meeus, Astronomical
// Algorithms), computed in 80-bit extended precision; stateless. Conventions throughout:
// - angles in degrees; latitude north positive; longitude WEST positive (east negative);
// - date-times are TDateTime day counts and are in Universal Time unless a routine says otherwise;
// - floating-point faults (EZeroDivide, EInvalidOp, EOverflow, all EMathError) travel to the caller.

// The 1/180, 1/360, 1/1440 and 1/36525 factors, applied by multiplication.
inline constexpr long double OneDiv180 = 1.0L / 180.0L;
inline constexpr long double OneDiv360 = 1.0L / 360.0L;
inline constexpr long double OneDiv1440 = 1.0L / 1440.0L;
inline constexpr long double OneDiv36525 = 1.0L / 36525.0L;

// 1 astronomical unit in km, and its reciprocal.
inline constexpr long double AstronomicalUnitKm = 149597869.0L;
inline constexpr long double OneDivAstronomicalUnitKm = 1.0L / 149597869.0L;
// Earth's equatorial radius in metres, and its reciprocal.
inline constexpr long double EarthRadiusM = 6378140.0L;
inline constexpr long double OneDivEarthRadiusM = 1.0L / 6378140.0L;
// Earth's polar-to-equatorial axis ratio b/a, and its square.
inline constexpr long double EarthAxisRatio = 0.99664719L;
inline constexpr long double EarthAxisRatioSquared = EarthAxisRatio * EarthAxisRatio;
// Equatorial horizontal parallax of a body at 1 AU, in degrees (8.794 arcseconds).
inline constexpr long double SolarParallaxDeg = 8.794L / 3600.0L;

// The only error of the library's own: a year outside -1000..3000 for EquinoxOrSolstice.
class E_OutOfAlgorithRange : public Exception {
public:
    // Carries "Out of range of the algorithm".
    E_OutOfAlgorithRange();
};

// ---- Angle and time helpers ----

// Degrees in [0, 360): x - 360*round(x/360), then +360 while negative. EOverflow when x/360
// leaves the 32-bit integer range (about 7.7e11 degrees).
long double Normalize360(long double x);
// Sine, cosine and tangent of an angle in degrees, reduced by Normalize360 and then to a quarter
// turn and a rest within +-45 degrees, both exactly. TanD raises EZeroDivide at odd multiples of 90.
long double SinD(long double x);
long double CosD(long double x);
long double TanD(long double x);
// SinD and CosD of one angle with one reduction, each bit for bit as the two give it.
void SinCosD(long double x, long double& sine, long double& cosine);
// Degrees in (-90, 270), not reduced afterwards; x = 0 raises as ArcTan2.
long double ArcTan2D(long double y, long double x);
// Degrees in (-90, 90); |x| = 1 raises EZeroDivide, |x| > 1 EInvalidOp.
long double ArcSinD(long double x);
// Degrees in (0, 180); same faults as ArcSinD.
long double ArcCosD(long double x);
// Degrees in (-90, 90).
long double ArcTanD(long double x);

// Minutes such that UT = local time + bias (east of Greenwich negative), the offset in force at
// the moment of the call on the computer (not the zone chosen in the program).
int GetTimeZoneBias();
// UT date-time -> the computer's local date-time, using the bias in force now whatever t names.
TDateTime UniversalToLocal(TDateTime t);
// Julian Day of a date-time (t + 2415018.5), or 0 before 1582-10-15 00:00.
long double DateTimeToJulian(TDateTime t);
// Date-time of a Julian Day (jd - 2415018.5, rounded to double), or 0 when jd < 2299160.5.
TDateTime JulianToDateTime(long double jd);
// Greenwich mean sidereal time in degrees [0, 360) of a UT date-time, without nutation.
long double SiderealTime(TDateTime t);

// ---- Sun and Moon positions ----

// The place of the Sun or the Moon at one instant.
struct TBodyPosition {
    long double EclipticLongitude = 0; // degrees, apparent (nutation added by ToEquatorial)
    long double EclipticLatitude = 0;  // degrees (0 for the Sun)
    long double Distance = 0;          // km, Earth's centre to the body's centre
    long double RightAscension = 0;    // degrees in (-90, 270) as ArcTan2D gives it, not reduced
    long double Declination = 0;       // degrees, north positive
    long double Parallax = 0;          // degrees, equatorial horizontal parallax (Moon, topocentric only)
};

// Nutation at an instant (IAU 1980 series, first 31 terms) and the true obliquity.
struct TNutation {
    long double Longitude = 0;     // delta psi, degrees
    long double Obliquity = 0;     // delta epsilon, degrees
    long double TrueObliquity = 0; // epsilon0 + delta epsilon, degrees
};

// The lunar periodic sums of one instant, before they are scaled.
struct TLunarSums {
    long double Longitude = 0; // sigma l, 0.000001 degree
    long double Distance = 0;  // sigma r, 0.001 km
    long double Latitude = 0;  // sigma b, 0.000001 degree
};

// Nutation for a UT date-time (read as dynamical time without correction).
TNutation Nutation(TDateTime t);
// Adds the nutation in longitude to EclipticLongitude (reduced to [0, 360)) and fills
// RightAscension and Declination with the true obliquity; t in UT.
void ToEquatorial(TBodyPosition& position, TDateTime t);
// The same with Nutation(t) of the place's instant t given.
void ToEquatorial(TBodyPosition& position, const TNutation& nutation);
// Fills the first five fields for the Sun (apparent place) at UT date-time t.
void SunPosition(TBodyPosition& position, TDateTime t);
// The periodic sums of the Moon's longitude, distance and latitude at UT date-time t.
TLunarSums LunarPeriodicSums(TDateTime t);
// Fills the first five fields for the Moon (geocentric apparent place) at UT date-time t.
void MoonPosition(TBodyPosition& position, TDateTime t);
// SunPosition and MoonPosition with nutation = Nutation(t) given, for callers that place both
// bodies at one instant.
void SunPosition(TBodyPosition& position, TDateTime t, const TNutation& nutation);
void MoonPosition(TBodyPosition& position, TDateTime t, const TNutation& nutation);
// Turns a MoonPosition place into the topocentric one for an observer at latitude (degrees, north
// positive), longitude (degrees, WEST positive) and height (metres); fills Parallax from the
// place's own Distance, so the place must be the Moon's at t.
void TopocentricCorrection(TBodyPosition& position, TDateTime t, long double latitude, long double longitude,
                           long double height);
// MoonPosition's ecliptic place and distance before the nutation and the equatorial place (the first
// three fields; EclipticLongitude unreduced), with the periodic sums by angle addition in double as
// MoonIlluminatedFractionEstimate takes them: the same but for rounding, for a small part of the cost.
void MoonEclipticByAngleAddition(TBodyPosition& position, TDateTime t);
// Degrees in (-180, 180): positive while waxing (Moon less than 180 degrees east of the Sun).
long double LunarPhaseAngle(TDateTime t);
// Illuminated fraction of the Moon's disc, 0..1, at UT date-time t.
long double MoonIlluminatedFraction(TDateTime t);
// MoonIlluminatedFraction(t) within MoonFractionEstimateError, for a small part of its cost:
// without the nutation, which moves the Sun and the Moon alike, with the lunar series by angle
// addition and the phase angle's cosine from the sides of its triangle. The two differ only in
// rounding, by a few 1e-14 at most for the years 1 to 9999; the bound leaves a wide margin, so
// that two fractions whose estimates lie further apart than twice it keep the estimates' order.
long double MoonIlluminatedFractionEstimate(TDateTime t);
inline constexpr long double MoonFractionEstimateError = 1e-10L;
// Earth-Sun distance in astronomical units at UT date-time t.
long double SunDistance(TDateTime t);
// Earth-Moon distance in km (centre to centre) at UT date-time t.
long double MoonDistance(TDateTime t);

// ---- Rise, set and transit ----

// Three-point interpolation at factor n of values at -1, 0, +1 days; differences beyond +-100 are
// bridged by 360 (right ascension wrapping). Not reduced to any range.
long double Interpolate3(long double y1, long double y2, long double y3, long double n);
// The UT date-time of an event on the UT day of date (its floor): event 0 = rise, 1 = set,
// 2 = transit; 0 for any other event. isSun selects the Sun, else the (topocentric) Moon. Latitude
// degrees north positive, longitude degrees WEST positive. Rise equal to set means no crossing.
// A latitude of +-90 or a half-arc cosine of exactly +-1 raises EZeroDivide to the caller; an
// error in the one correction step gives floor(date), 00:00 UT, for every event.
TDateTime RiseTransitSet(bool isSun, int event, TDateTime date, long double latitude, long double longitude);
// The three events of one RiseTransitSet computation (UT date-times), each bit for bit what
// RiseTransitSet gives for it, and raising where it raises.
struct TRiseTransitSet {
    TDateTime Rise = 0;
    TDateTime Set = 0;
    TDateTime Transit = 0;
};
TRiseTransitSet RiseTransitSetTimes(bool isSun, TDateTime date, long double latitude, long double longitude);
// The six entry points: date (UT day), latitude (north +), longitude (WEST +) -> UT date-time.
TDateTime SunRise(TDateTime date, long double latitude, long double longitude);
TDateTime SunSet(TDateTime date, long double latitude, long double longitude);
TDateTime SunTransit(TDateTime date, long double latitude, long double longitude);
TDateTime MoonRise(TDateTime date, long double latitude, long double longitude);
TDateTime MoonSet(TDateTime date, long double latitude, long double longitude);
TDateTime MoonTransit(TDateTime date, long double latitude, long double longitude);

// ---- Equinoxes and solstices ----

// kind 0 = December solstice, 1 = March equinox, 2 = June solstice, 3 = September equinox.
// Result in the computer's LOCAL time (UniversalToLocal); 0 moved by the bias before 1582-10-15 or
// for another kind. Years outside -1000..3000 raise E_OutOfAlgorithRange.
TDateTime EquinoxOrSolstice(int year, std::uint8_t kind);
// The same instant in dynamical time as a Julian Ephemeris Day, before any conversion; 0 plus the
// periodic terms for a year before 1000 or another kind. Raises as EquinoxOrSolstice.
long double EquinoxOrSolsticeJde(int year, std::uint8_t kind);
