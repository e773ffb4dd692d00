#include "DayRecords.h"

#include "ProcessZone.h"

#include <gtest/gtest.h>

namespace {

// The season's start day is the date the zone's clock shows at the equinox or solstice, under the
// zone's rules of that date; its name is the place's hemisphere's.
TEST(Season, StartsOnTheZonesDateOfTheInstantAndIsNamedForThePlacesHemisphere) {
    const struct {
        const char* what;
        float latitude;
        ZoneChoice zone;
        const char* computerZone; // TZ for the computer's rules
        Word year, month, day;
        const char* season;
    } cases[] = {
        // June solstice 2017: 21 June 04:24 UT, 00:24 summer time in New York.
        {"New York the day before, in summer time", 40.71f, {true, 0, {}}, "America/New_York", 2017, 6, 20, "spring"},
        {"New York on the day", 40.71f, {true, 0, {}}, "America/New_York", 2017, 6, 21, "summer"},
        // June solstice 2024: 20 June 20:51 UT.
        {"in UTC on the day", 51.5f, {false, 0, {}}, nullptr, 2024, 6, 20, "summer"},
        {"four hours east, still the day before", 25.3f, {false, 4, {}}, nullptr, 2024, 6, 20, "spring"},
        {"four hours east on the day", 25.3f, {false, 4, {}}, nullptr, 2024, 6, 21, "summer"},
        {"Sydney on the day", -33.87f, {false, 10, {}}, nullptr, 2024, 6, 21, "winter"},
        {"Sydney the day before", -33.87f, {false, 10, {}}, nullptr, 2024, 6, 20, "autumn"},
        {"Sydney on 1 July", -33.87f, {true, 0, {}}, "Australia/Sydney", 2025, 7, 1, "winter"},
        {"Sydney in January", -33.87f, {true, 0, {}}, "Australia/Sydney", 2025, 1, 15, "summer"},
        // March equinox 2025: 20 March 09:01 UT; December solstice 2025: 21 December 15:03 UT.
        {"Auckland's spring begins in September", -36.85f, {true, 0, {}}, "Pacific/Auckland", 2025, 9, 23, "spring"},
        {"Auckland in March", -36.85f, {true, 0, {}}, "Pacific/Auckland", 2025, 3, 20, "autumn"},
        {"Stockholm on the equinox", 59.33f, {true, 0, {}}, "Europe/Stockholm", 2025, 3, 20, "spring"},
        {"the equator counts as north", 0.0f, {false, 0, {}}, nullptr, 2025, 12, 21, "winter"},
        {"twelve hours west, still the date of UT", -14.3f, {false, -12, {}}, nullptr, 2025, 12, 21, "summer"},
        {"twelve hours west, the day before", -14.3f, {false, -12, {}}, nullptr, 2025, 12, 20, "spring"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProcessZone zone(c.computerZone ? c.computerZone : "UTC");
        DayCalculator calculator({c.latitude, 0}, c.zone, std::nullopt, TSkyMethod::Precise);
        EXPECT_STREQ(SeasonName(calculator.Day(EncodeDate(c.year, c.month, c.day), 0.5).season), c.season);
    }
}

} // namespace
