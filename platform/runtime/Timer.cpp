/*
 * Runs OnTimer from a timer service, with id_ telling whether a count is running. UpdateTimer does
 * nothing while one runs or a condition fails, so the constructor, the setters and Loaded can all
 * call it. Stop clears id_, which lets the next UpdateTimer start afresh with the service of that
 * moment.
 */
#include "Timer.h"

#include "Services.h"
#include "TimerService.h"

#include <utility>
#include <vector>

namespace {

std::vector<std::function<void()>>& AfterTicks() {
    static auto* actions = new std::vector<std::function<void()>>();
    return *actions;
}

} // namespace

// A count shared by all timers, not a flag, as ticks can nest.
int TTimer::ticking_ = 0;

void TTimer::AfterTick(std::function<void()> action) {
    AfterTicks().push_back(std::move(action));
}

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner) {
    UpdateTimer();
}

TTimer::~TTimer() {
    Stop();
}

void TTimer::SetInterval(int value) {
    if (value == interval_)
        return;
    interval_ = value;
    // UpdateTimer would keep the old count while id_ is set.
    Stop();
    UpdateTimer();
}

void TTimer::SetEnabled(bool value) {
    if (value == enabled_)
        return;
    enabled_ = value;
    if (!enabled_)
        Stop();
    else
        UpdateTimer();
}

void TTimer::Loaded() {
    TComponent::Loaded();
    UpdateTimer();
}

void TTimer::UpdateTimer() {
    if (id_ != 0 || !enabled_ || interval_ <= 0 || ComponentState().Contains(csLoading))
        return;
    service_ = &ProgramServices().Timers();
    id_ = service_->StartTimer(interval_, [this] {
        // Also when the handler fails or frees the timer, and after a tick within a tick (a modal
        // box's loop), so that the window goes on painting under the box.
        struct Tick {
            Tick() { ++ticking_; }
            ~Tick() {
                --ticking_;
                // The list is emptied before its actions run, so one that calls AfterTick queues
                // for the end of a later tick instead of growing the vector being walked.
                for (const auto& action : std::exchange(AfterTicks(), {}))
                    action();
            }
        } tick;
        if (OnTimer)
            OnTimer(this);
    });
}

void TTimer::Stop() {
    if (id_ == 0)
        return;
    // A service already destroyed is not called; only the id is dropped.
    if (TimerServiceExists(service_))
        service_->StopTimer(id_);
    id_ = 0;
    service_ = nullptr;
}
