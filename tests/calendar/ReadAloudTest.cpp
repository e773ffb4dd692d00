/*
 * Checks the English sentences for a calendar day and for the Moon photograph, their German forms,
 * and the lookup of a day in the quarter labels. Most tests walk a table of inputs and expected
 * results. The translation catalogue is shared through ProgramServices(), so the one test that
 * installs its own must take it out again, or the English expectations of tests run after it would
 * meet German words.
 */
#include "ReadAloud.h"

#include "DateTime.h"
#include "Services.h"
#include "Translation.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

TEST(ReadAloud, ADaySaysItsDateThenEachMarkItHas) {
    const TDateTime day = EncodeDate(2000, 1, 6);
    // Marks are given by position, and the spoken order differs from the field order: the fishing
    // day is the second field but is said after the Moon's phase. An empty text or a false flag
    // adds nothing, not even a comma.
    const struct {
        TDayMarks Marks;
        const char* Said;
    } cases[] = {
        {{}, "Thursday 6 January 2000"},
        {{"", "good fishing day", "", false, false}, "Thursday 6 January 2000, good fishing day"},
        {{"", "", "new moon", true, true}, "Thursday 6 January 2000, new moon, today, selected"},
        {{"Heilige Drei K\xF6nige", "good fishing day", "new moon", true, true},
         "Thursday 6 January 2000, Heilige Drei K\xF6nige, new moon, good fishing day, today, selected"},
        {{"", "", "", false, true}, "Thursday 6 January 2000, selected"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DayDescription(day, c.Marks), c.Said);
}

// A few of the window's texts in German.
class GermanWords : public TranslationCatalogue {
public:
    // Context and text must both match exactly; the last two arguments are ignored. An unknown
    // pair gives an empty list.
    std::vector<std::string> Find(const char* context, const char* text, const char*, int) const override {
        const std::map<std::pair<std::string, std::string>, std::string> words = {
            {{"ReadAloud", "%1 %2 %3 %4"}, "%1, %2. %3 %4"}, {{"ReadAloud", "Thursday"}, "Donnerstag"},
            {{"AlmanacText", "January"}, "Januar"},           {{"ReadAloud", "today"}, "heute"},
            {{"ReadAloud", "Moon, %1, %2 % lit"}, "Mond, %1, zu %2 % beleuchtet"},
            {{"PhaseNames", "full moon"}, "Vollmond"}};
        const auto found = words.find({context, text});
        return found == words.end() ? std::vector<std::string>{} : std::vector<std::string>{found->second};
    }
};

TEST(ReadAloud, TheWordsAndTheirOrderAreTheUsersLanguages) {
    const GermanWords german;
    // The catalogue is held by pointer to a local, so it must be reset before the test returns.
    // EXPECT_EQ carries on after a mismatch, so the reset is still reached.
    ProgramServices().translations = &german;
    EXPECT_EQ(DayDescription(EncodeDate(2000, 1, 6), {"", "", "", true, false}), "Donnerstag, 6. Januar 2000, heute");
    // Weekdays count from Sunday as 1, which makes Thursday 5.
    EXPECT_EQ(WeekdayName(5), "Donnerstag");
    EXPECT_EQ(MoonPhotoDescription(17, 0.999L), "Mond, Vollmond, zu 100 % beleuchtet");
    ProgramServices().translations = nullptr;
}

// The labels list a day, two days ("2, 31") or none; a number is a whole day, never a prefix.
TEST(ReadAloud, AQuarterDayIsOneTheQuarterLabelsList) {
    // The labels run new, first, full, last; here the full moon has none. Days 1, 3 and 6 occur
    // only as digits within "31" and "16", so a plain text search would wrongly find them.
    const TQuarterTexts quarters{"2, 31", "9", "", "16"};
    const struct {
        int Day;
        std::optional<TMoonQuarter> Quarter;
    } cases[] = {
        {2, TMoonQuarter::NewMoon},       {31, TMoonQuarter::NewMoon}, {9, TMoonQuarter::FirstQuarter},
        {16, TMoonQuarter::LastQuarter}, {1, std::nullopt},           {3, std::nullopt},
        {6, std::nullopt},               {23, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QuarterOfDay(quarters, c.Day), c.Quarter) << c.Day;
    EXPECT_EQ(QuarterOfDay(TQuarterTexts{}, 1), std::nullopt);
}

// The photograph's phase is its slot's; the percentage is the one the window shows, rounded half to
// even.
TEST(ReadAloud, ThePhotographSaysItsPhaseAndTheLitPercentage) {
    // 0.125 and 0.375 are exact in binary, so 12.5 and 37.5 are true ties: they go to the even 12
    // and 38, where rounding half up would give 13.
    const struct {
        int Slot;
        long double Fraction;
        const char* Said;
    } cases[] = {
        {1, 0.004L, "Moon, new moon, 0 % lit"},
        {4, 0.07L, "Moon, waxing crescent, 7 % lit"},
        {9, 0.5L, "Moon, first quarter, 50 % lit"},
        {17, 0.9996L, "Moon, full moon, 100 % lit"},
        {21, 0.125L, "Moon, waning gibbous, 12 % lit"},
        {30, 0.375L, "Moon, waning crescent, 38 % lit"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MoonPhotoDescription(c.Slot, c.Fraction), c.Said) << c.Slot;
}

} // namespace
