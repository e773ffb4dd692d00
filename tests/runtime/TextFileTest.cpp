/*
 * Tries the text file functions on a real file system: splitting and joining lines, reading a
 * whole file up to a limit, replacing a file, and making the folders above it. A save goes through
 * a temporary file beside its target, so the tests look at the names left in the folder as well as
 * at the content. Each fixture test works in a fresh folder of its own, which is why the whole
 * list of entries can be compared.
 */
#include "TextFile.h"

#include "StreamErrors.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A fresh folder of the test's own, removed afterwards.
class TextFile : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the six X's, so it needs a buffer it may change; the
        // path is taken from the same string afterwards.
        std::string name = fs::temp_directory_path() / "nivara-textfile-XXXXXX";
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        folder = name;
    }
    // remove_all removes a link itself and does not follow it, so the links the tests make cannot
    // lead it out of the folder.
    void TearDown() override { fs::remove_all(folder); }

    // The unnamed stream is closed at the end of the statement, so the bytes are in the file
    // before the caller goes on.
    static void Write(const fs::path& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary) << bytes;
    }
    // Stream buffer iterators skip no white space, so line ends come back byte for byte. A file
    // that cannot be opened reads as empty.
    static std::string Read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // A directory is listed in no particular order; the set sorts the names so that they can be
    // compared. Folders inside are named but not entered.
    std::set<std::string> Entries() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.insert(entry.path().filename().string());
        return names;
    }

    fs::path folder;
};

// A line end closes a line and does not open another, so "59\r\n" is one line and "\r\n" is one
// empty line, while an empty text has none. "\r\n" counts as one end: in "c\r\n\r\nd" there is a
// single empty line between c and d.
TEST(Lines, SplitAtEveryLineEndAndJoinWithCrLf) {
    const struct {
        const char* text;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"59", {"59"}},
        {"59\r\n-18\r\n", {"59", "-18"}},
        {"a\nb\rc\r\n\r\nd", {"a", "b", "c", "", "d"}},
        {"\r\n", {""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitLines(c.text), c.lines) << c.text;
    // The last line gets its line end too, so splitting the joined text gives the same lines
    // again.
    EXPECT_EQ(JoinLines({"59", "", "0.5"}), "59\r\n\r\n0.5\r\n");
}

TEST_F(TextFile, ReadsOnlyWholeRegularFilesWithinTheLimit) {
    Write(folder / "small", "59\r\n");
    Write(folder / "limit", std::string(100, 'x'));
    Write(folder / "over", std::string(101, 'x'));
    fs::create_directory(folder / "folder");
    // An ordinary open of a pipe for reading waits until somebody opens it for writing, which
    // nobody does here.
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0); // must not hang the reader
    fs::create_symlink("nowhere", folder / "dangling");
    const struct {
        const char* name;
        FileRead result;
        std::size_t size;
    } cases[] = {
        {"small", FileRead::Read, 4},          {"limit", FileRead::Read, 100},
        {"over", FileRead::TooLarge, 0},       {"missing", FileRead::Missing, 0},
        {"dangling", FileRead::Missing, 0},    {"folder", FileRead::Unreadable, 0},
        {"pipe", FileRead::Unreadable, 0},
    };
    // The limit itself is still allowed: 100 bytes are read, 101 are too large. On a result other
    // than Read the caller's string must keep what it held.
    for (const auto& c : cases) {
        std::string content = "untouched";
        EXPECT_EQ(ReadWholeFile(folder / c.name, 100, content), c.result) << c.name;
        if (c.result == FileRead::Read)
            EXPECT_EQ(content.size(), c.size) << c.name;
        else
            EXPECT_EQ(content, "untouched") << c.name;
    }
    std::string content, problem;
    EXPECT_EQ(ReadWholeFile(folder / "folder", 100, content, &problem), FileRead::Unreadable);
    EXPECT_EQ(problem, "it is a folder");
    EXPECT_EQ(ReadWholeFile(folder / "pipe", 100, content, &problem), FileRead::Unreadable);
    EXPECT_EQ(problem, "it is a named pipe");
}

// A save over a pipe or a device replaced it by a plain file (and said "Settings saved"); one over
// a folder failed without saying why.
TEST_F(TextFile, ASaveReplacesOnlyARegularFileAndSaysWhatIsInItsPlace) {
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    fs::create_directory(folder / "folder");
    fs::create_symlink("pipe", folder / "link to a pipe");
    // A device of the test's own, where the system lets it make one (it takes root).
    const bool device = mknod((folder / "device").c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    const struct {
        const char* name;
        const char* why;
        // Each check looks at the entry after the refused save. is_fifo follows links and
        // is_symlink does not, so together they show that both the link and the pipe behind it are
        // still there.
        bool (*leftAsItWas)(const fs::path&);
    } cases[] = {
        {"pipe", "it is a named pipe", [](const fs::path& p) { return fs::is_fifo(p); }},
        {"folder", "it is a folder",
         [](const fs::path& p) { return fs::is_directory(p) && fs::is_empty(p); }},
        {"link to a pipe", "a named pipe",
         [](const fs::path& p) { return fs::is_symlink(p) && fs::is_fifo(p); }},
        {"device", "it is a device", [](const fs::path& p) { return fs::is_character_file(p); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (std::string(c.name) == "device" && !device)
            continue;
        const fs::path target = folder / c.name;
        try {
            ReplaceFile(target, "new\r\n");
            // Reached only when the save raised nothing.
            ADD_FAILURE() << "replaced";
        } catch (const EFCreateError& e) {
            // rfind from position 0 finds the text only at the very start, so this asks for a
            // prefix; the reason follows it.
            EXPECT_EQ(e.Message().rfind("Cannot create file \"" + target.string() + "\": ", 0), 0u)
                << e.Message();
            EXPECT_NE(e.Message().find(c.why), std::string::npos) << e.Message();
        }
        EXPECT_TRUE(c.leftAsItWas(target));
    }
    std::set<std::string> expected = {"pipe", "folder", "link to a pipe"};
    if (device)
        expected.insert("device");
    EXPECT_EQ(Entries(), expected); // no temporary file beside them
}

// A kill between writing the temporary file and the rename left "mfpref.ini.XXXXXX" for ever.
TEST_F(TextFile, ASaveRemovesTheTemporaryFilesOfEarlierKilledSaves) {
    // The length of the ending alone does not decide what is a leftover: "backup" has six
    // characters like "QWERTY" and must stay. "a1B2c3d" is one character too long, and "L1nk00"
    // would fit by its name but is a link.
    const fs::path file = folder / "mfpref.ini";
    Write(file, "old\r\n");
    for (const char* leftover : {"mfpref.ini.a1B2c3", "mfpref.ini.QWERTY", "mfpref.ini.x9y8z7"})
        Write(folder / leftover, "59\r\n-1");
    // Not leftovers: the user's own copies, another file's, and a link.
    for (const char* kept : {"mfpref.ini.backup", "mfpref.ini.bak", "mfpref.ini.a1B2c3d", "other.ini.a1B2c3"})
        Write(folder / kept, "mine");
    fs::create_symlink("mfpref.ini.backup", folder / "mfpref.ini.L1nk00");
    ReplaceFile(file, "new\r\n");
    EXPECT_EQ(Read(file), "new\r\n");
    EXPECT_EQ(Entries(), (std::set<std::string>{"mfpref.ini", "mfpref.ini.backup", "mfpref.ini.bak",
                                                "mfpref.ini.a1B2c3d", "other.ini.a1B2c3", "mfpref.ini.L1nk00"}));
}

// Another copy of the program saving at the same moment holds a lock on its temporary file.
TEST_F(TextFile, ASaveLeavesTheTemporaryFileOfASaveInProgress) {
    const fs::path busy = folder / "mfpref.ini.Busy42";
    Write(busy, "59\r\n");
    // A flock lock belongs to the open file, not to the process, so the save meets it as a
    // stranger's although both run in this test.
    const int descriptor = open(busy.c_str(), O_RDONLY);
    ASSERT_GE(descriptor, 0);
    ASSERT_EQ(flock(descriptor, LOCK_EX), 0);
    ReplaceFile(folder / "mfpref.ini", "new\r\n");
    EXPECT_TRUE(fs::exists(busy));
    // Closing the one descriptor drops the lock; the same file is now a leftover, and the next
    // save removes it.
    close(descriptor);
    ReplaceFile(folder / "mfpref.ini", "new\r\n");
    EXPECT_FALSE(fs::exists(busy));
}

// Saving over a link replaced the link by a plain file and left its target as it was.
TEST_F(TextFile, ASaveThroughALinkReplacesTheTargetAndKeepsTheLinkAndThePermissions) {
    fs::create_directories(folder / "dotfiles" / "nivara");
    const fs::path target = folder / "dotfiles" / "nivara" / "mfpref.ini";
    Write(target, "old\r\n");
    // With the common umask of 022 a new file would get 0644, so finding 0640 afterwards shows
    // that the mode was carried over.
    ASSERT_EQ(chmod(target.c_str(), 0640), 0);
    // A relative link to a relative link, as a dotfiles manager makes them.
    fs::create_symlink("dotfiles/nivara/mfpref.ini", folder / "middle");
    // A relative link is resolved from the folder that holds it: mfpref.ini leads to middle, and
    // middle to dotfiles/nivara/mfpref.ini.
    fs::create_symlink("middle", folder / "mfpref.ini");
    // The leftover lies beside the real file, not beside the link, so it goes only if the save
    // clears up in the target's folder.
    Write(folder / "dotfiles" / "nivara" / "mfpref.ini.Zz9Zz9", "leftover");
    ReplaceFile(folder / "mfpref.ini", "new\r\n");
    EXPECT_TRUE(fs::is_symlink(folder / "mfpref.ini"));
    EXPECT_EQ(fs::read_symlink(folder / "mfpref.ini"), "middle");
    EXPECT_TRUE(fs::is_symlink(folder / "middle"));
    EXPECT_EQ(Read(target), "new\r\n");
    struct stat saved {};
    ASSERT_EQ(stat(target.c_str(), &saved), 0);
    // The mask drops the file type from st_mode and keeps the permission bits.
    EXPECT_EQ(saved.st_mode & 07777, 0640u);
    EXPECT_FALSE(fs::exists(target.string() + ".Zz9Zz9"));
    EXPECT_EQ(Entries(), (std::set<std::string>{"dotfiles", "middle", "mfpref.ini"}));
}

TEST_F(TextFile, ASaveThroughADanglingLinkCreatesItsTargetAndALoopFails) {
    fs::create_symlink("made.ini", folder / "mfpref.ini");
    ReplaceFile(folder / "mfpref.ini", "new\r\n");
    EXPECT_TRUE(fs::is_symlink(folder / "mfpref.ini"));
    EXPECT_EQ(Read(folder / "made.ini"), "new\r\n");

    // a leads to b and b back to a, so there is no file at the end to write. The save must fail
    // without replacing either link.
    fs::create_symlink("b", folder / "a");
    fs::create_symlink("a", folder / "b");
    EXPECT_THROW(ReplaceFile(folder / "a", "new\r\n"), EFCreateError);
    EXPECT_TRUE(fs::is_symlink(folder / "a"));
    EXPECT_TRUE(fs::is_symlink(folder / "b"));
}

TEST_F(TextFile, MissingFoldersAreMadePrivateAndExistingOnesKept) {
    const fs::path file = folder / "config" / "nivara" / "mfpref.ini";
    // The second call finds the folders already there and must accept them.
    CreateParentFolders(file);
    CreateParentFolders(file);
    for (const fs::path& made : {folder / "config", folder / "config" / "nivara"})
        EXPECT_EQ(fs::status(made).permissions(), fs::perms::owner_all) << made;
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all); // mkdtemp's, untouched
    // A plain file stands where a folder is needed, so nothing can be made below it.
    Write(folder / "plain", "");
    EXPECT_THROW(CreateParentFolders(folder / "plain" / "nivara" / "mfpref.ini"), EFCreateError);
}

} // namespace
