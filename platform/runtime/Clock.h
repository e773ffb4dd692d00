#pragma once

#include "DateTime.h"

// The source of the current local date-time. Everything that asks for "now" goes through the
// installed clock, so tests can replace it with a manual one.
class Clock {
public:
    virtual ~Clock() = default;
    // Local civil date-time.
    virtual TDateTime Now() const = 0;
};

// The computer's clock in its local time zone.
class SystemClock : public Clock {
public:
    TDateTime Now() const override;
};

// The installed clock; the system clock until SetClock installs another. Not owned.
Clock& CurrentClock();
// Installs a clock (nullptr returns to the system clock); the caller keeps it alive.
void SetClock(Clock* clock);
