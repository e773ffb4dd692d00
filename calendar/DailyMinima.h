#pragma once

#include "DateTime.h"
#include "RecentResults.h"

// Daily minimum fractions already computed, by UT day, for the Moon's trend: each day's trend
// takes those of three days, two of which its neighbours need too. Kept by the caller; the
// astronomy keeps no state.
class TDailyMinima {
public:
    // DailyMinimumFraction(date), computed the first time its UT day is asked for.
    long double Of(TDateTime date);

private:
    // By DatePart; the three days of one trend and those of both neighbours.
    TRecentResults<double, long double, 5> minima_;
};
