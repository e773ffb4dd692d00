/*
 * Compares zone offsets, conversions between local and universal time, Windows-style biases and
 * the coordinates of zones with values written out by hand. Most of the tests set the process's
 * zone with a ProcessZone and then ask ComputerZone(), SystemTimeZoneSource or ComputerZoneName(),
 * so the zone has to be set before the question and stay alive until the last one. The expected
 * values rest on the time zone database installed on the machine, except where a test brings a
 * table or a fixed offset of its own.
 */
#include "ZoneRules.h"
#include "Cp1252.h"
#include "ProcessZone.h"
#include "TimeZoneSource.h"
#include "ZoneTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

TEST(Cp1252ToUtf8, TurnsEveryByteIntoItsCharacterAndBack) {
    EXPECT_EQ(Cp1252ToUtf8("Bu\xDF- und Bettag"), "Buß- und Bettag");
    EXPECT_EQ(Cp1252ToUtf8("\xDF\xE4\xB0\x80"), "ß"
                                                "ä"
                                                "°"
                                                "€");
    // Zero is left out. Five of the other bytes have no character in the code page (81, 8D, 8F, 90
    // and 9D in hexadecimal), and they too must survive the way there and back.
    std::string all;
    for (int byte = 1; byte < 256; ++byte)
        all += static_cast<char>(byte);
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

// Noon is the default here, well away from the night hours in which the clocks of these places
// change; a case about midnight has to pass hour 0.
TDateTime At(Word year, Word month, Word day, Word hour = 12, Word minute = 0) {
    return EncodeDate(year, month, day) + EncodeTime(hour, minute, 0, 0);
}

constexpr double kMillisecond = 1.0 / 86400000;

// The offset counts hours east of Greenwich, so universal time is local minus hours / 24: noon in
// Stockholm on 21 June 2025 with 2 is 10:00 UT.
struct OffsetCase {
    const char* zone;
    TDateTime local;
    double hours;
};

// What the zone rules of the database say, read off the legal times of each place.
const OffsetCase kOffsets[] = {
    {"Europe/Stockholm", At(2025, 2, 15), 1},
    {"Europe/Stockholm", At(2025, 6, 21), 2},
    {"Europe/Stockholm", At(1975, 6, 21), 1}, // before Sweden kept summer time again (1980)
    {"America/New_York", At(2025, 1, 15), -5},
    {"America/New_York", At(2025, 7, 4), -4},
    {"Australia/Sydney", At(2025, 1, 15), 11}, // southern summer
    {"Australia/Sydney", At(2025, 7, 15), 10},
    {"Asia/Kolkata", At(2025, 1, 15), 5.5},
    {"Asia/Kolkata", At(2025, 7, 15), 5.5},
    {"Europe/Dublin", At(2025, 12, 15), 0}, // kept as a negative summer shift in winter
    {"Europe/Dublin", At(2025, 6, 21), 1},
    {"UTC", At(2025, 6, 21), 0},
    {"UTC", At(1700, 1, 1), 0},
};

TEST(ZoneRules, FollowTheDatabaseForTheDateAsked) {
    for (const auto& c : kOffsets) {
        SCOPED_TRACE(testing::Message() << c.zone << " " << c.local);
        ProcessZone zone(c.zone);
        EXPECT_NEAR(UniversalTimeOf(ComputerZone(), c.local), c.local - c.hours / 24, kMillisecond);
        // HoursAt takes a universal time, so the local one is converted with the expected offset
        // first.
        EXPECT_EQ(ComputerZone().HoursAt(c.local - c.hours / 24), c.hours);
    }
}

TEST(ZoneRules, AFixedOffsetShiftsEveryInstantAlike) {
    const FixedZoneRules zone(5.5);
    // 20:00 and 5:30 make 25:30, which is 01:30 on the next date.
    EXPECT_DOUBLE_EQ(LocalDateTimeOf(zone, At(2027, 1, 1, 20)), At(2027, 1, 2, 1, 30));
    EXPECT_DOUBLE_EQ(UniversalTimeOf(zone, At(2027, 1, 2, 1, 30)), At(2027, 1, 1, 20));
    EXPECT_DOUBLE_EQ(UniversalTimeOf(zone, At(2027, 1, 2, 0)), At(2027, 1, 1, 18, 30));
    // 18:30 and 5:30 make midnight exactly. A sum the least bit too low would have 1 January as
    // its date.
    EXPECT_EQ(DatePart(LocalDateTimeOf(zone, At(2027, 1, 1, 18, 30))), At(2027, 1, 2, 0));
}

// Stockholm moved to summer time at 02:00 on 30 March 2025 (01:00 UT) and back at 03:00 on
// 26 October (01:00 UT); Berlin's clock skips 02:00-03:00 on 28 March 2027 and shows 02:00-03:00
// twice on 31 October.
TEST(ZoneRules, ALocalTimeSkippedOrRepeatedTakesTheOffsetBeforeTheChange) {
    // The offset before the change puts 02:30 in the skipped hour at 01:30 UT, when the clock
    // really shows 03:30. It puts 02:30 in the repeated hour at 00:30 UT, the first of the two
    // times the clock shows it.
    const struct {
        const char* what;
        const char* zone;
        TDateTime local;
        double hours;
    } cases[] = {
        {"just before the spring change", "Europe/Stockholm", At(2025, 3, 30, 1, 59), 1},
        {"inside the skipped hour", "Europe/Stockholm", At(2025, 3, 30, 2, 30), 1},
        {"after the skipped hour", "Europe/Stockholm", At(2025, 3, 30, 3, 0), 2},
        {"before the repeated hour", "Europe/Stockholm", At(2025, 10, 26, 1, 59), 2},
        {"inside the repeated hour", "Europe/Stockholm", At(2025, 10, 26, 2, 30), 2},
        {"after the repeated hour", "Europe/Stockholm", At(2025, 10, 26, 3, 0), 1},
        {"before the change", "Europe/Berlin", At(2027, 3, 28, 1, 30), 1},
        {"skipped: still +1", "Europe/Berlin", At(2027, 3, 28, 2, 30), 1},
        {"after it: +2", "Europe/Berlin", At(2027, 3, 28, 3, 30), 2},
        {"repeated: the first, +2", "Europe/Berlin", At(2027, 10, 31, 2, 30), 2},
        {"after it: +1", "Europe/Berlin", At(2027, 10, 31, 3, 30), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.zone << ", " << c.what);
        ProcessZone zone(c.zone);
        EXPECT_NEAR(UniversalTimeOf(ComputerZone(), c.local), c.local - c.hours / 24, kMillisecond);
    }
    ProcessZone stockholm("Europe/Stockholm");
    // The change falls at 01:00 UT on both days: the minute before has the old offset, the instant
    // itself already the new one.
    EXPECT_EQ(ComputerZone().HoursAt(At(2025, 3, 30, 0, 59)), 1);
    EXPECT_EQ(ComputerZone().HoursAt(At(2025, 3, 30, 1, 0)), 2);
    EXPECT_EQ(ComputerZone().HoursAt(At(2025, 10, 26, 0, 59)), 2);
    EXPECT_EQ(ComputerZone().HoursAt(At(2025, 10, 26, 1, 0)), 1);
    // Berlin's midnights around its change days lie 23 and 25 hours apart.
    ProcessZone berlin("Europe/Berlin");
    // The zone is looked up at each call, so the result follows the zone in force then.
    const auto midnight = [](Word month, Word day) {
        return UniversalTimeOf(ComputerZone(), At(2027, month, day, 0));
    };
    // Midnight of 28 March is 23:00 UT the day before (+1), that of 29 March 22:00 UT (+2): 23
    // hours. In October the offsets come the other way round and give 25.
    EXPECT_NEAR(midnight(3, 29) - midnight(3, 28), 23.0 / 24, kMillisecond);
    EXPECT_NEAR(midnight(11, 1) - midnight(10, 31), 25.0 / 24, kMillisecond);
}

// Windows' convention: UT = local + bias, summer time as a shift on top of the standard bias.
TEST(SystemTimeZoneSource, ReportsWinterAsStandardTimeAlsoWhereTheDatabaseKeepsItAsSummer) {
    // Biases are minutes to add to local time, so their sign is opposite to that of the offsets
    // above. New York in July has 300 - 60 = 240 minutes, four hours behind UT; Sydney in January
    // has -600 - 60 = -660, eleven hours ahead. A zone without summer time, such as Kolkata, has
    // no daylight bias and an unknown state.
    const struct {
        const char* zone;
        TDateTime universal;
        TimeZoneInformation info;
    } cases[] = {
        {"Europe/Dublin", At(2025, 12, 15), {0, 0, -60, TimeZoneState::Standard}},
        {"Europe/Dublin", At(2025, 6, 21), {0, 0, -60, TimeZoneState::Daylight}},
        {"Europe/Stockholm", At(2025, 2, 15), {-60, 0, -60, TimeZoneState::Standard}},
        {"Europe/Stockholm", At(2025, 6, 21), {-60, 0, -60, TimeZoneState::Daylight}},
        {"America/New_York", At(2025, 7, 4), {300, 0, -60, TimeZoneState::Daylight}},
        {"Australia/Sydney", At(2025, 1, 15), {-600, 0, -60, TimeZoneState::Daylight}},
        {"Australia/Sydney", At(2025, 7, 15), {-600, 0, -60, TimeZoneState::Standard}},
        {"Asia/Kolkata", At(2025, 7, 15), {-330, 0, 0, TimeZoneState::Unknown}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.zone << " " << c.universal);
        ProcessZone zone(c.zone);
        // The biases describe the zone at the instant given, not at the time the test runs.
        const TimeZoneInformation info = SystemTimeZoneSource::At(c.universal);
        EXPECT_EQ(info.Bias, c.info.Bias);
        EXPECT_EQ(info.StandardBias, c.info.StandardBias);
        EXPECT_EQ(info.DaylightBias, c.info.DaylightBias);
        EXPECT_EQ(info.State, c.info.State);
    }
}

TEST(ZoneTable, ReadsDegreesMinutesAndSecondsWithTheirSigns) {
    // The comment carries a zone's name in its third column, so a reader that took it for an entry
    // would meet Europe/Stockholm there before the real line. One line ends in "\r\n" and some
    // have a remark after the name; neither may change the result. The broken lines have a
    // longitude one digit short, 60 minutes, and no sign before the latitude.
    const std::string table = "# comment\tline\tEurope/Stockholm\n"
                              "SE\t+5920+01803\tEurope/Stockholm\n"
                              "US\t+404251-0740023\tAmerica/New_York\tEastern (most areas)\r\n"
                              "AU\t-3352+15113\tAustralia/Sydney\tNew South Wales (most areas)\n"
                              "XX\t+5920+0180\tBroken/Short\n"
                              "XX\t+5960+01803\tBroken/Minutes\n"
                              "XX\t5920+01803\tBroken/Sign\n";
    // The sign applies to the whole angle, not to the degrees alone: -0740023 is -(74 * 3600 + 23)
    // = -266423 seconds.
    const struct {
        const char* zone;
        std::optional<ZoneCoordinates> place;
    } cases[] = {
        {"Europe/Stockholm", ZoneCoordinates{(59 * 60 + 20) * 60, (18 * 60 + 3) * 60}},
        {"America/New_York", ZoneCoordinates{(40 * 60 + 42) * 60 + 51, -((74 * 60 + 0) * 60 + 23)}},
        {"Australia/Sydney", ZoneCoordinates{-((33 * 60 + 52) * 60), (151 * 60 + 13) * 60}},
        {"Broken/Short", std::nullopt},
        {"Broken/Minutes", std::nullopt},
        {"Broken/Sign", std::nullopt},
        {"Europe/Oslo", std::nullopt},
        {"line", std::nullopt}, // a comment is no entry
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        const auto place = ZoneCoordinatesIn(table, c.zone);
        // Ends the test when just one of the two has a place, so that both may be read below.
        ASSERT_EQ(place.has_value(), c.place.has_value());
        if (place) {
            EXPECT_EQ(place->latitudeSeconds, c.place->latitudeSeconds);
            EXPECT_EQ(place->longitudeSeconds, c.place->longitudeSeconds);
        }
    }
}

TEST(ComputerZoneName, ComesFromTzInEachOfItsForms) {
    // A leading colon, the folder of the database and its posix subfolder are taken off. An empty
    // TZ means UTC, and a rule written out in TZ names no zone and comes back as it is.
    const struct {
        const char* tz;
        const char* name;
    } cases[] = {
        {"Europe/Stockholm", "Europe/Stockholm"},
        {":Europe/Dublin", "Europe/Dublin"},
        {"/usr/share/zoneinfo/Asia/Kolkata", "Asia/Kolkata"},
        {":/usr/share/zoneinfo/posix/America/New_York", "America/New_York"},
        {"", "UTC"},
        {"CET-1CEST,M3.5.0,M10.5.0/3", "CET-1CEST,M3.5.0,M10.5.0/3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tz);
        ProcessZone zone(c.tz);
        EXPECT_EQ(ComputerZoneName(), c.name);
    }
}

// The installed database: Europe/Stockholm is listed in zone.tab only, Asia/Calcutta is a link.
TEST(ZoneCoordinatesOf, FindsAZoneInTheInstalledTablesAlsoUnderALinkedName) {
    // The linked name must give the place listed for Asia/Kolkata. UTC and the Etc zones belong to
    // no place and so have no coordinates.
    const struct {
        const char* zone;
        std::optional<ZoneCoordinates> place;
    } cases[] = {
        {"Europe/Stockholm", ZoneCoordinates{(59 * 60 + 20) * 60, (18 * 60 + 3) * 60}},
        {"Asia/Calcutta", ZoneCoordinates{(22 * 60 + 32) * 60, (88 * 60 + 22) * 60}},
        {"Europe/Dublin", ZoneCoordinates{(53 * 60 + 20) * 60, -(6 * 60 + 15) * 60}},
        {"UTC", std::nullopt},
        {"Etc/GMT-3", std::nullopt},
        {"", std::nullopt},
        {"No/Such_Zone", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        const auto place = ZoneCoordinatesOf(c.zone);
        ASSERT_EQ(place.has_value(), c.place.has_value());
        if (place) {
            EXPECT_EQ(place->latitudeSeconds, c.place->latitudeSeconds);
            EXPECT_EQ(place->longitudeSeconds, c.place->longitudeSeconds);
        }
    }
}

// TZDIR points the C library and the tables at another copy of the database.
TEST(ZoneCoordinatesOf, ReadsTheTablesOfTheDatabaseThatTzdirNames) {
    namespace fs = std::filesystem;
    // The process number keeps test programs that run at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("nivara-tzdir-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::ofstream(folder / "zone1970.tab") << "XX\t+0130-00245\tTest/Place\n";
    setenv("TZDIR", folder.c_str(), 1);
    // The answer is fetched first, then TZDIR and the folder are cleared away, and only then is it
    // checked: a failed ASSERT leaves the test at once and would otherwise leave the variable set
    // for the tests after it.
    const auto place = ZoneCoordinatesOf("Test/Place");
    unsetenv("TZDIR");
    fs::remove_all(folder);
    ASSERT_TRUE(place.has_value());
    // +0130 is 1 degree 30 minutes, so 90 minutes or 5400 seconds; -00245 is 2 degrees 45 minutes
    // west, -9900 seconds.
    EXPECT_EQ(place->latitudeSeconds, 90 * 60);
    EXPECT_EQ(place->longitudeSeconds, -(2 * 60 + 45) * 60);
}

} // namespace
