/*
 * Works out day and week numbers and month lengths from decoded dates.
 */
#include "VelUtils.h"

#include "Exceptions.h"

#include <cmath>

namespace {

// Index 0 is a filler, so that months 1 to 12 index the table directly.
constexpr int kMonthLength[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

} // namespace

int DayOfYear(TDateTime date) {
    try {
        Word year, month, day;
        DecodeDate(date, year, month, day);
        const TDateTime january1 = EncodeDate(year, 1, 1);
        return static_cast<int>(std::trunc(date - january1 + 1.0));
    } catch (const Exception&) {
        return 0;
    }
}

int DaysPerMonth(int year, int month) {
    int days = kMonthLength[month];
    if (month == 2 && IsLeapYear(static_cast<Word>(year)))
        ++days;
    return days;
}

int WeekOfYear(TDateTime date) {
    const int sinceMonday = (DayOfWeek(date) - FirstWeekDay + 7) % 7;
    // The Thursday of the date's week decides which year the week belongs to.
    const TDateTime thursday = date - sinceMonday + 7 - FirstWeekDate;
    Word year, month, day;
    DecodeDate(thursday, year, month, day);
    return static_cast<int>(std::floor(thursday) - EncodeDate(year, 1, 1)) / 7 + 1;
}
