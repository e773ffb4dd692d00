#pragma once

#include "AstroData.h"
#include "DailyMinima.h"
#include "SkyPrefetch.h"

// The sky data that a calendar asks for, computed with the daily minima of the trends it computed
// before (neighbouring days share two of their three), or taken from data computed ahead. Every
// result is bit for bit what ComputeSkyData gives for the same arguments.
class TAstroDataCache {
public:
    // Arguments and faults as ComputeSkyData's; a fault keeps nothing.
    TSkyData SkyData(TDateTime date, const TLocalDay& day, long double latitude, long double longitude,
                     TSkyMethod method);

    // Data computed ahead that every cache takes before computing itself; null for none. Not
    // owned; set and used on one thread only.
    static void TakeAheadFrom(TSkyPrefetch* prefetch);

private:
    TDailyMinima minima_;
};
