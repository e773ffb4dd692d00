// The polar days of the local-days table (62 to 85 degrees north and south) against the ephemeris, over
// each day's UT span from its first instant to the instant after its last: every clear rise and set
// found, none invented, every transit, the all-day state exactly when there is no crossing.

#include "RealSky.h"
#include "SkyEvents.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <map>

namespace {

// Takes the polar rows of the table, runs SkyEventsInSpan once over each day's own span, and sorts
// the computed events into matched, tolerated and faulty. For each kind the day's real events
// claim computed ones first, then those just outside the day, and what is left must lie by a near
// miss or the day's edge. The all-day state is compared after that, and faults are held in the
// tallies until the end. The names here are both column names and the index order: kind / 3 gives
// the body, kind % 3 rise, set or transit.
constexpr const char* kKinds[6] = {"sunrise", "sunset", "suntransit", "moonrise", "moonset", "moontransit"};
// A rise or set whose body gets less than this beyond the horizon (degrees) is a graze, which the
// search may miss or find.
constexpr double kGraze = 0.05;
// An instant of ours this near an instant of the table is that instant (seconds).
constexpr double kSameEvent = 600;
// An event this near the day's edge may fall on either side of it within the allowed error.
constexpr double kEdge = 60;

struct RealEvent {
    TDateTime instant;
    double excursion; // degrees beyond the horizon on the way to the neighbouring crossing; 90 for a transit
};

struct PolarDay {
    std::string id;
    double latitude = 0, longitudeEast = 0;
    TDateTime start = 0, end = 0;
    std::array<std::vector<RealEvent>, 6> events;
    std::array<std::vector<TDateTime>, 6> nearEdges; // events within 10 minutes outside the day
    std::array<std::string, 2> allDay;               // "up", "down" or "-", Sun and Moon
    // Instants, by body, around which an unmatched rise or set of ours is counted as a graze and
    // not as invented.
    std::array<std::vector<TDateTime>, 2> nearMisses;
};

// A lone "-" and an empty text both give an empty list, so callers can loop over an absent value
// without a special case.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    if (text == "-")
        return parts;
    std::istringstream in(text);
    std::string part;
    while (std::getline(in, part, separator))
        parts.push_back(part);
    return parts;
}

std::vector<PolarDay> LoadPolarDays() {
    const std::string path = NIVARA_TESTDATA_DIR "/real-sky-local-days.tsv";
    std::ifstream in(path);
    std::string header;
    std::getline(in, header);
    std::map<std::string, std::size_t> column;
    // The first two characters stand before the first column name. A shorter header, such as the
    // empty one left by a file that did not open, makes substr throw.
    const std::vector<std::string> names = Split(header.substr(2), '\t');
    for (std::size_t i = 0; i < names.size(); ++i)
        column[names[i]] = i;
    std::vector<PolarDay> days;
    for (const auto& row : ReadTable(path)) {
        // Both lookups use at, so an unknown column name or a row that is too short throws instead
        // of reading a wrong cell.
        const auto field = [&](const std::string& name) { return row.at(column.at(name)); };
        if (field("group") != "polar")
            continue;
        PolarDay day;
        day.id = field("case");
        day.latitude = std::stod(field("lat_north"));
        day.longitudeEast = std::stod(field("lon_east"));
        day.start = ParseIsoUtc(field("day_start"));
        day.end = ParseIsoUtc(field("day_end"));
        for (int kind = 0; kind < 6; ++kind) {
            const std::string name = kKinds[kind];
            const std::vector<std::string> instants = Split(field(name), ',');
            // Transits have no excursion column. The 90 they get below puts them far above kGraze,
            // so a transit is always a clear event.
            const std::vector<std::string> excursions =
                kind % 3 == 2 ? std::vector<std::string>() : Split(field(name + "_exc"), ',');
            for (std::size_t i = 0; i < instants.size(); ++i)
                day.events[kind].push_back(
                    {ParseIsoUtc(instants[i]), excursions.empty() ? 90.0 : std::stod(excursions.at(i))});
        }
        for (const std::string& edge : Split(field("near_edges"), ',')) {
            const std::size_t equals = edge.find('=');
            // An entry has the form name=instant, so "sunset=..." goes to index 1. An unknown name
            // gives 6, which at rejects by throwing.
            const auto kind =
                std::find(std::begin(kKinds), std::end(kKinds), edge.substr(0, equals)) - kKinds;
            day.nearEdges.at(static_cast<std::size_t>(kind)).push_back(ParseIsoUtc(edge.substr(equals + 1)));
        }
        for (int body = 0; body < 2; ++body) {
            const std::string prefix = body == 0 ? "sun" : "moon";
            day.allDay[body] = field(prefix + "_all_day");
            for (const std::string& instant : Split(field(prefix + "_near_miss"), ','))
                day.nearMisses[body].push_back(ParseIsoUtc(instant));
        }
        days.push_back(day);
    }
    return days;
}

const std::vector<TDateTime>& Ours(const TSkyEvents& sky, int kind) {
    const TBodyEvents& body = kind < 3 ? sky.Sun : sky.Moon;
    return kind % 3 == 0 ? body.Rise : kind % 3 == 1 ? body.Set : body.Transit;
}

// Clear errors are held to the limits and each fault fails the test; the graze errors and both
// graze counts are merely printed.
struct Tally {
    std::vector<double> clearErrors, grazeErrors;
    int grazesMissed = 0, grazesAtNearMisses = 0;
    std::vector<std::string> faults;
};

bool Near(TDateTime a, TDateTime b, double seconds) {
    return std::fabs(a - b) * 86400 < seconds;
}

TEST(RealSkyPolarDaysTest, EveryClearEventFoundNoneInventedAndTheAllDayStateExactlyWhenNoCrossing) {
    const std::vector<PolarDay> days = LoadPolarDays();
    ASSERT_EQ(days.size(), 180u);
    std::array<Tally, 6> tallies;
    for (const PolarDay& day : days) {
        const TSkyEvents sky = SkyEventsInSpan(day.start, day.end, day.latitude, -day.longitudeEast);
        const std::string where =
            "case " + day.id + " " + Format(day.start) + " at " + std::to_string(day.latitude);
        for (int kind = 0; kind < 6; ++kind) {
            const std::vector<TDateTime>& ours = Ours(sky, kind);
            Tally& tally = tallies[kind];
            std::vector<bool> used(ours.size(), false);
            // Picks the nearest unclaimed event of ours within kSameEvent and claims it, so no two
            // real events share one. Returns ours.size() when there is none.
            const auto match = [&](TDateTime real) {
                std::size_t best = ours.size();
                for (std::size_t i = 0; i < ours.size(); ++i)
                    if (!used[i] && Near(ours[i], real, kSameEvent) &&
                        (best == ours.size() || std::fabs(ours[i] - real) < std::fabs(ours[best] - real)))
                        best = i;
                if (best < ours.size())
                    used[best] = true;
                return best;
            };
            for (const RealEvent& real : day.events[kind]) {
                const std::size_t i = match(real.instant);
                const bool clear = real.excursion >= kGraze;
                if (i < ours.size()) {
                    (clear ? tally.clearErrors : tally.grazeErrors)
                        .push_back(std::fabs(ours[i] - real.instant) * 86400);
                } else if (!clear) {
                    ++tally.grazesMissed;
                } else if (!Near(real.instant, day.start, kEdge) && !Near(real.instant, day.end, kEdge)) {
                    tally.faults.push_back("missed " + std::string(kKinds[kind]) + " " +
                                           Format(real.instant) + ", " + where);
                }
            }
            // Called just to claim events. With a real event 2 minutes after the day's end and
            // ours 90 seconds before it, kEdge would not excuse ours, but the 210 seconds between
            // them make a match, so it is not called invented. This must follow the loop above, or
            // an outside event could claim the one that belongs to an event of the day.
            for (TDateTime edge : day.nearEdges[kind])
                match(edge);
            for (std::size_t i = 0; i < ours.size(); ++i) {
                if (used[i])
                    continue;
                const auto& misses = day.nearMisses[kind / 3];
                const bool atNearMiss =
                    kind % 3 != 2 && std::any_of(misses.begin(), misses.end(), [&](TDateTime miss) {
                        return Near(ours[i], miss, kSameEvent);
                    });
                if (atNearMiss)
                    ++tally.grazesAtNearMisses;
                else if (!Near(ours[i], day.start, kEdge) && !Near(ours[i], day.end, kEdge))
                    tally.faults.push_back("invented " + std::string(kKinds[kind]) + " " + Format(ours[i]) +
                                           ", " + where);
            }
        }
        for (int body = 0; body < 2; ++body) {
            const TBodyEvents& ours = body == 0 ? sky.Sun : sky.Moon;
            // Despite its name this is our own state, put into the table's words for the
            // comparison.
            const std::string expected = ours.AllDay == TAllDay::UpAllDay     ? "up"
                                         : ours.AllDay == TAllDay::DownAllDay ? "down"
                                                                              : "-";
            // Without a crossing of ours, the table's state; with one, none (the table gives its
            // state also for a day of grazes only, which we may find).
            const bool crosses = !ours.Rise.empty() || !ours.Set.empty();
            // If the table says "up" but we find a graze's rise and set, our state must be None
            // and the table's word is ignored. Faults go to index 0 or 3, the body's rise, and are
            // reported with that kind.
            if (crosses ? ours.AllDay != TAllDay::None : expected != day.allDay[body])
                tallies[body * 3].faults.push_back(std::string(body == 0 ? "Sun" : "Moon") + " all day " +
                                                   expected + ", the table " + day.allDay[body] + ", " +
                                                   where);
        }
    }
    for (int kind = 0; kind < 6; ++kind) {
        const Tally& tally = tallies[kind];
        const ErrorFigures clear = FiguresOf(tally.clearErrors);
        PrintFigures((std::string(kKinds[kind]) + (kind % 3 == 2 ? "" : ", clear")).c_str(), clear);
        if (kind % 3 != 2) {
            PrintFigures((std::string(kKinds[kind]) + ", grazes found").c_str(),
                         FiguresOf(tally.grazeErrors));
            std::printf("%-28s %d missed, %d found beside a near miss\n",
                        (std::string(kKinds[kind]) + ", grazes").c_str(), tally.grazesMissed,
                        tally.grazesAtNearMisses);
        }
        // Near the poles a body crosses the horizon at a shallow angle, so a small error in
        // altitude becomes a large one in time; the limits leave room for that. Grazes, where this
        // is strongest, are left out of these figures.
        EXPECT_LE(clear.p95, 10.0) << kKinds[kind];
        EXPECT_LE(clear.worst, 60.0) << kKinds[kind];
        for (const std::string& fault : tally.faults)
            ADD_FAILURE() << fault;
    }
}

} // namespace
