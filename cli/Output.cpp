/*
 * Turns finished day records into text: JSON lines, CSV, a labelled day, month tables and the
 * short lines for the present moment. The functions return strings and keep no state, so writing
 * them out is left to the caller. JSON and CSV use fixed English names and full ISO times with
 * offsets, for programs to read; the day text and the tables go through translation and shorten
 * times relative to their day. Small helpers format one value each, and the public functions below
 * join them. Records must come complete from DayCalculator, since their quarters are read through
 * a pointer that is null in a default record.
 */
#include "Output.h"

#include "Arguments.h"
#include "Cp1252.h"
#include "Translation.h"
#include "ZoneTable.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstdio>

namespace {

// A text of the program (Windows-1252) as the output's UTF-8; the translated texts' parts are put in
// after, already UTF-8.
std::string Utf8(const std::string& cp1252) {
    // Text that is UTF-8 already, such as a record's holiday name, must not pass through here, or
    // its umlauts would be converted twice.
    return Cp1252ToUtf8(cp1252);
}

// A name of a table marked in its context.
std::string Name(const char* context, const char* name) {
    return Utf8(Translate(context, name));
}

std::string TwoDigits(int value) {
    char text[8];
    // Two digits are a minimum: 7 gives "07", while a larger number keeps its digits.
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
    // Most days have one offset, so it is left out. Where noon has +1 and an event at 01:30 still
    // has +2, the text is "01:30:00+02:00".
    if (time.Hours != day.zoneHours)
        text += UtcOffset(time.Hours);
    // Both values are whole dates, so the difference is a whole number of days. An event at 00:10
    // on the next day reads "00:10:00+1" in a table, or has the full date in brackets when
    // withDate is set. A negative count brings its own minus sign, so just the plus is added by
    // hand.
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
    // The null for a body that does rise or set lets JSON write null and CSV an empty field;
    // callers must test for it before making a string.
    return allDay == TAllDay::UpAllDay ? "up" : allDay == TAllDay::DownAllDay ? "down" : nullptr;
}

nlohmann::json AllDayJson(TAllDay allDay) {
    const char* name = AllDayName(allDay);
    return name ? nlohmann::json(name) : nlohmann::json(nullptr);
}

// " (up all day)" after the times of a body that neither rises nor sets.
std::string AllDayText(TAllDay allDay) {
    // The leading blank belongs to the added text, so that nothing at all follows the times on an
    // ordinary day.
    if (allDay == TAllDay::None)
        return "";
    return " " + Utf8(allDay == TAllDay::UpAllDay ? Translate("AlmanacText", "(up all day)")
                                                  : Translate("AlmanacText", "(down all day)"));
}

// A rise or set in the table: "up" or "down" instead of "-" on a day the body stays so.
std::string TableEvent(const TZoneTimes& times, const DayRecord& day, TAllDay allDay) {
    // A listed time wins over the all-day state. With neither, EventsText supplies the "-".
    if (!times.empty() || allDay == TAllDay::None)
        return EventsText(times, day, false);
    //: In a column of rise or set times: the body stays above the horizon all day.
    return Utf8(allDay == TAllDay::UpAllDay ? Translate("AlmanacText", "up")
                                            //: In a column of rise or set times: the body stays below the horizon all day.
                                            : Translate("AlmanacText", "down"));
}

std::string IsoTime(const TZoneTime& time) {
    return IsoDateTime(time.Time, time.Hours);
}

// The first event of a kind, null for none.
nlohmann::json FirstEventJson(const TZoneTimes& times) {
    // The lists are ascending, so the front is the earliest event of the day.
    return times.empty() ? nlohmann::json(nullptr) : nlohmann::json(IsoTime(times.front()));
}

nlohmann::json EventsJson(const TZoneTimes& times) {
    // Made an array at once, because a json value left at its default is null and a day without
    // events would print null in place of [].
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
    // The blank can separate the times because an ISO time contains none; it has no comma either,
    // so the field needs no quotes.
    for (const TZoneTime& time : times)
        text += (text.empty() ? "" : " ") + IsoTime(time);
    return text;
}

// The shortest decimal that reads back as the same single-precision degrees: 59.33, not 59.3300018.
double Shortest(float degrees) {
    char text[32];
    // The float overload of to_chars finds the shortest digits for single precision; widening the
    // float directly would carry its rounding error into the double. The characters have no
    // terminating zero, hence the string built for strtod.
    const auto end = std::to_chars(text, text + sizeof text, degrees).ptr;
    return std::strtod(std::string(text, end).c_str(), nullptr);
}

std::string DegreesText(double degrees, char positive, char negative) {
    char text[32];
    // The letter replaces the sign: -18.05 with 'N' and 'S' gives "18.0500°S", and zero takes the
    // positive letter. The two escaped bytes are the degree sign in UTF-8.
    std::snprintf(text, sizeof text, "%.4f\xC2\xB0%c", std::fabs(degrees), degrees < 0 ? negative : positive);
    return text;
}

// " (Europe/Stockholm)", the name of the computer's zone where it has one.
std::string ComputerZoneText() {
    const std::string name = ComputerZoneName();
    return name.empty() ? std::string() : " (" + name + ")";
}

// The place keeps longitude positive to the west, so it is negated for the E/W text: a stored
// -18.05 prints as "18.0500°E". The pieces put into the translated pattern must be UTF-8 already,
// as the pattern is converted before they go in.
std::string PlaceText(const OutputContext& context) {
    // The name is tested before the automatic flag, since a named zone also follows the computer's
    // rules and would otherwise be shown as the computer's own.
    const std::string zone = !context.zone.name.empty() ? context.zone.name
                             : context.zone.automatic
                                 ? Utf8(Translate("AlmanacText", "of the computer")) + ComputerZoneText()
                                 : "UTC" + UtcOffset(context.zone.hours);
    //: %1 latitude, %2 longitude, %3 the time zone: a name, "UTC+01:00" or "of the computer (Europe/Berlin)".
    std::string text = FormatText(Utf8(Translate("AlmanacText", "%1 %2, zone %3")),
                                  {DegreesText(context.place.latitude, 'N', 'S'),
                                   DegreesText(-context.place.longitude, 'E', 'W'), zone});
    if (context.holidays)
        //: %1: the German state, "bayern".
        text += FormatText(Utf8(Translate("AlmanacText", ", holidays of %1")), {StateName(*context.holidays)});
    if (context.method == TSkyMethod::Classic)
        text += Utf8(Translate("AlmanacText", ", classic method"));
    return text;
}

std::string DaysText(const std::vector<int>& days, const char* separator) {
    std::string text;
    for (int day : days)
        text += (text.empty() ? "" : separator) + std::to_string(day);
    return text.empty() ? "-" : text;
}

std::string QuartersText(const MonthQuarters& quarters) {
    // The result reads like "new moon 2, 31; first quarter 9; full moon 17; last quarter 24", with
    // "-" for a quarter the month lacks.
    return Name("PhaseNames", "new moon") + " " + DaysText(quarters.newMoon, ", ") + "; " +
           Name("PhaseNames", "first quarter") + " " + DaysText(quarters.firstQuarter, ", ") + "; " +
           Name("PhaseNames", "full moon") + " " + DaysText(quarters.fullMoon, ", ") + "; " +
           Name("PhaseNames", "last quarter") + " " + DaysText(quarters.lastQuarter, ", ");
}

// The holidays keep their German names in every language.
std::string HolidayText(const DayRecord& day) {
    if (day.holidayCode == 0)
        return "-";
    // The sign of the code carries the legal status: above 0 is a legal holiday, below 0 a named
    // day that is not one. The name is UTF-8 already and is added unconverted.
    return day.holidayName + (day.holidayCode > 0 ? " " + Utf8(Translate("AlmanacText", "(legal holiday)")) : "");
}

std::string CsvField(const std::string& text) {
    // Quotes are added just where a comma, quote or line end would break the row. Inside them a
    // quote is doubled, so a"b becomes "a""b".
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
    // In UTF-8 the bytes after the first of a character have the form 10xxxxxx and are not
    // counted: "März" has five bytes but a width of 4. Padding by bytes would shift the columns of
    // translated text.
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
    // Local is in zone time already; the offset is printed beside it, not added.
    return IsoDateTime(phase.Local, phase.ZoneHours);
}

// January is at index 0, so a decoded month is looked up as m - 1. The entries are only marked
// here and are translated where they are used.
const char* const kMonthNames[] = {
    QT_TRANSLATE_NOOP("AlmanacText", "January"), QT_TRANSLATE_NOOP("AlmanacText", "February"),
    QT_TRANSLATE_NOOP("AlmanacText", "March"),   QT_TRANSLATE_NOOP("AlmanacText", "April"),
    QT_TRANSLATE_NOOP("AlmanacText", "May"),     QT_TRANSLATE_NOOP("AlmanacText", "June"),
    QT_TRANSLATE_NOOP("AlmanacText", "July"),    QT_TRANSLATE_NOOP("AlmanacText", "August"),
    QT_TRANSLATE_NOOP("AlmanacText", "September"), QT_TRANSLATE_NOOP("AlmanacText", "October"),
    QT_TRANSLATE_NOOP("AlmanacText", "November"), QT_TRANSLATE_NOOP("AlmanacText", "December")};

// The rows of a day's text: each label, its value aligned after the longest label.
std::string LabelledLines(const std::vector<std::pair<std::string, std::string>>& rows) {
    // Two passes are needed, as the longest label must be known before the first line is written.
    // With "Illuminated" the longest at 11, "Moon" is followed by 11 - 4 + 2 = 9 blanks.
    std::size_t width = 0;
    for (const auto& row : rows)
        width = std::max(width, Width(row.first));
    std::string text;
    for (const auto& [label, value] : rows)
        text += label + std::string(width - Width(label) + 2, ' ') + value + "\n";
    return text;
}

} // namespace

bool SameMonth(TDateTime a, TDateTime b) {
    Word ya, ma, da, yb, mb, db;
    DecodeDate(a, ya, ma, da);
    DecodeDate(b, yb, mb, db);
    // The year counts too, so that January of one year and January of the next remain separate
    // months.
    return ya == yb && ma == mb;
}

std::string IsoDate(TDateTime date) {
    return DateText(date);
}

std::string UtcOffset(double zoneHours) {
    // Rounding to whole minutes comes before the split, so 5.75 hours become 345 minutes and
    // "+05:45". The sign is taken from the minutes and not from the hour part, which keeps it for
    // -0.5: "-00:30". An offset that rounds to zero reads "+00:00".
    const long minutes = std::lround(zoneHours * 60);
    const long size = std::labs(minutes);
    return (minutes < 0 ? "-" : "+") + TwoDigits(static_cast<int>(size / 60)) + ":" +
           TwoDigits(static_cast<int>(size % 60));
}

std::string IsoDateTime(TDateTime zoneTime, double zoneHours) {
    // The time must be in the zone already; the offset is appended and does not move it.
    return DateText(zoneTime) + "T" + ClockText(zoneTime) + UtcOffset(zoneHours);
}

std::string JsonLines(std::span<const DayRecord> days, const OutputContext& context) {
    std::string text;
    for (const DayRecord& day : days) {
        // The ordered variant keeps the keys in the order they are set here; the plain json type
        // would sort them by name.
        nlohmann::ordered_json object;
        object["date"] = DateText(day.date);
        object["utc_offset"] = UtcOffset(day.zoneHours);
        object["latitude"] = Shortest(context.place.latitude);
        // Negated because the place counts west as positive, while the output counts east as
        // positive.
        object["longitude"] = Shortest(-context.place.longitude);
        // The singular keys hold the first event or null, the plural ones the full list, which may
        // be empty. A reader that wants one time per day can ignore the lists, but a second rise
        // on the same day appears just there.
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
        // Starting as an array makes a month without instants print [] and not null.
        nlohmann::ordered_json instants = nlohmann::ordered_json::array();
        for (const TPhaseInstant& phase : day.quarters->instants)
            instants.push_back({{"quarter", QuarterKey(phase.Quarter)}, {"instant", InstantText(phase)}});
        object["quarter_instants"] = std::move(instants);
        object["good_fishing_day"] = day.goodFishingDay;
        object["season"] = SeasonName(day.season);
        object["week"] = day.week;
        object["zodiac"] = ZodiacName(day.zodiacSign);
        // Three cases stay distinct: no key at all when no state was chosen, null on a day without
        // a holiday, and an object on a holiday.
        if (context.holidays) {
            if (day.holidayCode == 0)
                object["holiday"] = nullptr;
            else
                object["holiday"] = {{"code", day.holidayCode},
                                     {"name", day.holidayName},
                                     {"legal", day.holidayCode > 0}};
        }
        // dump without an indent writes no line breaks, and those inside strings are escaped, so
        // one day is one line. It throws on text that is not valid UTF-8, which is why the
        // record's names must be converted beforehand.
        text += object.dump() + "\n";
    }
    return text;
}

std::string CsvTable(std::span<const DayRecord> days, const OutputContext& context) {
    // The column names must keep the order in which CsvLines writes its fields. The holiday
    // columns depend on the same condition in both places and stand before the quarter instants,
    // not at the end of the row.
    std::string text = "date,utc_offset,moon_rise,moon_transit,moon_set,sun_rise,sun_transit,sun_set,"
                       "moon_all_day,sun_all_day,illuminated_percent,moon_distance_km,phase_slot,new_moon,first_quarter,full_moon,"
                       "last_quarter,good_fishing_day,season,week,zodiac";
    if (context.holidays)
        text += ",holiday_code,holiday";
    text += ",quarter_instants,moon_rises,moon_transits,moon_sets,sun_rises,sun_transits,sun_sets\n";
    return text + CsvLines(days, context);
}

// Rows without the heading, so that later days can be appended to a table already begun. The
// context must be the one the heading was made with, or the holiday columns would not fit.
std::string CsvLines(std::span<const DayRecord> days, const OutputContext& context) {
    std::string text;
    auto allDay = [](TAllDay value) {
        // A std::string must not be built from a null pointer, so the missing name becomes an
        // empty field.
        const char* name = AllDayName(value);
        return std::string(name ? name : "");
    };
    // Days are separated by blanks, since commas would split the field: 2 and 31 become "2 31".
    auto list = [](const std::vector<int>& values) {
        std::string items;
        for (int value : values)
            items += (items.empty() ? "" : " ") + std::to_string(value);
        return items;
    };
    for (const DayRecord& day : days) {
        const double zone = day.zoneHours;
        // These fields are joined without CsvField, as numbers, ISO times and the fixed English
        // names contain no comma, quote or line end.
        text += DateText(day.date) + "," + UtcOffset(zone) + "," + FirstEventCsv(day.moonRises) + "," +
                FirstEventCsv(day.moonTransits) + "," + FirstEventCsv(day.moonSets) + "," + FirstEventCsv(day.sunRises) +
                "," + FirstEventCsv(day.sunTransits) + "," + FirstEventCsv(day.sunSets) + "," + allDay(day.moonAllDay) + "," +
                allDay(day.sunAllDay) + "," + std::to_string(day.illuminatedPercent) + "," + std::to_string(day.moonDistanceKm) + "," +
                std::to_string(day.phaseSlot) + "," + list(day.quarters->newMoon) + "," +
                list(day.quarters->firstQuarter) + "," + list(day.quarters->fullMoon) + "," +
                list(day.quarters->lastQuarter) + "," + (day.goodFishingDay ? "true" : "false") + "," +
                SeasonName(day.season) + "," + std::to_string(day.week) + "," + ZodiacName(day.zodiacSign);
        // A day without a holiday still fills both columns, with code 0 and an empty name, to keep
        // the fields after them in place.
        if (context.holidays)
            text += "," + std::to_string(day.holidayCode) + "," + CsvField(day.holidayName);
        // One field holds the whole month's instants as key=time pairs with blanks between them,
        // and it repeats on the days of that month.
        std::string instants;
        for (const TPhaseInstant& phase : day.quarters->instants)
            instants += (instants.empty() ? "" : " ") + QuarterKey(phase.Quarter) + "=" + InstantText(phase);
        text += "," + instants;
        // The order has to match the last six column names. Pointers are listed so that the event
        // lists are not copied.
        for (const TZoneTimes* times : {&day.moonRises, &day.moonTransits, &day.moonSets, &day.sunRises,
                                        &day.sunTransits, &day.sunSets})
            text += "," + EventsCsv(*times);
        text += "\n";
    }
    return text;
}

std::string TextDay(const DayRecord& day, const OutputContext& context) {
    // The text arrives in a variable, which the tool that collects texts for translation cannot
    // read; the callers therefore mark their literals with QT_TRANSLATE_NOOP.
    const auto label = [](const char* text) { return Utf8(Translate("AlmanacText", text)); };
    // Passing true to EventsText gives an event on a neighbouring date that date in full, as a
    // single day's text has room for it.
    const auto events = [&](const char* rise, const char* transit, const char* set, const TZoneTimes& rises,
                            const TZoneTimes& transits, const TZoneTimes& sets, TAllDay allDay) {
        return Utf8(Translate("AlmanacText", rise)) + " " + EventsText(rises, day, true) + "   " +
               Utf8(Translate("AlmanacText", transit)) + " " + EventsText(transits, day, true) + "   " +
               Utf8(Translate("AlmanacText", set)) + " " + EventsText(sets, day, true) + AllDayText(allDay);
    };
    //: %1: the week's number.
    std::string date = DateText(day.date) + ", " +
                       FormatText(Utf8(Translate("AlmanacText", "week %1")), {std::to_string(day.week)}) +
                       ", UTC" + UtcOffset(day.offsetChanges.empty() ? day.zoneHours : day.startHours);
    // On a day whose offset changes, the date line began with the offset at the day's start, and
    // each change carries it on: "UTC+01:00; from 03:00:00 UTC+02:00". Other days show the noon
    // offset alone.
    for (const TZoneTime& change : day.offsetChanges)
        //: The clocks change on the day: %1 the clock time of the change, %2 the new offset.
        date += FormatText(Utf8(Translate("AlmanacText", "; from %1 UTC%2")),
                           {ClockText(change.Time), UtcOffset(change.Hours)});
    // The rows print in this order. The Sun's words for rise, transit and set need no mark of
    // their own, because the Moon's row marks the same texts in the same context.
    std::vector<std::pair<std::string, std::string>> rows = {
        {label(QT_TRANSLATE_NOOP("AlmanacText", "Place")), PlaceText(context)},
        {label(QT_TRANSLATE_NOOP("AlmanacText", "Date")), date},
        //: A label of the day's text, before the Moon's rise, transit and set.
        {label(QT_TRANSLATE_NOOP("AlmanacText", "Moon")),
         events(QT_TRANSLATE_NOOP("AlmanacText", "rise"), QT_TRANSLATE_NOOP("AlmanacText", "transit"),
                QT_TRANSLATE_NOOP("AlmanacText", "set"), day.moonRises, day.moonTransits, day.moonSets,
                day.moonAllDay)},
        {label(QT_TRANSLATE_NOOP("AlmanacText", "Sun")),
         events("rise", "transit", "set", day.sunRises, day.sunTransits, day.sunSets, day.sunAllDay)},
        {label(QT_TRANSLATE_NOOP("AlmanacText", "Illuminated")), std::to_string(day.illuminatedPercent) + " %"},
        {label(QT_TRANSLATE_NOOP("AlmanacText", "Distance")), std::to_string(day.moonDistanceKm) + " km"},
        //: %1: the phase's name; %2: the number of its photograph, 1 to 31.
        {label(QT_TRANSLATE_NOOP("AlmanacText", "Phase")),
         FormatText(Utf8(Translate("AlmanacText", "%1 (photograph slot %2)")),
                    {Name("PhaseNames", PhaseName(day.phaseSlot)), std::to_string(day.phaseSlot)})},
        {label(QT_TRANSLATE_NOOP("AlmanacText", "Quarters")), QuartersText(*day.quarters)},
        {label(QT_TRANSLATE_NOOP("AlmanacText", "Fishing")),
         day.goodFishingDay ? label(QT_TRANSLATE_NOOP("AlmanacText", "good fishing day"))
                            : label(QT_TRANSLATE_NOOP("AlmanacText", "not a good fishing day"))},
        {label(QT_TRANSLATE_NOOP("AlmanacText", "Season")), Name("Seasons", SeasonName(day.season))},
        {label(QT_TRANSLATE_NOOP("AlmanacText", "Zodiac")), Name("Zodiac", ZodiacName(day.zodiacSign))}};
    // With a state chosen the row is present on ordinary days too, with "-" as its value.
    if (context.holidays)
        rows.push_back({label(QT_TRANSLATE_NOOP("AlmanacText", "Holiday")), HolidayText(day)});
    return LabelledLines(rows);
}

std::string TextTableHead(const OutputContext& context) {
    return PlaceText(context) + "\n";
}

std::string TextMonth(std::span<const DayRecord> days, const OutputContext& context) {
    using Row = std::vector<std::string>;
    // The order must match the cells of the rows built below. The optional columns are added
    // afterwards, so "Date" has to stay first for the UTC column to land behind it.
    const char* const headings[] = {
        QT_TRANSLATE_NOOP("AlmanacText", "Date"),
        //: The heading of the week's number in a table.
        QT_TRANSLATE_NOOP("AlmanacText", "Wk"),
        QT_TRANSLATE_NOOP("AlmanacText", "Moon rise"),
        QT_TRANSLATE_NOOP("AlmanacText", "transit"),
        QT_TRANSLATE_NOOP("AlmanacText", "set"),
        QT_TRANSLATE_NOOP("AlmanacText", "Sun rise"),
        QT_TRANSLATE_NOOP("AlmanacText", "transit"),
        QT_TRANSLATE_NOOP("AlmanacText", "set"),
        QT_TRANSLATE_NOOP("AlmanacText", "Lit %"),
        QT_TRANSLATE_NOOP("AlmanacText", "Moon km"),
        //: The heading of the number of the phase's photograph, 1 to 31.
        QT_TRANSLATE_NOOP("AlmanacText", "Slot"),
        //: The heading of the column that marks good fishing days.
        QT_TRANSLATE_NOOP("AlmanacText", "Fish"),
        QT_TRANSLATE_NOOP("AlmanacText", "Season"),
        QT_TRANSLATE_NOOP("AlmanacText", "Zodiac")};
    Row heading;
    for (const char* text : headings)
        heading.push_back(Name("AlmanacText", text));
    // A fixed offset is the same on all days and stands in the place line; under automatic rules
    // it can change within the month, so it gets a column.
    if (context.zone.automatic)
        heading.insert(heading.begin() + 1, "UTC");
    if (context.holidays)
        heading.push_back(Name("AlmanacText", "Holiday"));
    // Counted after the optional columns are in. The loops below read this many cells from each
    // row, so a row must grow under the same conditions as the heading.
    const std::size_t columns = heading.size();
    std::vector<std::size_t> widths(columns, 0);
    std::vector<Row> rows = {heading};
    for (const DayRecord& day : days) {
        // Cells show an event on another date by a day count such as "+1" to keep the columns
        // narrow. Transits use EventsText directly, as the all-day state replaces rises and sets
        // alone.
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
                   //: In the column of good fishing days: the day is one.
                   day.goodFishingDay ? Utf8(Translate("AlmanacText", "yes")) : "",
                   Name("Seasons", SeasonName(day.season)),
                   Name("Zodiac", ZodiacName(day.zodiacSign))};
        if (context.zone.automatic)
            row.insert(row.begin() + 1, UtcOffset(day.zoneHours));
        // An ordinary day leaves the cell blank here, unlike the "-" in the text of a single day.
        if (context.holidays)
            row.push_back(day.holidayCode == 0 ? "" : HolidayText(day));
        rows.push_back(std::move(row));
    }
    // The heading is the first of the rows, so a column is at least as wide as its title.
    for (const Row& row : rows)
        for (std::size_t i = 0; i < columns; ++i)
            widths[i] = std::max(widths[i], Width(row[i]));
    Word y, m, d;
    // At least one day is needed, and all must be of one month: the title and the quarters are
    // taken from the first day for the whole table.
    DecodeDate(days.front().date, y, m, d);
    std::string text = Name("AlmanacText", kMonthNames[m - 1]) + " " + std::to_string(y) + ": " +
                       QuartersText(*days.front().quarters) + "\n";
    for (const Row& row : rows) {
        std::string line;
        for (std::size_t i = 0; i < columns; ++i) {
            line += row[i];
            // The last column gets no padding; the others are filled to their width plus a gap of
            // two blanks.
            if (i + 1 < columns)
                line += std::string(widths[i] - Width(row[i]) + 2, ' ');
        }
        // An empty last cell, such as that of a day without a holiday, would leave the padding of
        // the column before it at the end of the line.
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        text += line + "\n";
    }
    return text;
}

std::string TextTable(const std::vector<DayRecord>& days, const OutputContext& context) {
    std::string text = TextTableHead(context);
    // Cuts the days into runs of one month, so they must be in date order. For 30 January to 2
    // February the first run is 0 to 2 and the next 2 to 4, with end one past the last day. An
    // empty list leaves the place line alone.
    for (std::size_t first = 0; first < days.size();) {
        std::size_t end = first + 1;
        while (end < days.size() && SameMonth(days[end].date, days[first].date))
            ++end;
        if (first > 0)
            text += "\n";
        // The span is a view into the caller's list, so no records are copied for a month.
        text += TextMonth(std::span(days).subspan(first, end - first), context);
        first = end;
    }
    return text;
}

std::string NowLine(const TNowLines& now) {
    // The line end is part of the result; NowWaybar relies on it when it cuts off the last
    // character.
    return std::string(PhaseNameEmoji(now.Phase)) + " " + std::to_string(now.IlluminatedPercent) + " %\n";
}

std::string NowWaybar(const TNowLines& now) {
    // The class comes from the untranslated phase name, so a style sheet works in any language.
    // Blanks become hyphens, as a blank would separate two class names: "full moon" gives
    // "full-moon".
    std::string cssClass = PhaseNameText(now.Phase);
    for (char& c : cssClass)
        if (c == ' ')
            c = '-';
    const std::string text = NowLine(now);
    // The line ends within the tooltip are escaped by dump, which keeps the object on the single
    // line that Waybar reads. The countdown repeats the next phase as separate values, so that a
    // script need not take the sentence apart.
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
