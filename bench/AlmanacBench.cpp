#include "DayRecords.h"
#include "Output.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Stockholm as the calendar keeps it: north positive, WEST positive.
const DayPlace kPlace{59.33f, -18.07f};

// What `nivara-almanac year 2024` computes and writes for one place: 366 days, then their JSON.
// Argument 0 the precise method (the default), 1 the classic one. Goal: at most 0.2 s; measured
// 29 ms precise, 55 ms classic (median of five).
void BM_AlmanacYear(benchmark::State& state) {
    const TSkyMethod method = state.range(0) == 0 ? TSkyMethod::Precise : TSkyMethod::Classic;
    const OutputContext context{kPlace, ZoneChoice{false, 1, {}}, gsBayern, method};
    for (auto _ : state) {
        DayCalculator calculator(kPlace, context.zone, context.holidays, method);
        std::vector<DayRecord> days;
        days.reserve(366);
        for (TDateTime day = EncodeDate(2024, 1, 1); day <= EncodeDate(2024, 12, 31); day += 1)
            days.push_back(calculator.Day(day, 0.5));
        benchmark::DoNotOptimize(JsonLines(days, context));
    }
}
BENCHMARK(BM_AlmanacYear)->Arg(0)->Arg(1)->ArgName("classic")->Unit(benchmark::kMillisecond);

} // namespace
