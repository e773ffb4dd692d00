#include "AstroDataCache.h"

#include <cmath>

namespace {

template <class T> bool SameValue(T a, T b) {
    return a == b && std::signbit(a) == std::signbit(b);
}

} // namespace

bool TAstroDataCache::Inputs::operator==(const Inputs& other) const {
    return SameValue(date, other.date) && SameValue(timeZone, other.timeZone) &&
           SameValue(latitude, other.latitude) && SameValue(longitude, other.longitude) &&
           method == other.method;
}

TSkyData TAstroDataCache::SkyData(TDateTime date, long double timeZone, long double latitude, long double longitude,
                                  TSkyMethod method) {
    return sky_.Get({date, timeZone, latitude, longitude, method},
                    [&] { return ComputeSkyData(date, timeZone, latitude, longitude, method, minima_); });
}
