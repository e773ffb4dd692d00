/*
 * Checks the text that the writers make from day records and from a given instant: offsets,
 * date-times, CSV, JSON, the status line, phase names and the text table. The CSV, JSON and table
 * tests calculate real records with a DayCalculator, hand them to a writer with an OutputContext,
 * and take the resulting text apart again. kContext repeats the place, zone and holiday choice
 * that SampleDay calculates with, so the two must be changed together.
 */
#include "Output.h"

#include "Arguments.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace {

TEST(Output, WritesTheOffsetToTheMinuteWithItsSign) {
    // Offsets are fractions of an hour: 5.75 is 5 h and 0.75 * 60 = 45 min. The last case is 1 h
    // 12 min 12 s and must lose its seconds, giving +01:12. In -3.5 the sign belongs to the whole,
    // so the half hour is written as 30 and not subtracted from it.
    const struct {
        double hours;
        const char* text;
    } cases[] = {{0, "+00:00"}, {1, "+01:00"}, {-3.5, "-03:30"}, {5.75, "+05:45"}, {-14, "-14:00"}, {13.5, "+13:30"},
                 {1 + 12 / 60.0 + 12 / 3600.0, "+01:12"}};
    for (const auto& c : cases)
        EXPECT_EQ(UtcOffset(c.hours), c.text) << c.hours;
}

TEST(Output, WritesAZoneTimeWithItsOwnDateToTheSecondAsTheWindowDoes) {
    // TDateTime counts days, so 0.0006 / 86400 adds 0.6 ms: 10.9996 s rounds to 11.000 and shows
    // 11, while 10.999 s is cut to 10. The times are already those of the zone, and the hours only
    // choose the suffix: 07:15:10 with 1 stays 07:15:10 and gains +01:00.
    const TDateTime day = EncodeDate(2025, 3, 1);
    const struct {
        TDateTime time;
        double hours;
        const char* text;
    } cases[] = {
        {day + EncodeTime(7, 15, 10, 0), 1, "2025-03-01T07:15:10+01:00"},
        // The milliseconds round first, then the seconds are cut.
        {day + EncodeTime(7, 15, 10, 999), 1, "2025-03-01T07:15:10+01:00"},
        {day + EncodeTime(7, 15, 10, 999) + 0.0006 / 86400, 1, "2025-03-01T07:15:11+01:00"},
        // A time past midnight of the zone carries the next date, one before it the last.
        {day + 1 + EncodeTime(0, 3, 0, 0), -3.5, "2025-03-02T00:03:00-03:30"},
        {day - 1 + EncodeTime(23, 59, 59, 0), 12, "2025-02-28T23:59:59+12:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsoDateTime(c.time, c.hours), c.text);
}

DayRecord SampleDay(bool withEvents) {
    // Longitudes are positive to the west here, so -18.07 is 18.07 degrees east. The zone is fixed
    // at UTC+1.
    DayCalculator calculator({59.33f, -18.07f}, ZoneChoice{false, 1, {}}, gsBayern, TSkyMethod::Precise);
    DayRecord day = calculator.Day(EncodeDate(2024, 3, 31), 0.5);
    // The lists are emptied after the calculation, so the phases, the holiday and the Sun's
    // transit stay those of the same day, and the writers meet missing events in an otherwise full
    // record.
    if (!withEvents) {
        day.moonRises = day.moonTransits = day.moonSets = {};
        day.sunRises = day.sunSets = {};
    }
    return day;
}

// Tests that want no holidays copy this and reset the copy's choice.
const OutputContext kContext{{59.33f, -18.07f}, ZoneChoice{false, 1, {}}, gsBayern};

TEST(Output, CsvHasAHeaderAndTheSameFieldsOnEveryLine) {
    const std::vector<DayRecord> days = {SampleDay(true), SampleDay(false)};
    std::istringstream lines(CsvTable(days, kContext));
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> fields;
        std::istringstream in(line);
        // The split knows no quoting, so it holds only while no field contains a comma. The
        // quarter instants are parted by spaces for their part.
        for (std::string field; std::getline(in, field, ',');)
            fields.push_back(field);
        // getline gives nothing after a final comma: "a,b," yields two fields, and the empty third
        // is added here. Without it the record with no events would seem a column short.
        if (line.back() == ',')
            fields.emplace_back();
        rows.push_back(fields);
    }
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].front(), "date");
    // The lists of every event of a kind come last, after the fields of earlier versions.
    const std::size_t holiday = rows[0].size() - 8;
    // Counting back from the end keeps these checks valid when columns are added before the
    // holiday. The six columns from holiday + 2 on are the event lists, moonrises first and
    // sun_sets last.
    EXPECT_EQ(rows[0][holiday], "holiday");
    EXPECT_EQ(rows[0][holiday + 1], "quarter_instants");
    EXPECT_EQ(rows[0].back(), "sun_sets");
    for (const auto& row : rows)
        EXPECT_EQ(row.size(), rows[0].size());
    // Easter Sunday 2024, a legal holiday.
    EXPECT_EQ(rows[1][holiday], "Ostersonntag");
    EXPECT_EQ(rows[1][holiday - 1], "8");
    // The month's principal phases at their instants, in its order: March 2024 at UTC+1 (the real
    // sky's: 16:24:08, 10:00:57, 05:11:21, 08:01:02).
    EXPECT_EQ(rows[1][holiday + 1], "last_quarter=2024-03-03T16:24:15+01:00 new_moon=2024-03-10T10:00:52+01:00 "
                                    "first_quarter=2024-03-17T05:11:21+01:00 full_moon=2024-03-25T08:01:00+01:00");
    EXPECT_EQ(rows[1][holiday + 2], rows[1][2]); // the one moonrise
    EXPECT_EQ(rows[2][holiday + 2], "");
    // Missing events are empty fields; the Sun's transit is always there.
    EXPECT_EQ(rows[2][2], "");
    EXPECT_EQ(rows[2][5], "");
    EXPECT_NE(rows[2][6], "");
}

TEST(Output, JsonNamesMissingEventsNullAndTheHolidayOnlyWhenAskedFor) {
    const std::vector<DayRecord> days = {SampleDay(false)};
    // parse takes exactly one JSON value, so this works for a single day only. Output of several
    // days has to be parsed line by line.
    const nlohmann::json day = nlohmann::json::parse(JsonLines(days, kContext));
    EXPECT_TRUE(day["moon"]["rise"].is_null());
    EXPECT_TRUE(day["moon"]["transit"].is_null());
    EXPECT_TRUE(day["sun"]["set"].is_null());
    EXPECT_TRUE(day["sun"]["transit"].is_string());
    EXPECT_EQ(day["holiday"]["name"], "Ostersonntag");
    // 59.33f widened to double is not equal to 59.33, so the exact comparison also requires the
    // writer to round the coordinate. The longitude changes its sign on the way out: -18.07 in the
    // context is 18.07, east positive, in the JSON.
    EXPECT_EQ(day["latitude"], 59.33);
    EXPECT_EQ(day["longitude"], 18.07);
    OutputContext noHolidays = kContext;
    // Without a holiday choice the key itself is absent, unlike a missing event, which keeps its
    // key with a null value.
    noHolidays.holidays.reset();
    EXPECT_FALSE(nlohmann::json::parse(JsonLines(days, noHolidays)).contains("holiday"));
}

// Tokyo on the morning of 5 January 2027 (UTC+9): a waning crescent Moon that sets at 14:12, the
// new moon three dates away.
TEST(Output, TheStatusLineAndTheWaybarModuleWithItsCountdown) {
    // The instant is in UT: 23:00 on 4 January plus 9 h is 08:00 on the 5th in Tokyo.
    const TNowLines now = NowLinesAt(EncodeDate(2027, 1, 4) + 23.0 / 24, 35.68, -139.69, FixedZoneRules(9));
    EXPECT_EQ(NowLine(now), "\U0001F318 7 %\n");
    const nlohmann::json module = nlohmann::json::parse(NowWaybar(now));
    EXPECT_EQ(module["text"], "\U0001F318 7 %");
    EXPECT_EQ(module["class"], "waning-crescent");
    EXPECT_EQ(module["percentage"], 7);
    EXPECT_EQ(module["tooltip"], "Waning crescent, 7 % lit\nMoon up, sets 14:12\nNew moon in 3 days, Fri 8 Jan 05:25");
    // Days are counted between dates, not in spans of 24 hours: from 08:00 on the 5th to 05:25 on
    // the 8th is less than three full days, yet 8 - 5 = 3.
    EXPECT_EQ(module["countdown"],
              nlohmann::json({{"phase", "new_moon"}, {"instant", "2027-01-08T05:25:07+09:00"}, {"days", 3},
                              {"text", "New moon in 3 days, Fri 8 Jan 05:25"}}));
}

TEST(Output, NamesThePhaseOfEverySlot) {
    // Slots count from 1, so index 0 only fills the place. New moon and the quarters have one slot
    // each (1, 9 and 25), full moon has two (16 and 17), and the crescents and gibbous phases
    // share the rest.
    const char* const names[32] = {nullptr,
                                   "new moon",
                                   "waxing crescent", "waxing crescent", "waxing crescent", "waxing crescent",
                                   "waxing crescent", "waxing crescent", "waxing crescent",
                                   "first quarter",
                                   "waxing gibbous", "waxing gibbous", "waxing gibbous", "waxing gibbous",
                                   "waxing gibbous", "waxing gibbous",
                                   "full moon", "full moon",
                                   "waning gibbous", "waning gibbous", "waning gibbous", "waning gibbous",
                                   "waning gibbous", "waning gibbous", "waning gibbous",
                                   "last quarter",
                                   "waning crescent", "waning crescent", "waning crescent", "waning crescent",
                                   "waning crescent", "waning crescent"};
    for (int slot = 1; slot <= 31; ++slot)
        EXPECT_STREQ(PhaseName(slot), names[slot]) << slot;
}

TEST(Output, TheTableAlignsItsColumnsAndGivesEachMonthItsQuarterDays) {
    DayCalculator calculator({59.33f, -18.07f}, ZoneChoice{false, 1, {}}, std::nullopt, TSkyMethod::Precise);
    std::vector<DayRecord> days;
    // Four days across a month's end, two in each month, make the table start a second block.
    for (TDateTime day = EncodeDate(2025, 1, 30); day <= EncodeDate(2025, 2, 2); day += 1)
        days.push_back(calculator.Day(day, 0.5));
    OutputContext context = kContext;
    context.holidays.reset();
    std::istringstream lines(TextTable(days, context));
    std::vector<std::string> rows;
    for (std::string line; std::getline(lines, line);)
        rows.push_back(line);
    // Row 0 comes before the first block. January has its month line in row 1, its heading in row
    // 2 and its days in rows 3 and 4; row 5 parts the blocks, and February starts at row 6.
    ASSERT_EQ(rows.size(), 1u + 2 + 2 + 1 + 2 + 2);
    EXPECT_EQ(rows[1].rfind("January 2025: new moon ", 0), 0u);
    EXPECT_EQ(rows[6].rfind("February 2025: new moon ", 0), 0u);
    // Every column of a day row starts where its heading does.
    const std::string& heading = rows[2];
    // An offset found in the heading is used in the day row, so the text left of a column must
    // take as many bytes in both.
    const std::string& row = rows[3];
    for (const char* column : {"Wk", "Moon rise", "Sun rise", "Lit %", "Slot", "Season", "Zodiac"}) {
        const std::size_t at = heading.find(column);
        ASSERT_NE(at, std::string::npos) << column;
        EXPECT_EQ(row[at - 1], ' ') << column;
        EXPECT_NE(row[at], ' ') << column;
    }
}

} // namespace
