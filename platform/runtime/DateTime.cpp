/*
 * Converts between calendar fields and a linear day count, with the time of day as the fraction.
 * Dates pass through a count from 1970, which kEpochOffset shifts to the 1899 origin. Encoding
 * checks its fields before computing, and decoding a date checks the range first. The current date
 * and time are cut from one reading of the installed clock.
 */
#include "DateTime.h"

#include "Clock.h"
#include "Exceptions.h"

#include <cmath>

namespace {

constexpr Word kDaysInMonth[2][13] = {
    {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
    {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
};

// Days from 1970-01-01 to a proleptic Gregorian date (H. Hinnant's civil-date algorithm).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // January and February count as the end of the previous year, which puts the leap day last and
    // keeps the month formula regular.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted first to round down; yoe then
    // stays within 0..399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01, y is 1969, era 4, yoe 369, doy 306 and doe 135080; 584388 + 135080 - 719468
    // gives 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// The inverse of DaysFromCivil; mp counts months from March = 0, so 10 and 11 are January and
// February of the next year.
void CivilFromDays(std::int64_t z, std::int64_t& y, unsigned& m, unsigned& d) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2);
}

// 1899-12-30 counted from 1970-01-01.
constexpr std::int64_t kEpochOffset = -25569;

constexpr double kFirstValue = -693593; // 0001-01-01
constexpr double kEndValue = 2958466;   // 10000-01-01

} // namespace

bool IsLeapYear(Word year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

TDateTime EncodeDate(Word year, Word month, Word day) {
    // The month is checked before it indexes the table, whose column 0 is only padding.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > kDaysInMonth[IsLeapYear(year)][month])
        throw EConvertError("Invalid argument to date encode");
    return static_cast<double>(DaysFromCivil(year, month, day) - kEpochOffset);
}

void DecodeDate(TDateTime value, Word& year, Word& month, Word& day) {
    const double whole = std::floor(value);
    // Written as a negated range test so that NaN, which fails every comparison, is rejected too.
    if (!(whole >= kFirstValue && whole < kEndValue))
        throw EConvertError("Invalid argument to date decode");
    std::int64_t y;
    unsigned m, d;
    CivilFromDays(static_cast<std::int64_t>(whole) + kEpochOffset, y, m, d);
    year = static_cast<Word>(y);
    month = static_cast<Word>(m);
    day = static_cast<Word>(d);
}

TDateTime EncodeTime(Word hour, Word minute, Word second, Word msec) {
    if (hour > 23 || minute > 59 || second > 59 || msec > 999)
        throw EConvertError("Invalid argument to time encode");
    return (hour * 3600000.0 + minute * 60000.0 + second * 1000.0 + msec) / 86400000.0;
}

void DecodeTime(TDateTime value, Word& hour, Word& minute, Word& second, Word& msec) {
    auto ms = static_cast<std::int64_t>(std::llround(TimePart(value) * 86400000.0));
    // A time within half a millisecond of midnight rounds up to a full day; it is held at
    // 23:59:59.999 because the date cannot be carried here.
    if (ms >= 86400000)
        ms = 86399999;
    hour = static_cast<Word>(ms / 3600000);
    minute = static_cast<Word>(ms / 60000 % 60);
    second = static_cast<Word>(ms / 1000 % 60);
    msec = static_cast<Word>(ms % 1000);
}

int DayOfWeek(TDateTime value) {
    // Far beyond any date the day count no longer fits an integer; such a value has no weekday.
    if (!(std::fabs(value) < 1e15))
        throw EConvertError("Invalid argument to date decode");
    // 1899-12-30 was a Saturday.
    const auto days = static_cast<std::int64_t>(std::floor(value));
    // The second + 7 lifts negative remainders. Day 0 gives 7 (Saturday), day 1 gives 1, and day
    // -8 gives 6.
    return static_cast<int>(((days + 6) % 7 + 7) % 7) + 1;
}

double DatePart(TDateTime value) {
    return std::floor(value);
}

double TimePart(TDateTime value) {
    // For -0.25 the floor is -1, so the result is 0.75, or 18:00 on the day before day 0.
    return value - std::floor(value);
}

TDateTime Now() {
    return CurrentClock().Now();
}

TDateTime Date() {
    return DatePart(Now());
}

TDateTime Time() {
    return TimePart(Now());
}
