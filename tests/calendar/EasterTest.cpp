#include "Easter.h"

#include <gtest/gtest.h>

namespace {

struct MonthDay {
    int month;
    int day;
};

// The anonymous Gregorian algorithm (Meeus, Astronomical Algorithms, chapter 8), kept apart from
// the Gauss rule the calendar uses so that each checks the other.
MonthDay MeeusEaster(int year) {
    const int a = year % 19;
    const int b = year / 100;
    const int c = year % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int n = h + l - 7 * m + 114;
    return {n / 31, n % 31 + 1};
}

MonthDay Decoded(TDateTime value) {
    Word y, m, d;
    DecodeDate(value, y, m, d);
    return {m, d};
}

TEST(EasterSundayTest, GivesTheKnownDates) {
    struct Case {
        int year, month, day;
    };
    const Case cases[] = {
        {1954, 4, 18},
        {1981, 4, 19},
        {2000, 4, 23},
        {2024, 3, 31},
        {2025, 4, 20},
        // 1981 above and 2049 are the two exceptions of the rule; then the earliest and latest dates.
        {2049, 4, 18},
        {1818, 3, 22},
        {2285, 3, 22},
        {1943, 4, 25},
        {2038, 4, 25},
        // After 2099 the century terms change.
        {2100, 3, 28},
        {2200, 4, 6},
        {2500, 4, 18},
        {2999, 3, 24},
    };
    for (const Case& c : cases) {
        const TDateTime easter = EasterSunday(static_cast<Word>(c.year));
        EXPECT_EQ(EncodeDate(c.year, c.month, c.day), easter) << c.year;
        EXPECT_EQ(1, DayOfWeek(easter)) << c.year;
    }
}

TEST(EasterSundayTest, AgreesWithMeeusForEveryGregorianYearTo2999) {
    for (int year = 1583; year <= 2999; ++year) {
        const MonthDay expected = MeeusEaster(year);
        const MonthDay actual = Decoded(EasterSunday(static_cast<Word>(year)));
        ASSERT_EQ(expected.month, actual.month) << year;
        ASSERT_EQ(expected.day, actual.day) << year;
    }
}

TEST(EasterSundayTest, YearsThatCannotBeEncodedGiveZero) {
    EXPECT_EQ(0.0, EasterSunday(0));
    EXPECT_EQ(0.0, EasterSunday(10000));
}

} // namespace
