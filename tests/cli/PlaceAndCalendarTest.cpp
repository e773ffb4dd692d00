/*
 * Runs the command with places given by name and with the ics subcommand, and checks exit status,
 * output, messages and the files written. Both fixtures build on AlmanacRun: a test calls Run with
 * the arguments, then reads out and err, which hold the text of the latest run, or looks into
 * folder, where relative output names end up. Whatever is to be compared across two runs must
 * therefore be copied or written to a file first.
 */
#include "AlmanacRun.h"

#include "DateTime.h"
#include "ProcessZone.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>

namespace {

class PlaceByName : public AlmanacRun {
protected:
    // The day's JSON for a place by name.
    nlohmann::json DayAt(const std::string& place, const std::string& zone) {
        // EXPECT and not ASSERT, because a fatal assertion can only stand in a function that
        // returns void.
        EXPECT_EQ(Run({"day", "2027-01-22", "--place", place, "--zone", zone, "--format", "json"}), 0)
            << err.str();
        return nlohmann::json::parse(out.str());
    }
};

TEST_F(PlaceByName, NamesFoundWithTheirSpellingForgivenSetThePlaceAndWithAutoTheZone) {
    // UTC differs from the offset of every case below, so an "auto" that took the computer's zone
    // instead of the place's would show.
    ProcessZone computer("UTC");
    // Coordinates are written as degrees, minutes and seconds: 40 + 42 / 60 + 51 / 3600 = 40.7142.
    // For a western longitude the minus stands before the whole sum: -(74 + 23 / 3600) is
    // -74.0064, while -74 + 23 / 3600 would be -73.9936.
    const struct {
        const char* name;
        double latitude, longitude; // east positive
        const char* offset;         // with --zone auto, on 22 January
    } cases[] = {
        {"Stockholm", 59 + 20 / 60.0, 18 + 3 / 60.0, "+01:00"},
        {"stockholm", 59 + 20 / 60.0, 18 + 3 / 60.0, "+01:00"},
        {"New York", 40 + 42 / 60.0 + 51 / 3600.0, -(74 + 23 / 3600.0), "-05:00"},
        {"new_york", 40 + 42 / 60.0 + 51 / 3600.0, -(74 + 23 / 3600.0), "-05:00"},
        {" NEWYORK ", 40 + 42 / 60.0 + 51 / 3600.0, -(74 + 23 / 3600.0), "-05:00"},
        {"Kolkata", 22 + 32 / 60.0, 88 + 22 / 60.0, "+05:30"},
        {"Asia/Kolkata", 22 + 32 / 60.0, 88 + 22 / 60.0, "+05:30"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const nlohmann::json day = DayAt(c.name, "auto");
        // The tolerance is less than one arc second (1 / 3600 = 0.00028 degrees), so a coordinate
        // that is a second off still fails.
        EXPECT_NEAR(day["latitude"].get<double>(), c.latitude, 1e-4);
        EXPECT_NEAR(day["longitude"].get<double>(), c.longitude, 1e-4);
        EXPECT_EQ(day["utc_offset"], c.offset);
        EXPECT_EQ(err.str(), "");
    }
    // A fixed zone stays as asked; the process's own zone is back after the run.
    EXPECT_EQ(DayAt("Kolkata", "+9")["utc_offset"], "+09:00");
    EXPECT_STREQ(std::getenv("TZ"), "UTC");
}

TEST_F(PlaceByName, AnUnknownNameIsBadInputWithTheNearestNames) {
    // Stokholm lacks one letter and Kolkatta has one too many, so each gets the intended city as a
    // suggestion. Atlantis gets none, and the message says what kind of name is wanted instead.
    const struct {
        const char* name;
        const char* message;
    } cases[] = {
        {"Stokholm", "nivara-almanac: unknown place 'Stokholm' (did you mean Stockholm?)\n"},
        {"Kolkatta", "nivara-almanac: unknown place 'Kolkatta' (did you mean Kolkata?)\n"},
        {"Atlantis", "nivara-almanac: unknown place 'Atlantis' (a city of the time-zone database, such as "
                     "Stockholm, New York or Kolkata)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Bad input ends with 2, apart from the 1 of a file that cannot be written.
        EXPECT_EQ(Run({"now", "--place", c.name, "--zone", "auto"}), 2);
        EXPECT_EQ(out.str(), "");
        EXPECT_EQ(err.str(), c.message);
    }
}

class CalendarFile : public AlmanacRun {
protected:
    // The UIDs of a calendar's text.
    static std::set<std::string> Uids(const std::string& text) {
        std::set<std::string> uids;
        std::istringstream in(text);
        // Lines end in CR LF and getline removes only the LF. For "UID:x" with its CR the size is
        // 6, so substr(4, 1) gives "x".
        for (std::string line; std::getline(in, line);)
            if (line.rfind("UID:", 0) == 0)
                uids.insert(line.substr(4, line.size() - 5)); // without the CR
        return uids;
    }
    static std::string Read(const std::filesystem::path& path) {
        // Binary mode keeps the CR LF pairs as written, which the checks of the first and last
        // line depend on. A file that cannot be opened reads as an empty string.
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

const std::vector<std::string> kStockholm = {"--place", "Stockholm", "--zone", "auto"};

std::vector<std::string> With(std::vector<std::string> args) {
    args.insert(args.end(), kStockholm.begin(), kStockholm.end());
    return args;
}

// Without FROM and TO, this year and the next; the file again with the same UIDs.
TEST_F(CalendarFile, ThisYearAndTheNextToAFileWithTheSameUidsEachTime) {
    // The two runs use the short and the long form of the same option.
    ASSERT_EQ(Run(With({"ics", "-o", "first.ics"})), 0) << err.str();
    EXPECT_EQ(out.str(), "");
    ASSERT_EQ(Run(With({"ics", "--output", "second.ics"})), 0) << err.str();
    const std::string first = Read(folder / "first.ics"), second = Read(folder / "second.ics");
    // This must stop the test on failure: the 17 characters it finds guarantee that size() - 15
    // below does not wrap around on an empty file.
    ASSERT_EQ(first.rfind("BEGIN:VCALENDAR\r\n", 0), 0u);
    EXPECT_EQ(first.substr(first.size() - 15), "END:VCALENDAR\r\n");
    const std::set<std::string> uids = Uids(first);
    EXPECT_EQ(uids, Uids(second));
    // Two years: their principal phases, about 99; no moon times unless asked for.
    Word y, m, d;
    DecodeDate(Date(), y, m, d);
    int phases = 0;
    for (const std::string& uid : uids)
        phases += uid.rfind("lunation-", 0) == 0;
    // 730 days / 29.53 days a lunation * 4 phases = 98.9, and where the years begin within a
    // lunation moves the count by about one.
    EXPECT_GE(phases, 98);
    EXPECT_LE(phases, 100);
    // The range is whole calendar years, whatever today's date. Run in 2027, it holds 1 January
    // 2027 and 25 December 2028 but not 1 January 2029.
    EXPECT_TRUE(uids.count("holiday-" + std::to_string(y) + "0101@nivara-almanac"));
    EXPECT_TRUE(uids.count("holiday-" + std::to_string(y + 1) + "1225@nivara-almanac"));
    EXPECT_FALSE(uids.count("holiday-" + std::to_string(y + 2) + "0101@nivara-almanac"));
    EXPECT_EQ(first.find("Moonrise"), std::string::npos);
}

TEST_F(CalendarFile, TheKindsAskedForToStandardOutput) {
    ASSERT_EQ(Run(With({"ics", "2027-01-01", "2027-01-31", "--events", "moon-times,seasons"})), 0)
        << err.str();
    const std::set<std::string> uids = Uids(out.str());
    // The UID carries the date and the place to two decimals: 59 + 20 / 60 is 59.33N and 18 + 3 /
    // 60 is 18.05E.
    EXPECT_TRUE(uids.count("moonrise-20270122-59.33N-18.05E@nivara-almanac"));
    // Seasons were asked for too, but no equinox or solstice falls in January, so only moon times
    // may appear.
    for (const std::string& uid : uids)
        EXPECT_TRUE(uid.rfind("moonrise-", 0) == 0 || uid.rfind("moonset-", 0) == 0) << uid;
    // A rise and a set on nearly each of 31 days make about 60.
    EXPECT_GT(uids.size(), 50u);
}

// A file that cannot be written is an error of its own (exit 1), and nothing is left half-written.
TEST_F(CalendarFile, AFileThatCannotBeWrittenLeavesNothing) {
    EXPECT_EQ(Run(With({"ics", "2027-01-01", "2027-01-31", "-o", "missing/almanac.ics"})), 1);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find("missing/almanac.ics"), std::string::npos) << err.str();
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
    // A folder in the file's place stays as it is.
    std::filesystem::create_directories(folder / "taken.ics" / "inside");
    EXPECT_EQ(Run(With({"ics", "2027-01-01", "2027-01-31", "-o", "taken.ics"})), 1);
    EXPECT_NE(err.str().find("taken.ics"), std::string::npos) << err.str();
    EXPECT_TRUE(std::filesystem::is_directory(folder / "taken.ics" / "inside"));
    // The iterator does not descend, so taken.ics counts as one entry and the folder inside it not
    // at all. The count also covers the first run, which must have left nothing either.
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1)
        << "a temporary file left beside it";
}

} // namespace
