#include "PreviousSkyEvents.h"

#include "DeltaT.h"
#include "MyMath.h"
#include "TimeFunc.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace previous {
namespace {

constexpr long double kSunAltitude = -50.0L / 60;        // degrees
constexpr long double kMoonAltitudeOffset = -34.0L / 60; // degrees, added to 0.7275 x parallax
constexpr long double kEarthRadiusKm = EarthRadiusM / 1000;
constexpr long double kSiderealRate = 360.98564736629L; // degrees of sidereal time per UT day
constexpr long double kOneSecond = 1.0L / 86400;        // day fraction
constexpr int kMaxSteps = 20;
// Estimates this far outside the day may still settle inside it.
constexpr long double kEstimateMargin = 0.25L;
// Two results closer than this are the same event reached from two estimates.
constexpr long double kSameEvent = 0.01L;

// The body's apparent places at the start, the middle and the end of the day, interpolated in
// between (three points half a day apart).
struct DayTrack {
    long double ra[3];       // degrees, as ArcTan2D gives them
    long double dec[3];      // degrees
    long double altitude[3]; // standard altitude at each node, degrees
    long double theta0;      // apparent sidereal time at the day's start, degrees
    long double latitude;    // degrees, north positive
    long double longitude;   // degrees, WEST positive
};

struct Place {
    long double ra, dec, h0;
};

long double Clamp1(long double x) {
    return std::clamp(x, -1.0L, 1.0L);
}

long double AsinD(long double x) {
    return std::asin(Clamp1(x)) * 180 / Pi;
}

long double AcosD(long double x) {
    return std::acos(Clamp1(x)) * 180 / Pi;
}

// Day fraction m (0 start, 1 end) to the interpolation factor of the three nodes.
Place PlaceAt(const DayTrack& t, long double m) {
    const long double n = 2 * m - 1;
    return {Interpolate3(t.ra[0], t.ra[1], t.ra[2], n), Interpolate3(t.dec[0], t.dec[1], t.dec[2], n),
            Interpolate3(t.altitude[0], t.altitude[1], t.altitude[2], n)};
}

// Local hour angle in (-180, 180] at day fraction m.
long double HourAngle(const DayTrack& t, long double m, long double ra) {
    long double h = Normalize360(t.theta0 + kSiderealRate * m - t.longitude - ra);
    if (h > 180)
        h -= 360;
    return h;
}

long double Altitude(const DayTrack& t, long double dec, long double hourAngle) {
    return AsinD(SinD(t.latitude) * SinD(dec) + CosD(t.latitude) * CosD(dec) * CosD(hourAngle));
}

enum class Kind { Rise, Set, Transit };

// Repeats the correction from estimate m until it moves less than a second; false when it does not
// settle, wanders off the interpolated span, or settles on the other kind of crossing.
bool Settle(const DayTrack& t, Kind kind, long double& m) {
    for (int step = 0; step < kMaxSteps; ++step) {
        if (!(m > -1 && m < 2))
            return false;
        const Place p = PlaceAt(t, m);
        const long double hourAngle = HourAngle(t, m, p.ra);
        long double dm;
        if (kind == Kind::Transit) {
            dm = -hourAngle / 360;
        } else {
            const long double rate = 360 * CosD(p.dec) * CosD(t.latitude) * SinD(hourAngle);
            if (rate == 0)
                return false;
            dm = (Altitude(t, p.dec, hourAngle) - p.h0) / rate;
        }
        m += dm;
        if (std::fabs(dm) < kOneSecond) {
            // A rise happens east of the meridian (hour angle negative), a set west of it.
            const long double h = HourAngle(t, m, PlaceAt(t, m).ra);
            return kind == Kind::Transit || (kind == Kind::Rise ? h < 0 : h > 0);
        }
    }
    return false;
}

void AddEvent(TEventTimes& times, TDateTime dayStart, long double m) {
    const TDateTime instant = static_cast<double>(dayStart + m);
    for (int i = 0; i < times.Count; ++i)
        if (std::fabs(times.Times[i] - instant) < kSameEvent)
            return;
    if (times.Count == 2)
        return;
    times.Times[times.Count++] = instant;
    if (times.Count == 2 && times.Times[1] < times.Times[0])
        std::swap(times.Times[0], times.Times[1]);
}

// Settles every estimate near the day and keeps the results inside it.
void FindEvents(const DayTrack& t, Kind kind, TDateTime dayStart, TEventTimes& times) {
    long double tried[9];
    int triedCount = 0;
    for (int node = 0; node < 3; ++node) {
        const long double transit = (t.ra[node] + t.longitude - t.theta0) / 360;
        long double offset = 0;
        if (kind != Kind::Transit) {
            const long double cosArc = (SinD(t.altitude[node]) - SinD(t.latitude) * SinD(t.dec[node])) /
                                       (CosD(t.latitude) * CosD(t.dec[node]));
            if (!(cosArc >= -1 && cosArc <= 1))
                continue; // no crossing at this node's declination
            offset = AcosD(cosArc) / 360;
        }
        long double base = transit + (kind == Kind::Rise ? -offset : offset);
        base -= std::floor(base);
        for (long double estimate : {base - 1, base, base + 1}) {
            if (estimate < -kEstimateMargin || estimate > 1 + kEstimateMargin)
                continue;
            const bool near = std::any_of(tried, tried + triedCount,
                                          [&](long double m) { return std::fabs(m - estimate) < 0.05L; });
            if (near)
                continue;
            tried[triedCount++] = estimate;
            long double m = estimate;
            if (Settle(t, kind, m) && m >= 0 && m < 1)
                AddEvent(times, dayStart, m);
        }
    }
}

TAllDay AllDayOf(const DayTrack& t) {
    int above = 0;
    for (int node = 0; node < 3; ++node) {
        const long double m = node * 0.5L;
        if (Altitude(t, t.dec[node], HourAngle(t, m, t.ra[node])) > t.altitude[node])
            ++above;
    }
    if (above == 3)
        return TAllDay::UpAllDay;
    if (above == 0)
        return TAllDay::DownAllDay;
    return TAllDay::None;
}

TBodyDay EventsOf(const DayTrack& t, TDateTime dayStart) {
    TBodyDay day;
    FindEvents(t, Kind::Rise, dayStart, day.Rise);
    FindEvents(t, Kind::Set, dayStart, day.Set);
    FindEvents(t, Kind::Transit, dayStart, day.Transit);
    if (day.Rise.Count == 0 && day.Set.Count == 0)
        day.AllDay = AllDayOf(t);
    return day;
}

// What both bodies' tracks share: the nodes' instants in terrestrial time, their nutation and the
// day's sidereal time.
struct DayNodes {
    TDateTime tt[3];
    TNutation nutation[3];
    long double theta0; // apparent sidereal time at the day's start, degrees
};

DayNodes NodesOf(TDateTime dayStart) {
    DayNodes nodes;
    for (int node = 0; node < 3; ++node) {
        nodes.tt[node] = static_cast<double>(TerrestrialTime(dayStart + node * 0.5));
        nodes.nutation[node] = Nutation(nodes.tt[node]);
    }
    // The mean sidereal time plus the equation of the equinoxes of the day's middle, since the
    // places carry the nutation too.
    const TNutation& middle = nodes.nutation[1];
    nodes.theta0 = SiderealTime(dayStart) + middle.Longitude * CosD(middle.TrueObliquity);
    return nodes;
}

DayTrack TrackOf(TSkyBody body, const DayNodes& nodes, long double latitude, long double longitude) {
    DayTrack t;
    t.theta0 = nodes.theta0;
    t.latitude = latitude;
    t.longitude = longitude;
    for (int node = 0; node < 3; ++node) {
        TBodyPosition p;
        if (body == TSkyBody::Sun) {
            SunPosition(p, nodes.tt[node], nodes.nutation[node]);
            t.altitude[node] = kSunAltitude;
        } else {
            MoonPosition(p, nodes.tt[node], nodes.nutation[node]);
            const long double parallax = AsinD(kEarthRadiusKm / p.Distance);
            t.altitude[node] = 0.7275L * parallax + kMoonAltitudeOffset;
        }
        t.ra[node] = p.RightAscension;
        t.dec[node] = p.Declination;
    }
    return t;
}

} // namespace

TSkyDay SkyEventsInDay(TDateTime dayStart, long double latitude, long double longitude) {
    const DayNodes nodes = NodesOf(dayStart);
    TSkyDay day;
    day.Sun = EventsOf(TrackOf(TSkyBody::Sun, nodes, latitude, longitude), dayStart);
    day.Moon = EventsOf(TrackOf(TSkyBody::Moon, nodes, latitude, longitude), dayStart);
    return day;
}

} // namespace previous
