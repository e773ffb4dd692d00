#pragma once

#include <functional>

// Where timers get their ticks: the real service uses the window system's timers, tests install a
// ManualTimerService driven by a ManualClock.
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

// The installed service: the window system's until SetTimerService installs another. Not owned.
TimerService& CurrentTimerService();
// Installs a service (nullptr returns to the window system's); the caller keeps it alive. Timers
// running at that moment stay with the service that started them.
void SetTimerService(TimerService* service);
