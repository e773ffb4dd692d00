#include "Easter.h"

#include "Exceptions.h"

TDateTime EasterSunday(Word year) {
    // Gauss: M and N follow from the century (24 and 5 for 1900-2099).
    const int k = year / 100;
    const int p = (13 + 8 * k) / 25;
    const int q = k / 4;
    const int m = (15 - p + k - q) % 30;
    const int n = (4 + k - q) % 7;

    const int a = year % 19;
    const int b = year % 4;
    const int c = year % 7;
    const int d = (19 * a + m) % 30;
    const int e = (2 * b + 4 * c + 6 * d + n) % 7;

    int month = 3;
    int day = 22 + d + e;
    if (day > 31) {
        month = 4;
        day = d + e - 9;
    }
    // The two exceptions that keep Easter on or before 25 April.
    if (month == 4 && day == 26) {
        day = 19;
    } else if (month == 4 && day == 25 && d == 28 && e == 6 && (11 * m + 11) % 30 < 19) {
        day = 18;
    }
    try {
        return EncodeDate(year, static_cast<Word>(month), static_cast<Word>(day));
    } catch (const EConvertError&) {
        return 0.0;
    }
}
