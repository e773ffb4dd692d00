#pragma once

#include "DateTime.h"

#include <functional>

// The zone whose clock the almanac's texts use: the offset in force at each instant, fixed or
// following rules that change it during the year (summer time). Hours are EAST of Universal Time:
// local = UT + hours / 24.
class TCivilZone {
public:
    // A zone of fixed hours east of UT.
    static TCivilZone Fixed(double hours);
    // The computer's own rules (the zone the process's TZ names, else the system's).
    static TCivilZone ComputerRules();
    // Rules given as the offset, in hours east of UT, in force at a UT date-time.
    explicit TCivilZone(std::function<double(TDateTime universal)> hoursAt);

    double HoursAt(TDateTime universal) const;
    // The zone's clock reading at a UT instant.
    TDateTime ToLocal(TDateTime universal) const;
    // The UT instant of a clock reading. A reading that a change of offset skips or repeats takes
    // the offset in force just before the change.
    TDateTime ToUniversal(TDateTime local) const;
    // The UT instant at which a local date (the whole day of localDate) begins.
    TDateTime DayStart(TDateTime localDate) const;
    // The local date (00:00) of a UT instant.
    TDateTime LocalDate(TDateTime universal) const;

private:
    std::function<double(TDateTime)> hoursAt_;
};
