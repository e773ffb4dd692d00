/*
 * Pins the code that a date gets for a German state and the name that belongs to a code. Positive
 * and negative codes lead to two separate name tables, and 0 means an ordinary day. Season starts
 * are passed in as absolute day numbers, so the 2024 set also serves tests of other years, where
 * it matches no date. The tables cover fixed, Easter-based and Advent days, then the cases where
 * several rules meet on one day and the limits of the date range.
 */
#include "Holidays.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The season starts of 2024 in UT: 20 March, 20 June, 22 September, 21 December.
TSeasonStarts Starts2024() {
    // The order is December, March, June, September, so index 1 is the spring start. EncodeDate
    // gives whole days, so the conversion to int loses nothing.
    return {static_cast<int>(EncodeDate(2024, 12, 21)), static_cast<int>(EncodeDate(2024, 3, 20)),
            static_cast<int>(EncodeDate(2024, 6, 20)), static_cast<int>(EncodeDate(2024, 9, 22))};
}

struct DayCode {
    int month, day, code;
};

TEST(GermanHolidayCodeTest, Year2024WithoutState) {
    // The movable entries follow from Easter on 31 March: Good Friday two days before it,
    // Ascension 39 days after it on 9 May and Whit Sunday 49 days after it on 19 May.
    const DayCode cases[] = {
        {1, 1, 1},
        {2, 2, -1},
        {2, 8, -3},
        {2, 12, -4},
        {2, 13, -5},
        {2, 14, -6},
        {3, 24, -8},
        {3, 25, -7},
        {3, 28, -9},
        {3, 29, 7},
        {3, 31, 8},
        {4, 1, 9},
        {5, 1, 2},
        {5, 9, 10},
        {5, 12, -10},
        {5, 19, 11},
        {5, 20, 12},
        {6, 29, -11},
        {9, 8, -12},
        {9, 29, -13},
        {10, 3, 3},
        {11, 17, -26},
        {11, 24, -25},
        {12, 1, -16},
        {12, 8, -17},
        {12, 15, -18},
        {12, 22, -19},
        {12, 24, -20},
        {12, 25, 5},
        {12, 26, 6},
        {12, 31, -15},
        // State holidays, none without a state; ordinary days.
        {1, 6, 0},
        {5, 30, 0},
        {8, 15, 0},
        {10, 31, 0},
        {11, 1, 0},
        {11, 20, 0},
        {1, 2, 0},
        {7, 15, 0},
    };
    for (const DayCode& c : cases) {
        EXPECT_EQ(c.code, GermanHolidayCode(gsNone, EncodeDate(2024, c.month, c.day), Starts2024()))
            << c.month << "/" << c.day;
    }
}

TEST(GermanHolidayCodeTest, Year2024StateHolidaysOnlyInTheirStates) {
    struct StateCase {
        int month, day, code;
        std::vector<TGermanState> states;
    };
    // Each entry lists all the states that keep the day; any state left out must get 0. 30 May is
    // Easter plus 60 days, and 20 November is eleven days before the first Sunday of Advent, 1
    // December.
    const StateCase cases[] = {
        {1, 6, 14, {gsBaden_Wuerttemberg, gsBayern, gsSachsen_Anhalt}},
        {5,
         30,
         13,
         {gsBaden_Wuerttemberg, gsBayern, gsHessen, gsNordrhein_Westfalen, gsRheinland_Pfalz, gsSaarland,
          gsThueringen}},
        {8, 15, 15, {gsBayern, gsSaarland}},
        {10, 31, 16, {gsBrandenburg, gsMecklenburg_Vorpommern, gsSachsen, gsSachsen_Anhalt, gsThueringen}},
        {11, 1, 4, {gsBaden_Wuerttemberg, gsBayern, gsNordrhein_Westfalen, gsRheinland_Pfalz, gsSaarland}},
        {11, 20, 17, {gsSachsen}},
    };
    for (const StateCase& c : cases) {
        // Walks the enumeration from the first state up to and including gsNone, which no entry
        // lists and which therefore expects 0 throughout. A new state has to lie between these two
        // to be covered.
        for (int s = gsBaden_Wuerttemberg; s <= gsNone; ++s) {
            const auto state = static_cast<TGermanState>(s);
            bool listed = false;
            for (TGermanState l : c.states) {
                listed = listed || l == state;
            }
            EXPECT_EQ(listed ? c.code : 0,
                      GermanHolidayCode(state, EncodeDate(2024, c.month, c.day), Starts2024()))
                << c.month << "/" << c.day << " state " << s;
        }
    }
}

TEST(GermanHolidayCodeTest, NationwideHolidaysHoldInEveryState) {
    for (int s = gsBaden_Wuerttemberg; s <= gsNone; ++s) {
        const auto state = static_cast<TGermanState>(s);
        EXPECT_EQ(1, GermanHolidayCode(state, EncodeDate(2024, 1, 1), Starts2024()));
        EXPECT_EQ(7, GermanHolidayCode(state, EncodeDate(2024, 3, 29), Starts2024()));
        EXPECT_EQ(3, GermanHolidayCode(state, EncodeDate(2024, 10, 3), Starts2024()));
        EXPECT_EQ(6, GermanHolidayCode(state, EncodeDate(2024, 12, 26), Starts2024()));
    }
}

TEST(GermanHolidayCodeTest, LaterRulesWinOnSharedDays) {
    struct Case {
        int year, month, day, code;
    };
    // Each date is claimed by two rules, except 4 May 2008, which shows where the displaced day
    // went. In 2008 Easter is 23 March, so Ascension, 39 days later, falls on 1 May and Whit
    // Sunday, 49 days later, on 11 May.
    const Case cases[] = {
        {2008, 5, 1, 10},    // Ascension on May Day
        {2008, 5, 11, 11},   // Whit Sunday on the second Sunday of May ...
        {2008, 5, 4, -10},   // ... so Mother's Day is a week earlier
        {2023, 12, 24, -20}, // Christmas Eve on the fourth Sunday of Advent
        {2016, 3, 25, 7},    // Good Friday on the Annunciation
        {2018, 3, 25, -8},   // Palm Sunday on the Annunciation
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.code, GermanHolidayCode(gsNone, EncodeDate(c.year, c.month, c.day), Starts2024()))
            << c.year << "-" << c.month << "-" << c.day;
    }
}

// The fourth Sunday of Advent is the last Sunday before Christmas Day, a full week before it when
// Christmas Day is itself a Sunday; the other three and the two Sundays before Advent follow from it.
TEST(GermanHolidayCodeTest, AdventSundaysCountBackFromTheLastSundayBeforeChristmasDay) {
    struct Case {
        int year; // Christmas Day on:
        int advent4Month, advent4Day;
    };
    const Case cases[] = {
        {2016, 12, 18}, // Sunday
        {2018, 12, 23}, // Tuesday
        {2019, 12, 22}, // Wednesday
        {2020, 12, 20}, // Friday
        {2021, 12, 19}, // Saturday
        {2022, 12, 18}, // Sunday
    };
    for (const Case& c : cases) {
        const TDateTime advent4 = EncodeDate(c.year, c.advent4Month, c.advent4Day);
        // Counted back from the fourth Sunday: for 2016, 18 December less 28 days is 20 November
        // with code -25, and less 35 days is 13 November with code -26.
        const struct {
            int daysBefore, code;
        } sundays[] = {{0, -19}, {7, -18}, {14, -17}, {21, -16}, {28, -25}, {35, -26}};
        for (const auto& sunday : sundays) {
            EXPECT_EQ(sunday.code, GermanHolidayCode(gsNone, advent4 - sunday.daysBefore, Starts2024()))
                << c.year << ", " << sunday.daysBefore << " days before the fourth Sunday";
        }
    }
    // Christmas Day on a Monday: the fourth Sunday is Christmas Eve, which keeps its own name.
    const TDateTime eve2023 = EncodeDate(2023, 12, 24);
    EXPECT_EQ(-20, GermanHolidayCode(gsNone, eve2023, Starts2024()));
    // The other Sundays still count from 24 December although that day shows another code: 17
    // December is the third and 3 December the first.
    EXPECT_EQ(-18, GermanHolidayCode(gsNone, eve2023 - 7, Starts2024()));
    EXPECT_EQ(-16, GermanHolidayCode(gsNone, eve2023 - 21, Starts2024()));
}

TEST(GermanHolidayCodeTest, SeasonStartsAreSpecialDaysUnlessAHolidayFallsOnThem) {
    const DayCode cases[] = {{3, 20, -21}, {6, 20, -22}, {9, 22, -23}, {12, 21, -24}};
    for (const DayCode& c : cases) {
        EXPECT_EQ(c.code, GermanHolidayCode(gsNone, EncodeDate(2024, c.month, c.day), Starts2024()));
    }
    // A season start on Good Friday 2024 gives way to the holiday.
    TSeasonStarts starts = Starts2024();
    // Moves the spring start from 20 March to Good Friday, so that both rules claim the day.
    starts[1] = static_cast<int>(EncodeDate(2024, 3, 29));
    EXPECT_EQ(7, GermanHolidayCode(gsNone, EncodeDate(2024, 3, 29), starts));
}

TEST(GermanHolidayCodeTest, TheClockTimeOfTheDateDoesNotMatter) {
    // Just before midnight the date must still count as the 25th, so the time has to be cut off
    // and not rounded.
    EXPECT_EQ(5, GermanHolidayCode(gsNone, EncodeDate(2024, 12, 25) + 0.99, Starts2024()));
    EXPECT_EQ(-20, GermanHolidayCode(gsNone, EncodeDate(2024, 12, 24) + 0.5, Starts2024()));
}

TEST(GermanHolidayCodeTest, BeforeNineteenHundredOnlySeasonStartsCount) {
    // The tests need the starts of 1899 itself, because the 2024 day numbers would match no date
    // of that year. Apart from these four days the whole year gives 0, Christmas included.
    const TSeasonStarts starts1899 = {
        static_cast<int>(EncodeDate(1899, 12, 22)), static_cast<int>(EncodeDate(1899, 3, 21)),
        static_cast<int>(EncodeDate(1899, 6, 21)), static_cast<int>(EncodeDate(1899, 9, 23))};
    EXPECT_EQ(0, GermanHolidayCode(gsBayern, EncodeDate(1899, 12, 25), starts1899));
    EXPECT_EQ(0, GermanHolidayCode(gsBayern, EncodeDate(1899, 1, 1), starts1899));
    EXPECT_EQ(-24, GermanHolidayCode(gsBayern, EncodeDate(1899, 12, 22), starts1899));
    EXPECT_EQ(-21, GermanHolidayCode(gsBayern, EncodeDate(1899, 3, 21), starts1899));
    // The first day on which the holiday rules apply, even though the starts passed in belong to
    // the year before.
    EXPECT_EQ(1, GermanHolidayCode(gsBayern, EncodeDate(1900, 1, 1), starts1899));
}

TEST(GermanHolidayCodeTest, EasterHolidaysFollowTheFullComputusAfter2099) {
    // Easter 2100 is 28 March.
    EXPECT_EQ(8, GermanHolidayCode(gsNone, EncodeDate(2100, 3, 28), Starts2024()));
    // Good Friday is two days before Easter, and Whit Monday, 50 days after 28 March, is 17 May.
    EXPECT_EQ(7, GermanHolidayCode(gsNone, EncodeDate(2100, 3, 26), Starts2024()));
    EXPECT_EQ(12, GermanHolidayCode(gsNone, EncodeDate(2100, 5, 17), Starts2024()));
}

TEST(GermanHolidayCodeTest, UndecodableDatesGiveZero) {
    // One day past the last date that can be encoded, and below it a day number earlier than 1
    // January of year 1. Both must return 0 and not throw.
    EXPECT_EQ(0, GermanHolidayCode(gsNone, EncodeDate(9999, 12, 31) + 1, Starts2024()));
    EXPECT_EQ(0, GermanHolidayCode(gsNone, -700000.0, Starts2024()));
}

TEST(HolidayNameTest, NamesCodesOfBothTables) {
    struct Case {
        int code;
        const char* name;
    };
    // The names hold one byte for each character, as in Latin-1, where \xF6 is o with two dots and
    // \xDF the sharp s. Codes 18 and -27 lie one step beyond the ends of the two tables and give
    // an empty name, as 0 does.
    const Case cases[] = {
        {0, ""},
        {1, "Neujahr"},
        {3, "Tag der deutschen Einheit"},
        {14, "Heilige 3 K\xF6nige"},
        {17, "Bu\xDF- und Bettag"},
        {-1, "Mari\xE4 Lichtme\xDF"},
        {-20, "Heiligabend"},
        {-22, "Sommmeranfang"},
        {-26, "Volkstrauertag"},
        {18, ""},
        {-27, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.name, HolidayName(c.code)) << c.code;
    }
}

} // namespace
