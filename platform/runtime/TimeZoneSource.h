#pragma once

#include "DateTime.h"

// Which offset the system reports in force at the moment.
enum class TimeZoneState {
    Unknown,  // a zone without summer time: neither standard nor daylight time is reported
    Standard, // a zone with summer time, now in winter
    Daylight, // a zone with summer time, now in summer
    Invalid,  // the system gave no usable answer
};

// All biases in minutes such that UT = local time + bias (a zone east of Greenwich is negative).
struct TimeZoneInformation {
    int Bias = 0;         // the zone's standard offset
    int StandardBias = 0; // added to Bias in winter
    int DaylightBias = 0; // added to Bias in summer
    TimeZoneState State = TimeZoneState::Invalid;
};

// The computer's time-zone settings as they stand at the moment of the call.
class TimeZoneSource {
public:
    virtual ~TimeZoneSource() = default;
    virtual TimeZoneInformation Current() const = 0;
};

// Reads the computer's zone rules (ZoneRules.h) afresh at every call.
class SystemTimeZoneSource : public TimeZoneSource {
public:
    TimeZoneInformation Current() const override;
    // The settings in force at an instant (a UT date-time): the standard offset is the smaller of
    // mid-January's and mid-July's that year, summer time is in force when the offset exceeds it.
    // So a zone that the database keeps with a negative summer shift in winter (Europe/Dublin)
    // still reports winter as standard time.
    static TimeZoneInformation At(TDateTime universal);
};

// The installed source (the system's until SetTimeZoneSource installs another). Not owned.
const TimeZoneSource& CurrentTimeZoneSource();
void SetTimeZoneSource(const TimeZoneSource* source);

