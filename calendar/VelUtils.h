#pragma once

#include "DateTime.h"

// Calendar arithmetic for the month grid; plain functions, no state.

// The weekday a week starts on, in DayOfWeek numbering (2 = Monday).
inline constexpr int FirstWeekDay = 2;
// Week 1 of a year is the week that contains this day of January.
inline constexpr int FirstWeekDate = 4;

// 1 for 1 January up to 365/366; the time of day never matters; 0 when the date cannot be decoded.
int DayOfYear(TDateTime date);
// Days of month 1..12 of year (Gregorian leap rule); month must be 1..12.
int DaysPerMonth(int year, int month);
// ISO 8601 week number 1..53 (Monday-first weeks, the week belongs to the year of its Thursday).
int WeekOfYear(TDateTime date);
