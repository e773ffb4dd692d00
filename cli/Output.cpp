#include "Output.h"

#include "Arguments.h"
#include "ZoneTable.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstdio>

namespace {

std::string TwoDigits(int value) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

std::string DateText(TDateTime value) {
    Word y, m, d;
    DecodeDate(value, y, m, d);
    return std::to_string(y) + "-" + TwoDigits(m) + "-" + TwoDigits(d);
}

// The clock time as the window's labels read it: seconds truncated after the milliseconds round.
std::string ClockText(TDateTime value) {
    Word h, m, s, ms;
    DecodeTime(value, h, m, s, ms);
    return TwoDigits(h) + ":" + TwoDigits(m) + ":" + TwoDigits(s);
}

// A time in a row of its day: the clock time, with its offset when that is not the one of the
// day's noon (on a day the clocks change), and its own date when that is another day.
std::string EventText(const TZoneTime& time, const DayRecord& day, bool withDate) {
    std::string text = ClockText(time.Time);
    if (time.Hours != day.zoneHours)
        text += UtcOffset(time.Hours);
    const double days = DatePart(time.Time) - day.date;
    if (days != 0)
        text += withDate ? " (" + DateText(time.Time) + ")" : (days > 0 ? "+" : "") + std::to_string(static_cast<int>(days));
    return text;
}

// Every event of a kind, "-" for none.
std::string EventsText(const TZoneTimes& times, const DayRecord& day, bool withDate) {
    std::string text;
    for (const TZoneTime& time : times)
        text += (text.empty() ? "" : ", ") + EventText(time, day, withDate);
    return text.empty() ? "-" : text;
}


const char* AllDayName(TAllDay allDay) {
    return allDay == TAllDay::UpAllDay ? "up" : allDay == TAllDay::DownAllDay ? "down" : nullptr;
}

nlohmann::json AllDayJson(TAllDay allDay) {
    const char* name = AllDayName(allDay);
    return name ? nlohmann::json(name) : nlohmann::json(nullptr);
}

// " (up all day)" after the times of a body that neither rises nor sets.
std::string AllDayText(TAllDay allDay) {
    const char* name = AllDayName(allDay);
    return name ? std::string(" (") + name + " all day)" : std::string();
}

// A rise or set in the table: "up" or "down" instead of "-" on a day the body stays so.
std::string TableEvent(const TZoneTimes& times, const DayRecord& day, TAllDay allDay) {
    const char* name = AllDayName(allDay);
    return times.empty() && name ? name : EventsText(times, day, false);
}

std::string IsoTime(const TZoneTime& time) {
    return IsoDateTime(time.Time, time.Hours);
}

// The first event of a kind, null for none.
nlohmann::json FirstEventJson(const TZoneTimes& times) {
    return times.empty() ? nlohmann::json(nullptr) : nlohmann::json(IsoTime(times.front()));
}

nlohmann::json EventsJson(const TZoneTimes& times) {
    nlohmann::json list = nlohmann::json::array();
    for (const TZoneTime& time : times)
        list.push_back(IsoTime(time));
    return list;
}

// A CSV field of the first event, and one of them all separated by blanks.
std::string FirstEventCsv(const TZoneTimes& times) {
    return times.empty() ? std::string() : IsoTime(times.front());
}
std::string EventsCsv(const TZoneTimes& times) {
    std::string text;
    for (const TZoneTime& time : times)
        text += (text.empty() ? "" : " ") + IsoTime(time);
    return text;
}

// The shortest decimal that reads back as the same single-precision degrees: 59.33, not 59.3300018.
double Shortest(float degrees) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, degrees).ptr;
    return std::strtod(std::string(text, end).c_str(), nullptr);
}

std::string DegreesText(double degrees, char positive, char negative) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f\xC2\xB0%c", std::fabs(degrees), degrees < 0 ? negative : positive);
    return text;
}

// " (Europe/Stockholm)", the name of the computer's zone where it has one.
std::string ComputerZoneText() {
    const std::string name = ComputerZoneName();
    return name.empty() ? std::string() : " (" + name + ")";
}

std::string PlaceText(const OutputContext& context) {
    std::string text = DegreesText(context.place.latitude, 'N', 'S') + " " +
                       DegreesText(-context.place.longitude, 'E', 'W') + ", zone ";
    text += !context.zone.name.empty() ? context.zone.name
            : context.zone.automatic   ? "of the computer" + ComputerZoneText()
                                       : "UTC" + UtcOffset(context.zone.hours);
    if (context.holidays)
        text += ", holidays of " + StateName(*context.holidays);
    if (context.method == TSkyMethod::Classic)
        text += ", classic method";
    return text;
}

std::string DaysText(const std::vector<int>& days, const char* separator) {
    std::string text;
    for (int day : days)
        text += (text.empty() ? "" : separator) + std::to_string(day);
    return text.empty() ? "-" : text;
}

std::string QuartersText(const MonthQuarters& quarters) {
    return "new moon " + DaysText(quarters.newMoon, ", ") + "; first quarter " +
           DaysText(quarters.firstQuarter, ", ") + "; full moon " + DaysText(quarters.fullMoon, ", ") +
           "; last quarter " + DaysText(quarters.lastQuarter, ", ");
}

std::string HolidayText(const DayRecord& day) {
    if (day.holidayCode == 0)
        return "-";
    return day.holidayName + (day.holidayCode > 0 ? " (legal holiday)" : "");
}

std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

// Characters, not bytes, for the padding of a column.
std::size_t Width(const std::string& text) {
    std::size_t width = 0;
    for (unsigned char c : text)
        width += (c & 0xC0) != 0x80;
    return width;
}

// "full_moon": a principal phase as the JSON and CSV name it.
std::string QuarterKey(TMoonQuarter quarter) {
    std::string key = QuarterName(quarter);
    for (char& c : key)
        if (c == ' ')
            c = '_';
    return key;
}

std::string InstantText(const TPhaseInstant& phase) {
    return IsoDateTime(phase.Local, phase.ZoneHours);
}

const char* const kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

} // namespace

bool SameMonth(TDateTime a, TDateTime b) {
    Word ya, ma, da, yb, mb, db;
    DecodeDate(a, ya, ma, da);
    DecodeDate(b, yb, mb, db);
    return ya == yb && ma == mb;
}

std::string IsoDate(TDateTime date) {
    return DateText(date);
}

std::string UtcOffset(double zoneHours) {
    const long minutes = std::lround(zoneHours * 60);
    const long size = std::labs(minutes);
    return (minutes < 0 ? "-" : "+") + TwoDigits(static_cast<int>(size / 60)) + ":" +
           TwoDigits(static_cast<int>(size % 60));
}

std::string IsoDateTime(TDateTime zoneTime, double zoneHours) {
    return DateText(zoneTime) + "T" + ClockText(zoneTime) + UtcOffset(zoneHours);
}

std::string JsonLines(std::span<const DayRecord> days, const OutputContext& context) {
    std::string text;
    for (const DayRecord& day : days) {
        nlohmann::ordered_json object;
        object["date"] = DateText(day.date);
        object["utc_offset"] = UtcOffset(day.zoneHours);
        object["latitude"] = Shortest(context.place.latitude);
        object["longitude"] = Shortest(-context.place.longitude);
        object["moon"] = {{"rise", FirstEventJson(day.moonRises)},
                          {"transit", FirstEventJson(day.moonTransits)},
                          {"set", FirstEventJson(day.moonSets)},
                          {"all_day", AllDayJson(day.moonAllDay)},
                          {"illuminated_percent", day.illuminatedPercent},
                          {"distance_km", day.moonDistanceKm},
                          {"rises", EventsJson(day.moonRises)},
                          {"transits", EventsJson(day.moonTransits)},
                          {"sets", EventsJson(day.moonSets)}};
        object["sun"] = {{"rise", FirstEventJson(day.sunRises)},
                         {"transit", FirstEventJson(day.sunTransits)},
                         {"set", FirstEventJson(day.sunSets)},
                         {"all_day", AllDayJson(day.sunAllDay)},
                         {"rises", EventsJson(day.sunRises)},
                         {"transits", EventsJson(day.sunTransits)},
                         {"sets", EventsJson(day.sunSets)}};
        object["phase_slot"] = day.phaseSlot;
        object["phase"] = PhaseName(day.phaseSlot);
        object["quarter_days"] = {{"new_moon", day.quarters->newMoon},
                                  {"first_quarter", day.quarters->firstQuarter},
                                  {"full_moon", day.quarters->fullMoon},
                                  {"last_quarter", day.quarters->lastQuarter}};
        nlohmann::ordered_json instants = nlohmann::ordered_json::array();
        for (const TPhaseInstant& phase : day.quarters->instants)
            instants.push_back({{"quarter", QuarterKey(phase.Quarter)}, {"instant", InstantText(phase)}});
        object["quarter_instants"] = std::move(instants);
        object["good_fishing_day"] = day.goodFishingDay;
        object["season"] = SeasonName(day.season);
        object["week"] = day.week;
        object["zodiac"] = ZodiacName(day.zodiacSign);
        if (context.holidays) {
            if (day.holidayCode == 0)
                object["holiday"] = nullptr;
            else
                object["holiday"] = {{"code", day.holidayCode},
                                     {"name", day.holidayName},
                                     {"legal", day.holidayCode > 0}};
        }
        text += object.dump() + "\n";
    }
    return text;
}

std::string CsvTable(std::span<const DayRecord> days, const OutputContext& context) {
    std::string text = "date,utc_offset,moon_rise,moon_transit,moon_set,sun_rise,sun_transit,sun_set,"
                       "moon_all_day,sun_all_day,illuminated_percent,moon_distance_km,phase_slot,new_moon,first_quarter,full_moon,"
                       "last_quarter,good_fishing_day,season,week,zodiac";
    if (context.holidays)
        text += ",holiday_code,holiday";
    text += ",quarter_instants,moon_rises,moon_transits,moon_sets,sun_rises,sun_transits,sun_sets\n";
    return text + CsvLines(days, context);
}

std::string CsvLines(std::span<const DayRecord> days, const OutputContext& context) {
    std::string text;
    auto allDay = [](TAllDay value) {
        const char* name = AllDayName(value);
        return std::string(name ? name : "");
    };
    auto list = [](const std::vector<int>& values) {
        std::string items;
        for (int value : values)
            items += (items.empty() ? "" : " ") + std::to_string(value);
        return items;
    };
    for (const DayRecord& day : days) {
        const double zone = day.zoneHours;
        text += DateText(day.date) + "," + UtcOffset(zone) + "," + FirstEventCsv(day.moonRises) + "," +
                FirstEventCsv(day.moonTransits) + "," + FirstEventCsv(day.moonSets) + "," + FirstEventCsv(day.sunRises) +
                "," + FirstEventCsv(day.sunTransits) + "," + FirstEventCsv(day.sunSets) + "," + allDay(day.moonAllDay) + "," +
                allDay(day.sunAllDay) + "," + std::to_string(day.illuminatedPercent) + "," + std::to_string(day.moonDistanceKm) + "," +
                std::to_string(day.phaseSlot) + "," + list(day.quarters->newMoon) + "," +
                list(day.quarters->firstQuarter) + "," + list(day.quarters->fullMoon) + "," +
                list(day.quarters->lastQuarter) + "," + (day.goodFishingDay ? "true" : "false") + "," +
                SeasonName(day.season) + "," + std::to_string(day.week) + "," + ZodiacName(day.zodiacSign);
        if (context.holidays)
            text += "," + std::to_string(day.holidayCode) + "," + CsvField(day.holidayName);
        std::string instants;
        for (const TPhaseInstant& phase : day.quarters->instants)
            instants += (instants.empty() ? "" : " ") + QuarterKey(phase.Quarter) + "=" + InstantText(phase);
        text += "," + instants;
        for (const TZoneTimes* times : {&day.moonRises, &day.moonTransits, &day.moonSets, &day.sunRises,
                                        &day.sunTransits, &day.sunSets})
            text += "," + EventsCsv(*times);
        text += "\n";
    }
    return text;
}

std::string TextDay(const DayRecord& day, const OutputContext& context) {
    const TDateTime date = day.date;
    std::string text;
    text += "Place        " + PlaceText(context) + "\n";
    text += "Date         " + DateText(date) + ", week " + std::to_string(day.week) + ", UTC" +
            UtcOffset(day.offsetChanges.empty() ? day.zoneHours : day.startHours);
    for (const TZoneTime& change : day.offsetChanges)
        text += "; from " + ClockText(change.Time) + " UTC" + UtcOffset(change.Hours);
    text += "\n";
    text += "Moon         rise " + EventsText(day.moonRises, day, true) + "   transit " +
            EventsText(day.moonTransits, day, true) + "   set " + EventsText(day.moonSets, day, true) +
            AllDayText(day.moonAllDay) + "\n";
    text += "Sun          rise " + EventsText(day.sunRises, day, true) + "   transit " +
            EventsText(day.sunTransits, day, true) + "   set " + EventsText(day.sunSets, day, true) +
            AllDayText(day.sunAllDay) + "\n";
    text += "Illuminated  " + std::to_string(day.illuminatedPercent) + " %\n";
    text += "Distance     " + std::to_string(day.moonDistanceKm) + " km\n";
    text += "Phase        " + std::string(PhaseName(day.phaseSlot)) + " (photograph slot " +
            std::to_string(day.phaseSlot) + ")\n";
    text += "Quarters     " + QuartersText(*day.quarters) + "\n";
    text += "Fishing      " + std::string(day.goodFishingDay ? "good fishing day" : "not a good fishing day") + "\n";
    text += "Season       " + std::string(SeasonName(day.season)) + "\n";
    text += "Zodiac       " + std::string(ZodiacName(day.zodiacSign)) + "\n";
    if (context.holidays)
        text += "Holiday      " + HolidayText(day) + "\n";
    return text;
}

std::string TextTableHead(const OutputContext& context) {
    return PlaceText(context) + "\n";
}

std::string TextMonth(std::span<const DayRecord> days, const OutputContext& context) {
    using Row = std::vector<std::string>;
    Row heading = {"Date",    "Wk",  "Moon rise", "transit",  "set",  "Sun rise", "transit", "set",
                   "Lit %",   "Moon km", "Slot", "Fish", "Season", "Zodiac"};
    if (context.zone.automatic)
        heading.insert(heading.begin() + 1, "UTC");
    if (context.holidays)
        heading.push_back("Holiday");
    const std::size_t columns = heading.size();
    std::vector<std::size_t> widths(columns, 0);
    std::vector<Row> rows = {heading};
    for (const DayRecord& day : days) {
        Row row = {DateText(day.date),
                   std::to_string(day.week),
                   TableEvent(day.moonRises, day, day.moonAllDay),
                   EventsText(day.moonTransits, day, false),
                   TableEvent(day.moonSets, day, day.moonAllDay),
                   TableEvent(day.sunRises, day, day.sunAllDay),
                   EventsText(day.sunTransits, day, false),
                   TableEvent(day.sunSets, day, day.sunAllDay),
                   std::to_string(day.illuminatedPercent),
                   std::to_string(day.moonDistanceKm),
                   std::to_string(day.phaseSlot),
                   day.goodFishingDay ? "yes" : "",
                   SeasonName(day.season),
                   ZodiacName(day.zodiacSign)};
        if (context.zone.automatic)
            row.insert(row.begin() + 1, UtcOffset(day.zoneHours));
        if (context.holidays)
            row.push_back(day.holidayCode == 0 ? "" : HolidayText(day));
        rows.push_back(std::move(row));
    }
    for (const Row& row : rows)
        for (std::size_t i = 0; i < columns; ++i)
            widths[i] = std::max(widths[i], Width(row[i]));
    Word y, m, d;
    DecodeDate(days.front().date, y, m, d);
    std::string text = std::string(kMonthNames[m - 1]) + " " + std::to_string(y) + ": " +
                       QuartersText(*days.front().quarters) + "\n";
    for (const Row& row : rows) {
        std::string line;
        for (std::size_t i = 0; i < columns; ++i) {
            line += row[i];
            if (i + 1 < columns)
                line += std::string(widths[i] - Width(row[i]) + 2, ' ');
        }
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        text += line + "\n";
    }
    return text;
}

std::string TextTable(const std::vector<DayRecord>& days, const OutputContext& context) {
    std::string text = TextTableHead(context);
    for (std::size_t first = 0; first < days.size();) {
        std::size_t end = first + 1;
        while (end < days.size() && SameMonth(days[end].date, days[first].date))
            ++end;
        if (first > 0)
            text += "\n";
        text += TextMonth(std::span(days).subspan(first, end - first), context);
        first = end;
    }
    return text;
}

std::string NowLine(const TNowLines& now) {
    return std::string(PhaseNameEmoji(now.Phase)) + " " + std::to_string(now.IlluminatedPercent) + " %\n";
}

std::string NowWaybar(const TNowLines& now) {
    std::string cssClass = PhaseNameText(now.Phase);
    for (char& c : cssClass)
        if (c == ' ')
            c = '-';
    const std::string text = NowLine(now);
    nlohmann::ordered_json object = {
        {"text", text.substr(0, text.size() - 1)},
        {"tooltip", now.PhaseLine + "\n" + now.MoonLine + "\n" + now.CountdownLine},
        {"class", cssClass},
        {"percentage", now.IlluminatedPercent},
        {"countdown",
         {{"phase", QuarterKey(now.NextPhase.Quarter)},
          {"instant", InstantText(now.NextPhase)},
          {"days", now.DaysToNextPhase},
          {"text", now.CountdownLine}}}};
    return object.dump() + "\n";
}
