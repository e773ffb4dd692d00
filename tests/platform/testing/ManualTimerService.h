#pragma once

#include "ManualClock.h"
#include "TimerService.h"

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

// Timers on a ManualClock: when the clock is advanced, every timer that falls due fires in the
// order of its due time (timers due at the same moment in the order they were started), with the
// clock standing at that due time, so a four-hour timer is tested in a millisecond.
class ManualTimerService : public TimerService {
public:
    explicit ManualTimerService(ManualClock& clock);
    ~ManualTimerService() override;

    int StartTimer(int intervalMs, std::function<void()> onTimer) override;
    void StopTimer(int id) override;

    // Running timers.
    int Count() const { return static_cast<int>(timers_.size()); }

private:
    struct Entry {
        int IntervalMs = 0;
        std::int64_t DueMs = 0;
        // Breaks ties between timers due at the same moment: the one started first fires first.
        std::uint64_t Started = 0;
        std::function<void()> OnTimer;
    };
    // The timer that fires next, or timers_.end().
    std::map<int, Entry>::iterator Earliest();
    std::int64_t NextDue();
    void FireDue(std::int64_t nowMs);

    ManualClock& clock_;
    std::map<int, Entry> timers_;
    int lastId_ = 0;
    std::uint64_t lastStart_ = 0;
    int listener_ = 0;
    int dueSource_ = 0;
};
