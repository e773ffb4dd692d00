#include "ZoneRules.h"

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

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

std::filesystem::path DatabaseFolder() {
    const char* folder = std::getenv("TZDIR");
    return folder && *folder ? std::filesystem::path(folder) : std::filesystem::path("/usr/share/zoneinfo");
}

bool IsZoneNameText(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.size() > 255)
        return false;
    for (char c : name) {
        const bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                             c == '_' || c == '+' || c == '-' || c == '.' || c == '/';
        if (!allowed)
            return false;
    }
    for (const auto& part : std::filesystem::path(name))
        if (part == "..")
            return false;
    return true;
}

} // namespace

double ComputerZoneRules::HoursAt(TDateTime universal) const {
    tzset();
    return static_cast<double>(OffsetSecondsAt(ToUnixSeconds(universal))) / 3600;
}

const ZoneRules& ComputerZone() {
    static const ComputerZoneRules computer;
    return computer;
}

TDateTime LocalDateTimeOf(const ZoneRules& zone, TDateTime universal) {
    return static_cast<TDateTime>(universal + static_cast<long double>(zone.HoursAt(universal)) / 24);
}

TDateTime UniversalTimeOf(const ZoneRules& zone, TDateTime local) {
    // The offsets a day either side, the reading taken as UT; no zone changes its offset twice
    // within two days.
    const double before = zone.HoursAt(local - 1), after = zone.HoursAt(local + 1);
    // The later offset holds only when the reading lies after the change under it and not under
    // the earlier one too (a repeated reading keeps the earlier, a skipped one as well).
    const auto under = [&](double hours) {
        return static_cast<TDateTime>(local - static_cast<long double>(hours) / 24);
    };
    const bool earlierHolds = zone.HoursAt(under(before)) == before;
    const bool laterHolds = zone.HoursAt(under(after)) == after;
    return under(laterHolds && !earlierHolds ? after : before);
}

bool IsDatabaseZone(const std::string& name) {
    if (!IsZoneNameText(name))
        return false;
    std::ifstream file(DatabaseFolder() / name, std::ios::binary);
    char magic[4] = {};
    return file.read(magic, sizeof magic) && std::string(magic, sizeof magic) == "TZif";
}
