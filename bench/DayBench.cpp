// One calendar day as the window computes it, beside libnova computing the same things for the
// same day and place, timed in turns in one process. Prints microseconds per day and the ratio.
#include "AstroData.h"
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

void NivaraDay() {
    const TMoonData moon = ComputeMoonData(kDay, kZone, kLatitude, kLongitude);
    const TSunData sun = ComputeSunData(kDay, kZone, kLatitude, kLongitude);
    sink = static_cast<double>(moon.RiseTime + moon.SetTime + moon.TransitTime + moon.Fraction +
                               moon.DistanceKm + sun.RiseTime + sun.SetTime + sun.TransitTime + sun.DistanceKm);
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

// Microseconds per call over a batch.
template <class F> double Batch(F f, int calls) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < calls; ++i)
        f();
    return MicrosecondsSince(start) / calls;
}

} // namespace

int main() {
    constexpr int kRounds = 15, kCalls = 30;
    Batch(NivaraDay, kCalls);
    Batch(LibnovaDay, kCalls);
    std::vector<double> nivara, libnova;
    for (int round = 0; round < kRounds; ++round) {
        nivara.push_back(Batch(NivaraDay, kCalls));
        libnova.push_back(Batch(LibnovaDay, kCalls));
    }
    const double ours = Median(nivara), theirs = Median(libnova);
    std::printf("day: Nivara %.1f us, libnova %.1f us, ratio %.3f\n", ours, theirs, ours / theirs);
    return 0;
}
