/*
 * Checks which paths are chosen for the preference file and the autostart entry, given
 * XDG_CONFIG_HOME, HOME and the working folder. The fixture moves each test into an empty
 * temporary folder, so a stray mfpref.ini cannot change the result, and ScopedVariable sets the
 * environment for one block. Both belong to the whole process and are therefore put back
 * afterwards.
 */
#include "SettingsLocation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

// Sets or unsets an environment variable for the lifetime of the object.
class ScopedVariable {
public:
    // The old value is copied before the change, because setenv and unsetenv may invalidate the
    // pointer from getenv. A null value unsets the variable, which is a different case from an
    // empty one.
    ScopedVariable(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name))
            old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedVariable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass string
    // literals.
    const char* name_;
    // Empty when the variable did not exist, so that the destructor unsets it rather than leaving
    // an empty value.
    std::optional<std::string> old_;
};

// Runs in an empty working folder of its own.
class SettingsLocation : public ::testing::Test {
protected:
    void SetUp() override {
        std::string name = fs::temp_directory_path() / "nivara-location-XXXXXX";
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        folder = name;
        previous = fs::current_path();
        fs::current_path(folder);
    }
    void TearDown() override {
        // Leave the folder before deleting it, or the process would be left with a working folder
        // that no longer exists.
        fs::current_path(previous);
        fs::remove_all(folder);
    }
    fs::path folder;
    fs::path previous;
};

TEST_F(SettingsLocation, FollowsTheDesktopsConfigurationFolder) {
    const struct {
        const char* configHome;
        const char* home;
        const char* preferences;
        const char* autostart;
    } cases[] = {
        {"/srv/conf", "/home/ann", "/srv/conf/nivara/mfpref.ini", "/srv/conf/autostart/nivara.desktop"},
        {nullptr, "/home/ann", "/home/ann/.config/nivara/mfpref.ini", "/home/ann/.config/autostart/nivara.desktop"},
        {"", "/home/ann", "/home/ann/.config/nivara/mfpref.ini", "/home/ann/.config/autostart/nivara.desktop"},
        // A relative value is not a configuration folder.
        {"conf", "/home/ann", "/home/ann/.config/nivara/mfpref.ini", "/home/ann/.config/autostart/nivara.desktop"},
        // Bytes outside any code page reach the path as they are.
        {nullptr, "/home/\xD0\xB4\xD0\xBC\xD0\xB8\xD1\x82\xD1\x80\xD0\xB8\xD0\xB9 ",
         "/home/\xD0\xB4\xD0\xBC\xD0\xB8\xD1\x82\xD1\x80\xD0\xB8\xD0\xB9 /.config/nivara/mfpref.ini",
         "/home/\xD0\xB4\xD0\xBC\xD0\xB8\xD1\x82\xD1\x80\xD0\xB8\xD0\xB9 /.config/autostart/nivara.desktop"},
    };
    for (const auto& c : cases) {
        const ScopedVariable configHome("XDG_CONFIG_HOME", c.configHome);
        const ScopedVariable home("HOME", c.home);
        EXPECT_EQ(PreferenceFilePath(), c.preferences) << c.preferences;
        EXPECT_EQ(AutostartEntryPath(), c.autostart) << c.autostart;
    }
}

TEST_F(SettingsLocation, AFileInTheWorkingFolderIsUsedInstead) {
    const ScopedVariable configHome("XDG_CONFIG_HOME", "/srv/conf");
    std::ofstream("mfpref.ini") << "59\r\n";
    EXPECT_EQ(PreferenceFilePath(), "mfpref.ini");
    fs::remove("mfpref.ini");
    fs::create_symlink("/srv/conf/elsewhere.ini", "mfpref.ini"); // even a link to a file yet to come
    EXPECT_EQ(PreferenceFilePath(), "mfpref.ini");
    // The file in the working folder redirects the preferences alone; the autostart entry still
    // follows XDG_CONFIG_HOME.
    EXPECT_EQ(AutostartEntryPath(), "/srv/conf/autostart/nivara.desktop");
}

} // namespace
