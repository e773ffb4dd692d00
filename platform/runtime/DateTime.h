#pragma once

#include <cstdint>

// Days since 1899-12-30 00:00, the fraction being the time of day. The count is linear for every
// date: the day of a value is floor(value) and its time of day value - floor(value), also before 1899.
using TDateTime = double;

using Word = std::uint16_t;

// Years 1..9999, proleptic Gregorian; raises EConvertError for a date that does not exist.
TDateTime EncodeDate(Word year, Word month, Word day);
// Raises EConvertError when the value lies outside years 1..9999.
void DecodeDate(TDateTime value, Word& year, Word& month, Word& day);
// A fraction of a day in [0, 1); raises EConvertError for hour > 23, minute or second > 59, msec > 999.
TDateTime EncodeTime(Word hour, Word minute, Word second, Word msec);
// The clock time of value, milliseconds rounded to the nearest.
void DecodeTime(TDateTime value, Word& hour, Word& minute, Word& second, Word& msec);
// 1 = Sunday ... 7 = Saturday; raises EConvertError for a value that is not a number or beyond 1e15 days.
int DayOfWeek(TDateTime value);
bool IsLeapYear(Word year);

// The whole day of a value (floor) and its time of day.
double DatePart(TDateTime value);
double TimePart(TDateTime value);

// The current local date-time, from the clock installed with SetClock.
TDateTime Now();
// Today at 00:00.
TDateTime Date();
// The clock time of now, in [0, 1).
TDateTime Time();
