#pragma once

#include "DateTime.h"

#include <cstdint>
#include <functional>
#include <vector>

// The source of the current local date-time. Everything that asks for "now" goes through the
// installed clock, so tests can replace it with a ManualClock.
class Clock {
public:
    virtual ~Clock() = default;
    // Local civil date-time.
    virtual TDateTime Now() const = 0;
};

// The computer's clock in its local time zone.
class SystemClock : public Clock {
public:
    TDateTime Now() const override;
};

// A clock that stands still until a test moves it. Listeners (the manual timer service) hear
// every step, so timers fire as the clock passes their due times.
class ManualClock : public Clock {
public:
    explicit ManualClock(TDateTime start);
    TDateTime Now() const override { return now_; }
    void Set(TDateTime value);
    // Moves the clock forward by milliseconds.
    void AdvanceMs(std::int64_t ms);
    // Milliseconds passed since construction (the base for due times of timers).
    std::int64_t ElapsedMs() const { return elapsedMs_; }
    // Called after each step with the new elapsed milliseconds.
    void AddListener(std::function<void(std::int64_t)> listener);

private:
    TDateTime start_;
    TDateTime now_;
    std::int64_t elapsedMs_ = 0;
    std::vector<std::function<void(std::int64_t)>> listeners_;
};

// The installed clock; the system clock until SetClock installs another. Not owned.
Clock& CurrentClock();
// Installs a clock (nullptr returns to the system clock); the caller keeps it alive.
void SetClock(Clock* clock);
