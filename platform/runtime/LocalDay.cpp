#include "LocalDay.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kSecond = 1.0 / 86400;
// Offsets are looked at every six hours; no zone changes its offset twice within that.
constexpr int kSamplesPerDay = 4;
// Local clocks run at most about 16 hours (the oldest local mean times) from UT: the day of date D
// lies within UT [D - 1, D + 2].
constexpr double kWindowBefore = 1, kWindowAfter = 2;

// Where the clock shows date under one offset: [D - hours / 24, D + 1 - hours / 24).
TDateTime DayFrom(TDateTime date, double hours) {
    return static_cast<TDateTime>(date - static_cast<long double>(hours) / 24);
}
TDateTime DayTo(TDateTime date, double hours) {
    return static_cast<TDateTime>(date + 1 - static_cast<long double>(hours) / 24);
}

// The first whole UT second after `from` at which the offset is no longer `hours`, given that it
// is `hours` at `from` and not at `to`.
TDateTime ChangeBetween(const ZoneRules& zone, TDateTime from, TDateTime to, double hours) {
    long long low = std::llround(from / kSecond), high = std::llround(to / kSecond);
    while (high - low > 1) {
        const long long middle = low + (high - low) / 2;
        if (zone.HoursAt(static_cast<double>(middle) * kSecond) == hours)
            low = middle;
        else
            high = middle;
    }
    return static_cast<double>(high) * kSecond;
}

// An offset and the span of UT in which it is in force.
struct Segment {
    TDateTime from, to;
    double hours;
};

} // namespace

double TLocalDay::HoursAt(TDateTime universal) const {
    double hours = StartHours;
    for (const TOffsetChange& change : Changes) {
        if (universal < change.At)
            break;
        hours = change.Hours;
    }
    return hours;
}

bool TLocalDay::Holds(TDateTime universal) const {
    const double hours = HoursAt(universal);
    return universal >= Start && universal < End && universal >= DayFrom(Date, hours) &&
           universal < DayTo(Date, hours);
}

TDateTime TLocalDay::Noon() const {
    TDateTime segmentFrom = Start;
    double hours = StartHours;
    for (std::size_t i = 0; i <= Changes.size(); ++i) {
        const TDateTime segmentTo = i < Changes.size() ? Changes[i].At : End;
        const TDateTime noon = static_cast<TDateTime>(Date + 0.5L - static_cast<long double>(hours) / 24);
        if (noon < segmentFrom)
            return segmentFrom; // 12:00 fell in the gap a change skipped
        if (noon < segmentTo)
            return noon;
        if (i < Changes.size()) {
            segmentFrom = Changes[i].At;
            hours = Changes[i].Hours;
        }
    }
    return End;
}

TLocalDay LocalDayOf(const ZoneRules& zone, TDateTime date) {
    const double day = std::floor(date);
    // The offsets over the window, with the instants at which they change.
    std::vector<Segment> segments;
    const TDateTime first = day - kWindowBefore;
    const int samples = static_cast<int>((kWindowBefore + kWindowAfter) * kSamplesPerDay);
    double hours = zone.HoursAt(first);
    segments.push_back({first, day + kWindowAfter, hours});
    TDateTime previous = first;
    for (int i = 1; i <= samples; ++i) {
        const TDateTime at = first + static_cast<double>(i) / kSamplesPerDay;
        const double now = zone.HoursAt(at);
        if (now != hours) {
            const TDateTime change = ChangeBetween(zone, previous, at, hours);
            segments.back().to = change;
            segments.push_back({change, day + kWindowAfter, zone.HoursAt(change)});
            hours = segments.back().hours;
            // A second change within the six hours would be missed; none is known.
        }
        previous = at;
    }

    TLocalDay result;
    result.Date = day;
    bool found = false;
    for (const Segment& s : segments) {
        const TDateTime from = std::max(s.from, DayFrom(day, s.hours));
        const TDateTime to = std::min(s.to, DayTo(day, s.hours));
        if (from >= to)
            continue;
        if (!found) {
            result.Start = from;
            result.StartHours = s.hours;
            found = true;
        }
        result.End = to;
    }
    if (!found) {
        // A date the zone skips whole (Samoa's 30 December 2011): an empty span at the change.
        const auto jump = std::find_if(segments.begin() + 1, segments.end(),
                                       [&](const Segment& s) { return s.from > DayFrom(day, s.hours); });
        const Segment& at = jump != segments.end() ? *jump : segments.back();
        result.Start = result.End = at.from;
        result.StartHours = at.hours;
        return result;
    }
    for (const Segment& s : segments)
        if (s.from > result.Start && s.from < result.End)
            result.Changes.push_back({s.from, s.hours});
    return result;
}

TLocalDay FixedLocalDay(TDateTime date, double hours) {
    return LocalDayOf(FixedZoneRules(hours), date);
}
