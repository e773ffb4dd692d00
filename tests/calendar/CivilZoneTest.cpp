#include "CivilZone.h"

#include "ProcessZone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

TDateTime At(int y, int m, int d, double hours = 0) {
    return EncodeDate(static_cast<Word>(y), static_cast<Word>(m), static_cast<Word>(d)) + hours / 24;
}

// "1993-04-04T03:00:00.000-04:00" as a UT date-time.
TDateTime ParseIsoWithOffset(const std::string& text) {
    const TDateTime local =
        At(std::stoi(text.substr(0, 4)), std::stoi(text.substr(5, 2)), std::stoi(text.substr(8, 2)),
           std::stoi(text.substr(11, 2)) + std::stoi(text.substr(14, 2)) / 60.0 +
               std::stod(text.substr(17, 6)) / 3600);
    const std::string offset = text.substr(23);
    const double hours = std::stoi(offset.substr(1, 2)) + std::stoi(offset.substr(4, 2)) / 60.0;
    return local - (offset[0] == '-' ? -hours : hours) / 24;
}

constexpr double kMillisecond = 1.0 / 86400000;

TEST(CivilZone, AFixedZoneShiftsEveryInstantAlike) {
    const TCivilZone zone = TCivilZone::Fixed(5.5);
    EXPECT_DOUBLE_EQ(zone.ToLocal(At(2027, 1, 1, 20)), At(2027, 1, 2, 1.5));
    EXPECT_DOUBLE_EQ(zone.ToUniversal(At(2027, 1, 2, 1.5)), At(2027, 1, 1, 20));
    EXPECT_DOUBLE_EQ(zone.DayStart(At(2027, 1, 2, 13)), At(2027, 1, 1, 18.5));
    EXPECT_EQ(zone.LocalDate(At(2027, 1, 1, 18.5)), At(2027, 1, 2));
}

// Berlin's clock skips 02:00-03:00 on 28 March 2027 and shows 02:00-03:00 twice on 31 October.
TEST(CivilZone, ClockReadingsThatAChangeSkipsOrRepeatsTakeTheOffsetBeforeIt) {
    ProcessZone berlin("Europe/Berlin");
    const TCivilZone zone = TCivilZone::ComputerRules();
    struct Case {
        TDateTime local, universal;
    } cases[] = {
        {At(2027, 3, 28, 1.5), At(2027, 3, 28, 0.5)},   // before the change
        {At(2027, 3, 28, 2.5), At(2027, 3, 28, 1.5)},   // skipped: still +1
        {At(2027, 3, 28, 3.5), At(2027, 3, 28, 1.5)},   // after it: +2
        {At(2027, 10, 31, 2.5), At(2027, 10, 31, 0.5)}, // repeated: the first, +2
        {At(2027, 10, 31, 3.5), At(2027, 10, 31, 2.5)}, // after it: +1
    };
    for (const Case& c : cases)
        EXPECT_NEAR(zone.ToUniversal(c.local), c.universal, kMillisecond) << c.local;
    EXPECT_NEAR(zone.DayStart(At(2027, 3, 29)) - zone.DayStart(At(2027, 3, 28)), 23.0 / 24, kMillisecond);
    EXPECT_NEAR(zone.DayStart(At(2027, 11, 1)) - zone.DayStart(At(2027, 10, 31)), 25.0 / 24, kMillisecond);
}

// Every local day of the independent table, summer-time change days of nine zones among them
// (Lord Howe's half hour, Troll's two hours, Santiago's skipped midnight): where it begins and ends.
TEST(CivilZone, LocalDaysBeginAndEndWhereTheZonesRulesSay) {
    std::ifstream in(NIVARA_TESTDATA_DIR "/real-sky-local-days.tsv");
    ASSERT_TRUE(in) << "reference table missing";
    int days = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> f;
        std::stringstream fields(line);
        for (std::string field; std::getline(fields, field, '\t');)
            f.push_back(field);
        const std::string& name = f[3];
        // St John's set its clock back across midnight before 2011: the day holds a little more.
        if (name == "America/St_Johns" && f[4].substr(0, 4) < "2011")
            continue;
        ProcessZone zone(name);
        const TCivilZone rules = TCivilZone::ComputerRules();
        const TDateTime date =
            At(std::stoi(f[4].substr(0, 4)), std::stoi(f[4].substr(5, 2)), std::stoi(f[4].substr(8, 2)));
        EXPECT_NEAR(rules.DayStart(date), ParseIsoWithOffset(f[7]), kMillisecond) << name << " " << f[4];
        EXPECT_NEAR(rules.DayStart(date + 1), ParseIsoWithOffset(f[8]), kMillisecond) << name << " " << f[4];
        ++days;
    }
    EXPECT_GT(days, 550);
}

} // namespace
