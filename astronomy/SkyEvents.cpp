#include "SkyEvents.h"

#include "DeltaT.h"
#include "SolarCoordinates.h"
#include "TimeFunc.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kRadian = std::numbers::pi / 180; // one degree in radians
constexpr double kEarthRadiusKm = static_cast<double>(EarthRadiusM) / 1000;
constexpr double kSunRadiusKm = 696000;
constexpr double kMoonRadiusKm = 1737.4;
constexpr double kRefraction = 34.0 / 60 * kRadian; // standard, at the horizon
constexpr double kSiderealRate = 360.98564736629;   // degrees of sidereal time per UT day
constexpr double kHour = 1.0 / 24;                  // days
// The search steps through the span at most this far at a time (days).
constexpr double kStep = kHour;
// The bracketed instants are refined to this (days: about 0.01 s).
constexpr double kTimeTolerance = 1e-7;
// The highest or lowest instant near the horizon is placed to this (days: 10 s), which puts the
// altitude there within 0.00002 degrees.
constexpr double kTurnTolerance = 10.0 / 86400;
// Within a step of its highest or lowest point the altitude stays within half its second derivative
// times a step squared of it, and the diurnal turn gives that derivative at most (2 pi per day)^2
// radians per day^2. So a turn beside a sample farther from the horizon than this (with room for the
// Moon's parallax) cannot reach across it.
constexpr double kTurnMargin = 1.5 * 0.5 * (2 * std::numbers::pi) * (2 * std::numbers::pi) * kStep * kStep;
// A span is searched in pieces of at most this many days (a local day is one piece), each with its
// own nodes, in steps from a step before it to a step after it.
constexpr double kLongestPiece = 27 * kHour;
constexpr int kMostSteps = 27 + 1; // one more for the rounding of a piece's length
constexpr int kMostSamples = kMostSteps + 3;

// A geocentric apparent place as a vector of the true equator and equinox of date, km.
struct Vector {
    double x, y, z;
};

Vector EquatorialVector(double longitude, double latitude, double distanceKm, double obliquity) {
    const double l = longitude * kRadian, b = latitude * kRadian, e = obliquity * kRadian;
    const double cb = std::cos(b), sb = std::sin(b), ce = std::cos(e), se = std::sin(e);
    return {distanceKm * cb * std::cos(l), distanceKm * (cb * std::sin(l) * ce - sb * se),
            distanceKm * (cb * std::sin(l) * se + sb * ce)};
}

// What both bodies' places share over one piece: its UT span with a step beyond each end, so that
// a turn of the altitude just outside the piece is seen; the nutation and Delta T of its middle.
struct Piece {
    double start, end;                         // UT day counts of the piece itself
    double first, last;                        // UT day counts of the nodes' span: a step beyond each end
    double deltaT;                             // days, TT - UT
    double nutationInLongitude, trueObliquity; // degrees
    double siderealAtFirst;                    // apparent sidereal time at first, degrees
};

Piece PieceOf(double start, double end) {
    Piece p;
    p.start = start;
    p.end = end;
    p.first = start - kStep;
    p.last = end + kStep;
    const double middle = (start + end) / 2;
    p.deltaT = static_cast<double>(DeltaTOfDate(middle)) / 86400;
    const TNutation nutation = Nutation(middle + p.deltaT);
    p.nutationInLongitude = static_cast<double>(nutation.Longitude);
    p.trueObliquity = static_cast<double>(nutation.TrueObliquity);
    p.siderealAtFirst = static_cast<double>(SiderealTime(p.first)) +
                        p.nutationInLongitude * std::cos(p.trueObliquity * kRadian);
    return p;
}

Vector PlaceOf(TSkyBody body, double ut, const Piece& p) {
    const double tt = ut + p.deltaT;
    if (body == TSkyBody::Sun) {
        const TSunPlace sun = SunApparentPlace(tt, p.nutationInLongitude);
        return EquatorialVector(sun.Longitude, sun.Latitude,
                                sun.DistanceAu * static_cast<double>(AstronomicalUnitKm), p.trueObliquity);
    }
    TBodyPosition moon;
    MoonEclipticByAngleAddition(moon, tt);
    return EquatorialVector(static_cast<double>(moon.EclipticLongitude) + p.nutationInLongitude,
                            static_cast<double>(moon.EclipticLatitude), static_cast<double>(moon.Distance),
                            p.trueObliquity);
}

// The body's places at equally spaced nodes over a piece, as Newton's forward differences, so that
// a place in between costs a few products. Three nodes give the Sun's within 0.02" over a piece,
// five the Moon's within 0.03".
class Track {
public:
    Track(TSkyBody body, const Piece& p) : nodes_(body == TSkyBody::Sun ? 3 : 5) {
        spacing_ = (p.last - p.first) / (nodes_ - 1);
        first_ = p.first;
        for (int k = 0; k < nodes_; ++k)
            difference_[k] = PlaceOf(body, p.first + k * spacing_, p);
        for (int order = 1; order < nodes_; ++order)
            for (int k = nodes_ - 1; k >= order; --k) {
                Vector& d = difference_[k];
                const Vector& before = difference_[k - 1];
                d = {(d.x - before.x) / order, (d.y - before.y) / order, (d.z - before.z) / order};
            }
    }

    Vector At(double ut) const {
        const double u = (ut - first_) / spacing_;
        Vector v = difference_[nodes_ - 1];
        for (int k = nodes_ - 2; k >= 0; --k) {
            const double factor = u - k;
            v = {difference_[k].x + factor * v.x, difference_[k].y + factor * v.y,
                 difference_[k].z + factor * v.z};
        }
        return v;
    }

private:
    int nodes_;
    double spacing_ = 0, first_ = 0;
    Vector difference_[5];
};

// The observer at sea level on the reference ellipsoid, and what the body looks like from there.
class Sky {
public:
    // The place's angles are reduced as the rest of the astronomy reduces them, so that a value
    // no angle can be (not a number, or beyond 2^31 turns) raises its fault here.
    Sky(TSkyBody body, const Piece& p, long double latitude, long double longitude)
        : track_(body, p), bodyRadiusKm_(body == TSkyBody::Sun ? kSunRadiusKm : kMoonRadiusKm),
          first_(p.first), siderealAtFirst_(p.siderealAtFirst - static_cast<double>(Normalize360(longitude))),
          sinLatitude_(static_cast<double>(SinD(latitude))),
          cosLatitude_(static_cast<double>(CosD(latitude))) {
        // The geocentric latitude's sine and cosine times the distance from the Earth's centre.
        const double ratio = static_cast<double>(EarthAxisRatio);
        const double u = std::atan2(ratio * sinLatitude_, cosLatitude_);
        observerZ_ = ratio * std::sin(u) * kEarthRadiusKm;
        observerX_ = std::cos(u) * kEarthRadiusKm;
    }

    struct Look {
        double upperLimb; // altitude of the upper limb plus the refraction, radians: 0 at rise and set
        double westward;  // the place's component toward the west of the meridian: 0 at transit
    };

    Look At(double ut) const {
        const Vector v = track_.At(ut);
        const double theta = (siderealAtFirst_ + kSiderealRate * (ut - first_)) * kRadian;
        const double c = std::cos(theta), s = std::sin(theta);
        // Components along the meridian's equator point, the west point and the pole, from the place.
        const double x = c * v.x + s * v.y - observerX_;
        const double y = s * v.x - c * v.y;
        const double z = v.z - observerZ_;
        const double distance = std::sqrt(x * x + y * y + z * z);
        const double altitude = std::asin(std::min(1.0, (x * cosLatitude_ + z * sinLatitude_) / distance));
        return {altitude + std::asin(bodyRadiusKm_ / distance) + kRefraction, y};
    }

private:
    Track track_;
    double bodyRadiusKm_;
    double first_, siderealAtFirst_;       // local sidereal time at first, degrees
    double sinLatitude_, cosLatitude_;     // of the geodetic latitude
    double observerX_ = 0, observerZ_ = 0; // km from the Earth's axis and from its equator's plane
};

// The instant in [a, b] at which f changes sign (fa and fb of opposite signs), by the secant with the
// Illinois rule, which keeps the root bracketed however flat f is beside it.
template <class F> double Crossing(F f, double a, double fa, double b, double fb) {
    int side = 0;
    for (int i = 0; i < 100 && b - a > kTimeTolerance; ++i) {
        const double c = (a * fb - b * fa) / (fb - fa);
        const double fc = f(c);
        if (fc == 0)
            return c;
        if ((fc < 0) == (fb < 0)) {
            b = c;
            fb = fc;
            if (side == -1)
                fa /= 2;
            side = -1;
        } else {
            a = c;
            fa = fc;
            if (side == 1)
                fb /= 2;
            side = 1;
        }
    }
    return (a * fb - b * fa) / (fb - fa);
}

// The instant of the highest (sign 1) or lowest (sign -1) value of f in [a, b], by golden sections.
template <class F> double Turn(F f, double a, double b, int sign) {
    const double golden = (std::sqrt(5.0) - 1) / 2;
    double c = b - golden * (b - a), d = a + golden * (b - a);
    double fc = sign * f(c), fd = sign * f(d);
    while (b - a > kTurnTolerance) {
        if (fc > fd) {
            b = d;
            d = c;
            fd = fc;
            c = b - golden * (b - a);
            fc = sign * f(c);
        } else {
            a = c;
            c = d;
            fc = fd;
            d = a + golden * (b - a);
            fd = sign * f(d);
        }
    }
    return fc > fd ? c : d;
}

void AddInPiece(std::vector<TDateTime>& times, double t, const Piece& p) {
    if (t >= p.start && t < p.end)
        times.push_back(t);
}

// Every crossing of the horizon and of the meridian in one piece, added to events; the all-day
// state of its start while there is none.
void AddEventsOf(const Sky& sky, const Piece& p, TBodyEvents& events) {
    const int steps = std::min(kMostSteps, static_cast<int>(std::ceil((p.end - p.start) / kStep)));
    const double step = (p.end - p.start) / steps;
    // Samples from a step before the piece to a step after it.
    const int samples = steps + 3;
    double t[kMostSamples];
    Sky::Look look[kMostSamples];
    for (int i = 0; i < samples; ++i) {
        t[i] = p.start + (i - 1) * step;
        look[i] = sky.At(t[i]);
    }
    const auto limb = [&](double ut) { return sky.At(ut).upperLimb; };
    const auto west = [&](double ut) { return sky.At(ut).westward; };
    const auto add = [&](double from, double fFrom, double to, double fTo) {
        const double at = Crossing(limb, from, fFrom, to, fTo);
        AddInPiece(fFrom < 0 ? events.Rise : events.Set, at, p);
    };
    for (int i = 1; i + 1 < samples; ++i) {
        const double before = look[i - 1].upperLimb, here = look[i].upperLimb, after = look[i + 1].upperLimb;
        // A turn near the horizon between the samples beside this one may cross it and back.
        const bool highest = here > before && here >= after && here < 0;
        const bool lowest = here < before && here <= after && here >= 0;
        if ((highest || lowest) && std::fabs(here) < kTurnMargin) {
            const double turn = Turn(limb, t[i - 1], t[i + 1], highest ? 1 : -1);
            const double atTurn = limb(turn);
            if ((atTurn < 0) != (here < 0)) {
                add(t[i - 1], before, turn, atTurn);
                add(turn, atTurn, t[i + 1], after);
            }
        }
        if (i + 2 == samples)
            break;
        if ((here < 0) != (after < 0))
            add(t[i], here, t[i + 1], after);
        if (look[i].westward < 0 && look[i + 1].westward >= 0)
            AddInPiece(events.Transit, Crossing(west, t[i], look[i].westward, t[i + 1], look[i + 1].westward),
                       p);
    }
    std::sort(events.Rise.begin(), events.Rise.end());
    std::sort(events.Set.begin(), events.Set.end());
    if (events.AllDay == TAllDay::None && events.Rise.empty() && events.Set.empty())
        events.AllDay = look[1].upperLimb >= 0 ? TAllDay::UpAllDay : TAllDay::DownAllDay;
}

// The span [start, end) in equal pieces of at most kLongestPiece.
template <class PerPiece> void ForEachPiece(TDateTime start, TDateTime end, PerPiece perPiece) {
    if (!(end > start))
        return;
    const double span = end - start;
    const int pieces = static_cast<int>(std::ceil(span / kLongestPiece));
    for (int i = 0; i < pieces; ++i)
        perPiece(PieceOf(start + span * i / pieces, i + 1 == pieces ? end : start + span * (i + 1) / pieces));
}

// The span's all-day state once its pieces are searched: that of its start, unless the body rises
// or sets somewhere in it.
void SettleAllDay(TBodyEvents& events) {
    if (!events.Rise.empty() || !events.Set.empty())
        events.AllDay = TAllDay::None;
}

} // namespace

TDateTime LocalDayStart(TDateTime localDate, long double timeZone) {
    return static_cast<double>(std::floor(localDate) - timeZone / 24);
}

TBodyEvents BodyEventsInSpan(TSkyBody body, TDateTime start, TDateTime end, long double latitude,
                             long double longitude) {
    TBodyEvents events;
    ForEachPiece(start, end,
                 [&](const Piece& p) { AddEventsOf(Sky(body, p, latitude, longitude), p, events); });
    SettleAllDay(events);
    return events;
}

TSkyEvents SkyEventsInSpan(TDateTime start, TDateTime end, long double latitude, long double longitude) {
    TSkyEvents sky;
    ForEachPiece(start, end, [&](const Piece& p) {
        AddEventsOf(Sky(TSkyBody::Sun, p, latitude, longitude), p, sky.Sun);
        AddEventsOf(Sky(TSkyBody::Moon, p, latitude, longitude), p, sky.Moon);
    });
    SettleAllDay(sky.Sun);
    SettleAllDay(sky.Moon);
    return sky;
}
