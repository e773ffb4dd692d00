/*
 * These tests look up cities by name in places read from time-zone tables. Two small tables in the
 * zone1970.tab and zone.tab formats are merged into one list, which is then searched by a
 * forgiving exact match and, when that fails, by a search for similar spellings. A last test runs
 * the same lookup on the tables installed on the machine, so it needs the time-zone database.
 */
#include "PlaceNames.h"

#include <gtest/gtest.h>

namespace {

// A zone1970.tab and a zone.tab in small: zone.tab adds Stockholm, which the first lists under Berlin.
const std::string kZone1970 = "# comment\n"
                              "DE,DK,NO,SE,SJ\t+5230+01322\tEurope/Berlin\tmost of Germany\n"
                              "US\t+404251-0740023\tAmerica/New_York\tEastern (most areas)\n"
                              "IN\t+2232+08822\tAsia/Kolkata\n"
                              "AR\t-3436-05827\tAmerica/Argentina/Buenos_Aires\tBuenos Aires (BA, CF)\n"
                              "HT\t+1832-07220\tAmerica/Port-au-Prince\n";
// Berlin and New York repeat zones of the first table, so the merged list has 5 + 1 = 6 places.
const std::string kZoneTab = "DE\t+5230+01322\tEurope/Berlin\tmost of Germany\n"
                             "SE\t+5920+01803\tEurope/Stockholm\n"
                             "US\t+404251-0740023\tAmerica/New_York\tEastern (most areas)\n";

TEST(PlaceNames, NamesFoundWithTheirSpellingForgiven) {
    const std::vector<TNamedPlace> places = PlacesInZoneTables({kZone1970, kZoneTab});
    ASSERT_EQ(places.size(), 6u); // each zone once
    // Case, surrounding spaces, and the choice of space, underscore, hyphen or nothing between
    // words do not matter. A place answers to the last part of its zone name, even below two
    // levels as with Buenos Aires, and also to the full zone name.
    const struct {
        const char* name;
        const char* zone;
    } cases[] = {
        {"Stockholm", "Europe/Stockholm"},
        {"stockholm", "Europe/Stockholm"},
        {"New York", "America/New_York"},
        {"  new   york ", "America/New_York"},
        {"NewYork", "America/New_York"},
        {"new_york", "America/New_York"},
        {"NEW-YORK", "America/New_York"},
        {"Kolkata", "Asia/Kolkata"},
        {"Asia/Kolkata", "Asia/Kolkata"},
        {"buenos aires", "America/Argentina/Buenos_Aires"},
        {"Port au Prince", "America/Port-au-Prince"},
    };
    for (const auto& c : cases) {
        const std::optional<TNamedPlace> place = FindPlace(places, c.name);
        // An assertion, because the next line dereferences the optional.
        ASSERT_TRUE(place) << c.name;
        EXPECT_EQ(place->Zone, c.zone) << c.name;
    }
    const std::optional<TNamedPlace> newYork = FindPlace(places, "New York");
    EXPECT_EQ(newYork->Name, "New York");
    // The table's +404251 is read as degrees, minutes and seconds: 40°42'51" is 146571 seconds.
    // Longitudes have three digits for the degrees, and west is negative. Stockholm's +5920 has no
    // seconds part, so both lengths are covered.
    EXPECT_EQ(newYork->Coordinates.latitudeSeconds, (40 * 60 + 42) * 60 + 51);
    EXPECT_EQ(newYork->Coordinates.longitudeSeconds, -((74 * 60 + 0) * 60 + 23));
    EXPECT_EQ(FindPlace(places, "Stockholm")->Coordinates.latitudeSeconds, (59 * 60 + 20) * 60);
}

TEST(PlaceNames, AnUnknownNameGetsTheNearestNames) {
    const std::vector<TNamedPlace> places = PlacesInZoneTables({kZone1970, kZoneTab});
    // One missing letter or two swapped ones are near enough. "Europe" is only the region part of
    // a zone name and finds nothing.
    const struct {
        const char* name;
        std::vector<std::string> nearest;
    } cases[] = {
        {"Stokholm", {"Stockholm"}},
        {"Stockhlom", {"Stockholm"}},
        {"New Yrok", {"New York"}},
        {"Calcuta", {}}, // the old name: too far from Kolkata's spelling
        {"Atlantis", {}},
        {"", {}},
        {"Europe", {}},
    };
    for (const auto& c : cases) {
        // A misspelling must not resolve by itself; it only leads to suggestions.
        EXPECT_FALSE(FindPlace(places, c.name)) << c.name;
        EXPECT_EQ(NearestPlaceNames(places, c.name), c.nearest) << c.name;
    }
    EXPECT_TRUE(NearestPlaceNames(places, std::string(100000, 'a')).empty());
}

// The installed database: the cities of the zones, zone1970.tab's and zone.tab's.
TEST(PlaceNames, TheInstalledDatabaseKnowsTheCities) {
    const std::vector<TNamedPlace> places = PlacesInZoneTables(InstalledZoneTables());
    // Stops here when the tables are missing, so that the cause is reported instead of one failure
    // for each city.
    ASSERT_GT(places.size(), 300u) << "time-zone database (tzdata) missing";
    for (const char* name : {"Stockholm", "New York", "Kolkata", "Tokyo", "Sydney"})
        EXPECT_TRUE(FindPlace(places, name)) << name;
    EXPECT_EQ(FindPlace(places, "kolkata")->Zone, "Asia/Kolkata");
}

} // namespace
