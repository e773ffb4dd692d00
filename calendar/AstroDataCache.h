#pragma once

#include "AstroData.h"
#include "DailyMinima.h"
#include "RecentResults.h"
#include "SkyPrefetch.h"

// The sky data of the last few (date, zone, place, method) asked for, kept by the calendar that
// asks: the updates of one user action that ask for the same inputs get them computed once, and
// neighbouring days share the daily minima of their trends. Every result is bit for bit what
// ComputeSkyData gives for the same arguments.
class TAstroDataCache {
public:
    // Arguments and faults as ComputeSkyData's; a fault keeps nothing.
    TSkyData SkyData(TDateTime date, const TLocalDay& day, long double latitude, long double longitude,
                     TSkyMethod method);

    // Data computed ahead that every cache takes before computing itself; null for none. Not
    // owned; set and used on one thread only.
    static void TakeAheadFrom(TSkyPrefetch* prefetch);

private:
    // One update in zone 0 and one in the chosen zone, for this place and the one before.
    TRecentResults<TSkyInputs, TSkyData, 4> sky_;
    TDailyMinima minima_;
};
