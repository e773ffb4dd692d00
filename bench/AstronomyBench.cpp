#include "TimeFunc.h"

#include <benchmark/benchmark.h>

namespace {

constexpr long double kLatitude = 59.33L;   // north positive
constexpr long double kLongitude = -18.07L; // WEST positive: 18.07 degrees east
const TDateTime kDay = EncodeDate(2024, 6, 21) + 0.5;

// One selected day and place: the six event times, the illuminated fraction and both distances.
void BM_OneCalendarDay(benchmark::State& state) {
    const long double shift = 2.0L / 24;
    for (auto _ : state) {
        benchmark::DoNotOptimize(MoonDistance(kDay));
        benchmark::DoNotOptimize(MoonRise(kDay, kLatitude, kLongitude));
        benchmark::DoNotOptimize(MoonSet(kDay, kLatitude, kLongitude));
        benchmark::DoNotOptimize(MoonTransit(kDay, kLatitude, kLongitude));
        benchmark::DoNotOptimize(MoonIlluminatedFraction(DatePart(kDay) + shift));
        benchmark::DoNotOptimize(SunDistance(kDay));
        benchmark::DoNotOptimize(SunRise(kDay, kLatitude, kLongitude));
        benchmark::DoNotOptimize(SunSet(kDay, kLatitude, kLongitude));
        benchmark::DoNotOptimize(SunTransit(kDay, kLatitude, kLongitude));
    }
}
BENCHMARK(BM_OneCalendarDay)->Unit(benchmark::kMicrosecond);

// The six rise, transit and set times alone, without the fractions of the moon trend.
void BM_SixEventTimes(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(MoonRise(kDay, kLatitude, kLongitude));
        benchmark::DoNotOptimize(MoonSet(kDay, kLatitude, kLongitude));
        benchmark::DoNotOptimize(MoonTransit(kDay, kLatitude, kLongitude));
        benchmark::DoNotOptimize(SunRise(kDay, kLatitude, kLongitude));
        benchmark::DoNotOptimize(SunSet(kDay, kLatitude, kLongitude));
        benchmark::DoNotOptimize(SunTransit(kDay, kLatitude, kLongitude));
    }
}
BENCHMARK(BM_SixEventTimes)->Unit(benchmark::kMicrosecond);

// The moon trend of a day estimates 72 fractions (24 hours of three days) and computes those of the
// hours that can hold a day's minimum, usually one a day.
void BM_MoonIlluminatedFraction(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(MoonIlluminatedFraction(kDay));
}
BENCHMARK(BM_MoonIlluminatedFraction)->Unit(benchmark::kMicrosecond);

void BM_MoonIlluminatedFractionEstimate(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(MoonIlluminatedFractionEstimate(kDay));
}
BENCHMARK(BM_MoonIlluminatedFractionEstimate)->Unit(benchmark::kMicrosecond);

void BM_MoonPosition(benchmark::State& state) {
    TBodyPosition position;
    for (auto _ : state) {
        MoonPosition(position, kDay);
        benchmark::DoNotOptimize(position);
    }
}
BENCHMARK(BM_MoonPosition)->Unit(benchmark::kMicrosecond);

} // namespace
