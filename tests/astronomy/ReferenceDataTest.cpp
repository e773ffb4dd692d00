/*
 * Checks the six rise, set and transit functions against a table computed independently. Each row
 * gives a date, a place and six UT instants; the test calls the functions with that date and place
 * and requires agreement within a millisecond. The largest difference is kept for the test report.
 * The order of the six events is shared by the table's columns, the computed values and the names
 * in the messages, so a change to one must be made in all.
 */
#include "TimeFunc.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct ReferenceDay {
    TDateTime date;
    long double latitude;  // north positive
    long double longitude; // WEST positive
    TDateTime events[6];   // SunRise, SunSet, SunTransit, MoonRise, MoonSet, MoonTransit (UT)
};

// Fields are separated by any whitespace and the date is a plain number. A row short of its nine
// numbers is dropped silently, which the count of 120 in the test then reveals.
std::vector<ReferenceDay> ReadReferenceDays() {
    std::ifstream in(NIVARA_TESTDATA_DIR "/rise-transit-set.tsv");
    std::vector<ReferenceDay> days;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        ReferenceDay day;
        fields >> day.date >> day.latitude >> day.longitude;
        for (TDateTime& event : day.events)
            fields >> event;
        if (fields)
            days.push_back(day);
    }
    return days;
}

TEST(ReferenceData, EveryDayAndPlaceAgreesWithTheIndependentComputation) {
    const std::vector<ReferenceDay> days = ReadReferenceDays();
    ASSERT_EQ(days.size(), 120u) << "reference file missing or unreadable";
    const char* names[6] = {"SunRise", "SunSet", "SunTransit", "MoonRise", "MoonSet", "MoonTransit"};
    double worst = 0;
    for (const ReferenceDay& day : days) {
        // The longitude is passed unchanged, since table and functions both count it positive to
        // the west.
        const TDateTime computed[6] = {
            SunRise(day.date, day.latitude, day.longitude),
            SunSet(day.date, day.latitude, day.longitude),
            SunTransit(day.date, day.latitude, day.longitude),
            MoonRise(day.date, day.latitude, day.longitude),
            MoonSet(day.date, day.latitude, day.longitude),
            MoonTransit(day.date, day.latitude, day.longitude),
        };
        for (int i = 0; i < 6; ++i) {
            const double error = std::abs(computed[i] - day.events[i]);
            worst = std::max(worst, error);
            EXPECT_LT(error, 0.001 * kSecond) // a wrong small table term moves the Moon by centiseconds
                << names[i] << " on " << Format(day.date) << " at " << static_cast<double>(day.latitude)
                << ", " << static_cast<double>(day.longitude) << ": " << Format(computed[i]) << " vs "
                << Format(day.events[i]);
        }
    }
    // Differences are in days, so the factor turns the worst into seconds.
    RecordProperty("worst_seconds", std::to_string(worst * 86400));
}

} // namespace
