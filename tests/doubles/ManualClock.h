#pragma once

#include "Clock.h"
#include "DateTime.h"

#include <cstdint>
#include <functional>
#include <map>

// A clock that stands still until a test moves it. Listeners (the manual timer service) hear
// every step, so timers fire as the clock passes their due times: AdvanceMs stops at every due time
// that a due source names on its way, with the clock standing there, before it goes on.
class ManualClock : public Clock {
public:
    explicit ManualClock(TDateTime start);
    TDateTime Now() const override { return base_ + static_cast<double>(elapsedMs_) / 86400000.0; }
    // Sets the local date-time; the elapsed milliseconds (and so the timers) are not affected.
    void Set(TDateTime value);
    // Moves the clock forward by milliseconds (negative values are ignored).
    void AdvanceMs(std::int64_t ms);
    // Milliseconds passed since construction (the base for due times of timers).
    std::int64_t ElapsedMs() const { return elapsedMs_; }
    // Called after each step with the new elapsed milliseconds. Returns an id for RemoveListener.
    int AddListener(std::function<void(std::int64_t)> listener);
    void RemoveListener(int id);
    // A source of due times: answers the next elapsed millisecond at which something is due, or -1.
    // Returns an id for RemoveDueSource.
    int AddDueSource(std::function<std::int64_t()> nextDueMs);
    void RemoveDueSource(int id);

private:
    void StepTo(std::int64_t elapsedMs);
    std::int64_t NextDue() const;

    TDateTime base_;
    std::int64_t elapsedMs_ = 0;
    int lastId_ = 0;
    std::map<int, std::function<void(std::int64_t)>> listeners_;
    std::map<int, std::function<std::int64_t()>> dueSources_;
};
