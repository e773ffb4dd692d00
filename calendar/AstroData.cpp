/*
 * Computes distances, the Moon's illuminated fraction and trend, and the rise, set and transit
 * times of both bodies for one day. The two-body overloads turn zone hours into a local day where
 * needed and all end in SkyData, which branches on the method. Classic shifts one computed time of
 * each kind into the zone; Precise searches the local day's span and TakeEvents sorts the results
 * into lists, flags and first times. A TDailyMinima passed by the caller carries the trend's
 * costly minima from one call to the next, and a null pointer to it means that no trend is wanted.
 */
#include "AstroData.h"

#include "DailyMinima.h"
#include "DeltaT.h"
#include "TimeFunc.h"

#include <algorithm>
#include <limits>

// The result is a fraction of a day, added to UT: 6 hours east gives about 0.25, and western zones
// give negative values.
long double ZoneShift(long double timeZone) {
    return timeZone == 0 ? 0.0L : timeZone * (1.0L / 24.0L);
}

long double DailyMinimumFraction(TDateTime date) {
    const double day = DatePart(date);
    // Both loops below get their instants from here, so an hour's estimate and its full fraction
    // refer to exactly the same time.
    const auto hourOf = [day](int hour) { return static_cast<TDateTime>(day + hour / 24.0L); };
    // The hour of the smallest fraction has an estimate within twice the estimate's error of the
    // smallest estimate; only such hours get the fraction itself, so the minimum is the very value
    // that the fractions of all 24 hours give.
    long double estimates[24];
    for (int hour = 0; hour < 24; ++hour)
        estimates[hour] = MoonIlluminatedFractionEstimate(hourOf(hour));
    // The error counts twice because both estimates may be off, in opposite directions. With an
    // error of 0.01 and a smallest estimate of 0.10, the limit is 0.12: an hour estimated at 0.12
    // may truly be 0.11, and so may the one estimated at 0.10.
    const long double limit = *std::min_element(estimates, estimates + 24) + 2 * MoonFractionEstimateError;
    // Infinity is always replaced for ordinary numbers, since the hour with the smallest estimate
    // passes the limit itself.
    long double minimum = std::numeric_limits<long double>::infinity();
    for (int hour = 0; hour < 24; ++hour) {
        if (estimates[hour] <= limit)
            minimum = std::min(minimum, MoonIlluminatedFraction(hourOf(hour)));
    }
    return minimum;
}

// For example, 0.05, 0.01, 0.03 gives 0 and 0.90, 0.97, 0.94 gives 2. Ties count as follows: a day
// equal to the one before is never 0 or 3, and a fall followed by an equal day is still 3.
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

// The trend of date's UT day from the daily minima of the days around it.
std::uint8_t TrendOf(TDateTime date, TDailyMinima& minima) {
    // Neighbouring days share two of these three minima, so a caller that steps through a month
    // with one TDailyMinima needs only one new minimum a day.
    return MoonTrend(minima.Of(date - 1), minima.Of(date), minima.Of(date + 1));
}

// The Classic method's distance, trend (unless minima is null) and fraction at the zone's midnight.
TMoonData MoonCircumstances(TDateTime date, long double shift, TDailyMinima* minima) {
    TMoonData moon;
    moon.DistanceKm = MoonDistance(date);
    // Without minima Trend stays 0, which is also the new-moon code, so the value alone does not
    // show that it was skipped.
    if (minima)
        moon.Trend = TrendOf(date, *minima);
    moon.Fraction = MoonIlluminatedFraction(static_cast<TDateTime>(DatePart(date) + shift));
    return moon;
}

// The events of the day in zone time, with the first of each kind in the single fields.
template <class Data> void TakeEvents(Data& data, const TBodyEvents& events, const TLocalDay& day) {
    // One routine serves all three kinds; the references tie each list to its own first time and
    // flag.
    const auto take = [&](const std::vector<TDateTime>& times, TZoneTimes& list, TDateTime& first, bool& has) {
        for (const TDateTime t : times) {
            // The test is made on the UT time, before the shift into the zone.
            if (!day.Holds(t))
                continue;
            // Looked up for each event, not once for the day: when clocks go from +1 to +2, an
            // event before the change is shifted by 1 hour and one after it by 2.
            const double hours = day.HoursAt(t);
            list.push_back({static_cast<TDateTime>(t + ZoneShift(hours)), hours});
        }
        // Must be written even when nothing is found, because the Has flags start out true.
        has = !list.empty();
        first = has ? list.front().Time : 0;
    };
    take(events.Rise, data.Rises, data.RiseTime, data.HasRise);
    take(events.Set, data.Sets, data.SetTime, data.HasSet);
    take(events.Transit, data.Transits, data.TransitTime, data.HasTransit);
    // Comes after the calls above, which set the two flags it reads. A rise or set that was kept
    // rules out an all-day state.
    data.AllDay = data.HasRise || data.HasSet ? TAllDay::None : events.AllDay;
}

// The one-step method's three times as the lists give them.
template <class Data> void ListClassicTimes(Data& data, double hours) {
    // The Has flags keep their default of true, so a Classic day without a crossing still lists
    // one rise and one set, at equal times.
    data.Rises = {{data.RiseTime, hours}};
    data.Sets = {{data.SetTime, hours}};
    data.Transits = {{data.TransitTime, hours}};
}

TMoonData ClassicMoon(TDateTime date, long double timeZone, long double latitude, long double longitude,
                      TDailyMinima* minima) {
    const long double shift = ZoneShift(timeZone);
    TMoonData moon = MoonCircumstances(date, shift, minima);
    // MoonRise, MoonSet and MoonTransit in one computation.
    const TRiseTransitSet times = RiseTransitSetTimes(false, date, latitude, longitude);
    // The shift may carry a time onto the neighbouring date, and it is kept there: 23:30 UT in a
    // zone at +1 becomes 00:30 of the next day.
    moon.RiseTime = static_cast<TDateTime>(times.Rise + shift);
    moon.SetTime = static_cast<TDateTime>(times.Set + shift);
    moon.TransitTime = static_cast<TDateTime>(times.Transit + shift);
    return moon;
}

TSkyData SkyData(TDateTime date, const TLocalDay& day, long double latitude, long double longitude,
                 TSkyMethod method, TDailyMinima* minima) {
    TSkyData sky;
    if (method == TSkyMethod::Classic) {
        // One offset serves all Classic times of the day, even when the clocks change on it.
        const double hours = day.HoursAt(day.Noon());
        sky = {ClassicMoon(date, hours, latitude, longitude, minima), ComputeSunData(date, hours, latitude, longitude)};
        // ClassicMoon and ComputeSunData fill only the single fields; the lists are added here so
        // that both methods offer them.
        ListClassicTimes(sky.Moon, hours);
        ListClassicTimes(sky.Sun, hours);
        return sky;
    }
    // Uses date rather than the local noon below, so that both methods give the same trend.
    if (minima)
        sky.Moon.Trend = TrendOf(date, *minima);
    // The terrestrial time is for the distances and the fraction only; the event search below gets
    // the day's own bounds.
    const TDateTime noon = static_cast<TDateTime>(TerrestrialTime(day.Noon()));
    sky.Moon.DistanceKm = MoonDistance(noon);
    sky.Moon.Fraction = MoonIlluminatedFraction(noon);
    sky.Sun.DistanceKm = SunDistanceKm(noon);
    // A single search finds the events of both bodies, which are then sorted out separately.
    const TSkyEvents events = SkyEventsInSpan(day.Start, day.End, latitude, longitude);
    TakeEvents(sky.Moon, events.Moon, day);
    TakeEvents(sky.Sun, events.Sun, day);
    return sky;
}

} // namespace

TMoonData ComputeMoonData(TDateTime date, long double timeZone, long double latitude, long double longitude) {
    // Lives for this call only, so nothing is kept for the next day; callers that go through many
    // days should use the overload taking minima.
    TDailyMinima minima;
    return ComputeMoonData(date, timeZone, latitude, longitude, minima);
}

TMoonData ComputeMoonData(TDateTime date, long double timeZone, long double latitude, long double longitude,
                          TDailyMinima& minima) {
    return ClassicMoon(date, timeZone, latitude, longitude, &minima);
}

TSunData ComputeSunData(TDateTime date, long double timeZone, long double latitude, long double longitude) {
    TSunData sun;
    // Uses date with its clock time, as the Classic Moon distance does.
    sun.DistanceKm = SunDistanceKm(date);
    const long double shift = ZoneShift(timeZone);
    // SunRise, SunSet and SunTransit in one computation.
    const TRiseTransitSet times = RiseTransitSetTimes(true, date, latitude, longitude);
    sun.RiseTime = static_cast<TDateTime>(times.Rise + shift);
    sun.SetTime = static_cast<TDateTime>(times.Set + shift);
    sun.TransitTime = static_cast<TDateTime>(times.Transit + shift);
    return sun;
}

TSkyData ComputeSkyData(TDateTime date, const TLocalDay& day, long double latitude, long double longitude,
                        TSkyMethod method) {
    TDailyMinima minima;
    return ComputeSkyData(date, day, latitude, longitude, method, minima);
}

TSkyData ComputeSkyData(TDateTime date, const TLocalDay& day, long double latitude, long double longitude,
                        TSkyMethod method, TDailyMinima& minima) {
    return SkyData(date, day, latitude, longitude, method, &minima);
}

TSkyData ComputeSkyDataWithoutTrend(TDateTime date, const TLocalDay& day, long double latitude,
                                    long double longitude, TSkyMethod method) {
    // The null pointer makes SkyData skip the trend under either method.
    return SkyData(date, day, latitude, longitude, method, nullptr);
}

TSkyData ComputeSkyData(TDateTime date, long double timeZone, long double latitude, long double longitude,
                        TSkyMethod method) {
    // The fixed day is built from date, and HoursAt then supplies the offset, so both kinds of
    // zone share one path.
    return ComputeSkyData(date, FixedLocalDay(date, static_cast<double>(timeZone)), latitude, longitude, method);
}

TSkyData ComputeSkyData(TDateTime date, long double timeZone, long double latitude, long double longitude,
                        TSkyMethod method, TDailyMinima& minima) {
    return ComputeSkyData(date, FixedLocalDay(date, static_cast<double>(timeZone)), latitude, longitude, method,
                          minima);
}

TSkyData ComputeSkyDataWithoutTrend(TDateTime date, long double timeZone, long double latitude,
                                    long double longitude, TSkyMethod method) {
    return ComputeSkyDataWithoutTrend(date, FixedLocalDay(date, static_cast<double>(timeZone)), latitude,
                                      longitude, method);
}
