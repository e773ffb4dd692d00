#pragma once

// The Sun's place to about an arcsecond, from the Earth's heliocentric place by the VSOP87 theory
// (truncated as Meeus, Astronomical Algorithms, chapter 32 and appendix III; chapter 25 for the
// apparent place). In double: the series' own precision is some 1e-8 of their terms.
// Instants are dynamical time (TT) as a day count from 1899-12-30 00:00.

// J2000.0, 2000-01-01 12:00 TT, as such a day count.
inline constexpr double kJ2000 = 36526.5;

// The Earth's heliocentric place, referred to the mean dynamical ecliptic and equinox of date.
struct TEarthPlace {
    double Longitude; // radians, not reduced
    double Latitude;  // radians
    double Radius;    // astronomical units
};

TEarthPlace EarthHeliocentric(double tt);

// The Sun's geocentric apparent place: FK5, aberration and the nutation added.
struct TSunPlace {
    double Longitude;  // degrees in [0, 360), of the true equinox of date
    double Latitude;   // degrees
    double DistanceAu; // Earth's centre to the Sun's, astronomical units
};

// nutationInLongitude: delta psi at tt, degrees.
TSunPlace SunApparentPlace(double tt, double nutationInLongitude);
