// The events of the day after the one shown (rise, set and transit of both bodies, nothing else),
// by the span search and by the search it replaced (PreviousSkyEvents), timed in turns in one
// process at an ordinary place and at a high-latitude one. Prints microseconds per day and the
// ratio previous / new.
#include "PreviousSkyEvents.h"
#include "SkyEvents.h"
#include "Timing.h"

#include <cstdio>
#include <vector>

namespace {

struct Place {
    const char* name;
    long double latitude;  // north positive
    long double longitude; // WEST positive
    long double zone;      // hours east of UT
};

constexpr Place kPlaces[] = {{"Stockholm", 59.33L, -18.07L, 2}, {"82.5 N 62.3 W", 82.5L, 62.3L, -4}};
// The day after the one shown.
const TDateTime kNextDay = EncodeDate(2024, 6, 22);

volatile double sink;

void NewDay(const Place& p) {
    const TDateTime start = LocalDayStart(kNextDay, p.zone);
    const TSkyEvents sky = SkyEventsInSpan(start, start + 1, p.latitude, p.longitude);
    sink = static_cast<double>(sky.Sun.Rise.size() + sky.Moon.Transit.size());
}

void PreviousDay(const Place& p) {
    const TDateTime start = LocalDayStart(kNextDay, p.zone);
    const previous::TSkyDay sky = previous::SkyEventsInDay(start, p.latitude, p.longitude);
    sink = static_cast<double>(sky.Sun.Rise.Count + sky.Moon.Transit.Count);
}

constexpr int kRounds = 15, kCalls = 200;

template <class F> double Batch(F f, const Place& p) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kCalls; ++i)
        f(p);
    return MicrosecondsSince(start) / kCalls;
}

} // namespace

int main() {
    for (const Place& place : kPlaces) {
        Batch(NewDay, place);
        Batch(PreviousDay, place);
        std::vector<double> fresh, previous;
        for (int round = 0; round < kRounds; ++round) {
            fresh.push_back(Batch(NewDay, place));
            previous.push_back(Batch(PreviousDay, place));
        }
        std::printf("events of the next day at %s: ratio %.2f (new %.1f us, previous %.1f us)\n", place.name,
                    Median(previous) / Median(fresh), Median(fresh), Median(previous));
    }
    return 0;
}
