/*
 * Swaps the program's clock and timers for manual ones and keeps the former timer service for the
 * destructor.
 */
#include "ManualTime.h"

#include "Application.h"
#include "TestServices.h"

ManualTime::ManualTime(TDateTime start)
    : clock_(start), timers_(clock_), previous_(ProgramServices().timers) {
    SetClock(&clock_);
    SetTimerService(&timers_);
}

ManualTime::~ManualTime() {
    SetTimerService(previous_);
    SetClock(nullptr);
}
