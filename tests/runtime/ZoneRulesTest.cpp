#include "Cp1252.h"
#include "TimeZoneSource.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

TEST(Cp1252ToUtf8, TurnsEveryByteIntoItsCharacterAndBack) {
    EXPECT_EQ(Cp1252ToUtf8("Bu\xDF- und Bettag"), "Buß- und Bettag");
    EXPECT_EQ(Cp1252ToUtf8("\xDF\xE4\xB0\x80"), "ß" "ä" "°" "€");
    std::string all;
    for (int byte = 1; byte < 256; ++byte)
        all += static_cast<char>(byte);
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

// The computer's zone set by TZ for the test, restored after it.
class ZoneRules : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* tz = std::getenv("TZ"))
            saved = tz;
    }
    void TearDown() override {
        if (saved)
            setenv("TZ", saved->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    std::optional<std::string> saved;
};

TEST_F(ZoneRules, GiveTheOffsetOfTheDateAskedForNotOfToday) {
    const struct {
        const char* zone;
        Word year, month, day;
        double hours;
    } cases[] = {
        {"Europe/Stockholm", 2025, 2, 15, 1},
        {"Europe/Stockholm", 2025, 6, 21, 2},
        // Before Sweden kept summer time.
        {"Europe/Stockholm", 1975, 6, 21, 1},
        {"America/New_York", 2025, 1, 10, -5},
        {"America/New_York", 2025, 7, 10, -4},
        {"Australia/Sydney", 2025, 1, 10, 11},
        {"Australia/Sydney", 2025, 7, 10, 10},
        {"Asia/Kolkata", 2025, 7, 10, 5.5},
        {"Europe/Dublin", 2025, 12, 10, 0},
        {"Europe/Dublin", 2025, 7, 10, 1},
        {"UTC", 1700, 1, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.year) + "-" + std::to_string(c.month));
        setenv("TZ", c.zone, 1);
        EXPECT_DOUBLE_EQ(SystemZoneHoursOn(c.year, c.month, c.day), c.hours);
    }
}

} // namespace
