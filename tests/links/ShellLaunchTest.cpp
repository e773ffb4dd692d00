/*
 * Checks that ShellLaunch passes its file, parameters, folder and show command to the installed
 * shell service unchanged and returns that service's result. The fixture makes sure the main form
 * exists, installs a fresh recording service for each test and takes it out afterwards. The tests
 * then compare the recorded calls with what they passed in.
 */
#include "FmxUtils.h"

#include "Application.h"
#include "Form.h"
#include "ShellService.h"
#include "TestServices.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The first form created is the program's main form for the rest of the process.
TForm* MainForm() {
    // A function-local static: the form is created at the first call, and later calls from other
    // tests get the same pointer.
    static TForm* form = [] {
        TForm* created = nullptr;
        Application->CreateForm(created);
        return created;
    }();
    return form;
}

class ShellLaunchTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainForm();
        SetShellService(&shell);
    }
    // The service is a member of the fixture, so it is unset before that member is destroyed.
    void TearDown() override { SetShellService(nullptr); }

    RecordingShellService shell;
};

TEST_F(ShellLaunchTest, HandsLongTextsToTheShellWhole) {
    // Far beyond the 79 characters a fixed buffer would keep.
    const std::string folder = "/opt/" + std::string(120, 'n') + "/moon almanac";
    const std::string file = folder + "/Nivara3.exe";
    // The folder has 138 characters (5 + 120 + 13), the file 150 and the parameters 202.
    const std::string parameters = "--" + std::string(200, 'p');
    ShellLaunch(file, parameters, folder, SW_SHOW);
    ASSERT_EQ(1u, shell.Calls().size());
    const auto& call = shell.Calls()[0];
    EXPECT_EQ(file, call.File);
    EXPECT_EQ(parameters, call.Parameters);
    EXPECT_EQ(folder, call.Directory);
    EXPECT_EQ("", call.Operation) << "the shell's default verb";
    EXPECT_EQ(SW_SHOW, call.ShowCommand);
}

TEST_F(ShellLaunchTest, PassesItsArgumentsAsTheyAre) {
    // Outer blanks, inner quotes and an empty file name must arrive without being trimmed, quoted
    // again or refused.
    const struct {
        std::string File;
        std::string Parameters;
        std::string Directory;
        int Show;
    } cases[] = {
        {"Nivara3.exe", "", "", SW_SHOW},
        {"/usr/local/bin/Nivara3", "", "", SW_SHOWNORMAL},
        {" report.txt ", "-a \"b c\"", "/tmp", SW_HIDE},
        {"", "", "", SW_SHOW},
    };
    for (const auto& c : cases) {
        // Without this the second case would find two calls, and index 0 would still be the first
        // case's.
        shell.Clear();
        ShellLaunch(c.File, c.Parameters, c.Directory, c.Show);
        ASSERT_EQ(1u, shell.Calls().size()) << c.File;
        const auto& call = shell.Calls()[0];
        EXPECT_EQ(c.File, call.File);
        EXPECT_EQ(c.Parameters, call.Parameters) << c.File;
        EXPECT_EQ(c.Directory, call.Directory) << c.File;
        EXPECT_EQ(c.Show, call.ShowCommand) << c.File;
    }
}

TEST_F(ShellLaunchTest, ReturnsTheShellsResult) {
    for (int result : {SE_ERR_OOM, SE_ERR_FNF, SE_ERR_NOASSOC, SHELL_EXECUTE_SUCCESS}) {
        shell.SetResult(result);
        EXPECT_EQ(result, ShellLaunch("/usr/bin/true", "", "", SW_SHOW));
    }
}

} // namespace
