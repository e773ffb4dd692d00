#pragma once

#include "DateTime.h"

#include <string>

// Zone rules: which offset from Universal Time a zone's clock keeps at each instant. Offsets are
// hours EAST of UT (local = UT + hours).
class ZoneRules {
public:
    virtual ~ZoneRules() = default;
    // The offset in force at an instant given as a UT date-time.
    virtual double HoursAt(TDateTime universal) const = 0;
};

// The same offset at every instant.
class FixedZoneRules final : public ZoneRules {
public:
    explicit FixedZoneRules(double hours) : hours_(hours) {}
    double HoursAt(TDateTime) const override { return hours_; }

private:
    double hours_;
};

// The computer's own rules: the zone that the process's TZ names (the system's zone when TZ is
// unset), as the C library reads it from the time-zone database, read afresh at every call; an
// offset of 0 where the C library gives no answer.
class ComputerZoneRules final : public ZoneRules {
public:
    double HoursAt(TDateTime universal) const override;
};
const ZoneRules& ComputerZone();

// The local date-time (UT + offset) of a UT instant under a zone's rules.
TDateTime LocalDateTimeOf(const ZoneRules& zone, TDateTime universal);

// The UT instant of a local clock reading under a zone's rules. A reading that a change of offset
// skips or repeats takes the offset in force just before the change: a repeated reading names its
// first instant.
TDateTime UniversalTimeOf(const ZoneRules& zone, TDateTime local);

// Whether the time-zone database (TZDIR, else /usr/share/zoneinfo) has a zone of this name, such
// as "Europe/Stockholm" or "UTC": a relative path of letters, digits and "_+-./" without ".." that
// names a zone file there.
bool IsDatabaseZone(const std::string& name);
