/*
 * Checks the command line at two levels: ParseCommandLine called directly on lists of arguments,
 * and the built program run as a child process. For the second, RunProgram starts the program
 * without a display, waits for its end and hands back a ProgramRun with the exit status and both
 * output streams. The expected output is mostly built from HelpText and UsageText, so a reworded
 * help needs no change here. A last test ties the help text to the option names.
 */
#include "CommandLine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

TEST(CommandLine, ReadsTheWindowOptionsHelpVersionAndTheFirstWrongArgument) {
    // Options read before the wrong argument keep their effect: "--help hidden" gives both Help
    // and an Error. A lone "-" counts as an argument, not as an option.
    const struct {
        std::vector<std::string> Arguments;
        TStartWindow Window;
        bool Help, Version;
        std::string Error;
    } cases[] = {
        {{}, TStartWindow::Saved, false, false, ""},
        {{"--hidden"}, TStartWindow::Hidden, false, false, ""}, // the autostart entry's
        {{"--shown"}, TStartWindow::Shown, false, false, ""},
        {{"--hidden", "--shown"}, TStartWindow::Shown, false, false, ""}, // the last one counts
        {{"--shown", "--hidden"}, TStartWindow::Hidden, false, false, ""},
        {{"-h"}, TStartWindow::Saved, true, false, ""},
        {{"--version", "--help"}, TStartWindow::Saved, true, true, ""},
        {{"--bogus"}, TStartWindow::Saved, false, false, "unknown option '--bogus'"},
        {{"--hidden=1", "-x"}, TStartWindow::Saved, false, false, "unknown option '--hidden=1'"},
        {{"--Hidden"}, TStartWindow::Saved, false, false, "unknown option '--Hidden'"},
        {{"--help", "hidden"}, TStartWindow::Saved, true, false, "unexpected argument 'hidden'"},
        {{"-"}, TStartWindow::Saved, false, false, "unexpected argument '-'"},
        {{""}, TStartWindow::Saved, false, false, "unexpected argument ''"},
    };
    for (const auto& c : cases) {
        const TCommandLine line = ParseCommandLine(c.Arguments);
        // front() on an empty vector is undefined, hence "(none)". Rows that begin with the same
        // argument share this label in a failure message.
        const std::string what = c.Arguments.empty() ? "(none)" : c.Arguments.front();
        EXPECT_EQ(line.Window, c.Window) << what;
        EXPECT_EQ(line.Help, c.Help) << what;
        EXPECT_EQ(line.Version, c.Version) << what;
        EXPECT_EQ(line.Error, c.Error) << what;
    }
}

// What a run of the program printed and how it ended.
struct ProgramRun {
    // Stays -1 when the program could not be started, a value no finished run gives.
    int Status = -1;
    std::string Out, Err;
};

// A file that cannot be opened reads as an empty string, not as an error.
std::string ReadWhole(const fs::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs the program with the arguments and this process's environment without any display, plus
// the given variables, its output caught in files.
ProgramRun RunProgram(const std::vector<std::string>& arguments, const std::vector<std::string>& variables) {
    // The process id keeps test processes running at the same time out of each other's files.
    const fs::path folder = fs::temp_directory_path() / ("nivara-command-line-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        const std::string variable = *entry;
        // "DISPLAY=:0" gives "DISPLAY". The whole name is compared, so a variable that merely
        // starts with one of these names is passed on.
        const std::string name = variable.substr(0, variable.find('='));
        if (name != "DISPLAY" && name != "WAYLAND_DISPLAY" && name != "QT_QPA_PLATFORM" &&
            name != "XDG_SESSION_TYPE" && name != "DBUS_SESSION_BUS_ADDRESS" && name != "XDG_CONFIG_HOME")
            environment.push_back(variable);
    }
    // Points the program at a folder not yet made, so the user's own settings cannot change the
    // result.
    environment.push_back("XDG_CONFIG_HOME=" + (folder / "config").string());
    // The inherited display variables are gone by now, so a DISPLAY given by a test is the only
    // one in the list.
    environment.insert(environment.end(), variables.begin(), variables.end());
    std::vector<std::string> argv = {NIVARA_PROGRAM};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    // The pointers lead into the strings themselves, so both vectors must be complete before this
    // is called and stay unchanged until the spawn. The closing null marks the end of the list for
    // posix_spawn.
    const auto pointers = [](std::vector<std::string>& texts) {
        std::vector<char*> list;
        for (std::string& text : texts)
            list.push_back(text.data());
        list.push_back(nullptr);
        return list;
    };
    std::vector<char*> argvPointers = pointers(argv), environmentPointers = pointers(environment);
    const fs::path out = folder / "out", err = folder / "err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = -1;
    ProgramRun run;
    // No search through PATH takes place: NIVARA_PROGRAM has to be a path to the file.
    if (posix_spawn(&pid, argvPointers[0], &actions, nullptr, argvPointers.data(), environmentPointers.data()) == 0) {
        int status = 0;
        // The output is read only after the program has ended, so the files are complete; files
        // also cannot fill up and block it as an unread pipe could.
        waitpid(pid, &status, 0);
        // A run ended by a signal is told apart as shells do it: signal 11 gives 139.
        run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    run.Out = ReadWhole(out);
    run.Err = ReadWhole(err);
    fs::remove_all(folder);
    return run;
}

// Every run is without a display: the answers that open no window come back all the same, and
// a start says in one line that there is nothing to open the window on.
TEST(CommandLine, TheProgramAnswersWithoutAWindowAndSaysWhenThereIsNoDisplay) {
    const std::string usage = UsageText();
    // Status 0 goes with an answered request, 2 with a wrong argument and 1 with a missing or
    // unreachable display. Both streams are compared whole, so a stray warning on either fails the
    // row.
    const struct {
        std::vector<std::string> Arguments;
        std::vector<std::string> Variables;
        int Status;
        std::string Out, Err;
    } cases[] = {
        {{"--help"}, {}, 0, HelpText(), ""},
        {{"-h", "--hidden"}, {}, 0, HelpText(), ""},
        {{"--version"}, {}, 0, "nivara " NIVARA_VERSION "\n", ""},
        {{"--bogus"}, {}, 2, "", "nivara: unknown option '--bogus'\n" + usage},
        {{"--hidden", "extra"}, {}, 2, "", "nivara: unexpected argument 'extra'\n" + usage},
        {{}, {}, 1, "", "nivara: no display to open the window on: DISPLAY and WAYLAND_DISPLAY are not set\n"},
        // A display that nobody serves, as after the X server it named has gone.
        {{"--shown"}, {"DISPLAY=:65000"}, 1, "", "nivara: cannot connect to the display (DISPLAY=:65000)\n"},
    };
    for (const auto& c : cases) {
        const std::string what = c.Arguments.empty() ? "(none)" : c.Arguments.front();
        const ProgramRun run = RunProgram(c.Arguments, c.Variables);
        EXPECT_EQ(run.Status, c.Status) << what;
        EXPECT_EQ(run.Out, c.Out) << what;
        EXPECT_EQ(run.Err, c.Err) << what;
    }
}

TEST(CommandLine, TheHelpNamesEveryOptionTheProgramTakes) {
    const std::string help = HelpText();
    // rfind from position 0 can match only at the very start, so this says that the help begins
    // with the usage text.
    EXPECT_EQ(help.rfind(UsageText(), 0), 0u);
    // The two spaces before and the one after pin the option to its own entry in the list; a
    // mention such as "[--hidden]" would not count.
    for (const char* option : {kHiddenOption, kShownOption, "-h, --help", "--version"})
        EXPECT_NE(help.find(std::string("  ") + option + " "), std::string::npos) << option;
}

} // namespace
