#include "ZoneRules.h"

#include <cmath>
#include <ctime>

namespace {

constexpr double kUnixEpochDay = 25569; // 1970-01-01 as a date-time
constexpr long kSecondsPerDay = 86400;

// Seconds since 1970-01-01 00:00 of a date-time read as UT.
std::time_t ToUnixSeconds(TDateTime value) {
    return static_cast<std::time_t>(std::llround((value - kUnixEpochDay) * kSecondsPerDay));
}

// Seconds east of Greenwich in force at an instant; 0 when the C library cannot tell.
long OffsetSecondsAt(std::time_t moment) {
    std::tm local{};
    if (!localtime_r(&moment, &local))
        return 0;
    return local.tm_gmtoff;
}

} // namespace

double ZoneHoursAtUniversal(TDateTime universal) {
    tzset();
    return static_cast<double>(OffsetSecondsAt(ToUnixSeconds(universal))) / 3600;
}

double ZoneHoursAtLocal(TDateTime local) {
    tzset();
    const std::time_t wall = ToUnixSeconds(local); // the local clock reading as if it were UT
    // The offsets a day either side; no zone changes its offset twice within two days.
    const long before = OffsetSecondsAt(wall - kSecondsPerDay);
    const long after = OffsetSecondsAt(wall + kSecondsPerDay);
    // The later offset holds only when the local time lies after the change under it and not under
    // the earlier one too (a repeated hour keeps the earlier, a skipped one as well).
    const bool earlierHolds = OffsetSecondsAt(wall - before) == before;
    const bool laterHolds = OffsetSecondsAt(wall - after) == after;
    const long offset = (laterHolds && !earlierHolds) ? after : before;
    return static_cast<double>(offset) / 3600;
}
