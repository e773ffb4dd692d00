/*
 * Answers a request from the recent results first, then from the data computed ahead, and computes
 * the day itself when neither has it.
 */
#include "AstroDataCache.h"

namespace {

TSkyPrefetch* aheadOfTime = nullptr;

} // namespace

TSkyData TAstroDataCache::SkyData(TDateTime date, long double timeZone, long double latitude,
                                  long double longitude, TSkyMethod method) {
    // All five arguments form the key, since each of them can change the result.
    const TSkyInputs inputs{date, timeZone, latitude, longitude, method};
    return sky_.Get(inputs, [&] {
        if (aheadOfTime) {
            if (const std::optional<TSkyData> ahead = aheadOfTime->Find(inputs)) {
                // The same days' minima as computing the day here would have kept.
                minima_ = aheadOfTime->Minima();
                return *ahead;
            }
        }
        return ComputeSkyData(date, timeZone, latitude, longitude, method, minima_);
    });
}

void TAstroDataCache::TakeAheadFrom(TSkyPrefetch* prefetch) {
    aheadOfTime = prefetch;
}
