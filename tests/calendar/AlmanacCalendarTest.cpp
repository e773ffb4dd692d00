#include "AlmanacCalendar.h"

#include "ProcessZone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

namespace {

TDateTime At(int y, int m, int d, double hours = 0) {
    return EncodeDate(static_cast<Word>(y), static_cast<Word>(m), static_cast<Word>(d)) + hours / 24;
}

std::vector<TCalendarEvent> Events(const TAlmanacCalendarRequest& request, const ZoneRules& zone) {
    std::vector<TCalendarEvent> events;
    AlmanacCalendarEvents(request, zone, [&](const TCalendarEvent& e) { events.push_back(e); });
    return events;
}

TAlmanacCalendarRequest Year2027(TGermanState state = gsBayern) {
    TAlmanacCalendarRequest request;
    request.First = At(2027, 1, 1);
    request.Last = At(2027, 12, 31);
    request.Kinds.MoonTimes = true;
    request.Latitude = 48.14; // Munich
    request.Longitude = -11.58;
    request.State = state;
    return request;
}

std::map<std::string, int> CountBySummary(const std::vector<TCalendarEvent>& events) {
    std::map<std::string, int> counts;
    for (const TCalendarEvent& e : events)
        ++counts[e.Summary];
    return counts;
}

TEST(AlmanacCalendar, AYearOfEveryKind) {
    ProcessZone munich("Europe/Berlin");
    const std::vector<TCalendarEvent> events = Events(Year2027(), ComputerZone());
    std::map<std::string, int> counts = CountBySummary(events);
    EXPECT_EQ(counts["New Moon"], 13); // 2 and 31 August
    EXPECT_EQ(counts["Full Moon"], 12);
    EXPECT_EQ(counts["First Quarter"] + counts["Last Quarter"], 24);
    EXPECT_EQ(counts["March equinox"] + counts["June solstice"] + counts["September equinox"] +
                  counts["December solstice"],
              4);
    // Bavaria's 15 legal days of 2027 (Easter and Whit Sunday among them), its own among them.
    int holidays = 0, fishing = 0;
    for (const TCalendarEvent& e : events) {
        holidays += e.Category == "Holiday";
        fishing += e.Category == "Fishing";
        EXPECT_EQ(e.AllDay, e.Category == "Holiday" || e.Category == "Fishing" || e.Category == "Season")
            << e.Uid;
    }
    EXPECT_EQ(holidays, 15);
    EXPECT_EQ(counts["Heilige 3 K\u00F6nige"], 1);
    EXPECT_EQ(counts["Mari\u00E4 Himmelfahrt"], 1);
    EXPECT_GT(fishing, 100);
    // About 12 moonrises and sets a month, one a day or none.
    EXPECT_GT(counts["Moonrise"], 340);
    EXPECT_LE(counts["Moonrise"], 366);
    EXPECT_GT(counts["Moonset"], 340);
    // The order of their start.
    for (std::size_t i = 1; i < events.size(); ++i)
        if (!events[i].AllDay && !events[i - 1].AllDay) {
            EXPECT_LE(events[i - 1].Start, events[i].Start) << events[i].Uid;
        }
}

// The same events have the same UIDs whatever the zone of the export and the year asked with them;
// moon times carry the place in theirs, and no UID is given twice.
TEST(AlmanacCalendar, UidsComeFromWhatTheEventIs) {
    std::map<std::string, TDateTime> tokyo, hawaii;
    for (const TCalendarEvent& e : Events(Year2027(), FixedZoneRules(9)))
        EXPECT_TRUE(tokyo.emplace(e.Uid, e.Start).second) << "twice: " << e.Uid;
    for (const TCalendarEvent& e : Events(Year2027(), FixedZoneRules(-10)))
        hawaii.emplace(e.Uid, e.Start);
    int sameInstants = 0;
    for (const auto& [uid, start] : tokyo)
        if (uid.rfind("lunation-", 0) == 0 || uid.rfind("moonrise-", 0) == 0) {
            auto found = hawaii.find(uid);
            if (found != hawaii.end() && std::fabs(found->second - start) < 5.0 / 86400)
                ++sameInstants;
        }
    // All but the few instants the two zones' years cut off at either end.
    EXPECT_GT(sameInstants, 49 + 340);
    EXPECT_TRUE(tokyo.count("lunation-334-full-moon@nivara-almanac"));
    EXPECT_TRUE(tokyo.count("march-equinox-2027@nivara-almanac"));
    EXPECT_TRUE(tokyo.count("holiday-20271225@nivara-almanac"));
    EXPECT_TRUE(tokyo.count("moonrise-20270122-48.14N-11.58E@nivara-almanac"));

    TAlmanacCalendarRequest elsewhere = Year2027();
    elsewhere.Latitude = 59.33;
    for (const TCalendarEvent& e : Events(elsewhere, FixedZoneRules(9)))
        if (e.Category == "Moon times") {
            EXPECT_FALSE(tokyo.count(e.Uid)) << e.Uid;
        }
}

// The range is of local dates: the new Moon of 2027-01-07 20:25 UT is on the 8th in Tokyo, outside
// a range that ends on the 7th; the nationwide holidays lack Bavaria's; kinds not asked for are left out.
TEST(AlmanacCalendar, TheRangeTheKindsAndTheState) {
    TAlmanacCalendarRequest request;
    request.First = At(2027, 1, 1);
    request.Last = At(2027, 1, 7);
    request.State = gsNone;
    const std::vector<TCalendarEvent> events = Events(request, FixedZoneRules(9));
    std::map<std::string, int> counts = CountBySummary(events);
    EXPECT_EQ(counts["New Moon"], 0);
    EXPECT_EQ(counts["Neujahr"], 1);
    EXPECT_EQ(counts["Heilige 3 K\u00F6nige"], 0);
    EXPECT_EQ(counts["Moonrise"], 0);
    EXPECT_EQ(counts["New Moon"], 0);
    request.Last = At(2027, 1, 8);
    request.Kinds = {true, false, false, false, false};
    const std::vector<TCalendarEvent> phases = Events(request, FixedZoneRules(9));
    ASSERT_EQ(phases.size(), 1u);
    EXPECT_EQ(phases[0].Description, "New Moon: Friday 8 January 2027, 05:25");
    EXPECT_EQ(Events(request, FixedZoneRules(0)).size(), 1u); // 7 January in UTC, still inside
}

// The season starts on their local dates: the March equinox of 2027-03-20 14:24 UT is the 21st at
// UTC+10 and the 20th at UTC-10.
TEST(AlmanacCalendar, SeasonStartsAreAllDayOnTheirLocalDate) {
    TAlmanacCalendarRequest request;
    request.First = At(2027, 3, 1);
    request.Last = At(2027, 3, 31);
    request.Kinds = {false, false, false, true, false};
    const std::vector<TCalendarEvent> east = Events(request, FixedZoneRules(10));
    const std::vector<TCalendarEvent> west = Events(request, FixedZoneRules(-10));
    ASSERT_EQ(east.size(), 1u);
    ASSERT_EQ(west.size(), 1u);
    EXPECT_EQ(east[0].Start, At(2027, 3, 21));
    EXPECT_EQ(west[0].Start, At(2027, 3, 20));
    EXPECT_EQ(east[0].Uid, west[0].Uid);
}

} // namespace
