#include "AstroData.h"

#include "../astronomy/RealSky.h"
#include "LocalDay.h"
#include "LocalDaysTable.h"
#include "ProcessZone.h"
#include "ZoneRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr double kSecondsPerDay = 86400;
// A computed event further than this from every reference event of its kind is another event.
constexpr double kSameEventSeconds = 600;
// A crossing that the reference calls a graze (or a near miss of the horizon) may be found or not.
constexpr double kGrazeExcursion = 0.05;
constexpr double kNearMissSeconds = 3600;
// An event just outside the day that the program may time just inside it.
constexpr double kNearEdgeSeconds = 60;

struct Computed {
    double universal; // UT date-time
    double hours;     // the offset it was given
};

std::vector<Computed> Universal(const TZoneTimes& times) {
    std::vector<Computed> list;
    for (const TZoneTime& t : times)
        list.push_back({static_cast<double>(t.Time - ZoneShift(t.Hours)), t.Hours});
    return list;
}

// What one kind of event of one day shows against the reference.
struct KindTally {
    std::vector<double> errors; // seconds, of matched clear events
    int missed = 0, invented = 0, wrongOffsets = 0;
    std::vector<std::string> faults;
};

// acrossEdges: the same kind's events of the days before and after, where an event the reference
// has just inside the day may be timed just outside it.
void Compare(const LocalDayRow& row, const char* kind, const TableEvents& reference, const std::vector<Computed>& computed,
             const std::vector<TableInstant>& nearMisses, const std::function<std::vector<Computed>()>& acrossEdges,
             KindTally& tally) {
    std::vector<bool> used(computed.size(), false);
    for (std::size_t i = 0; i < reference.times.size(); ++i) {
        const TableInstant& r = reference.times[i];
        const bool clear = reference.excursions.empty() || reference.excursions[i] >= kGrazeExcursion;
        std::size_t best = computed.size();
        for (std::size_t j = 0; j < computed.size(); ++j)
            if (!used[j] && std::fabs(computed[j].universal - r.universal) * kSecondsPerDay < kSameEventSeconds &&
                (best == computed.size() ||
                 std::fabs(computed[j].universal - r.universal) < std::fabs(computed[best].universal - r.universal)))
                best = j;
        if (best == computed.size()) {
            const auto atEdge = [&](const TableInstant& edge) {
                return std::fabs(edge.universal - r.universal) * kSecondsPerDay < kNearEdgeSeconds;
            };
            if (clear && (atEdge(row.start) || atEdge(row.end))) {
                const std::vector<Computed> outside = acrossEdges();
                const auto found = std::find_if(outside.begin(), outside.end(), [&](const Computed& c) {
                    return std::fabs(c.universal - r.universal) * kSecondsPerDay < kNearEdgeSeconds;
                });
                if (found != outside.end()) {
                    tally.errors.push_back(std::fabs(found->universal - r.universal) * kSecondsPerDay);
                    continue;
                }
            }
            if (clear) {
                ++tally.missed;
                tally.faults.push_back("case " + std::to_string(row.number) + ": " + kind + " missed");
            }
            continue;
        }
        used[best] = true;
        if (computed[best].hours != r.hours) {
            ++tally.wrongOffsets;
            tally.faults.push_back("case " + std::to_string(row.number) + ": " + kind + " at the wrong offset");
        }
        if (clear)
            tally.errors.push_back(std::fabs(computed[best].universal - r.universal) * kSecondsPerDay);
    }
    for (std::size_t j = 0; j < computed.size(); ++j) {
        if (used[j])
            continue;
        const auto near = [&](const TableInstant& t, double seconds) {
            return std::fabs(t.universal - computed[j].universal) * kSecondsPerDay < seconds;
        };
        bool excused = std::any_of(nearMisses.begin(), nearMisses.end(),
                                   [&](const TableInstant& t) { return near(t, kNearMissSeconds); });
        for (const TableEdge& edge : row.nearEdges)
            excused = excused || (edge.kind == kind && near(edge.instant, kNearEdgeSeconds));
        if (!excused) {
            ++tally.invented;
            tally.faults.push_back("case " + std::to_string(row.number) + ": " + kind + " invented");
        }
    }
}

const char* AllDayName(TAllDay allDay) {
    return allDay == TAllDay::UpAllDay ? "up" : allDay == TAllDay::DownAllDay ? "down" : "-";
}

// The days of the table's groups in their zones, computed as the window and the command line
// compute the zone's local day, against the independent ephemeris: no clear event missed, none
// invented, every offset as the zone's clock keeps it, the all-day hint where the reference has
// one, and the errors within their bounds by latitude. Prints the figures of each kind and group.
void ExpectTheDaysOfTheGroupsAsTheEphemeris(const std::set<std::string>& groups) {
    const std::vector<LocalDayRow> all = ReadLocalDaysTable(NIVARA_TESTDATA_DIR "/real-sky-local-days.tsv");
    ASSERT_EQ(all.size(), 600u);
    std::vector<LocalDayRow> rows;
    std::copy_if(all.begin(), all.end(), std::back_inserter(rows),
                 [&](const LocalDayRow& row) { return groups.count(row.group) > 0; });
    // By (group, kind, high latitude).
    std::map<std::tuple<std::string, std::string, bool>, KindTally> tallies;
    std::vector<std::string> allDayFaults;
    for (const LocalDayRow& row : rows) {
        ProcessZone zone(row.zone);
        const TLocalDay day = LocalDayOf(ComputerZone(), row.date);
        const auto skyOf = [&](const TLocalDay& local) {
            return ComputeSkyDataWithoutTrend(local.Date + 0.5, local, row.latitude, -row.longitudeEast,
                                              TSkyMethod::Precise);
        };
        const TSkyData sky = skyOf(day);
        const auto neighbours = [&](TZoneTimes TMoonData::*moonKind, TZoneTimes TSunData::*sunKind, bool moon) {
            return [&, moonKind, sunKind, moon] {
                std::vector<Computed> all;
                for (const double date : {row.date - 1, row.date + 1}) {
                    const TSkyData other = skyOf(LocalDayOf(ComputerZone(), date));
                    const std::vector<Computed> times =
                        Universal(moon ? other.Moon.*moonKind : other.Sun.*sunKind);
                    all.insert(all.end(), times.begin(), times.end());
                }
                return all;
            };
        };
        const bool high = std::fabs(row.latitude) >= 60;
        const struct {
            const char* kind;
            const TableEvents& reference;
            const TZoneTimes& computed;
            const std::vector<TableInstant>& nearMisses;
            std::function<std::vector<Computed>()> acrossEdges;
        } kinds[] = {
            {"sunrise", row.sun.rises, sky.Sun.Rises, row.sun.nearMiss, neighbours(&TMoonData::Rises, &TSunData::Rises, false)},
            {"sunset", row.sun.sets, sky.Sun.Sets, row.sun.nearMiss, neighbours(&TMoonData::Sets, &TSunData::Sets, false)},
            {"suntransit", row.sun.transits, sky.Sun.Transits, {}, neighbours(&TMoonData::Transits, &TSunData::Transits, false)},
            {"moonrise", row.moon.rises, sky.Moon.Rises, row.moon.nearMiss, neighbours(&TMoonData::Rises, &TSunData::Rises, true)},
            {"moonset", row.moon.sets, sky.Moon.Sets, row.moon.nearMiss, neighbours(&TMoonData::Sets, &TSunData::Sets, true)},
            {"moontransit", row.moon.transits, sky.Moon.Transits, {}, neighbours(&TMoonData::Transits, &TSunData::Transits, true)},
        };
        for (const auto& k : kinds)
            Compare(row, k.kind, k.reference, Universal(k.computed), k.nearMisses, k.acrossEdges,
                    tallies[{row.group, k.kind, high}]);
        for (const auto& [body, reference, computed] :
             {std::tuple{"Sun", row.sun.allDay, sky.Sun.AllDay}, std::tuple{"Moon", row.moon.allDay, sky.Moon.AllDay}}) {
            // Where the program finds a graze the reference lists, it gives the graze and no hint.
            const bool wrong = computed != TAllDay::None ? reference != AllDayName(computed)
                                                         : reference != "-" && (body == std::string("Sun")
                                                                                    ? sky.Sun.Rises.empty() && sky.Sun.Sets.empty()
                                                                                    : sky.Moon.Rises.empty() && sky.Moon.Sets.empty());
            if (wrong)
                allDayFaults.push_back("case " + std::to_string(row.number) + ": " + body + " all day " +
                                       AllDayName(computed) + ", the reference " + reference);
        }
    }

    int missed = 0, invented = 0, wrongOffsets = 0;
    for (const auto& [key, tally] : tallies) {
        const auto& [group, kind, high] = key;
        const std::string name = group + " " + kind + (high ? " >=60" : " <60");
        PrintFigures(name.c_str(), FiguresOf(tally.errors));
        missed += tally.missed;
        invented += tally.invented;
        wrongOffsets += tally.wrongOffsets;
        for (const std::string& fault : tally.faults)
            ADD_FAILURE() << fault;
        const ErrorFigures f = FiguresOf(tally.errors);
        EXPECT_LE(f.p95, high ? 10 : 5) << name;
        EXPECT_LE(f.worst, high ? 60 : 10) << name;
    }
    for (const std::string& fault : allDayFaults)
        ADD_FAILURE() << fault;
    std::printf("%zu days: missed %d, invented %d, wrong offsets %d, wrong all-day hints %zu\n", rows.size(), missed,
                invented, wrongOffsets, allDayFaults.size());
}

// The whole table: 300 days on which summer time starts or ends and their neighbours in nine zones,
// 180 days at 62 to 85 degrees north and south (near the ends of polar day and night, short passes
// of the Moon), and 120 ordinary days in thirteen zones, quarter and half hours among them.
TEST(RealSkyLocalDays, EveryDayOfTheTableInItsZoneMatchesTheEphemeris) {
    ExpectTheDaysOfTheGroupsAsTheEphemeris({"change", "polar", "control"});
}

} // namespace
