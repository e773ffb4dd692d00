#include "TimeFunc.h"

#include <benchmark/benchmark.h>

namespace {

constexpr long double kLatitude = 59.33L;   // north positive
constexpr long double kLongitude = -18.07L; // WEST positive: 18.07 degrees east
const TDateTime kDay = EncodeDate(2024, 6, 21) + 0.5;

// The smallest illuminated fraction over the whole UT hours of a day, as the calendar takes it.
long double DailyMinimumFraction(TDateTime date) {
    const TDateTime day = DatePart(date);
    long double minimum = MoonIlluminatedFraction(day);
    for (int hour = 1; hour < 24; ++hour) {
        const long double fraction = MoonIlluminatedFraction(day + hour / 24.0L);
        if (fraction < minimum)
            minimum = fraction;
    }
    return minimum;
}

// Everything the calendar asks of the astronomy for one selected day and place.
void BM_OneCalendarDay(benchmark::State& state) {
    const long double shift = 2.0L / 24;
    for (auto _ : state) {
        benchmark::DoNotOptimize(MoonDistance(kDay));
        for (int d = -1; d <= 1; ++d)
            benchmark::DoNotOptimize(DailyMinimumFraction(kDay + d));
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

void BM_MoonPosition(benchmark::State& state) {
    TBodyPosition position;
    for (auto _ : state) {
        MoonPosition(position, kDay);
        benchmark::DoNotOptimize(position);
    }
}
BENCHMARK(BM_MoonPosition)->Unit(benchmark::kMicrosecond);

} // namespace
