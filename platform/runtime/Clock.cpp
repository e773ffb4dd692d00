/*
 * Turns the system time into a local day count and lets an installed clock take the place of the
 * built-in one, which CurrentClock creates on its first call.
 */
#include "Clock.h"

#include <chrono>
#include <ctime>

namespace {
Clock* installed = nullptr;
}

TDateTime SystemClock::Now() const {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    // A leap second may arrive as 60, which EncodeTime rejects, so it counts as 59.
    return EncodeDate(static_cast<Word>(local.tm_year + 1900), static_cast<Word>(local.tm_mon + 1),
                      static_cast<Word>(local.tm_mday)) +
           EncodeTime(static_cast<Word>(local.tm_hour), static_cast<Word>(local.tm_min),
                      static_cast<Word>(local.tm_sec > 59 ? 59 : local.tm_sec), static_cast<Word>(ms));
}

Clock& CurrentClock() {
    static SystemClock system;
    return installed ? *installed : system;
}

void SetClock(Clock* clock) {
    installed = clock;
}
