/*
 * Estimates the Moon's phase from the date alone, using a cycle of constant length. A date becomes
 * a day number, then a fraction of the cycle, then a phase value from 0 (new) to 10000 (full) that
 * rises and falls once per cycle. Because the value is the same on both sides of full moon, the
 * functions that follow compare two values to tell waxing from waning. ScanMonth runs this for
 * each day of a month to collect marks and quarter labels.
 */
#include "MeanCycle.h"

#include "Numbers.h"

#include <cmath>
#include <cstdlib>

int JulianDayNumber(int year, int month, int day) {
    // January and February count as months 10 and 11 of the previous year, which puts the leap day
    // at the year's end.
    if (month <= 2) {
        year -= 1;
        month += 12;
    }
    month -= 3;
    const int c = year / 100;
    const int a = year % 100;
    // The integer divisions must each drop their own fraction, so the terms cannot be merged. 1
    // January 2000 gives 693960 + 36159 + 306 + 1 + 1721119 = 2451545.
    return (146097 * c) / 4 + (1461 * a) / 4 + (153 * month + 2) / 5 + day + 1721119;
}

double PhaseFraction(int year, int month, int day) {
    const long double j = JulianDayNumber(year, month, day);
    // 1/29.53058 to the 64-bit mantissa; x and 2f - 1 are rounded as six-byte reals are.
    const long double x = RoundToReal48((j + 4.867L) * 0.0338632021450306769L);
    // f is the part of the cycle elapsed. Folding it as |2f - 1| gives 1 at either end, 0 in the
    // middle and 0.5 at both quarters.
    const long double f = x - std::trunc(x);
    const long double y = RoundToReal48(2 * f - 1);
    return static_cast<double>(std::fabs(y));
}

int PhaseValue(int year, int month, int day) {
    return static_cast<int>(Round(static_cast<long double>(PhaseFraction(year, month, day)) * 10000));
}

namespace {

struct SlotStep {
    int upTo; // highest phase value of the step
    int slot;
};

constexpr SlotStep kWaxing[] = {{349, 1},   {499, 2},   {791, 3},   {1583, 4},  {2375, 5},
                                {3167, 6},  {3959, 7},  {4751, 8},  {5543, 9},  {6335, 10},
                                {7127, 11}, {7919, 12}, {8579, 14}, {9294, 15}, {10000, 16}};

constexpr SlotStep kWaning[] = {{349, 1},   {791, 31},  {1583, 30}, {2375, 29}, {3167, 28},
                                {3959, 27}, {4751, 26}, {5543, 25}, {6335, 24}, {7127, 23},
                                {7919, 22}, {8711, 21}, {9294, 19}, {10000, 17}};

// Takes the first step whose limit is not below d0, so the tables must stay in ascending order of
// upTo.
template <std::size_t N> int SlotFrom(const SlotStep (&steps)[N], int d0) {
    for (const SlotStep& step : steps)
        if (d0 <= step.upTo)
            return step.slot;
    return steps[N - 1].slot;
}

constexpr int kSlotPictures[31] = {24, 25, 1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 12, 13,
                                   13, 14, 14, 15, 16, 17, 18, 19, 27, 20, 21, 22, 23, 26, 28};

// Appends day d to a quarter label by the rule shared by the four labels; apartOver is the least
// distance from the listed day that allows a second day, or 0 for any distance.
void AddQuarterDay(std::string& label, int d, int apartOver) {
    // One day takes at most two characters and a pair at least four, so three or more means the
    // label is full. Past this check the label is empty or a single number, as StrToInt needs.
    if (label.size() >= 3)
        return;
    if (label.empty()) {
        label = IntToStr(d);
        return;
    }
    const int listed = StrToInt(label);
    // Values move by about 677 a day, so 200 and then 477 can both pass as new moon; the first day
    // stays.
    if (listed == d - 1)
        return;
    if (apartOver == 0 || d - listed > apartOver)
        label += ", " + IntToStr(d);
}

} // namespace

int TargetSlotFor(int d0, int d1) {
    // Equal values count as waning. 1000 followed by a higher value gives slot 4, otherwise slot
    // 30.
    return d0 < d1 ? SlotFrom(kWaxing, d0) : SlotFrom(kWaning, d0);
}

int SlotPicture(int slot) {
    return kSlotPictures[slot - 1];
}

FishMark FishMarkFor(int v, int n) {
    if (v >= 10000)
        return FishMark::Unchanged;
    // The tests run in ascending order and each relies on those before it. Below 1735 only a
    // rising value is marked: 1000 is marked if n is higher and cleared if not.
    if (v <= 2712)
        return (v < n || v >= 1735) ? FishMark::Marked : FishMark::Cleared;
    if (v <= 3494)
        return FishMark::Marked;
    if (v <= 8413)
        return FishMark::Cleared;
    return FishMark::Marked;
}

int ScanMonthLength(int month) {
    switch (month) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
        return 31;
    case 2:
        return 28;
    default:
        return 30;
    }
}

MonthScanResult ScanMonth(int year, int month) {
    MonthScanResult result;
    result.length = ScanMonthLength(month);
    result.marks.fill(FishMark::Unchanged);
    const int length = result.length;
    for (int d = 1; d <= length; ++d) {
        const int v = PhaseValue(year, month, d);
        const int n = d + 1 < length ? PhaseValue(year, month, d + 1) : v;
        result.marks[d - 1] = FishMarkFor(v, n);
        // Of two days around a quarter, the one closer to 5000 is taken: with 4600 and then 5277
        // the first day fails, 400 against 277.
        const bool nearerHalf = std::abs(v - 5000) <= std::abs(n - 5000);
        if (v < 500 && v <= n)
            AddQuarterDay(result.newMoon, d, 0);
        if (v > 4000 && v < 6000 && v <= n && nearerHalf)
            AddQuarterDay(result.firstQuarter, d, 20);
        if (v > 9500 && v >= n)
            AddQuarterDay(result.fullMoon, d, 0);
        if (v > 4000 && v < 6000 && v >= n && nearerHalf)
            AddQuarterDay(result.lastQuarter, d, 20);
    }
    return result;
}

bool IsGoodFishingDay(const MonthScanResult& scan, int day) {
    // The range test comes first, so a day outside the scan gives false without touching the
    // array.
    return day >= 1 && day <= scan.length && scan.marks[day - 1] == FishMark::Marked;
}
