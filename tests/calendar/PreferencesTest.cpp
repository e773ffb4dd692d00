/*
 * These tests cover the preference file from its raw lines to the place and zone they stand for.
 * The file has twelve lines known by position, and an invalid or absent one takes its default
 * while extra lines are kept. Loading reports a state, the lines to go on with and the indices of
 * those repaired; the problem text turns these into line numbers for the user. Saving writes lines
 * that a load can read back, and it refuses a text above the size limit. The file tests work in a
 * temporary folder that is cleared before and after.
 */
#include "Preferences.h"

#include "StreamErrors.h"
#include "TextFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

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
        // Rows beyond their lists; the last rows, the computer's zone row and the default "-18" stay.
        {{"180", "362", "1", "26", "0", "0", "0", "100", "-1", "0", "0", "0"},
         {"59", "-18", "1", "12", "0", "0", "0", "00", "00", "0", "0", "0"}},
        {{"179", "-18", "1", "25", "0", "0", "0", "99", "0", "0", "0", "0"},
         {"179", "-18", "1", "25", "0", "0", "0", "99", "0", "0", "0", "0"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RepairPreferenceLines(c.loaded), c.expected);
}

// A zone of 2147483647 hours aborted the command line, 10^7 failed its computation and 99999 was
// shown as "+99999:00"; the window shifted its times by as many hours.
TEST(RepairPreferenceLines, AZoneBeyondFourteenHoursTakesItsDefault) {
    // Both ends, 14 and -14, are allowed. The value 99999999999 does not fit a 32-bit integer, so
    // reading the number has to cope with overflow as well.
    const struct {
        const char* zone;
        const char* repaired;
    } cases[] = {{"2147483647", "1"},  {"10000000", "1"}, {"99999", "1"}, {"15", "1"},  {"-15", "1"},
                 {"99999999999", "1"}, {"14", "14"},      {"-14", "-14"}, {"13", "13"}, {"-3", "-3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        const PreferenceLines lines = {"30", "199", c.zone, "13", "0", "0", "0", "33", "7", "0", "0", "0"};
        EXPECT_EQ(RepairPreferenceLines(lines)[2], c.repaired);
    }
}

TEST(RowFromLine, ClampsToTheNearestRow) {
    // Unlike the repair, this gives the nearest row instead of a default: "400" of 362 rows is
    // 361. The default longitude "-18" therefore ends at row 0.
    const struct {
        const char* line;
        int rows;
        int expected;
    } cases[] = {{"59", 180, 59},   {"-18", 362, 0}, {"0", 362, 0},  {"361", 362, 361},
                 {"400", 362, 361}, {"25", 25, 24},  {"-1", 100, 0}, {"00", 100, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(RowFromLine(c.line, c.rows), c.expected) << c.line;
}

// The states a load reports, each with the lines the program goes on with.
TEST(LoadPreferenceFile, ReportsAnythingButASoundFileAndGivesSafeLines) {
    namespace fs = std::filesystem;
    // The process id keeps test processes that run at the same time out of each other's folder,
    // and the removal clears what an earlier process with the same id may have left.
    const fs::path folder = fs::temp_directory_path() / ("nivara-prefs-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string sound = "30\r\n199\r\n2\r\n13\r\n1\r\n0\r\n0\r\n00\r\n00\r\n1\r\n0\r\n1\r\n";
    const PreferenceLines soundLines = {"30", "199", "2", "13", "1", "0", "0", "00", "00", "1", "0", "1"};
    // The padded text begins with twelve valid lines and is one byte over the limit, so its size
    // alone makes it unreadable.
    std::string big = sound;
    big.resize(kPreferenceFileLimit + 1, ' ');
    // The field bytes only tells whether a file is made; its content comes from text. The repaired
    // indices count from 0, so a file of two lines whose second is invalid gives 1 to 11.
    const struct {
        const char* name;
        const char* bytes; // nullptr: no file
        std::string text;
        PreferenceFileState state;
        PreferenceLines lines;
        std::vector<int> repaired;
        const char* problem;
    } cases[] = {
        {"sound", "", sound, PreferenceFileState::Read, soundLines, {}, ""},
        {"short",
         "",
         "30\r\nx\r\n",
         PreferenceFileState::Repaired,
         {"30", "-18", "1", "12", "0", "0", "0", "00", "00", "0", "0", "0"},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
         ""},
        {"a damaged line",
         "",
         "30\r\nx\r\n99999\r\n13\r\n1\r\n0\r\n0\r\n00\r\n00\r\n1\r\n0\r\n1\r\n",
         PreferenceFileState::Repaired,
         {"30", "-18", "1", "13", "1", "0", "0", "00", "00", "1", "0", "1"},
         {1, 2},
         ""},
        {"empty",
         "",
         "",
         PreferenceFileState::Repaired,
         DefaultPreferenceLines(),
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
         ""},
        {"missing", nullptr, "", PreferenceFileState::Missing, DefaultPreferenceLines(), {}, ""},
        {"over the limit",
         "",
         big,
         PreferenceFileState::Unreadable,
         DefaultPreferenceLines(),
         {},
         "it is larger than 65536 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = folder / "mfpref.ini";
        // Without this, the missing case would find the file of the case before it.
        fs::remove(file);
        if (c.bytes)
            std::ofstream(file, std::ios::binary) << c.text;
        const PreferenceFile loaded = LoadPreferenceFile(file);
        EXPECT_EQ(loaded.State, c.state);
        EXPECT_EQ(loaded.Lines, c.lines);
        EXPECT_EQ(loaded.RepairedLines, c.repaired);
        EXPECT_EQ(loaded.Problem, c.problem);
        if (c.bytes) { // a load never changes the file
            std::ifstream in(file, std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), c.text);
        }
    }
    fs::remove_all(folder);
}

TEST(PreferenceLoadProblem, NamesTheFileAndItsLinesAsAnEditorCountsThem) {
    // The indices count from 0, the message from 1.
    const auto repaired = [](std::vector<int> lines) {
        return PreferenceFile{DefaultPreferenceLines(), PreferenceFileState::Repaired, std::move(lines), ""};
    };
    // Three or more neighbouring lines are joined with "to", while two are named singly: indices
    // 9, 10 and 11 read "10 to 12", indices 0 and 1 read "1 and 2". The states Read and Missing
    // give no message.
    const struct {
        PreferenceFile loaded;
        const char* problem;
    } cases[] = {
        {repaired({2}), "/home/u/mfpref.ini: line 3 set to its default"},
        {repaired({0, 1}), "/home/u/mfpref.ini: lines 1 and 2 set to their defaults"},
        {repaired({0, 2, 4}), "/home/u/mfpref.ini: lines 1, 3 and 5 set to their defaults"},
        {repaired({2, 9, 10, 11}), "/home/u/mfpref.ini: lines 3 and 10 to 12 set to their defaults"},
        {repaired({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}),
         "/home/u/mfpref.ini: lines 1 to 12 set to their defaults"},
        {{DefaultPreferenceLines(), PreferenceFileState::Unreadable, {}, "it is a folder"},
         "/home/u/mfpref.ini: not read (it is a folder)"},
        {{DefaultPreferenceLines(), PreferenceFileState::Read, {}, ""}, ""},
        {{DefaultPreferenceLines(), PreferenceFileState::Missing, {}, ""}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.problem);
        EXPECT_EQ(PreferenceLoadProblem("/home/u/mfpref.ini", c.loaded), c.problem);
    }
}

TEST(SavePreferenceFile, MakesItsFolderAndWritesEveryLineWithCrLf) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("nivara-save-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    const fs::path file = folder / "config" / "nivara" / "mfpref.ini";
    // Neither parent folder exists yet. The lines go out as given, without repair: the empty one
    // stays an empty line, and the load below then reports Repaired.
    SavePreferenceFile(file, {"59", "", "note"});
    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), "59\r\n\r\nnote\r\n");
    EXPECT_EQ(LoadPreferenceFile(file).State, PreferenceFileState::Repaired);
    fs::remove_all(folder);
}

// Saving ends every line with CR LF: a 44 KB file of short lines ended by LF alone loaded, saved
// 66,041 bytes, and the next start could not read them. A save now writes only what is read back.
TEST(SavePreferenceFile, WritesOnlyWhatIsReadBackAndLeavesTheFileWhenItWouldNotBe) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("nivara-round-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path file = folder / "mfpref.ini";
    // Opens the file anew for each call, so it sees what is on disk at that moment.
    const auto read = [&] {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    // Twelve valid lines, so nothing is repaired and any growth between load and save comes from
    // the line endings alone.
    const std::string twelve = "30\r\n199\r\n1\r\n13\r\n0\r\n0\r\n0\r\n33\r\n7\r\n0\r\n0\r\n0\r\n";
    // Extra lines of a length and an ending, as many as make a file of about the size given.
    const auto file_of = [&](std::size_t size, std::size_t length, const std::string& ending) {
        std::string text = twelve;
        const std::string line = std::string(length, 'x') + ending;
        // Stops before the size would be passed, so no file made here is above the limit and each
        // of them must load.
        while (text.size() + line.size() <= size)
            text += line;
        return text;
    };
    // The 41 bytes of the twelve lines leave room for 22000 lines of 2 bytes. Saved with CR LF
    // they take 3 bytes each: 41 + 66000 = 66041, above the limit of 65536.
    std::vector<std::string> files = {twelve, file_of(44041, 1, "\n")}; // the second saved 66,041 bytes
    // Lines that already end in CR LF keep their size, and short ones with a single ending
    // character grow most: an empty line doubles from 1 byte to 2. Two thirds of the limit is
    // where lines of one letter, growing from 2 bytes to 3, come close to it.
    for (const std::size_t size : {std::size_t{1000}, kPreferenceFileLimit / 2,
                                   kPreferenceFileLimit * 2 / 3 + 10, kPreferenceFileLimit})
        for (const std::size_t length : {0, 1, 7, 200})
            for (const char* ending : {"\r\n", "\n", "\r"})
                files.push_back(file_of(size, length, ending));
    int refused = 0;
    for (const std::string& bytes : files) {
        SCOPED_TRACE(std::to_string(bytes.size()) + " bytes");
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        const PreferenceFile loaded = LoadPreferenceFile(file);
        ASSERT_NE(loaded.State, PreferenceFileState::Unreadable);
        // This is the size after the endings are made CR LF, not the size of the file loaded, and
        // it decides whether the save must succeed or be refused.
        const std::size_t saved = JoinLines(loaded.Lines).size();
        if (saved <= kPreferenceFileLimit) {
            SavePreferenceFile(file, loaded.Lines);
            const PreferenceFile again = LoadPreferenceFile(file);
            EXPECT_EQ(again.State, PreferenceFileState::Read);
            EXPECT_EQ(again.Lines, loaded.Lines);
        } else {
            ++refused;
            try {
                SavePreferenceFile(file, loaded.Lines);
                // Reached only when the save did not throw. The message has to name the file and
                // the size it would have had.
                ADD_FAILURE() << "saved " << saved << " bytes";
            } catch (const EFCreateError& e) {
                EXPECT_NE(e.Message().find(file.string()), std::string::npos) << e.Message();
                EXPECT_NE(e.Message().find(std::to_string(saved) + " bytes"), std::string::npos)
                    << e.Message();
            }
            // A refusal must come before the old file is touched: its bytes are unchanged and it
            // still loads to the same lines.
            EXPECT_EQ(read(), bytes);
            EXPECT_EQ(LoadPreferenceFile(file).Lines, loaded.Lines);
        }
        // One entry, after a save as after a refusal: no temporary file may stay beside the
        // preferences.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    }
    EXPECT_GT(refused, 0); // the cases reach beyond the limit
    fs::remove_all(folder);
}

} // namespace

namespace {

TEST(SavedPlaceOfTest, GivesThePlaceAndZoneTheWindowStartsWith) {
    const struct {
        const char* name;
        PreferenceLines lines;
        float latitude, longitude;
        double zone;
        bool computerZone = false;
    } cases[] = {
        {"defaults: 30 N, 180 W clamped, zone line 2", DefaultPreferenceLines(), 30.001f, 180.001f, 1},
        {"Stockholm with summer time: the row and the hour, not line 2",
         {"30", "199", "5", "13", "1", "0", "0", "33", "07", "0", "0", "0"}, 59.331f, -18.071f, 2},
        {"south and west with the half hour",
         {"123", "106", "0", "8", "0", "0", "0.5", "87", "1", "0", "0", "0"}, -33.871f, 74.011f, -3.5},
        {"the equator and Greenwich stay off zero",
         {"90", "181", "0", "12", "0", "0", "0", "0", "0", "0", "0", "0"}, -0.001f, -0.001f, 0},
        {"rows beyond the lists are clamped",
         {"999", "-5", "3", "40", "0", "0", "0", "150", "0", "0", "0", "0"}, -89.991f, 180.001f, 3},
        {"the computer's zone row takes neither box nor line 2",
         {"30", "199", "5", "25", "1", "0", "0.5", "33", "07", "0", "0", "0"}, 59.331f, -18.071f, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SavedPlace place = SavedPlaceOf(c.lines);
        EXPECT_FLOAT_EQ(place.latitude, c.latitude);
        EXPECT_FLOAT_EQ(place.longitude, c.longitude);
        EXPECT_DOUBLE_EQ(place.zoneHours, c.zone);
        // With the computer's zone the hours stay 0, so this flag is what tells that row from a
        // zone of 0 hours.
        EXPECT_EQ(place.computerZone, c.computerZone);
    }
}

} // namespace
