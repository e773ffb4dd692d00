#pragma once

#include <array>
#include <string>

// The window's own model of the lunar cycle: a day number and a mean synodic month of 29.53058
// days. It picks the phase picture, the quarter days and the good fish days; the percentage, the
// distance and the rise and set times come from the calendar's astronomy instead.

// Julian Day Number of a Gregorian date; a day past the month's end continues into the next month.
int JulianDayNumber(int year, int month, int day);

// 0 at the model's new moon, 1 at its full moon; x and 2f - 1 are kept as six-byte reals.
double PhaseFraction(int year, int month, int day);

// PhaseFraction x 10000, rounded half to even: 0 ... 10000.
int PhaseValue(int year, int month, int day);

// Target picture slot 1 ... 31 for the phase value of the day (d0) and of the next day (d1).
int TargetSlotFor(int d0, int d1);

// Number k of the picture Image<k> and of the tray icon TrayIcon<k> that slot 1 ... 31 shows.
int SlotPicture(int slot);

enum class FishMark { Marked, Cleared, Unchanged };

// The fish rule for a day with value v whose next day has value n.
FishMark FishMarkFor(int v, int n);

// Days scanned for the marks and the quarter labels: 28 for February also in leap years.
int ScanMonthLength(int month);

// What one month scan gives: the mark of each day 1 ... ScanMonthLength (index 0 is day 1) and
// the texts of the four quarter labels.
struct MonthScanResult {
    int length = 0;
    std::array<FishMark, 31> marks{};
    std::string newMoon;
    std::string firstQuarter;
    std::string fullMoon;
    std::string lastQuarter;
};

// Scans the days of the month; the last two days compare with their own value.
MonthScanResult ScanMonth(int year, int month);

// Whether the window marks day (1 ... 31) of the scanned month as a good fishing day: the scan's
// mark, so never a day past the scan (such as 29 February) nor one the scan leaves unchanged.
bool IsGoodFishingDay(const MonthScanResult& scan, int day);
