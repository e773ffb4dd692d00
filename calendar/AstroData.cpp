#include "AstroData.h"

#include "DailyMinima.h"
#include "TimeFunc.h"

#include <algorithm>
#include <limits>

long double ZoneShift(long double timeZone) {
    return timeZone == 0 ? 0.0L : timeZone * (1.0L / 24.0L);
}

long double DailyMinimumFraction(TDateTime date) {
    const double day = DatePart(date);
    const auto hourOf = [day](int hour) { return static_cast<TDateTime>(day + hour / 24.0L); };
    // The hour of the smallest fraction has an estimate within twice the estimate's error of the
    // smallest estimate; only such hours get the fraction itself, so the minimum is the very value
    // that the fractions of all 24 hours give.
    long double estimates[24];
    for (int hour = 0; hour < 24; ++hour)
        estimates[hour] = MoonIlluminatedFractionEstimate(hourOf(hour));
    const long double limit = *std::min_element(estimates, estimates + 24) + 2 * MoonFractionEstimateError;
    long double minimum = std::numeric_limits<long double>::infinity();
    for (int hour = 0; hour < 24; ++hour) {
        if (estimates[hour] <= limit)
            minimum = std::min(minimum, MoonIlluminatedFraction(hourOf(hour)));
    }
    return minimum;
}

std::uint8_t MoonTrend(long double before, long double day, long double after) {
    if (before > day) {
        return after > day ? 0 : 3;
    }
    return after >= day ? 1 : 2;
}

namespace {

long double SunDistanceKm(TDateTime date) {
    return SunDistance(date) * AstronomicalUnitKm;
}

// What both methods compute alike: the distance, the trend (unless minima is null) and the fraction
// at the zone's midnight.
TMoonData MoonCircumstances(TDateTime date, long double shift, TDailyMinima* minima) {
    TMoonData moon;
    moon.DistanceKm = MoonDistance(date);
    if (minima)
        moon.Trend = MoonTrend(minima->Of(date - 1), minima->Of(date), minima->Of(date + 1));
    moon.Fraction = MoonIlluminatedFraction(static_cast<TDateTime>(DatePart(date) + shift));
    return moon;
}

// The first event of the local day in zone time; none leaves the time at 0.
template <class Data> void TakeEvents(Data& data, const TBodyEvents& day, long double shift) {
    const auto take = [&](const std::vector<TDateTime>& times, TDateTime& time, bool& has) {
        has = !times.empty();
        time = has ? static_cast<TDateTime>(times.front() + shift) : 0;
    };
    take(day.Rise, data.RiseTime, data.HasRise);
    take(day.Set, data.SetTime, data.HasSet);
    take(day.Transit, data.TransitTime, data.HasTransit);
    data.AllDay = day.AllDay;
}

TMoonData ClassicMoon(TDateTime date, long double timeZone, long double latitude, long double longitude,
                      TDailyMinima* minima) {
    const long double shift = ZoneShift(timeZone);
    TMoonData moon = MoonCircumstances(date, shift, minima);
    // MoonRise, MoonSet and MoonTransit in one computation.
    const TRiseTransitSet times = RiseTransitSetTimes(false, date, latitude, longitude);
    moon.RiseTime = static_cast<TDateTime>(times.Rise + shift);
    moon.SetTime = static_cast<TDateTime>(times.Set + shift);
    moon.TransitTime = static_cast<TDateTime>(times.Transit + shift);
    return moon;
}

TSkyData SkyData(TDateTime date, long double timeZone, long double latitude, long double longitude,
                 TSkyMethod method, TDailyMinima* minima) {
    if (method == TSkyMethod::Classic)
        return {ClassicMoon(date, timeZone, latitude, longitude, minima),
                ComputeSunData(date, timeZone, latitude, longitude)};
    const long double shift = ZoneShift(timeZone);
    TSkyData sky;
    sky.Moon = MoonCircumstances(date, shift, minima);
    sky.Sun.DistanceKm = SunDistanceKm(date);
    const TDateTime dayStart = LocalDayStart(date, timeZone);
    const TSkyEvents day = SkyEventsInSpan(dayStart, dayStart + 1, latitude, longitude);
    TakeEvents(sky.Moon, day.Moon, shift);
    TakeEvents(sky.Sun, day.Sun, shift);
    return sky;
}

} // namespace

TMoonData ComputeMoonData(TDateTime date, long double timeZone, long double latitude, long double longitude) {
    TDailyMinima minima;
    return ComputeMoonData(date, timeZone, latitude, longitude, minima);
}

TMoonData ComputeMoonData(TDateTime date, long double timeZone, long double latitude, long double longitude,
                          TDailyMinima& minima) {
    return ClassicMoon(date, timeZone, latitude, longitude, &minima);
}

TSunData ComputeSunData(TDateTime date, long double timeZone, long double latitude, long double longitude) {
    TSunData sun;
    sun.DistanceKm = SunDistanceKm(date);
    const long double shift = ZoneShift(timeZone);
    // SunRise, SunSet and SunTransit in one computation.
    const TRiseTransitSet times = RiseTransitSetTimes(true, date, latitude, longitude);
    sun.RiseTime = static_cast<TDateTime>(times.Rise + shift);
    sun.SetTime = static_cast<TDateTime>(times.Set + shift);
    sun.TransitTime = static_cast<TDateTime>(times.Transit + shift);
    return sun;
}

TSkyData ComputeSkyData(TDateTime date, long double timeZone, long double latitude, long double longitude,
                        TSkyMethod method) {
    TDailyMinima minima;
    return ComputeSkyData(date, timeZone, latitude, longitude, method, minima);
}

TSkyData ComputeSkyData(TDateTime date, long double timeZone, long double latitude, long double longitude,
                        TSkyMethod method, TDailyMinima& minima) {
    return SkyData(date, timeZone, latitude, longitude, method, &minima);
}

TSkyData ComputeSkyDataWithoutTrend(TDateTime date, long double timeZone, long double latitude,
                                    long double longitude, TSkyMethod method) {
    return SkyData(date, timeZone, latitude, longitude, method, nullptr);
}

TSkyData PreciseSkyDataAt(TSkyData sky, TDateTime date) {
    sky.Moon.DistanceKm = MoonDistance(date);
    sky.Sun.DistanceKm = SunDistanceKm(date);
    return sky;
}
