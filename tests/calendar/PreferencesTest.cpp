#include "Preferences.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(RepairPreferenceLines, FillsMissingLinesAndReplacesValuesTheControlsCannotShow) {
    const struct {
        PreferenceLines loaded;
        PreferenceLines expected;
    } cases[] = {
        {{}, DefaultPreferenceLines()},
        {{"120", "200"}, {"120", "200", "1", "12", "0", "0", "0", "00", "00", "0", "0", "0"}},
        {{"x", "2.5", "", "13", "yes", "maybe", "0.5", " 7", "9a", "1", "1", "1"},
         {"59", "-18", "1", "13", "0", "maybe", "0.5", " 7", "00", "1", "1", "1"}},
        {{"59", "-18", "1", "12", "2", "0", "x", "00", "00", "0", "0", "0"},
         {"59", "-18", "1", "12", "0", "0", "0", "00", "00", "0", "0", "0"}},
        {{"59", "-18", "1", "12", "-1", "0", "0.50", "00", "00", "0", "0", "0"},
         {"59", "-18", "1", "12", "0", "0", "0", "00", "00", "0", "0", "0"}},
        {{"0", "0", "-3", "8", "1", "1", "0.5", "0", "0", "1", "1", "1", "extra", "lines"},
         {"0", "0", "-3", "8", "1", "1", "0.5", "0", "0", "1", "1", "1", "extra", "lines"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RepairPreferenceLines(c.loaded), c.expected);
}

TEST(RowFromLine, ClampsToTheNearestRow) {
    const struct {
        const char* line;
        int rows;
        int expected;
    } cases[] = {{"59", 180, 59},   {"-18", 362, 0}, {"0", 362, 0},  {"361", 362, 361},
                 {"400", 362, 361}, {"25", 25, 24},  {"-1", 100, 0}, {"00", 100, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(RowFromLine(c.line, c.rows), c.expected) << c.line;
}

} // namespace
