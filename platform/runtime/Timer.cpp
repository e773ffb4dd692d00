/*
 * Keeps at most one service timer running per component: id_ is nonzero exactly while one is held.
 */
#include "Timer.h"

#include "Services.h"
#include "TimerService.h"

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
    // UpdateTimer does nothing while id_ is set, so the old count must end first.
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
    // While csLoading is set nothing starts; Loaded calls again.
    if (id_ != 0 || !enabled_ || interval_ <= 0 || ComponentState().Contains(csLoading))
        return;
    service_ = &ProgramServices().Timers();
    id_ = service_->StartTimer(interval_, [this] {
        if (OnTimer)
            OnTimer(this);
    });
}

void TTimer::Stop() {
    if (id_ == 0)
        return;
    // The service may be destroyed before this timer.
    if (TimerServiceExists(service_))
        service_->StopTimer(id_);
    id_ = 0;
    service_ = nullptr;
}
