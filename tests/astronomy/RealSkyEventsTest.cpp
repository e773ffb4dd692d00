// The day's rise, set and transit against an independent high-accuracy ephemeris: for every case of
// the table and five zones, each event of the local day, its error, and whether exactly the real
// events of that day were found.

#include "RealSky.h"
#include "SkyEvents.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <map>
#include <sstream>

namespace {

// Merges the table's rows into one SkyCase per id, asks SkyEventsInSpan for the 24 hours from the
// day's start in each zone, and pairs the real instants with the computed ones. Results collect in
// one Tally per kind over all cases and zones, and the error limits are checked after the last
// case. The index into this array is the shared key: 0 to 2 are the Sun, 3 to 5 the Moon, and the
// remainder by 3 gives rise, set or transit. Computed relies on that order, so the names can't be
// reordered alone.
constexpr const char* kEventNames[6] = {"sunrise",  "sunset",  "suntransit",
                                        "moonrise", "moonset", "moontransit"};

struct SkyCase {
    TDateTime date = 0;
    double latitude = 0;                          // north positive
    double longitude = 0;                         // EAST positive, as the table gives it
    std::array<std::vector<TDateTime>, 6> events; // every real instant of the table's three-day window
};

// A file that can't be opened yields no lines, so the result is empty and the count check at the
// start of the test stops it.
std::vector<SkyCase> LoadCases() {
    std::ifstream in(NIVARA_TESTDATA_DIR "/real-sky-events.tsv");
    std::map<std::string, SkyCase> byCase;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::string id, date, lat, lon, event, instants;
        std::getline(fields, id, '\t');
        std::getline(fields, date, '\t');
        std::getline(fields, lat, '\t');
        std::getline(fields, lon, '\t');
        std::getline(fields, event, '\t');
        std::getline(fields, instants, '\t');
        // The case is created before its event is looked at, so one whose rows all hold "-" still
        // counts towards the total and still has its computed events checked.
        SkyCase& c = byCase[id];
        c.date = ParseIsoUtc(date);
        c.latitude = std::stod(lat);
        c.longitude = std::stod(lon);
        const int kind = static_cast<int>(std::find(std::begin(kEventNames), std::end(kEventNames), event) -
                                          std::begin(kEventNames));
        if (kind == 6 || instants == "-")
            continue;
        std::istringstream list(instants);
        std::string instant;
        while (std::getline(list, instant, ','))
            c.events[static_cast<std::size_t>(kind)].push_back(ParseIsoUtc(instant));
    }
    std::vector<SkyCase> cases;
    for (auto& [id, c] : byCase)
        cases.push_back(c);
    return cases;
}

// Kind 5, for example, is not below 3 and leaves remainder 2, so it is the Moon's transit. The
// reference points into day, which must outlive it.
const std::vector<TDateTime>& Computed(const TSkyEvents& day, int kind) {
    const TBodyEvents& body = kind < 3 ? day.Sun : day.Moon;
    switch (kind % 3) {
    case 0:
        return body.Rise;
    case 1:
        return body.Set;
    default:
        return body.Transit;
    }
}

// Errors are in seconds and come from matched pairs. A real event that lies in the local day of
// several zones can add an error for each of them.
struct Tally {
    std::vector<double> errors;
    int missed = 0, invented = 0;
    std::vector<std::string> notes;
};

TEST(RealSkyEventsTest, LocalDayEventsMatchTheEphemerisInFiveZones) {
    const std::vector<SkyCase> cases = LoadCases();
    ASSERT_EQ(cases.size(), 400u);
    std::array<Tally, 6> tallies;
    for (const SkyCase& c : cases) {
        for (long double zone : {-10.0L, 0.0L, 1.0L, 5.5L, 12.0L}) {
            const TDateTime start = LocalDayStart(c.date, zone);
            // The sign is turned because the table counts east as positive and the search counts
            // west as positive.
            const TSkyEvents day = SkyEventsInSpan(start, start + 1, c.latitude, -c.longitude);
            for (int kind = 0; kind < 6; ++kind) {
                // An instant a few seconds from midnight may fall on either day within the allowed
                // error, so such instants are matched but not required.
                const double margin = 5.0 / 86400;
                const auto inDay = [&](TDateTime t) { return t >= start && t < start + 1; };
                const auto nearEdge = [&](TDateTime t) {
                    return std::fabs(t - start) < margin || std::fabs(t - (start + 1)) < margin;
                };
                const std::vector<TDateTime>& ours = Computed(day, kind);
                std::vector<bool> used(ours.size(), false);
                Tally& tally = tallies[static_cast<std::size_t>(kind)];
                // The list reaches beyond this day. Instants outside it may be matched, but they
                // never count as missed.
                for (TDateTime real : c.events[static_cast<std::size_t>(kind)]) {
                    std::size_t best = ours.size();
                    for (std::size_t i = 0; i < ours.size(); ++i)
                        if (!used[i] &&
                            (best == ours.size() || std::fabs(ours[i] - real) < std::fabs(ours[best] - real)))
                            best = i;
                    // Ten minutes decides identity, not accuracy: a computed instant 12 seconds
                    // off is still matched and then breaks the 5 second limit below, instead of
                    // being reported as both missed and invented. The size test must come first,
                    // because best is no valid index when nothing is left to match.
                    const bool matched = best < ours.size() && std::fabs(ours[best] - real) < 600.0 / 86400;
                    if (matched) {
                        used[best] = true;
                        tally.errors.push_back(std::fabs(ours[best] - real) * 86400);
                    } else if (inDay(real) && !nearEdge(real)) {
                        ++tally.missed;
                        tally.notes.push_back("missed " + std::string(kEventNames[kind]) + " of case at " +
                                              std::to_string(c.latitude) + "," + std::to_string(c.longitude) +
                                              " zone " + std::to_string(static_cast<double>(zone)));
                    }
                }
                for (std::size_t i = 0; i < ours.size(); ++i)
                    if (!used[i] && !nearEdge(ours[i])) {
                        ++tally.invented;
                        tally.notes.push_back("invented " + std::string(kEventNames[kind]) + " at " +
                                              std::to_string(c.latitude) + "," + std::to_string(c.longitude) +
                                              " zone " + std::to_string(static_cast<double>(zone)));
                    }
            }
        }
    }
    std::vector<double> sun, moon;
    for (int kind = 0; kind < 6; ++kind) {
        const Tally& tally = tallies[static_cast<std::size_t>(kind)];
        const ErrorFigures f = FiguresOf(tally.errors);
        PrintFigures(kEventNames[kind], f);
        (kind < 3 ? sun : moon)
            .insert((kind < 3 ? sun : moon).end(), tally.errors.begin(), tally.errors.end());
        EXPECT_EQ(tally.missed, 0) << kEventNames[kind];
        EXPECT_EQ(tally.invented, 0) << kEventNames[kind];
        // At most ten notes per kind are printed; the two counts above still cover the rest.
        for (std::size_t i = 0; i < std::min<std::size_t>(tally.notes.size(), 10); ++i)
            ADD_FAILURE() << tally.notes[i];
        EXPECT_LE(f.p95, 2.0) << kEventNames[kind];
        EXPECT_LE(f.worst, 5.0) << kEventNames[kind];
    }
    PrintFigures("Sun rise/set/transit", FiguresOf(sun));
    PrintFigures("Moon rise/set/transit", FiguresOf(moon));
}

} // namespace
