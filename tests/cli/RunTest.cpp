#include "Run.h"

#include "ProcessZone.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Takes the arguments without the program's name and returns standard output split into lines. A
// status other than 0 is reported with the error text, but the lines are still returned.
std::vector<std::string> Lines(const std::vector<const char*>& args) {
    std::vector<const char*> argv = {"nivara-almanac"};
    argv.insert(argv.end(), args.begin(), args.end());
    std::ostringstream out, err;
    EXPECT_EQ(RunAlmanac(static_cast<int>(argv.size()), argv.data(), out, err, false), 0) << err.str();
    std::vector<std::string> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// 1,461 days go out in parts of 1,024: each day once, in order, and one CSV header.
TEST(Run, WritesEveryDayOfALongRangeOnceAndInOrder) {
    const std::vector<const char*> range = {"range", "2024-01-01", "2027-12-31", "--lat", "1", "--lon", "2",
                                            "--zone", "0", "--format"};
    // The range ends with --format, so each copy needs only its value appended.
    std::vector<const char*> json = range, csv = range;
    json.push_back("json");
    csv.push_back("csv");
    const std::vector<std::string> objects = Lines(json);
    const std::vector<std::string> rows = Lines(csv);
    ASSERT_EQ(objects.size(), 1461u);
    ASSERT_EQ(rows.size(), 1462u);
    EXPECT_EQ(rows[0].rfind("date,", 0), 0u);
    // The first and last day and the two on either side of the seam: index 1023 ends the first
    // part and 1024 begins the second. The CSV row is one further on because of its header.
    for (const std::size_t i : {std::size_t{0}, std::size_t{1023}, std::size_t{1024}, std::size_t{1460}}) {
        const std::string date = nlohmann::json::parse(objects[i])["date"];
        EXPECT_EQ(rows[i + 1].substr(0, 10), date) << i;
    }
    EXPECT_EQ(nlohmann::json::parse(objects[1023])["date"], "2026-10-20");
    EXPECT_EQ(nlohmann::json::parse(objects[1024])["date"], "2026-10-21");
}

// The zone's own day: 23 or 25 hours, every instant at the offset in force then, each event on the
// date the clock shows at it, and every event of a kind listed.
TEST(Run, GivesTheZonesDayWithEachInstantAtItsOwnOffset) {
    ProcessZone computer("America/St_Johns");
    const auto days = [](const std::vector<const char*>& args) {
        std::vector<nlohmann::json> objects;
        std::vector<const char*> all = args;
        all.insert(all.end(), {"--format", "json"});
        for (const std::string& line : Lines(all))
            objects.push_back(nlohmann::json::parse(line));
        return objects;
    };
    // A date-time to the minute, with its offset: what the zone's day decides, whatever the seconds.
    const auto minute = [](const nlohmann::json& time) {
        const std::string text = time.get<std::string>();
        return text.substr(0, 16) + text.substr(19);
    };
    // The moonrise at 02:30:22 UT on 8 March 2026 is 23:00 of the 7th on St John's clock.
    const auto stJohns = days({"range", "2026-03-07", "2026-03-08", "--lat", "47.56", "--lon", "-52.71", "--zone", "auto"});
    ASSERT_EQ(stJohns.size(), 2u);
    EXPECT_EQ(minute(stJohns[0]["moon"]["rise"]), "2026-03-07T23:00-03:30");
    EXPECT_TRUE(stJohns[1]["moon"]["rise"].is_null());
    EXPECT_EQ(stJohns[1]["moon"]["rises"], nlohmann::json::array());
    // New York's clock skips 02:00-03:00 on 9 March 2025: the transit before it is at -05:00.
    const auto newYork = days({"day", "2025-03-09", "--lat", "0", "--lon", "90.124", "--zone", "America/New_York"});
    EXPECT_EQ(minute(newYork[0]["sun"]["transit"]), "2025-03-09T01:09-05:00");
    EXPECT_EQ(minute(newYork[0]["sun"]["rise"]), "2025-03-09T20:06-04:00");
    // The last quarter of November 2064 falls at 00:24 summer time on the 2nd.
    const auto november = days({"month", "2064-11", "--lat", "40.7", "--lon", "-74", "--zone", "America/New_York"});
    EXPECT_EQ(november[0]["quarter_days"]["last_quarter"], nlohmann::json::array({2}));
    // Chatham's day of 25 hours on 21 March 1999 holds two transits of the Moon, one at each offset.
    const auto chatham = days({"day", "1999-03-21", "--lat", "20.818", "--lon", "63.56", "--zone", "Pacific/Chatham"});
    ASSERT_EQ(chatham[0]["moon"]["transits"].size(), 2u);
    EXPECT_EQ(chatham[0]["moon"]["transit"], chatham[0]["moon"]["transits"][0]);
    EXPECT_EQ(minute(chatham[0]["moon"]["transits"][0]), "1999-03-21T00:00+13:45");
    EXPECT_EQ(minute(chatham[0]["moon"]["transits"][1]), "1999-03-21T23:56+12:45");
    // A fixed zone keeps 24 hours.
    const auto fixed = days({"day", "2025-03-09", "--lat", "0", "--lon", "90.124", "--zone", "-5"});
    EXPECT_EQ(minute(fixed[0]["sun"]["rise"]), "2025-03-09T19:06-05:00");
    // The run leaves the process's zone as it found it.
    EXPECT_STREQ(std::getenv("TZ"), "America/St_Johns");
}

} // namespace
