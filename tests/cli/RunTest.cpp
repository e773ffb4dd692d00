/*
 * Runs a range of four years through RunAlmanac as JSON and as CSV and compares the two line by
 * line, looking closely at the place where one part of the output ends and the next begins.
 */
#include "Run.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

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

} // namespace
