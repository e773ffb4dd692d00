// One calendar day as the window computes it, by both methods, beside libnova computing the same
// things for the same day and place, timed in turns in one process. Prints microseconds per day
// and the ratios.
#include "AstroData.h"
#include "AstroDataCache.h"
#include "Timing.h"

#include <libnova/earth.h>
#include <libnova/julian_day.h>
#include <libnova/lunar.h>
#include <libnova/solar.h>
#include <libnova/transform.h>

#include <cstdio>
#include <vector>

namespace {

// Stockholm.
constexpr long double kLatitude = 59.33L;   // north positive
constexpr long double kLongitude = -18.07L; // WEST positive: 18.07 degrees east
constexpr long double kZone = 2;            // hours east of UT (summer time)
const TDateTime kDay = EncodeDate(2024, 6, 21) + 0.5;

volatile double sink;

void Use(const TSkyData& sky) {
    sink = static_cast<double>(sky.Moon.RiseTime + sky.Moon.SetTime + sky.Moon.TransitTime + sky.Moon.Fraction +
                               sky.Moon.DistanceKm + sky.Sun.RiseTime + sky.Sun.SetTime + sky.Sun.TransitTime +
                               sky.Sun.DistanceKm);
}

// A day on its own: nothing kept from another.
template <TSkyMethod Method> void NivaraDay() {
    Use(ComputeSkyData(kDay, kZone, kLatitude, kLongitude, Method));
}

// The day after the one shown last, as a click on the next day finds the calendar's cache: two
// of the three daily minima of the Moon's trend are there. Only the second day is timed.
double nextDayMicroseconds = 0;
template <TSkyMethod Method> void NivaraNextDay() {
    TAstroDataCache cache;
    cache.SkyData(kDay - 1, FixedLocalDay(kDay - 1, kZone), kLatitude, kLongitude, Method);
    const auto start = std::chrono::steady_clock::now();
    Use(cache.SkyData(kDay, FixedLocalDay(kDay, kZone), kLatitude, kLongitude, Method));
    nextDayMicroseconds += MicrosecondsSince(start);
}

// Moon and Sun rise, transit and set, the illuminated fraction and both distances.
void LibnovaDay() {
    ln_lnlat_posn observer{static_cast<double>(-kLongitude), static_cast<double>(kLatitude)}; // east positive
    const double jd = static_cast<double>(kDay) + 2415018.5;
    ln_rst_time moon{}, sun{};
    ln_get_lunar_rst(jd, &observer, &moon);
    ln_get_solar_rst(jd, &observer, &sun);
    sink = moon.rise + moon.set + moon.transit + sun.rise + sun.set + sun.transit + ln_get_lunar_disk(jd) +
           ln_get_lunar_earth_dist(jd) + ln_get_earth_solar_dist(jd);
}

constexpr int kRounds = 15, kCalls = 30;

// Microseconds per call over a batch.
template <class F> double Batch(F f) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kCalls; ++i)
        f();
    return MicrosecondsSince(start) / kCalls;
}

template <class F> double NextDayBatch(F f) {
    nextDayMicroseconds = 0;
    for (int i = 0; i < kCalls; ++i)
        f();
    return nextDayMicroseconds / kCalls;
}

} // namespace

int main() {
    Batch(NivaraDay<TSkyMethod::Precise>);
    Batch(LibnovaDay);
    std::vector<double> precise, classic, precise2, classic2, libnova;
    for (int round = 0; round < kRounds; ++round) {
        precise.push_back(Batch(NivaraDay<TSkyMethod::Precise>));
        libnova.push_back(Batch(LibnovaDay));
        classic.push_back(Batch(NivaraDay<TSkyMethod::Classic>));
        precise2.push_back(NextDayBatch(NivaraNextDay<TSkyMethod::Precise>));
        classic2.push_back(NextDayBatch(NivaraNextDay<TSkyMethod::Classic>));
    }
    const double theirs = Median(libnova);
    std::printf("day: ratio %.3f (Nivara precise %.0f us, classic %.0f us = %.3f; libnova %.0f us)\n",
                Median(precise) / theirs, Median(precise), Median(classic), Median(classic) / theirs, theirs);
    std::printf("next day: ratio %.3f (Nivara precise %.0f us, classic %.0f us = %.3f)\n", Median(precise2) / theirs,
                Median(precise2), Median(classic2), Median(classic2) / theirs);
    return 0;
}
