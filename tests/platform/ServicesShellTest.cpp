/*
 * Exercises DesktopShellService, whose ShellExecute turns a request into either a link for the
 * desktop opener or the detached start of a program. WatchedShell overrides both ways out and
 * records the calls, so most tests run the real classification without opening anything.
 * ShellFolder builds a scratch folder and moves the process into it, so relative names resolve
 * there, and goes back afterwards. The tests that use an unreplaced service start real processes,
 * and one of them waits for its child to read what it wrote.
 */
#include "LiveServices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The desktop shell with its two ways out replaced by a record of what would have happened.
class WatchedShell : public DesktopShellService {
public:
    // One recorded start. The defaulted comparison covers program, arguments and directory
    // together, so a test can compare whole vectors of starts.
    struct Start {
        std::string Program;
        std::vector<std::string> Arguments;
        std::string Directory;
        bool operator==(const Start&) const = default;
    };

    std::vector<std::string> opened;
    std::vector<Start> started;
    // The answer both overrides give. A call is recorded whether it succeeds or not.
    bool succeed = true;

protected:
    bool OpenWithDesktop(const std::string& url) override {
        opened.push_back(url);
        return succeed;
    }
    bool StartDetached(const std::string& program, const std::vector<std::string>& arguments,
                       const std::string& directory) override {
        started.push_back({program, arguments, directory});
        return succeed;
    }
};

// A scratch folder with a program, a document and a program carrying no ".exe" suffix; the
// process works in it while the fixture lives.
class ShellFolder : public ::testing::Test {
protected:
    // Process id and test name together keep parallel runs out of each other's folder, and
    // remove_all clears what an earlier process with the same id may have left. The old working
    // directory is stored before the change because TearDown needs it.
    void SetUp() override {
        root = fs::temp_directory_path() / ("nivara-shell-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "sub dir");
        MakeProgram(root / "prog");
        MakeProgram(root / "Nivara3");
        std::ofstream(root / "notes.txt") << "text";
        std::ofstream(root / "sub dir" / "read me.txt") << "text";
        previous = fs::current_path();
        fs::current_path(root);
    }
    // The process leaves the folder before deleting it. Otherwise it would stand in a directory
    // that no longer exists, and current_path() in the next SetUp would throw.
    void TearDown() override {
        fs::current_path(previous);
        fs::remove_all(root);
    }
    // The stream is a temporary, so the file is written and closed before its permissions change.
    // owner_all includes the execute bit, which notes.txt lacks.
    static void MakeProgram(const fs::path& path) {
        std::ofstream(path) << "#!/bin/true\n";
        fs::permissions(path, fs::perms::owner_all);
    }
    std::string Root() const { return root.string(); }
    // The percent-encoded link of a path without other special characters than blanks.
    static std::string FileUrl(const fs::path& path) {
        std::string url = "file://";
        for (char c : path.string())
            url += c == ' ' ? std::string("%20") : std::string(1, c);
        return url;
    }

    fs::path root;
    fs::path previous;
    WatchedShell shell;
};

TEST_F(ShellFolder, LinksAndMailGoToTheDesktopOpener) {
    const struct {
        std::string File;
        std::string Url;
    } cases[] = {
        {"https://example.org/moon", "https://example.org/moon"},
        {"https://example.org/a b", "https://example.org/a%20b"},
        {"  https://example.org/x  ", "https://example.org/x"},
        {"mailto:someone@example.org", "mailto:someone@example.org"},
        {"www.example.org", "http://www.example.org"},
        {"ftp://example.org/file", "ftp://example.org/file"},
    };
    for (const auto& c : cases) {
        // Emptied for each case, so the comparison below also proves that the opener was called
        // exactly once. The started list is not emptied, so the single check after the loop covers
        // the whole table.
        shell.opened.clear();
        EXPECT_EQ(SHELL_EXECUTE_SUCCESS,
                  shell.ShellExecute("open", c.File, "", "", SW_SHOWNORMAL))
            << c.File;
        EXPECT_EQ(std::vector<std::string>{c.Url}, shell.opened) << c.File;
    }
    EXPECT_TRUE(shell.started.empty());
}

// An absolute file name wins over the directory, as the case with "/" shows, and a folder opens in
// the same way as a document. The parameters "-ignored" must have no effect: the recorded link is
// the plain path and no program starts.
TEST_F(ShellFolder, DocumentsOpenAsFileLinksAgainstTheDirectoryOrTheCurrentOne) {
    const struct {
        std::string File;
        std::string Directory;
        fs::path Expected;
    } cases[] = {
        {"notes.txt", "", root / "notes.txt"},
        {"read me.txt", Root() + "/sub dir", root / "sub dir" / "read me.txt"},
        {Root() + "/notes.txt", "/", root / "notes.txt"},
        {"sub dir", "", root / "sub dir"},
    };
    for (const auto& c : cases) {
        shell.opened.clear();
        EXPECT_EQ(SHELL_EXECUTE_SUCCESS,
                  shell.ShellExecute("", c.File, "-ignored", c.Directory, SW_SHOW))
            << c.File;
        ASSERT_EQ(1u, shell.opened.size()) << c.File;
        EXPECT_EQ(FileUrl(c.Expected), shell.opened[0]) << c.File;
    }
    EXPECT_TRUE(shell.started.empty());
}

// The program is recorded by its full path, but the directory is handed on as given: "prog" with
// an empty directory is found in the current one and still starts with "". The text "; rm -rf x"
// becomes four plain arguments. "Nivara3.exe" finds the file Nivara3, whereas "NIVARA3.EXE" finds
// nothing, so letter case counts.
TEST_F(ShellFolder, ProgramsStartDetachedWithTheirSplitParametersAndDirectory) {
    const struct {
        std::string File;
        std::string Parameters;
        std::string Directory;
        WatchedShell::Start Expected;
    } cases[] = {
        {"prog", "-a \"b c\"", Root(), {Root() + "/prog", {"-a", "b c"}, Root()}},
        {"prog", "", "", {Root() + "/prog", {}, ""}},
        {Root() + "/prog", "; rm -rf x", "", {Root() + "/prog", {";", "rm", "-rf", "x"}, ""}},
        // The restart asks for the Windows file name.
        {"Nivara3.exe", "", "", {Root() + "/Nivara3", {}, ""}},
        {"NIVARA3.EXE", "", "", {}},
    };
    for (const auto& c : cases) {
        shell.started.clear();
        const int result = shell.ShellExecute("", c.File, c.Parameters, c.Directory, SW_SHOW);
        // An empty expected program marks a case that must fail with SE_ERR_FNF and start nothing.
        if (c.Expected.Program.empty()) {
            EXPECT_EQ(SE_ERR_FNF, result) << c.File;
            EXPECT_TRUE(shell.started.empty()) << c.File;
            continue;
        }
        EXPECT_EQ(SHELL_EXECUTE_SUCCESS, result) << c.File;
        EXPECT_EQ(std::vector<WatchedShell::Start>{c.Expected}, shell.started) << c.File;
    }
    EXPECT_TRUE(shell.opened.empty());
}

// Quotes group text without ending the argument, so x"y z"w gives the single argument "xy zw".
// Three quotes in a row inside a quoted part stand for one literal quote: "a """ b" opens, takes a
// and a blank, adds one quote, then a blank and b, and closes. Backslashes are kept as they are, a
// quote left open runs to the end, and blanks alone give no arguments.
TEST_F(ShellFolder, ParametersAreSplitAtBlanksAndGroupedByQuotesWithNothingReadAsShellSyntax) {
    const struct {
        std::string Parameters;
        std::vector<std::string> Arguments;
    } cases[] = {
        {"", {}},
        {"   ", {}},
        {"a b  c", {"a", "b", "c"}},
        {"\ta\tb ", {"a", "b"}},
        {"\"b c\" d", {"b c", "d"}},
        {"x\"y z\"w", {"xy zw"}},
        {R"("a """ b")", {"a \" b"}},
        {R"(a\\b C:\x)", {R"(a\\b)", R"(C:\x)"}},
        {"\"open ended", {"open ended"}},
        {"$HOME `id` a|b > out", {"$HOME", "`id`", "a|b", ">", "out"}},
        {"caf\xE9", {"caf\xC3\xA9"}}, // Windows-1252 in, UTF-8 to the program
    };
    for (const auto& c : cases) {
        shell.started.clear();
        EXPECT_EQ(SHELL_EXECUTE_SUCCESS, shell.ShellExecute("", "prog", c.Parameters, "", SW_SHOW)) << c.Parameters;
        // Asserted rather than expected, because the next line reads the first element and would
        // run past an empty vector.
        ASSERT_EQ(1u, shell.started.size()) << c.Parameters;
        EXPECT_EQ(c.Arguments, shell.started[0].Arguments) << c.Parameters;
    }
}

// The scratch folder holds no file named "true", so the name can be found only through PATH.
TEST_F(ShellFolder, ABareProgramNameIsAlsoLookedForAlongThePath) {
    EXPECT_EQ(SHELL_EXECUTE_SUCCESS, shell.ShellExecute("open", "true", "", "", SW_SHOW));
    ASSERT_EQ(1u, shell.started.size());
    // The folder differs between systems, /bin or /usr/bin for example, so only its being absolute
    // and the file name are checked.
    EXPECT_TRUE(fs::path(shell.started[0].Program).is_absolute());
    EXPECT_EQ("true", fs::path(shell.started[0].Program).filename());
}

// A file that is not found, an empty name included, gives SE_ERR_FNF. A program that exists but is
// given a missing working directory gives SE_ERR_PNF. An operation such as "print" or "edit" gives
// SE_ERR_NOASSOC even though its target would open with "open" or an empty operation.
TEST_F(ShellFolder, FailuresAnswerWithTheShellsErrorNumbers) {
    const struct {
        std::string Operation;
        std::string File;
        std::string Directory;
        int Result;
    } cases[] = {
        {"", "missing.txt", "", SE_ERR_FNF},
        {"", "", "", SE_ERR_FNF},
        {"open", "   ", "", SE_ERR_FNF},
        {"", "C:\\Windows\\notepad.exe", "", SE_ERR_FNF},
        {"", "sub dir/missing", "", SE_ERR_FNF},
        {"", "prog", Root() + "/no such folder", SE_ERR_PNF},
        {"print", "notes.txt", "", SE_ERR_NOASSOC},
        {"edit", "https://example.org", "", SE_ERR_NOASSOC},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.Result, shell.ShellExecute(c.Operation, c.File, "", c.Directory, SW_SHOW))
            << c.File;
    EXPECT_TRUE(shell.opened.empty());
    EXPECT_TRUE(shell.started.empty());
}

TEST_F(ShellFolder, AFailedHandOverIsReportedAsAFailure) {
    shell.succeed = false;
    EXPECT_EQ(SE_ERR_NOASSOC, shell.ShellExecute("open", "https://example.org", "", "", SW_SHOW));
    EXPECT_EQ(SE_ERR_NOASSOC, shell.ShellExecute("open", "notes.txt", "", "", SW_SHOW));
    // ShellExecute reports success by values above 32, so this accepts any failure number for a
    // program that did not start.
    EXPECT_LE(shell.ShellExecute("", "prog", "", "", SW_SHOW), 32);
}

// The real hand-over to a detached process, without the shell's classification.
class OpenShell : public DesktopShellService {
public:
    using DesktopShellService::StartDetached;
};

// The start of a missing program must come back as false to the caller and not be lost in the
// detached process. The last call goes through the full classification with an absolute path, two
// arguments and "/" as working directory.
TEST(DesktopShell, StartsARealProgramAndReportsOneThatCannotStart) {
    OpenShell shell;
    EXPECT_TRUE(shell.StartDetached("/bin/true", {"ignored"}, ""));
    EXPECT_FALSE(shell.StartDetached("/nonexistent/nivara-program", {}, ""));
    EXPECT_EQ(SHELL_EXECUTE_SUCCESS, shell.ShellExecute("", "/bin/true", "a b", "/", SW_SHOW));
}

// The restart trimmed the program's path and read it as Windows-1252: a program at ".../Nivara3 "
// started its neighbour ".../Nivara3", and one under /home/дмитрий/ did not start at all.
TEST_F(ShellFolder, AProgramStartsByTheExactBytesOfItsPath) {
    const fs::path ran = root / "ran";
    const std::string folders[] = {
        "plain",
        "\xD0\xB4\xD0\xBC\xD0\xB8\xD1\x82\xD1\x80\xD0\xB8\xD0\xB9", // Cyrillic, outside Windows-1252
        "caf\xE9",                                                      // a Latin-1 byte, not UTF-8
    };
    for (const std::string& folder : folders) {
        // Both neighbours exist before either is started. A path that lost its trailing blank
        // would therefore still start something, and the mistake shows in the path the script
        // writes.
        for (const char* name : {"Nivara3 ", "Nivara3"}) {
            fs::create_directories(root / folder);
            const fs::path program = root / folder / name;
            // The script writes the path the system started it by, and its one argument.
            std::ofstream(program) << "#!/bin/sh\nprintf '%s|%s' \"$0\" \"$1\" > '" << ran.string() << "'\n";
            fs::permissions(program, fs::perms::owner_all);
        }
        for (const char* name : {"Nivara3 ", "Nivara3"}) {
            const std::string program = (root / folder / name).string();
            // Without this, the output of the previous round could pass for that of a program that
            // never ran.
            fs::remove(ran);
            DesktopShellService desktop;
            ASSERT_TRUE(desktop.StartProgram(program, {"a b"})) << program;
            int status = 0;
            // Blocks until the child has ended, so the script has finished writing before the file
            // is read. It relies on StartProgram leaving the new process as a child of this one;
            // otherwise wait would return -1.
            ASSERT_GT(::wait(&status), 0);
            std::ifstream in(ran, std::ios::binary);
            // For the first name in "plain" the text ends in "/plain/Nivara3 |a b". The blank
            // before the bar shows that the path was not trimmed, and the one after the a that the
            // argument was not split.
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
                      program + "|a b");
        }
    }
}

// The paths are a missing file, a file without the execute bit, a folder and a bare name. "true"
// would be found along PATH by ShellExecute, but StartProgram takes its path literally and must
// refuse it.
TEST_F(ShellFolder, AProgramThatCannotStartIsReportedAndNothingIsLookedUp) {
    std::ofstream(root / "plain.txt") << "text";
    DesktopShellService desktop;
    for (const std::string& path : {Root() + "/missing", Root() + "/plain.txt", Root() + "/sub dir", std::string("true")})
        EXPECT_FALSE(desktop.StartProgram(path, {})) << path;
}

} // namespace
