/*
 * Checks how the preference file is saved and how its lines are read back. The fixture gives a
 * test a folder under the system's temporary directory; the test puts raw bytes there, calls
 * WritePreferenceFile and compares what is on disk afterwards. The last two tests need no file:
 * they run tables of lines through RepairPreferenceLines and RowFromLine.
 */
#include "Preferences.h"

#include "Exceptions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class PreferencesFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The run's seed and the test's own name make up the folder name, so two tests of this
        // fixture do not meet in one folder.
        dir = fs::temp_directory_path() /
              ("nivara-prefs-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was cut short may have left files here. Removing a folder that does not exist
        // is no error.
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "mfpref.ini").string();
    }
    void TearDown() override {
        // A test may have taken the write permission from the folder, and without it the files
        // inside could not be deleted.
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
    }
    // Binary mode keeps \r\n as given. The stream is a temporary, so it is flushed and closed at
    // the end of the statement, before the code under test opens the file.
    void WriteRaw(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    std::string ReadRaw() {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    fs::path dir;
    std::string path;
};

TEST_F(PreferencesFile, ReplacesTheFileWithTheTextAndLeavesNoTemporaryFile) {
    // Longer than the new text, so that a write without truncation would leave a tail behind.
    WriteRaw("old, longer than the new text\r\n");
    WritePreferenceFile(path, "59\r\n-18\r\n");
    EXPECT_EQ(ReadRaw(), "59\r\n-18\r\n");
    EXPECT_FALSE(fs::exists(path + ".tmp"));
}

TEST_F(PreferencesFile, CreatesAMissingFile) {
    WritePreferenceFile(path, "x\xB0\r\n");
    EXPECT_EQ(ReadRaw(), "x\xB0\r\n");
}

TEST_F(PreferencesFile, AFailedSaveLeavesTheOldFileWholeAndNoTemporaryFile) {
    WriteRaw("old\r\n");
    // A directory where the temporary file should go makes the save fail before the rename.
    fs::create_directory(path + ".tmp");
    EXPECT_THROW(WritePreferenceFile(path, "new\r\n"), Exception);
    EXPECT_EQ(ReadRaw(), "old\r\n");
    fs::remove(path + ".tmp");
    // Root is not held back by permission bits, so this second way to fail works only for other
    // users: without write permission in the folder no file can be created or renamed there.
    if (::geteuid() != 0) {
        fs::permissions(dir, fs::perms::owner_write, fs::perm_options::remove);
        EXPECT_THROW(WritePreferenceFile(path, "new\r\n"), Exception);
        EXPECT_EQ(ReadRaw(), "old\r\n");
    }
}

TEST_F(PreferencesFile, SavingIntoAMissingFolderRaises) {
    EXPECT_THROW(WritePreferenceFile((dir / "none" / "mfpref.ini").string(), "new\r\n"), Exception);
}

TEST(RepairPreferenceLines, FillsMissingLinesAndReplacesNumbersThatAreNotWhole) {
    // In the second case two lines are loaded and ten defaults follow them. In the third "x",
    // "2.5", the empty line, "yes" and "9a" give way to defaults, while "maybe" and "0.5" stay and
    // " 7" counts as whole despite its space. Lines after the twelfth are kept.
    const struct {
        PreferenceLines loaded;
        PreferenceLines expected;
    } cases[] = {
        {{}, DefaultPreferenceLines()},
        {{"120", "200"}, {"120", "200", "1", "12", "0", "0", "0", "00", "00", "0", "0", "0"}},
        {{"x", "2.5", "", "13", "yes", "maybe", "0.5", " 7", "9a", "1", "1", "1"},
         {"59", "-18", "1", "13", "0", "maybe", "0.5", " 7", "00", "1", "1", "1"}},
        {{"0", "0", "-3", "8", "1", "1", "0.5", "0", "0", "1", "1", "1", "extra", "lines"},
         {"0", "0", "-3", "8", "1", "1", "0.5", "0", "0", "1", "1", "1", "extra", "lines"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RepairPreferenceLines(c.loaded), c.expected);
}

TEST(RowFromLine, ClampsToTheNearestRow) {
    // The last row is rows - 1: "25" of 25 rows gives 24 and "400" of 362 gives 361. Negative
    // numbers give row 0.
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
