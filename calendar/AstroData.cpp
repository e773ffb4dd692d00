#include "AstroData.h"

#include "TimeFunc.h"

long double ZoneShift(long double timeZone) {
    return timeZone == 0 ? 0.0L : timeZone * (1.0L / 24.0L);
}

long double DailyMinimumFraction(TDateTime date) {
    const double day = DatePart(date);
    long double minimum = MoonIlluminatedFraction(day);
    for (int hour = 1; hour < 24; ++hour) {
        const long double fraction = MoonIlluminatedFraction(static_cast<TDateTime>(day + hour / 24.0L));
        if (fraction < minimum) {
            minimum = fraction;
        }
    }
    return minimum;
}

std::uint8_t MoonTrend(long double before, long double day, long double after) {
    if (before > day) {
        return after > day ? 0 : 3;
    }
    return after >= day ? 1 : 2;
}

TMoonData ComputeMoonData(TDateTime date, long double timeZone, long double latitude, long double longitude) {
    TMoonData moon;
    moon.DistanceKm = MoonDistance(date);
    moon.Trend =
        MoonTrend(DailyMinimumFraction(date - 1), DailyMinimumFraction(date), DailyMinimumFraction(date + 1));
    const long double shift = ZoneShift(timeZone);
    moon.RiseTime = static_cast<TDateTime>(MoonRise(date, latitude, longitude) + shift);
    moon.SetTime = static_cast<TDateTime>(MoonSet(date, latitude, longitude) + shift);
    moon.TransitTime = static_cast<TDateTime>(MoonTransit(date, latitude, longitude) + shift);
    moon.Fraction = MoonIlluminatedFraction(static_cast<TDateTime>(DatePart(date) + shift));
    return moon;
}

TSunData ComputeSunData(TDateTime date, long double timeZone, long double latitude, long double longitude) {
    TSunData sun;
    sun.DistanceKm = SunDistance(date) * AstronomicalUnitKm;
    const long double shift = ZoneShift(timeZone);
    sun.RiseTime = static_cast<TDateTime>(SunRise(date, latitude, longitude) + shift);
    sun.SetTime = static_cast<TDateTime>(SunSet(date, latitude, longitude) + shift);
    sun.TransitTime = static_cast<TDateTime>(SunTransit(date, latitude, longitude) + shift);
    return sun;
}
