/*
 * Runs timers on the time of a ManualClock, without a system timer. The clock calls FireDue
 * through a listener and asks NextDue through a due source. Both capture this, so the destructor
 * withdraws them and the clock must outlive the service.
 */
#include "ManualTimerService.h"

ManualTimerService::ManualTimerService(ManualClock& clock) : clock_(clock) {
    listener_ = clock_.AddListener([this](std::int64_t nowMs) { FireDue(nowMs); });
    dueSource_ = clock_.AddDueSource([this] { return NextDue(); });
}

ManualTimerService::~ManualTimerService() {
    clock_.RemoveListener(listener_);
    clock_.RemoveDueSource(dueSource_);
}

int ManualTimerService::StartTimer(int intervalMs, std::function<void()> onTimer) {
    const int id = ++lastId_;
    // At least 1: with 0 a due time would never advance and FireDue would loop forever.
    const int interval = intervalMs < 1 ? 1 : intervalMs;
    timers_.emplace(id, Entry{interval, clock_.ElapsedMs() + interval, ++lastStart_, std::move(onTimer)});
    return id;
}

void ManualTimerService::StopTimer(int id) {
    timers_.erase(id);
}

std::int64_t ManualTimerService::DueMs(int id) const {
    const auto found = timers_.find(id);
    return found == timers_.end() ? -1 : found->second.DueMs;
}

// The earliest due time, or -1 without timers.
std::int64_t ManualTimerService::NextDue() const {
    std::int64_t next = -1;
    for (const auto& [id, entry] : timers_)
        if (next < 0 || entry.DueMs < next)
            next = entry.DueMs;
    return next;
}

void ManualTimerService::FireDue(std::int64_t nowMs) {
    // One timer at a time, the earliest due first; a handler may start, stop or restart timers.
    for (;;) {
        int dueId = 0;
        const Entry* due = nullptr;
        // Timers due at the same moment fire in the order they were started.
        for (const auto& [id, entry] : timers_)
            if (entry.DueMs <= nowMs && (!due || entry.DueMs < due->DueMs ||
                                         (entry.DueMs == due->DueMs && entry.Started < due->Started))) {
                due = &entry;
                dueId = id;
            }
        if (!due)
            return;
        Entry& entry = timers_.at(dueId);
        // Moved on before the handler runs, which may erase the entry. Missed ticks are caught up:
        // due at 100 every 100 ms, a call with 350 fires three times and leaves 400.
        entry.DueMs += entry.IntervalMs;
        // A copy: the handler may stop its own timer.
        const std::function<void()> onTimer = entry.OnTimer;
        if (onTimer)
            onTimer();
    }
}
