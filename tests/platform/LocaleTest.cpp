#include "Locale.h"
#include "Cp1252.h"
#include "DateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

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
