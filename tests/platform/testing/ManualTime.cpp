#include "ManualTime.h"

ManualTime::ManualTime(TDateTime start) : clock_(start), timers_(clock_) {
    SetClock(&clock_);
    SetTimerService(&timers_);
}

ManualTime::~ManualTime() {
    SetTimerService(nullptr);
    SetClock(nullptr);
}
