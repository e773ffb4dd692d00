#include "TimeZoneSource.h"

#include <algorithm>
#include <ctime>

namespace {

const TimeZoneSource* installed = nullptr;

// Seconds east of Greenwich at a moment, or false when the C library cannot tell.
bool OffsetAt(std::time_t moment, long& offset, bool& summer) {
    std::tm local{};
    if (!localtime_r(&moment, &local))
        return false;
    offset = local.tm_gmtoff;
    summer = local.tm_isdst > 0;
    return true;
}

} // namespace

TimeZoneInformation SystemTimeZoneSource::Current() const {
    tzset();
    TimeZoneInformation info;
    const std::time_t now = std::time(nullptr);
    long nowOffset, janOffset, julOffset;
    bool nowSummer, janSummer, julSummer;
    std::tm probe{};
    if (!OffsetAt(now, nowOffset, nowSummer) || !localtime_r(&now, &probe))
        return info;
    // Mid-January and mid-July of this year tell whether the zone keeps summer time at all.
    probe.tm_mday = 15;
    probe.tm_isdst = -1;
    probe.tm_mon = 0;
    const std::time_t january = std::mktime(&probe);
    probe.tm_mon = 6;
    probe.tm_isdst = -1;
    const std::time_t july = std::mktime(&probe);
    if (!OffsetAt(january, janOffset, janSummer) || !OffsetAt(july, julOffset, julSummer))
        return info;
    const long standardOffset = std::min(janOffset, julOffset);
    info.Bias = static_cast<int>(-standardOffset / 60);
    if (janOffset == julOffset) {
        info.State = TimeZoneState::Unknown;
        return info;
    }
    info.DaylightBias = static_cast<int>(-(std::max(janOffset, julOffset) - standardOffset) / 60);
    info.State = nowSummer ? TimeZoneState::Daylight : TimeZoneState::Standard;
    return info;
}

const TimeZoneSource& CurrentTimeZoneSource() {
    static SystemTimeZoneSource system;
    return installed ? *installed : system;
}

void SetTimeZoneSource(const TimeZoneSource* source) {
    installed = source;
}

double SystemZoneHoursOn(Word year, Word month, Word day) {
    tzset();
    std::tm noon{};
    noon.tm_year = year - 1900;
    noon.tm_mon = month - 1;
    noon.tm_mday = day;
    noon.tm_hour = 12;
    noon.tm_isdst = -1;
    const std::time_t moment = std::mktime(&noon);
    long offset;
    bool summer;
    if (moment == static_cast<std::time_t>(-1) || !OffsetAt(moment, offset, summer))
        return 0;
    return offset / 3600.0;
}
