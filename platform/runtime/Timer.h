#pragma once

#include "Component.h"
#include "Events.h"

class TimerService;

// A timer that raises OnTimer every Interval milliseconds while Enabled and Interval > 0. It counts
// from its construction, or from Loaded when it is created by a form's description. Enabling a
// running timer does not restart its count; a new Interval restarts it; disabling stops it. Ticks
// come from the application's timer service (TimerService.h) as it is when the count starts.
class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* AOwner);
    ~TTimer() override;

    // Milliseconds, default 1000; 0 stops the timer.
    int Interval() const { return interval_; }
    void SetInterval(int value);
    // Default true.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool value);

    TNotifyEvent OnTimer;

    void Loaded() override;

private:
    void UpdateTimer();
    void Stop();

    int interval_ = 1000;
    bool enabled_ = true;
    TimerService* service_ = nullptr;
    int id_ = 0;
};
