/*
 * Answers each call of Current() with the time zone settings it was constructed with.
 */
#pragma once

#include "TimeZoneSource.h"

// Fixed settings for tests.
class FixedTimeZoneSource : public TimeZoneSource {
public:
    explicit FixedTimeZoneSource(TimeZoneInformation info) : info_(info) {}
    TimeZoneInformation Current() const override { return info_; }

private:
    TimeZoneInformation info_;
};
