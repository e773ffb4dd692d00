#pragma once

#include "AlmanacCalendar.h"
#include "DateTime.h"
#include "DayRecords.h"
#include "GermanState.h"
#include "SkyMethod.h"
#include "TimeZoneChoice.h"

#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>

// Bad input on the command line; the message is one line that names the bad value.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Command { Day, Month, Year, Range, Now, Ics };
enum class OutputFormat { Text, Json, Csv, Waybar, Plain };

// What the command line asks for, every value checked.
struct Request {
    Command command = Command::Day;
    // Days asked for (00:00 each) by day DATE, month YYYY-MM, year, range and ics FROM TO; empty
    // for today's (ics: this year and the next).
    std::optional<TDateTime> first, last;
    bool wholeMonth = false; // month without YYYY-MM: the month of today
    std::optional<double> latitude;      // degrees, north positive
    std::optional<double> longitudeEast; // degrees, EAST positive, as the user writes it
    std::optional<std::string> place;    // --place: a city of the time-zone database
    std::optional<ZoneChoice> zone;      // --zone
    bool summer = false;                 // --summer: one hour more
    std::optional<TGermanState> holidays;
    std::optional<TSkyMethod> method; // --method
    OutputFormat format = OutputFormat::Text;
    TAlmanacCalendarKinds events;        // ics --events
    std::string output;                  // ics --output; empty or "-" for stdout
};

// The years every date must lie in.
inline constexpr int kFirstYear = 1600;
inline constexpr int kLastYear = 2999;

// Reads the arguments (argv[0] the program's name). Writes --help or --version to out and returns
// nothing for them; raises UsageError for anything it cannot use.
std::optional<Request> ParseArguments(int argc, const char* const* argv, std::ostream& out);

// The pieces, each raising UsageError that names the text.
// "YYYY-MM-DD" within kFirstYear..kLastYear, a date that exists.
TDateTime ParseDate(const std::string& text);
// "YYYY-MM": its first day.
TDateTime ParseMonth(const std::string& text);
// "YYYY": 1 January.
TDateTime ParseYear(const std::string& text);
// Decimal degrees ("59.33", "-18.05", "59.33N") or degrees and minutes, seconds optional
// ("59°20'N", "18°03'30\"E", "59d20'N"): north and EAST positive. A hemisphere letter must suit
// the axis; latitude within ±90, longitude within ±180.
double ParseLatitude(const std::string& text);
double ParseLongitude(const std::string& text);
// "auto", a zone of the time-zone database ("Europe/Stockholm"), or hours east of UT within ±14
// ("+1", "-3.5", "0").
ZoneChoice ParseZone(const std::string& text);
// A federal state by name ("bayern", "nordrhein-westfalen") or its two-letter code ("BY", "NW");
// "none" for the nationwide days only.
TGermanState ParseState(const std::string& text);
// The state's name as ParseState reads it.
std::string StateName(TGermanState state);

// A message as one readable line, whatever the user typed: control characters (line ends, tabs,
// escape sequences) written as "\n", "\t", "\x1b", and a very long message cut short.
std::string OneLine(const std::string& message);

// "phases,fishing,holidays,seasons,moon-times": the kinds of events for the calendar file.
TAlmanacCalendarKinds ParseEvents(const std::string& text);

// The longest range, in years.
inline constexpr int kMaxRangeYears = 1000;
