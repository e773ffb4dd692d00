#pragma once

#include "DateTime.h"

#include <string>

// The 25 whole-hour zones of the zone list: row i is i - 12 hours east of Universal Time.
constexpr int kZoneRows = 25;
// The row after them follows the computer's own zone rules for the date shown; the summer-hour
// and half-hour boxes do not apply to it. Its row number is what the zone-row line stores.
constexpr int kComputerZoneRow = kZoneRows;

// The widest offset from Universal Time that a civil zone keeps (+14 h on the Line Islands), and
// so the limit of every zone the program takes.
inline constexpr int kMaxZoneHours = 14;

// The zone list's row that a zone-row line selects: the computer-zone row for its own number, else
// the nearest fixed row, as in files written before that row existed.
int ZoneRowFromLine(const std::string& line);

// The row's text, trailing blank included.
std::string ZoneRowText(int row);
// The computer-zone row's text, naming the zone ("Europe/Stockholm") when it has a name.
std::string ComputerZoneRowText(const std::string& zoneName);

// Hours east of Universal Time that the computer's zone rules give for a date shown (a local
// date): the offset in force at its noon, so that a change of offset in the night already counts.
double ComputerZoneHours(TDateTime shownDate);

// Hours to add to Universal Time (east positive): the row's zone, the summer hour read from its
// preference line as an integer (raises EConvertError otherwise) and half an hour unless the
// half-hour line is exactly "0".
double ZoneHours(int row, const std::string& summerLine, const std::string& halfHourLine);

// The zone hours as the preference line keeps them: truncated toward zero ("-3" for -3.5).
std::string ZoneHoursLine(double hours);
