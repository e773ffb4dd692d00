#include "Locale.h"
#include "Cp1252.h"
#include "DateTime.h"

#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

// glibc's newlocale keeps the list it splits LOCPATH into; only these tests set LOCPATH.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:__argz_add_sep\n";
}

namespace {

// Sets LC_ALL for the lifetime of the object.
class TimeLocale {
public:
    explicit TimeLocale(const char* name) {
        if (const char* old = std::getenv("LC_ALL"))
            previous_ = old, had_ = true;
        setenv("LC_ALL", name, 1);
    }
    ~TimeLocale() {
        if (had_)
            setenv("LC_ALL", previous_.c_str(), 1);
        else
            unsetenv("LC_ALL");
    }

private:
    std::string previous_;
    bool had_ = false;
};

TEST(Locale, CLocaleGivesEnglishDayNamesSundayFirst) {
    TimeLocale c("C");
    const auto names = ShortDayNames();
    EXPECT_EQ(names[0], "Sun");
    EXPECT_EQ(names[1], "Mon");
    EXPECT_EQ(names[6], "Sat");
}

TEST(Locale, LongTimeFormatIsWhatStrftimeGivesForX) {
    TimeLocale c("C");
    EXPECT_EQ(LongTimeFormat(), "%H:%M:%S");
}

TEST(Locale, TimeToStrShowsTheTimeOfDayOnly) {
    TimeLocale c("C");
    const struct {
        TDateTime Value;
        std::string Text;
    } cases[] = {
        {EncodeTime(6, 5, 4, 0), "06:05:04"},
        {36526.0 + EncodeTime(23, 59, 59, 400), "23:59:59"},
        {EncodeTime(23, 59, 59, 999), "23:59:59"},
        {-1.25, "18:00:00"}, // the count is linear: three quarters into day -2
        {EncodeTime(12, 0, 0, 600), "12:00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimeToStr(c.Value), c.Text) << c.Value;
}

// Sets or clears one environment variable for the lifetime of the object.
class EnvironmentValue {
public:
    EnvironmentValue(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name))
            previous_ = old, had_ = true;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvironmentValue() {
        if (had_)
            setenv(name_.c_str(), previous_.c_str(), 1);
        else
            unsetenv(name_.c_str());
    }
    EnvironmentValue(const EnvironmentValue&) = delete;
    EnvironmentValue& operator=(const EnvironmentValue&) = delete;

private:
    std::string name_;
    std::string previous_;
    bool had_ = false;
};

// Real locales compiled once into a folder of their own, found through LOCPATH, so that the tests
// need no locale installed on the machine.
class UserLocale : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = ::testing::TempDir() + "nivara-locales-" + std::to_string(getpid());
        // An output with a slash keeps localedef out of the system's locale archive.
        const std::string out = "'" + folder_ + "/";
        const std::string command = "mkdir -p '" + folder_ + "' && (localedef -i sv_SE -f UTF-8 " + out +
                                    "sv_SE.UTF-8' & localedef -i sv_SE -f ISO-8859-1 " + out +
                                    "sv_SE.ISO-8859-1' & localedef -i en_US -f UTF-8 " + out +
                                    "en_US.UTF-8' & wait) && test -d " + out + "sv_SE.UTF-8' && test -d " +
                                    out + "sv_SE.ISO-8859-1' && test -d " + out + "en_US.UTF-8'";
        built_ = std::system(command.c_str()) == 0;
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(folder_); }
    void SetUp() override {
        ASSERT_TRUE(built_) << "localedef (package locales) could not build the locales";
    }

    // LC_TIME is asked for: LC_ALL over LC_TIME over LANG.
    EnvironmentValue path_{"LOCPATH", folder_.c_str()};
    EnvironmentValue all_{"LC_ALL", nullptr};
    EnvironmentValue time_{"LC_TIME", nullptr};
    EnvironmentValue lang_{"LANG", nullptr};

private:
    static inline std::string folder_;
    static inline bool built_ = false;
};

TEST_F(UserLocale, DayNamesAndLongTimeFormatFollowTheUsersLcTime) {
    const std::array<std::string, 7> english = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    const std::array<std::string, 7> swedish = {"s\xF6n", "m\xE5n", "tis", "ons", "tor", "fre", "l\xF6r"};
    const struct {
        const char* All;
        const char* Time;
        const char* Lang;
        std::array<std::string, 7> Names;
        std::string Format;
        std::string Evening; // 18:05:04
    } cases[] = {
        // UTF-8 names reach the program as Windows-1252 bytes.
        {"sv_SE.UTF-8", nullptr, nullptr, swedish, "%H:%M:%S", "18:05:04"},
        // 8-bit names are already the program's bytes.
        {"sv_SE.ISO-8859-1", nullptr, nullptr, swedish, "%H:%M:%S", "18:05:04"},
        {"en_US.UTF-8", nullptr, nullptr, english, "%r", "06:05:04 PM"},
        {nullptr, "en_US.UTF-8", "sv_SE.UTF-8", english, "%r", "06:05:04 PM"},
        {nullptr, nullptr, "sv_SE.UTF-8", swedish, "%H:%M:%S", "18:05:04"},
        {"en_US.UTF-8", "sv_SE.UTF-8", nullptr, english, "%r", "06:05:04 PM"},
        // A locale that is not there falls back to C.
        {"xx_XX.UTF-8", nullptr, nullptr, english, "%H:%M:%S", "18:05:04"},
    };
    for (const auto& c : cases) {
        EnvironmentValue all("LC_ALL", c.All);
        EnvironmentValue time("LC_TIME", c.Time);
        EnvironmentValue lang("LANG", c.Lang);
        const std::string where =
            std::string(c.All ? c.All : "-") + " " + (c.Time ? c.Time : "-") + " " + (c.Lang ? c.Lang : "-");
        EXPECT_EQ(ShortDayNames(), c.Names) << where;
        EXPECT_EQ(LongTimeFormat(), c.Format) << where;
        EXPECT_EQ(TimeToStr(36526.0 + EncodeTime(18, 5, 4, 0)), c.Evening) << where;
    }
}

TEST_F(UserLocale, TheProcesssOwnLocaleIsLeftAlone) {
    EnvironmentValue all("LC_ALL", "sv_SE.UTF-8");
    const std::string before = std::setlocale(LC_ALL, nullptr);
    ShortDayNames();
    TimeToStr(0.5);
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), before);
}

TEST(Cp1252, Utf8BecomesWindows1252AndUnknownCharactersQuestionMarks) {
    EXPECT_EQ(Utf8ToCp1252("59\xC2\xB0N"), "59\xB0N");
    EXPECT_EQ(Utf8ToCp1252("\xE2\x82\xAC"), "\x80"); // the euro sign
    EXPECT_EQ(Utf8ToCp1252("\xD0\x96"), "?");        // a Cyrillic letter
    EXPECT_EQ(Utf8ToCp1252("a\xFF"
                           "b"),
              "a?b");                                 // a broken sequence
    EXPECT_EQ(Utf8ToCp1252("\xF0\x9F\x8C\x95"), "?"); // beyond the basic plane
}

} // namespace
