#pragma once

#include <string>

// The 25 whole-hour zones of the zone list: row i is i - 12 hours east of Universal Time.
constexpr int kZoneRows = 25;

// The row's text, trailing blank included.
std::string ZoneRowText(int row);

// Hours to add to Universal Time (east positive): the row's zone, the summer hour read from its
// preference line as an integer (raises EConvertError otherwise) and half an hour unless the
// half-hour line is exactly "0".
double ZoneHours(int row, const std::string& summerLine, const std::string& halfHourLine);

// The zone hours as the preference line keeps them: truncated toward zero ("-3" for -3.5).
std::string ZoneHoursLine(double hours);
