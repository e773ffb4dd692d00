/*
 * Builds calendar events for a range of local dates and hands them to a callback, one calendar
 * year at a time. AlmanacCalendarEvents clips the range to each year, YearEvents collects the
 * requested kinds into a list, and the list is delivered in order of start. Phases and moon
 * crossings are instants in UT, while seasons, fishing days and holidays are whole local dates;
 * SortKey brings both onto the UT scale. The UID pieces are fixed identities: rewording one makes
 * a subscribed calendar treat its events as new.
 */
#include "AlmanacCalendar.h"

#include "Cp1252.h"
#include "Holidays.h"
#include "MeanCycle.h"
#include "MoonTimes.h"
#include "PhaseInstants.h"
#include "SeasonInstants.h"
#include "Seasons.h"
#include "VelUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

namespace {

// Ends every UID built here, so changing it changes the identity of all events at once.
const std::string kUidDomain = "@nivara-almanac";

// "full-moon": a phase's name in UIDs.
std::string Slug(const std::string& words) {
    std::string slug;
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF, which a plain char may hold.
    for (char c : words)
        slug += c == ' ' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return slug;
}

// "59.33N-18.05E": a place to the hundredth of a degree, as UIDs of its moon times carry it.
std::string PlaceKey(double latitude, double longitudeWest) {
    // The sign becomes a letter, with longitude counted west positive: 59.33 and -18.05 give
    // "59.33N-18.05E". Zero reads as N and E. Places that round to the same hundredth, with the
    // same letters, share their UIDs.
    char text[48];
    std::snprintf(text, sizeof text, "%.2f%c-%.2f%c", std::fabs(latitude), latitude < 0 ? 'S' : 'N',
                  std::fabs(longitudeWest), longitudeWest > 0 ? 'W' : 'E');
    return text;
}

// "59.33° N, 18.05° E".
std::string PlaceText(double latitude, double longitudeWest) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f\u00B0 %c, %.2f\u00B0 %c", std::fabs(latitude),
                  latitude < 0 ? 'S' : 'N', std::fabs(longitudeWest), longitudeWest > 0 ? 'W' : 'E');
    return text;
}

// Start is a date on the zone's clock here, whereas the timed events hold a UT instant; the AllDay
// flag tells SortKey which one it has.
TCalendarEvent AllDay(std::string uid, std::string summary, TDateTime date, std::string category) {
    TCalendarEvent event;
    event.Uid = std::move(uid) + kUidDomain;
    event.Summary = std::move(summary);
    event.AllDay = true;
    event.Start = date;
    event.Category = std::move(category);
    return event;
}

// The season starts of a year by kind, in the order of the year.
constexpr struct {
    // The number passed to SeasonInstant. December has 0 yet stands last, because the table
    // follows the calendar.
    std::uint8_t kind;
    const char* name;
} kSeasons[] = {
    {1, "March equinox"}, {2, "June solstice"}, {3, "September equinox"}, {0, "December solstice"}};

void YearEvents(const TAlmanacCalendarRequest& request, const ZoneRules& zone, int year, TDateTime from,
                TDateTime to, std::vector<TCalendarEvent>& events) {
    // to is itself included, so the span runs to the start of the following local day: for 31
    // December it ends at 1 January 00:00 on the zone's clock. The next year's span begins at that
    // same instant, leaving no gap.
    const TDateTime start = UniversalTimeOf(zone, from), end = UniversalTimeOf(zone, to + 1);
    if (request.Kinds.Phases) {
        for (const TPhaseInstant& phase : PhaseInstantsBetween(start, end, zone)) {
            TCalendarEvent event;
            // Serves as the summary and, through Slug, as part of the UID, so it must not vary
            // with the user's language.
            const std::string name = EnglishDateWords().Quarters[static_cast<int>(phase.Quarter)];
            event.Uid = "lunation-" + std::to_string(phase.Lunation) + "-" + Slug(name) + kUidDomain;
            event.Summary = name;
            event.Description = PhaseInstantText(phase);
            event.Category = "Moon phase";
            event.Start = phase.Universal;
            events.push_back(std::move(event));
        }
    }
    if (request.Kinds.Seasons) {
        for (const auto& season : kSeasons) {
            const TDateTime instant = SeasonInstant(year, season.kind);
            const TDateTime local = LocalDateTimeOf(zone, instant);
            // The instant is found for the whole year, but the request may cover only a few days
            // of it. The test uses the local date, which can differ from the UT date near
            // midnight.
            if (DatePart(local) < from || DatePart(local) > to)
                continue;
            TCalendarEvent event = AllDay(Slug(season.name) + "-" + std::to_string(year), season.name,
                                          DatePart(local), "Season");
            event.Description = std::string(season.name) + ": " + LongDateTimeText(local);
            events.push_back(std::move(event));
        }
    }
    if (request.Kinds.Fishing || request.Kinds.Holidays) {
        // Only the legal holidays are given, which no season start moves.
        const TSeasonStarts seasonStarts = SeasonStartsOfYear(year, TSkyMethod::Precise, FixedZoneRules(0));
        // Keyed by month alone, which is enough because from and to lie in the same year. Each
        // month is scanned once, when its first day comes up.
        std::map<int, MonthScanResult> scans;
        for (TDateTime date = from; date <= to; date += 1) {
            Word y, m, d;
            DecodeDate(date, y, m, d);
            if (request.Kinds.Fishing) {
                auto scan = scans.find(m);
                if (scan == scans.end())
                    scan = scans.emplace(m, ScanMonth(y, m)).first;
                if (IsGoodFishingDay(scan->second, d))
                    events.push_back(
                        AllDay("fishing-" + CalendarDateText(date), "Good fishing day", date, "Fishing"));
            }
            if (request.Kinds.Holidays) {
                const int code = GermanHolidayCode(request.State, date, seasonStarts);
                // A code of 0 or less yields no event. Holiday names are held in code page 1252
                // and have to become UTF-8 for the summary.
                if (code > 0)
                    events.push_back(AllDay("holiday-" + CalendarDateText(date),
                                            Cp1252ToUtf8(HolidayName(code)), date, "Holiday"));
            }
        }
    }
    if (request.Kinds.MoonTimes) {
        const std::string place = PlaceKey(request.Latitude, request.Longitude);
        const std::string where = PlaceText(request.Latitude, request.Longitude);
        // Counts by UT date rather than local date, so the UID does not change with the zone
        // chosen for the export.
        std::map<std::string, int> perDay; // crossings of one kind on one UT date
        for (const TMoonCrossing& crossing :
             MoonCrossingsBetween(start, end, request.Latitude, request.Longitude)) {
            const char* name = crossing.Rise ? "Moonrise" : "Moonset";
            std::string key = Slug(name) + "-" + CalendarDateText(crossing.Universal);
            // The postfix increment returns the count before this crossing: the first gets 0 and a
            // plain key, and a second moonrise on that date gets 1 and the ending "-2".
            const int index = perDay[key]++;
            if (index > 0)
                key += "-" + std::to_string(index + 1);
            TCalendarEvent event;
            event.Uid = key + "-" + place + kUidDomain;
            event.Summary = name;
            event.Description = std::string(name) + " at " + where + ": " +
                                LongDateTimeText(LocalDateTimeOf(zone, crossing.Universal));
            event.Category = "Moon times";
            // Start stays in UT; only the description carries the zone's clock time.
            event.Start = crossing.Universal;
            events.push_back(std::move(event));
        }
    }
}

// Where an event lies in the year: an all-day event at the start of its date on the zone's clock.
TDateTime SortKey(const TCalendarEvent& event, const ZoneRules& zone) {
    // An all-day event therefore comes ahead of the timed events later on its date.
    return event.AllDay ? UniversalTimeOf(zone, event.Start) : event.Start;
}

} // namespace

void AlmanacCalendarEvents(const TAlmanacCalendarRequest& request, const ZoneRules& zone,
                           const std::function<void(const TCalendarEvent&)>& add) {
    Word firstYear, lastYear, m, d;
    DecodeDate(request.First, firstYear, m, d);
    DecodeDate(request.Last, lastYear, m, d);
    for (int year = firstYear; year <= lastYear; ++year) {
        // A range from 30 December to 2 January is handled as 30 to 31 December, then 1 to 2
        // January. DatePart drops any clock time, so the day loop in YearEvents steps over whole
        // dates.
        const TDateTime from = std::max(DatePart(request.First), EncodeDate(static_cast<Word>(year), 1, 1));
        const TDateTime to = std::min(DatePart(request.Last), EncodeDate(static_cast<Word>(year), 12, 31));
        std::vector<TCalendarEvent> events;
        // If this throws, the events of earlier years have already gone to add, but none of this
        // year's.
        YearEvents(request, zone, year, from, to, events);
        // Sorting key and index pairs computes each key once and leaves the events in place.
        std::vector<std::pair<TDateTime, std::size_t>> order;
        for (std::size_t i = 0; i < events.size(); ++i)
            order.emplace_back(SortKey(events[i], zone), i);
        // Stability matters for equal keys: all-day events of one date keep the order in which
        // YearEvents added them, season before fishing before holiday.
        std::stable_sort(order.begin(), order.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [key, i] : order)
            add(events[i]);
    }
}
