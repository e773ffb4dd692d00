#pragma once

#include "DateTime.h"
#include "ManualClock.h"
#include "ManualTimerService.h"

#include <gtest/gtest.h>

#include <cstdint>

// Installs a manual clock and the timers that run on it for its lifetime; the system clock comes
// back at its end, and so do the timers the application had before. Advance moves the time and fires the due timers in order.
class ManualTime {
public:
    explicit ManualTime(TDateTime start = EncodeDate(2000, 1, 1) + EncodeTime(12, 0, 0, 0));
    ManualTime(const ManualTime&) = delete;
    ManualTime& operator=(const ManualTime&) = delete;
    ~ManualTime();

    ManualClock& Clock() { return clock_; }
    ManualTimerService& Timers() { return timers_; }
    void AdvanceMs(std::int64_t ms) { clock_.AdvanceMs(ms); }

private:
    ManualClock clock_;
    ManualTimerService timers_;
    TimerService* previous_;
};

// A test fixture that runs every test on manual time.
class ManualTimeTest : public ::testing::Test {
protected:
    ManualTime Time;
};
