#pragma once

#include "DayRecords.h"
#include "NowLines.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

// What every output names besides the days.
struct OutputContext {
    DayPlace place;
    ZoneChoice zone;
    std::optional<TGermanState> holidays; // set when holidays were asked for
    TSkyMethod method = TSkyMethod::Precise;
};

// "2025-03-01T07:12:33+01:00": a zone date-time with the zone's offset, to the second as the
// window shows it.
std::string IsoDateTime(TDateTime zoneTime, double zoneHours);
// "2025-03-01".
std::string IsoDate(TDateTime date);
// "+01:00", "-03:30": hours east of UT to the minute.
std::string UtcOffset(double zoneHours);

// One JSON object a line, a day each (fields in the man page and the schema).
std::string JsonLines(std::span<const DayRecord> days, const OutputContext& context);
// A header line, then a line a day.
std::string CsvTable(std::span<const DayRecord> days, const OutputContext& context);
// The lines of the days alone, for a table written in parts.
std::string CsvLines(std::span<const DayRecord> days, const OutputContext& context);
// One day as labelled lines.
std::string TextDay(const DayRecord& day, const OutputContext& context);
// An aligned table, a row a day, each month headed by its quarter days: the place's line, then
// the months, a blank line between them.
std::string TextTable(const std::vector<DayRecord>& days, const OutputContext& context);
// Its parts, for a table written as it is computed: the place's line, and one month (its days,
// aligned among themselves).
std::string TextTableHead(const OutputContext& context);
// Whether two dates lie in the same month, as the table's months are cut.
bool SameMonth(TDateTime a, TDateTime b);
std::string TextMonth(std::span<const DayRecord> days, const OutputContext& context);
// "🌔 78 %" and a line end: the phase and the percentage now.
std::string NowLine(const TNowLines& now);
// The JSON of a waybar custom module, and a line end: text, the now lines as the tooltip, class,
// percentage, and the countdown to the next principal phase (its name, instant, days and text).
std::string NowWaybar(const TNowLines& now);
