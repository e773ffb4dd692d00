#include "Almanac.h"
#include "Output.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Stockholm as the calendar keeps it: north positive, WEST positive.
const AlmanacPlace kPlace{59.33f, -18.07f};

// What `nivara-almanac year 2024` computes and writes for one place: 366 days, then their JSON.
// Goal: at most 0.2 s.
void BM_AlmanacYear(benchmark::State& state) {
    const bool withOutput = state.range(0) != 0;
    for (auto _ : state) {
        AlmanacCalculator calculator(kPlace, ZoneChoice{false, 1}, gsBayern);
        std::vector<AlmanacDay> days;
        days.reserve(366);
        for (TDateTime day = EncodeDate(2024, 1, 1); day <= EncodeDate(2024, 12, 31); day += 1)
            days.push_back(calculator.Day(day, 0.5));
        if (withOutput)
            benchmark::DoNotOptimize(JsonLines(days, OutputContext{kPlace, ZoneChoice{false, 1}, gsBayern}));
        benchmark::DoNotOptimize(days);
    }
}
BENCHMARK(BM_AlmanacYear)->Arg(0)->Arg(1)->ArgName("json")->Unit(benchmark::kMillisecond);

} // namespace
