#include "SkyEvents.h"

#include "DeltaT.h"
#include "MyMath.h"
#include "TimeFunc.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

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

// A span is searched in pieces of at most a day, the interval the search was made for.
constexpr long double kLongestPiece = 1;

// The body's apparent places at the start, the middle and the end of one piece, interpolated in
// between.
struct DayTrack {
    long double ra[3];       // degrees, as ArcTan2D gives them
    long double dec[3];      // degrees
    long double altitude[3]; // standard altitude at each node, degrees
    long double length;      // of the piece, days
    long double theta0;      // apparent sidereal time at the piece's start, degrees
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

// Days m since the piece's start (length its end) to the interpolation factor of the three nodes.
Place PlaceAt(const DayTrack& t, long double m) {
    const long double n = 2 * m / t.length - 1;
    return {Interpolate3(t.ra[0], t.ra[1], t.ra[2], n), Interpolate3(t.dec[0], t.dec[1], t.dec[2], n),
            Interpolate3(t.altitude[0], t.altitude[1], t.altitude[2], n)};
}

// Local hour angle in (-180, 180] at m days since the piece's start.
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
        if (!(m > -t.length && m < 2 * t.length))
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

void AddEvent(std::vector<TDateTime>& times, TDateTime pieceStart, long double m) {
    const TDateTime instant = static_cast<double>(pieceStart + m);
    for (TDateTime known : times)
        if (std::fabs(known - instant) < kSameEvent)
            return;
    times.insert(std::upper_bound(times.begin(), times.end(), instant), instant);
}

// Settles every estimate near the piece and keeps the results inside it.
void FindEvents(const DayTrack& t, Kind kind, TDateTime pieceStart, std::vector<TDateTime>& times) {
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
            if (estimate < -kEstimateMargin || estimate > t.length + kEstimateMargin)
                continue;
            const bool near = std::any_of(tried, tried + triedCount,
                                          [&](long double m) { return std::fabs(m - estimate) < 0.05L; });
            if (near)
                continue;
            tried[triedCount++] = estimate;
            long double m = estimate;
            if (Settle(t, kind, m) && m >= 0 && m < t.length)
                AddEvent(times, pieceStart, m);
        }
    }
}

TAllDay AllDayOf(const DayTrack& t) {
    int above = 0;
    for (int node = 0; node < 3; ++node) {
        const long double m = node * t.length / 2;
        if (Altitude(t, t.dec[node], HourAngle(t, m, t.ra[node])) > t.altitude[node])
            ++above;
    }
    if (above == 3)
        return TAllDay::UpAllDay;
    if (above == 0)
        return TAllDay::DownAllDay;
    return TAllDay::None;
}

// The events of one piece, added to those of the pieces before it; the all-day state is the
// piece's own.
TAllDay AddEventsOf(const DayTrack& t, TDateTime pieceStart, TBodyEvents& events) {
    FindEvents(t, Kind::Rise, pieceStart, events.Rise);
    FindEvents(t, Kind::Set, pieceStart, events.Set);
    FindEvents(t, Kind::Transit, pieceStart, events.Transit);
    return AllDayOf(t);
}

// What both bodies' tracks share: the nodes' instants in terrestrial time, their nutation and the
// piece's sidereal time.
struct DayNodes {
    TDateTime start;
    long double length; // days
    TDateTime tt[3];
    TNutation nutation[3];
    long double theta0; // apparent sidereal time at the piece's start, degrees
};

DayNodes NodesOf(TDateTime start, long double length) {
    DayNodes nodes;
    nodes.start = start;
    nodes.length = length;
    for (int node = 0; node < 3; ++node) {
        nodes.tt[node] = static_cast<double>(TerrestrialTime(start + node * length / 2));
        nodes.nutation[node] = Nutation(nodes.tt[node]);
    }
    // The mean sidereal time plus the equation of the equinoxes of the piece's middle, since the
    // places carry the nutation too.
    const TNutation& middle = nodes.nutation[1];
    nodes.theta0 = SiderealTime(start) + middle.Longitude * CosD(middle.TrueObliquity);
    return nodes;
}

DayTrack TrackOf(TSkyBody body, const DayNodes& nodes, long double latitude, long double longitude) {
    DayTrack t;
    t.length = nodes.length;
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

// The span [start, end) in equal pieces of at most kLongestPiece, each searched with the nodes of
// both bodies.
template <class PerPiece> void ForEachPiece(TDateTime start, TDateTime end, PerPiece perPiece) {
    if (!(end > start))
        return;
    const long double span = static_cast<long double>(end) - start;
    const int pieces = static_cast<int>(std::ceil(span / kLongestPiece));
    for (int i = 0; i < pieces; ++i) {
        const TDateTime pieceStart = static_cast<double>(start + span * i / pieces);
        const TDateTime pieceEnd = i + 1 == pieces ? end : static_cast<double>(start + span * (i + 1) / pieces);
        perPiece(NodesOf(pieceStart, static_cast<long double>(pieceEnd) - pieceStart));
    }
}

// Gathers the pieces' all-day states: the span's is that of every piece alike, and none once the
// body rises or sets.
class AllDayOfSpan {
public:
    void Add(TAllDay piece) {
        state_ = first_ ? piece : state_ == piece ? state_ : TAllDay::None;
        first_ = false;
    }
    TAllDay Of(const TBodyEvents& events) const {
        return events.Rise.empty() && events.Set.empty() ? state_ : TAllDay::None;
    }

private:
    TAllDay state_ = TAllDay::None;
    bool first_ = true;
};

} // namespace

TDateTime LocalDayStart(TDateTime localDate, long double timeZone) {
    return static_cast<double>(std::floor(localDate) - timeZone / 24);
}

TBodyEvents BodyEventsInSpan(TSkyBody body, TDateTime start, TDateTime end, long double latitude,
                             long double longitude) {
    TBodyEvents events;
    AllDayOfSpan allDay;
    ForEachPiece(start, end, [&](const DayNodes& nodes) {
        allDay.Add(AddEventsOf(TrackOf(body, nodes, latitude, longitude), nodes.start, events));
    });
    events.AllDay = allDay.Of(events);
    return events;
}

TSkyEvents SkyEventsInSpan(TDateTime start, TDateTime end, long double latitude, long double longitude) {
    TSkyEvents sky;
    AllDayOfSpan sunAllDay, moonAllDay;
    ForEachPiece(start, end, [&](const DayNodes& nodes) {
        sunAllDay.Add(AddEventsOf(TrackOf(TSkyBody::Sun, nodes, latitude, longitude), nodes.start, sky.Sun));
        moonAllDay.Add(AddEventsOf(TrackOf(TSkyBody::Moon, nodes, latitude, longitude), nodes.start, sky.Moon));
    });
    sky.Sun.AllDay = sunAllDay.Of(sky.Sun);
    sky.Moon.AllDay = moonAllDay.Of(sky.Moon);
    return sky;
}
