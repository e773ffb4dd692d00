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
// unset), as the C library reads it from the time-zone database, read afresh at every call.
class ComputerZoneRules final : public ZoneRules {
public:
    double HoursAt(TDateTime universal) const override;
};
const ZoneRules& ComputerZone();

// The computer's rules, as above; 0 when the C library gives no answer.
// The offset in force at an instant given as a UT date-time.
double ZoneHoursAtUniversal(TDateTime universal);

// The offset in force at a local civil date-time. A local time that a change of offset skips or
// repeats takes the offset in force just before the change.
double ZoneHoursAtLocal(TDateTime local);

// Whether the time-zone database (TZDIR, else /usr/share/zoneinfo) has a zone of this name, such
// as "Europe/Stockholm" or "UTC": a relative path of letters, digits and "_+-./" without ".." that
// names a zone file there.
bool IsDatabaseZone(const std::string& name);
