/*
 * Works out Windows-style biases from the computer's zone rules by sampling the offset at three
 * instants: the one asked about, mid-January and mid-July. Readers go through
 * CurrentTimeZoneSource, which yields the installed source or a built-in one.
 */
#include "TimeZoneSource.h"

#include "Clock.h"
#include "Exceptions.h"
#include "ZoneRules.h"

#include <algorithm>
#include <cmath>

namespace {

const TimeZoneSource* installed = nullptr;

// Minutes east of Greenwich in force at a UT date-time.
long MinutesEastAt(TDateTime universal) {
    return std::lround(ComputerZone().HoursAt(universal) * 60);
}

} // namespace

TimeZoneInformation SystemTimeZoneSource::Current() const {
    // The clock gives local time, while At expects UT.
    const TDateTime local = CurrentClock().Now();
    return At(UniversalTimeOf(ComputerZone(), local));
}

TimeZoneInformation SystemTimeZoneSource::At(TDateTime universal) {
    TimeZoneInformation info;
    Word year, month, day;
    try {
        DecodeDate(universal, year, month, day);
    } catch (const EConvertError&) {
        // A date that cannot be decoded leaves State at Invalid and all biases at 0.
        return info;
    }
    const long now = MinutesEastAt(universal);
    // Mid-January and mid-July of the year tell whether the zone keeps summer time at all.
    const long january = MinutesEastAt(EncodeDate(year, 1, 15) + 0.5);
    const long july = MinutesEastAt(EncodeDate(year, 7, 15) + 0.5);
    const long standard = std::min(january, july);
    // Offsets of 60 in January and 120 in July give Bias -60 and DaylightBias -60; south of the
    // equator the minimum picks July.
    info.Bias = static_cast<int>(-standard);
    if (january == july) {
        info.State = TimeZoneState::Unknown;
        return info;
    }
    info.DaylightBias = static_cast<int>(-(std::max(january, july) - standard));
    info.State = now > standard ? TimeZoneState::Daylight : TimeZoneState::Standard;
    return info;
}

const TimeZoneSource& CurrentTimeZoneSource() {
    static SystemTimeZoneSource system;
    return installed ? *installed : system;
}

void SetTimeZoneSource(const TimeZoneSource* source) {
    installed = source;
}
