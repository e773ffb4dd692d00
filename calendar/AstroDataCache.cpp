/*
 * Serves a request from the results kept in sky_; on a miss the callback first asks the prefetch
 * shared by all instances, and computes only when that has nothing.
 */
#include "AstroDataCache.h"

namespace {

TSkyPrefetch* aheadOfTime = nullptr;

} // namespace

TSkyData TAstroDataCache::SkyData(TDateTime date, const TLocalDay& day, long double latitude,
                                  long double longitude, TSkyMethod method) {
    const TSkyInputs inputs{date, day, latitude, longitude, method};
    return sky_.Get(inputs, [&] {
        if (aheadOfTime) {
            if (const std::optional<TSkyData> ahead = aheadOfTime->Find(inputs)) {
                // The same days' minima as computing the day here would have kept.
                minima_ = aheadOfTime->Minima();
                return *ahead;
            }
        }
        return ComputeSkyData(date, day, latitude, longitude, method, minima_);
    });
}

void TAstroDataCache::TakeAheadFrom(TSkyPrefetch* prefetch) {
    // Replaces the pointer for all instances at once; results they already keep stay as they are.
    aheadOfTime = prefetch;
}
