#include "MoonPhases.h"

#include "DeltaT.h"
#include "TimeFunc.h"

#include <cmath>

namespace {

// Multipliers of M, M' and F, and the power of E, of one periodic term.
struct PhaseTerm {
    long double coefficient;
    int m, mp, f, ePower;
};

constexpr PhaseTerm kNewMoonTerms[] = {
    {-0.40720L, 0, 1, 0, 0}, {0.17241L, 1, 0, 0, 1},   {0.01608L, 0, 2, 0, 0},  {0.01039L, 0, 0, 2, 0},
    {0.00739L, -1, 1, 0, 1}, {-0.00514L, 1, 1, 0, 1},  {0.00208L, 2, 0, 0, 2},  {-0.00111L, 0, 1, -2, 0},
    {-0.00057L, 0, 1, 2, 0}, {0.00056L, 1, 2, 0, 1},   {-0.00042L, 0, 3, 0, 0}, {0.00042L, 1, 0, 2, 1},
    {0.00038L, 1, 0, -2, 1}, {-0.00024L, -1, 2, 0, 1},
};

constexpr PhaseTerm kFullMoonTerms[] = {
    {-0.40614L, 0, 1, 0, 0}, {0.17302L, 1, 0, 0, 1},   {0.01614L, 0, 2, 0, 0},  {0.01043L, 0, 0, 2, 0},
    {0.00734L, -1, 1, 0, 1}, {-0.00515L, 1, 1, 0, 1},  {0.00209L, 2, 0, 0, 2},  {-0.00111L, 0, 1, -2, 0},
    {-0.00057L, 0, 1, 2, 0}, {0.00056L, 1, 2, 0, 1},   {-0.00042L, 0, 3, 0, 0}, {0.00042L, 1, 0, 2, 1},
    {0.00038L, 1, 0, -2, 1}, {-0.00024L, -1, 2, 0, 1},
};

// The small terms of new and full Moon after their sin Omega term.
constexpr PhaseTerm kSyzygyTailTerms[] = {
    {-0.00007L, 2, 1, 0, 0}, {0.00004L, 0, 2, -2, 0}, {0.00004L, 3, 0, 0, 0},  {0.00003L, 1, 1, -2, 0},
    {0.00003L, 0, 2, 2, 0},  {-0.00003L, 1, 1, 2, 0}, {0.00003L, -1, 1, 2, 0}, {-0.00002L, -1, 1, -2, 0},
    {-0.00002L, 1, 3, 0, 0}, {0.00002L, 0, 4, 0, 0},
};

constexpr PhaseTerm kQuarterTerms[] = {
    {-0.62801L, 0, 1, 0, 0}, {0.17172L, 1, 0, 0, 1},  {-0.01183L, 1, 1, 0, 1},  {0.00862L, 0, 2, 0, 0},
    {0.00804L, 0, 0, 2, 0},  {0.00454L, -1, 1, 0, 1}, {0.00204L, 2, 0, 0, 2},   {-0.00180L, 0, 1, -2, 0},
    {-0.00070L, 0, 1, 2, 0}, {-0.00040L, 0, 3, 0, 0}, {-0.00034L, -1, 2, 0, 1}, {0.00032L, 1, 0, 2, 1},
    {0.00032L, 1, 0, -2, 1}, {-0.00028L, 2, 1, 0, 2}, {0.00027L, 1, 2, 0, 1},   {-0.00005L, -1, 1, -2, 0},
    {0.00004L, 0, 2, 2, 0},  {-0.00004L, 1, 1, 2, 0}, {0.00004L, -2, 1, 0, 0},  {0.00003L, 1, 1, -2, 0},
    {0.00003L, 3, 0, 0, 0},  {0.00002L, 0, 2, -2, 0}, {0.00002L, -1, 1, 2, 0},  {-0.00002L, 1, 3, 0, 0},
};

// Amplitudes (days), phases and rates (degrees, degrees per lunation) of the planetary arguments.
struct PlanetaryTerm {
    long double amplitude, phase, rate;
};

constexpr PlanetaryTerm kPlanetaryTerms[14] = {
    {0.000325L, 299.77L, 0.107408L},  {0.000165L, 251.88L, 0.016321L}, {0.000164L, 251.83L, 26.651886L},
    {0.000126L, 349.42L, 36.412478L}, {0.000110L, 84.66L, 18.206239L}, {0.000062L, 141.74L, 53.303771L},
    {0.000060L, 207.14L, 2.453732L},  {0.000056L, 154.84L, 7.306860L}, {0.000047L, 34.52L, 27.261239L},
    {0.000042L, 207.19L, 0.121824L},  {0.000040L, 291.34L, 1.844379L}, {0.000037L, 161.72L, 24.198154L},
    {0.000035L, 239.56L, 25.513099L}, {0.000023L, 331.55L, 3.592518L},
};

struct Arguments {
    long double e, m, mp, f, omega;
};

template <int N> long double SumTerms(const PhaseTerm (&terms)[N], const Arguments& a) {
    long double sum = 0;
    for (const PhaseTerm& term : terms) {
        const long double factor = term.ePower == 0 ? 1 : term.ePower == 1 ? a.e : a.e * a.e;
        sum += term.coefficient * factor * SinD(term.m * a.m + term.mp * a.mp + term.f * a.f);
    }
    return sum;
}

// Julian Ephemeris Day of the phase with fractional lunation number k.
long double PhaseJde(long double k, TMoonQuarter quarter) {
    const long double T = k / 1236.85L;
    const long double T2 = T * T, T3 = T2 * T, T4 = T3 * T;
    long double jde =
        2451550.09766L + 29.530588861L * k + 0.00015437L * T2 - 0.000000150L * T3 + 0.00000000073L * T4;
    Arguments a;
    a.e = 1 - 0.002516L * T - 0.0000074L * T2;
    a.m = 2.5534L + 29.10535670L * k - 0.0000014L * T2 - 0.00000011L * T3;
    a.mp = 201.5643L + 385.81693528L * k + 0.0107582L * T2 + 0.00001238L * T3 - 0.000000058L * T4;
    a.f = 160.7108L + 390.67050284L * k - 0.0016118L * T2 - 0.00000227L * T3 + 0.000000011L * T4;
    a.omega = 124.7746L - 1.56375588L * k + 0.0020672L * T2 + 0.00000215L * T3;
    switch (quarter) {
    case TMoonQuarter::NewMoon:
        jde += SumTerms(kNewMoonTerms, a) - 0.00017L * SinD(a.omega) + SumTerms(kSyzygyTailTerms, a);
        break;
    case TMoonQuarter::FullMoon:
        jde += SumTerms(kFullMoonTerms, a) - 0.00017L * SinD(a.omega) + SumTerms(kSyzygyTailTerms, a);
        break;
    case TMoonQuarter::FirstQuarter:
    case TMoonQuarter::LastQuarter: {
        const long double w = 0.00306L - 0.00038L * a.e * CosD(a.m) + 0.00026L * CosD(a.mp) -
                              0.00002L * CosD(a.mp - a.m) + 0.00002L * CosD(a.mp + a.m) +
                              0.00002L * CosD(2 * a.f);
        jde += SumTerms(kQuarterTerms, a) - 0.00017L * SinD(a.omega) +
               (quarter == TMoonQuarter::FirstQuarter ? w : -w);
        break;
    }
    }
    // Meeus's instants are those of the apparent longitudes; the phase is taken here from the
    // aberration-free ones, as the ephemeris this program is held against defines it. The Sun's
    // aberration, less the Moon's, delays the phase by that angle over the elongation's rate.
    const long double sunDistanceAu = 1.00014L - 0.01671L * CosD(a.m) - 0.00014L * CosD(2 * a.m);
    const long double aberration = (20.4898L / sunDistanceAu - 0.70L) / 3600; // degrees
    const long double twiceElongation = static_cast<int>(quarter) * 180.0L;   // 2D at the phase
    const long double rate = 12.190749L + 1.43398L * CosD(a.mp) + 0.0974L * CosD(2 * a.mp) +
                             0.25163L * CosD(twiceElongation - a.mp) + 0.28014L * CosD(twiceElongation) -
                             0.03612L * CosD(a.m); // degrees per day
    jde += aberration / rate;
    for (int i = 0; i < 14; ++i) {
        const PlanetaryTerm& p = kPlanetaryTerms[i];
        long double argument = p.phase + p.rate * k;
        if (i == 0)
            argument -= 0.009173L * T2;
        jde += p.amplitude * SinD(argument);
    }
    return jde;
}

// Date-time of Julian Day 0.
constexpr long double kJulianDayOfZero = 2415018.5L;

} // namespace

TDateTime MoonPhaseInstant(long lunation, TMoonQuarter quarter) {
    const long double k = lunation + static_cast<int>(quarter) * 0.25L;
    const long double tt = PhaseJde(k, quarter) - kJulianDayOfZero;
    // Delta T changes by far less than a second over its own size, so TT serves as the argument.
    return static_cast<double>(tt - DeltaTOfDate(static_cast<double>(tt)) / 86400);
}

std::vector<TMoonPhaseEvent> MoonPhasesBetween(TDateTime from, TDateTime to) {
    std::vector<TMoonPhaseEvent> phases;
    // Lunation 0 began at 2000-01-06 18:14 UT; start one lunation early to miss none.
    const long first = static_cast<long>(std::floor((from - 36531.76L) / 29.530588861L)) - 1;
    for (long lunation = first;; ++lunation) {
        for (int q = 0; q < 4; ++q) {
            const auto quarter = static_cast<TMoonQuarter>(q);
            const TDateTime instant = MoonPhaseInstant(lunation, quarter);
            if (instant >= to)
                return phases;
            if (instant >= from)
                phases.push_back({quarter, instant});
        }
    }
}
