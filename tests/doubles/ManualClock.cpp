/*
 * A clock that moves only when a test tells it to. AdvanceMs() stops at each due time the
 * registered sources report up to its target, then at the target itself, and calls the listeners
 * at each stop with the milliseconds elapsed. Listeners and due sources draw their ids from one
 * counter, so no id is given out twice.
 */
#include "ManualClock.h"

ManualClock::ManualClock(TDateTime start) : base_(start) {}

// Only the base moves, not the elapsed time, and no listener is called. With 43,200,000 ms
// elapsed, half a day is taken off, so that base and elapsed time together give value.
void ManualClock::Set(TDateTime value) {
    base_ = value - static_cast<double>(elapsedMs_) / 86400000.0;
}

void ManualClock::AdvanceMs(std::int64_t ms) {
    if (ms < 0)
        return;
    const std::int64_t target = elapsedMs_ + ms;
    // The sources are asked again after each stop, since a listener may have set a new due time. A
    // source has to move on once its time is served, or the loop would not end. A due time already
    // past is served at the present one, so time does not run backwards.
    for (std::int64_t due = NextDue(); due >= 0 && due <= target; due = NextDue())
        StepTo(due < elapsedMs_ ? elapsedMs_ : due);
    StepTo(target);
}

void ManualClock::StepTo(std::int64_t elapsedMs) {
    elapsedMs_ = elapsedMs;
    // A copy: a listener may add or remove listeners while it runs.
    const auto listeners = listeners_;
    // The look-up skips a listener that an earlier one removed during this same step.
    for (const auto& [id, listener] : listeners)
        if (listeners_.count(id))
            listener(elapsedMs_);
}

std::int64_t ManualClock::NextDue() const {
    // A negative value means that nothing is due, both from a source and as the result.
    std::int64_t next = -1;
    for (const auto& [id, source] : dueSources_) {
        const std::int64_t due = source();
        if (due >= 0 && (next < 0 || due < next))
            next = due;
    }
    return next;
}

int ManualClock::AddListener(std::function<void(std::int64_t)> listener) {
    listeners_.emplace(++lastId_, std::move(listener));
    return lastId_;
}

void ManualClock::RemoveListener(int id) {
    listeners_.erase(id);
}

int ManualClock::AddDueSource(std::function<std::int64_t()> nextDueMs) {
    dueSources_.emplace(++lastId_, std::move(nextDueMs));
    return lastId_;
}

void ManualClock::RemoveDueSource(int id) {
    dueSources_.erase(id);
}
