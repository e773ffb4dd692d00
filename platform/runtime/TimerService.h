#pragma once

#include <functional>

// Where timers get their ticks: the program's main() gives the application the window system's
// timers, tests give it manual ones driven by a manual clock.
class TimerService {
public:
    TimerService();
    TimerService(const TimerService&) = delete;
    TimerService& operator=(const TimerService&) = delete;
    virtual ~TimerService();
    // Starts a timer that calls onTimer every intervalMs (> 0) milliseconds from now, until
    // stopped. Returns its id, never 0.
    virtual int StartTimer(int intervalMs, std::function<void()> onTimer) = 0;
    // Stops a timer; unknown ids are ignored. A timer may stop itself inside onTimer.
    virtual void StopTimer(int id) = 0;
};

// Whether the service still exists (a timer may outlive the test double it was started on).
bool TimerServiceExists(const TimerService* service);
