/*
 * Checks the optional thirteenth preference line, which selects the sky calculation method. It
 * lies behind the twelve regular lines and has its own default, so files with only twelve lines
 * remain complete.
 */
#include "Preferences.h"

#include <gtest/gtest.h>

namespace {

// The match is exact: a leading blank or another number falls back to Precise.
TEST(SkyMethodLineTest, OnlyOneChoosesTheClassicMethod) {
    const struct {
        const char* line;
        TSkyMethod method;
    } cases[] = {{"1", TSkyMethod::Classic},
                 {"0", TSkyMethod::Precise},
                 {"", TSkyMethod::Precise},
                 {" 1", TSkyMethod::Precise},
                 {"2", TSkyMethod::Precise}};
    for (const auto& c : cases)
        EXPECT_EQ(SkyMethodFromLine(c.line), c.method) << '"' << c.line << '"';
    EXPECT_EQ(SkyMethodLine(TSkyMethod::Classic), "1");
    EXPECT_EQ(SkyMethodLine(TSkyMethod::Precise), "0");
}

TEST(SkyMethodLineTest, ComesAfterTheTwelveWithItsOwnDefault) {
    EXPECT_EQ(kSkyMethodLine, static_cast<int>(DefaultPreferenceLines().size()));
    for (int i = 0; i < kSkyMethodLine; ++i)
        EXPECT_EQ(DefaultPreferenceLine(i), DefaultPreferenceLines()[static_cast<std::size_t>(i)]);
    EXPECT_EQ(DefaultPreferenceLine(kSkyMethodLine), "0");
    // An index past the last known line yields an empty text.
    EXPECT_EQ(DefaultPreferenceLine(kSkyMethodLine + 1), "");
}

// Repair fills up to twelve lines only, so the method line appears solely when it was already
// there.
TEST(SkyMethodLineTest, RepairKeepsTheLineAndAddsNone) {
    PreferenceLines twelve = DefaultPreferenceLines();
    EXPECT_EQ(RepairPreferenceLines(twelve).size(), 12u);
    twelve.push_back("1");
    EXPECT_EQ(RepairPreferenceLines(twelve).back(), "1");
}

} // namespace
