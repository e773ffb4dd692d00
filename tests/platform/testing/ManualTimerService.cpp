/*
 * Runs timers on a manual clock through two hooks: the clock asks NextDue where to stop next and
 * calls FireDue when it stands there. Handlers therefore run inside the call that advances the
 * clock.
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
    // At least 1 ms: FireDue adds the interval until the due time lies past the present, and with
    // 0 it would never end.
    const int interval = intervalMs < 1 ? 1 : intervalMs;
    timers_.emplace(id, Entry{interval, clock_.ElapsedMs() + interval, ++lastStart_, std::move(onTimer)});
    return id;
}

void ManualTimerService::StopTimer(int id) {
    timers_.erase(id);
}

std::map<int, ManualTimerService::Entry>::iterator ManualTimerService::Earliest() {
    auto earliest = timers_.end();
    for (auto it = timers_.begin(); it != timers_.end(); ++it)
        if (earliest == timers_.end() || it->second.DueMs < earliest->second.DueMs ||
            (it->second.DueMs == earliest->second.DueMs && it->second.Started < earliest->second.Started))
            earliest = it;
    return earliest;
}

std::int64_t ManualTimerService::NextDue() {
    const auto earliest = Earliest();
    return earliest == timers_.end() ? -1 : earliest->second.DueMs;
}

void ManualTimerService::FireDue(std::int64_t nowMs) {
    // One timer at a time, the earliest due first; a handler may start, stop or restart timers.
    for (;;) {
        const auto due = Earliest();
        if (due == timers_.end() || due->second.DueMs > nowMs)
            return;
        Entry& entry = due->second;
        // Moved on before the call, so the entry is in order if the handler throws or stops the
        // timer. Counting from the due time avoids drift: 100, 200, 300.
        entry.DueMs += entry.IntervalMs;
        // A copy: the handler may stop its own timer.
        const std::function<void()> onTimer = entry.OnTimer;
        if (onTimer)
            onTimer();
    }
}
