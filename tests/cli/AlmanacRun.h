/*
 * Gives each test a fresh folder as working directory and settings root, then calls RunAlmanac in
 * the test's own process with string streams in place of the standard ones. SetUp notes the old
 * working directory, and TearDown returns to it before deleting the folder.
 */
#pragma once

#include "Run.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

// Runs the command in a folder of its own, so that the settings file is the test's, and keeps its
// standard output and error.
class AlmanacRun : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("nivara-almanac-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        previous = std::filesystem::current_path();
        std::filesystem::current_path(folder);
        setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    }
    void TearDown() override {
        unsetenv("XDG_CONFIG_HOME");
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(folder);
    }

    int Run(const std::vector<std::string>& args) {
        std::vector<const char*> argv = {"nivara-almanac"};
        for (const std::string& arg : args)
            argv.push_back(arg.c_str());
        // Run may be called several times in one test, so the text of the run before is dropped
        // here.
        out.str("");
        err.str("");
        return RunAlmanac(static_cast<int>(argv.size()), argv.data(), out, err, true);
    }

    std::filesystem::path folder, previous;
    std::ostringstream out, err;
};
