/*
 * Checks TStrings, the list of lines that TMemo also exposes, and above all how it reads and
 * writes files. Loading replaces the old lines and splits at CR LF, LF or CR, while saving ends
 * each line with CR LF. A failed load must leave the list as it was, and a failed save the file.
 * The helpers read and write raw bytes in binary mode, so line ends and bytes above 0x7F are
 * compared exactly. Tests that write use file names of their own in the temporary folder and
 * remove them at the end.
 */
#include "Memo.h"
#include "StreamErrors.h"
#include "Strings.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Copies the list into a vector, so that a test compares it whole and a failure prints its lines.
std::vector<std::string> Lines(const TStrings& list) {
    std::vector<std::string> lines;
    for (int i = 0; i < list.Count(); ++i)
        lines.push_back(list[i]);
    return lines;
}

std::string TempFile(const std::string& name) {
    return ::testing::TempDir() + name;
}

// The stream is a temporary that closes at the end of the statement, so the file is complete when
// the function returns.
void WriteBytes(const std::string& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string ReadBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(Strings, EditingKeepsTheOrderAndRunsOnChange) {
    TStrings list;
    int changes = 0;
    list.OnChange = [&](TObject*) { ++changes; };
    list.Add("b");
    list.Insert(0, "a");
    list.Add("c");
    list.SetStrings(2, "C");
    list.Delete(1);
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"a", "C"}));
    EXPECT_EQ(list.IndexOf("C"), 1);
    EXPECT_EQ(list.IndexOf("b"), -1);
    // Three insertions, one replacement and one deletion make five. The first Clear below is the
    // sixth change, and the second finds an empty list and reports nothing.
    EXPECT_EQ(changes, 5);
    list.Clear();
    list.Clear();
    EXPECT_EQ(changes, 6);
}

// An index equal to the count is valid for Insert, although it is out of range for Delete and for
// reading.
TEST(Strings, InsertingAtTheEndAppends) {
    TStrings list;
    list.Insert(0, "a");
    list.Insert(1, "b");
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"a", "b"}));
    EXPECT_THROW(list.Insert(-1, "c"), EStringListError);
}

TEST(Strings, IndexOutsideTheListRaises) {
    TStrings list;
    list.Add("x");
    EXPECT_THROW(list.Strings(1), EStringListError);
    EXPECT_THROW(list.Strings(-1), EStringListError);
    EXPECT_THROW(list.Delete(1), EStringListError);
    EXPECT_THROW(list.Insert(2, "y"), EStringListError);
    try {
        list.SetStrings(3, "z");
        FAIL();
    } catch (const EStringListError& error) {
        // The message carries the index that was asked for, 3, and not the count of 1.
        EXPECT_EQ(error.Message(), "List index out of bounds (3)");
    }
}

// A line end closes a line and does not open another, so "59\r\n" is one line, while a last line
// without an end still counts. CR LF is one end, not two, and an empty line in between is kept.
// Bytes such as 0x80 and 0xFF come through unconverted.
TEST(Strings, FileLinesEndWithCrLfOrLfOrCr) {
    const struct {
        std::string Bytes;
        std::vector<std::string> Lines;
    } cases[] = {
        {"59\r\n-18\r\n1\r\n", {"59", "-18", "1"}},
        {"59\n-18\n1\n", {"59", "-18", "1"}},
        {"59\r-18\r", {"59", "-18"}},
        {"59\r\n-18", {"59", "-18"}},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"", {}},
        {"59\xB0N\r\n\x80\xFF\r\n", {"59\xB0N", "\x80\xFF"}},
    };
    const std::string file = TempFile("lines.ini");
    for (const auto& c : cases) {
        WriteBytes(file, c.Bytes);
        TStrings list;
        // Must be gone after loading, even when the file is empty.
        list.Add("old");
        list.LoadFromFile(file);
        EXPECT_EQ(Lines(list), c.Lines) << c.Bytes;
    }
    std::remove(file.c_str());
}

TEST(Strings, SavedFileHasEveryLineEndedByCrLf) {
    TStrings list;
    for (const char* line : {"59", "-18", "", "0.5", "30\xB0S"})
        list.Add(line);
    const std::string file = TempFile("saved.ini");
    list.SaveToFile(file);
    // The empty third line shows as a second "\r\n" directly after "-18\r\n".
    EXPECT_EQ(ReadBytes(file), "59\r\n-18\r\n\r\n0.5\r\n30\xB0S\r\n");
    TStrings back;
    back.LoadFromFile(file);
    EXPECT_EQ(Lines(back), Lines(list));
    std::remove(file.c_str());
}

TEST(Strings, SavingKeepsThePermissionsOfTheReplacedFile) {
    const std::string file = TempFile("private.ini");
    WriteBytes(file, "old\r\n");
    ASSERT_EQ(chmod(file.c_str(), 0600), 0);
    TStrings list;
    list.Add("new");
    list.SaveToFile(file);
    struct stat saved {};
    ASSERT_EQ(stat(file.c_str(), &saved), 0);
    // The mask drops the file type bits that st_mode also holds. A newly created file usually gets
    // wider rights than 0600, so a save that replaces the file has to carry the old mode over.
    EXPECT_EQ(saved.st_mode & 07777, 0600u);
    EXPECT_EQ(ReadBytes(file), "new\r\n");
    std::remove(file.c_str());
}

TEST(Strings, MissingFileRaisesAndKeepsTheLines) {
    TStrings list;
    list.Add("59");
    // The list may be cleared only once the file has opened, or the line checked below would be
    // lost.
    EXPECT_THROW(list.LoadFromFile(TempFile("no-such-file.ini")), EFOpenError);
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"59"}));
}

TEST(Strings, UnwritableFileRaisesAndStaysAsItWas) {
    TStrings list;
    list.Add("59");
    EXPECT_THROW(list.SaveToFile("/nonexistent-folder/mfpref.ini"), EFCreateError);
    const std::string file = TempFile("readonly.ini");
    WriteBytes(file, "old\r\n");
    chmod(file.c_str(), 0444);
    // Replacing a file by a rename needs rights on its folder only, so a save that works that way
    // has to refuse a read-only target by its own check.
    if (access(file.c_str(), W_OK) != 0) { // root may write anyway
        EXPECT_THROW(list.SaveToFile(file), EFCreateError);
        EXPECT_EQ(ReadBytes(file), "old\r\n");
    }
    chmod(file.c_str(), 0644);
    std::remove(file.c_str());
}

TEST(Strings, FailedWriteLeavesTheOldFileWhole) {
    const std::string file = TempFile("kept.ini");
    WriteBytes(file, "59\r\n-18\r\n");
    TStrings list;
    for (int i = 0; i < 50; ++i)
        list.Add("line " + std::to_string(i));
    // Files may not grow beyond 8 bytes for a moment: the write fails half-way, as on a full disk.
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    // The default action of SIGXFSZ ends the process. With the signal ignored, the write that
    // passes the limit fails with an error, which SaveToFile can report.
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous;
    // Only the soft limit is lowered, because a process without privileges could not raise the
    // hard one again.
    small.rlim_cur = 8;
    setrlimit(RLIMIT_FSIZE, &small);
    EXPECT_THROW(list.SaveToFile(file), EFCreateError);
    // The limit holds for the whole process, so it is lifted before anything else writes.
    // EXPECT_THROW does not leave the test when it fails, so this line is reached either way.
    setrlimit(RLIMIT_FSIZE, &previous);
    signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(ReadBytes(file), "59\r\n-18\r\n");
    list.SaveToFile(file); // a complete write replaces the file
    EXPECT_EQ(ReadBytes(file).substr(0, 8), "line 0\r\n");
    std::remove(file.c_str());
}

TEST(Strings, SavingLeavesNoTemporaryFileBehind) {
    const std::string folder = ::testing::TempDir() + "save-folder-XXXXXX";
    std::string name = folder;
    // mkdtemp replaces the six X in place, so from here on name is the real folder. It starts
    // empty, so any leftover of a save adds to the count below.
    ASSERT_NE(mkdtemp(name.data()), nullptr);
    TStrings list;
    list.Add("59");
    list.SaveToFile(name + "/mfpref.ini");
    // The second save covers replacing an existing file, the first creating a new one.
    list.SaveToFile(name + "/mfpref.ini");
    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(name)) {
        (void)entry;
        ++entries;
    }
    EXPECT_EQ(entries, 1);
    std::filesystem::remove_all(name);
}

TEST(Strings, TextJoinsWithCrLfAndAssignCopies) {
    TStrings list;
    list.SetText("a\nb");
    // The last line gets its CR LF too, although the text that was set had none there.
    EXPECT_EQ(list.Text(), "a\r\nb\r\n");
    TStrings copy;
    copy.Assign(&list);
    // Changed after the copy was made: the copy must still begin with "a", which shows that it
    // does not share the lines.
    list.SetStrings(0, "z");
    EXPECT_EQ(Lines(copy), (std::vector<std::string>{"a", "b"}));
}

// Lines() gives a pointer to the memo's own list, so edits, saving and loading all go through the
// same object. The lines must be kept without a parent and while the memo is hidden.
TEST(Memo, HiddenMemoKeepsItsLinesAsAList) {
    TMemo memo(nullptr);
    memo.SetVisible(false);
    for (const char* line : {"59", "-18", "1"})
        memo.Lines()->Add(line);
    memo.Lines()->SetStrings(2, "2");
    EXPECT_EQ(Lines(*memo.Lines()), (std::vector<std::string>{"59", "-18", "2"}));
    const std::string file = TempFile("memo.ini");
    memo.Lines()->SaveToFile(file);
    TMemo other(nullptr);
    other.Lines()->LoadFromFile(file);
    EXPECT_EQ(Lines(*other.Lines()), Lines(*memo.Lines()));
    std::remove(file.c_str());
}

} // namespace
