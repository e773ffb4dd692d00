/*
 * Turns the command line into a checked Request or raises UsageError. CLI11 splits the arguments
 * and prints help and version; option values arrive as plain strings, and the small parsers here
 * check them, so limits and wording are set in one place. ParseArguments sets up options and
 * commands, parses, fills in the dates of the chosen command, and last checks the options, alone
 * and in pairs. Optional fields that stay empty tell the caller that nothing was given.
 */
#include "Arguments.h"

#include "Exceptions.h"
#include "VelUtils.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <ostream>
#include <regex>

namespace {

// name and code must be lower case, since ParseState compares them with lowered input.
struct StateNames {
    TGermanState state;
    const char* name;
    const char* code;
};

// ParseState and StateName search this table and the help text lists its codes in this order, so a
// new row makes a state known to all three.
constexpr StateNames kStates[] = {
    {gsBaden_Wuerttemberg, "baden-wuerttemberg", "bw"},
    {gsBayern, "bayern", "by"},
    {gsBerlin, "berlin", "be"},
    {gsBrandenburg, "brandenburg", "bb"},
    {gsBremen, "bremen", "hb"},
    {gsHamburg, "hamburg", "hh"},
    {gsHessen, "hessen", "he"},
    {gsMecklenburg_Vorpommern, "mecklenburg-vorpommern", "mv"},
    {gsNiedersachsen, "niedersachsen", "ni"},
    {gsNordrhein_Westfalen, "nordrhein-westfalen", "nw"},
    {gsRheinland_Pfalz, "rheinland-pfalz", "rp"},
    {gsSaarland, "saarland", "sl"},
    {gsSachsen, "sachsen", "sn"},
    {gsSachsen_Anhalt, "sachsen-anhalt", "st"},
    {gsSchleswig_Holstein, "schleswig-holstein", "sh"},
    {gsThueringen, "thueringen", "th"},
    {gsNone, "none", "de"},
};

std::string Lower(std::string text) {
    // The unsigned char parameter matters: a byte above 127, as in UTF-8 text, may be negative as
    // a plain char, which std::tolower must not be given.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string Quoted(const std::string& text) {
    return "'" + text + "'";
}

void CheckYear(int year, const std::string& text) {
    if (year < kFirstYear || year > kLastYear)
        throw UsageError("date outside " + std::to_string(kFirstYear) + "-" + std::to_string(kLastYear) +
                         ": " + Quoted(text));
}

TDateTime Encode(int year, int month, int day, const std::string& text) {
    // The year goes first so that it gets its own message. The month is then tested before
    // DaysPerMonth is asked, which thus sees only months 1 to 12. 2023-02-29 fails because 29 is
    // more than 28.
    CheckYear(year, text);
    if (month < 1 || month > 12 || day < 1 || day > DaysPerMonth(year, month))
        throw UsageError("no such date: " + Quoted(text));
    return EncodeDate(static_cast<Word>(year), static_cast<Word>(month), static_cast<Word>(day));
}

// Degrees, with the hemisphere letters of the axis (positive first).
double ParseAngle(const std::string& original, const char* axis, char positive, char negative, double limit) {
    std::string text = original;
    // The degree, minute and second signs in their UTF-8 and typewriter forms.
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"\xC2\xB0", "d"}, {"\xC2\xBA", "d"},
                                   {"\xE2\x80\xB2", "'"}, {"\xE2\x80\xB3", "\""}, {"''", "\""}}) {
        // Each search resumes behind the text just put in. The pair for '' comes last so that two
        // prime signs, first turned into '', end as one " for seconds.
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    }
    // Groups: 1 sign, 2 degrees, 3 minutes, 4 seconds, 5 hemisphere letter. Minutes need a d
    // before them and seconds need minutes; the marks after minutes and seconds may be left out.
    static const std::regex pattern(
        R"(\s*([+-]?)(\d+(?:\.\d+)?)(?:\s*d\s*(?:(\d+(?:\.\d+)?)\s*'?\s*(?:(\d+(?:\.\d+)?)\s*"?)?)?)?\s*([A-Za-z]?)\s*)");
    std::smatch match;
    if (!std::regex_match(text, match, pattern))
        throw UsageError(std::string("malformed ") + axis + " " + Quoted(original));
    const std::string letter = Lower(match[5].str());
    const bool hasSign = match[1].length() > 0;
    // A sign and a letter together are refused, as in "-18S", which would give the direction
    // twice; so is a letter of the other axis, such as E in a latitude.
    if (!letter.empty() && (hasSign || (letter[0] != std::tolower(positive) && letter[0] != std::tolower(negative))))
        throw UsageError(std::string("malformed ") + axis + " " + Quoted(original));
    const double minutes = match[3].matched ? std::stod(match[3].str()) : 0;
    const double seconds = match[4].matched ? std::stod(match[4].str()) : 0;
    if (minutes >= 60 || seconds >= 60)
        throw UsageError(std::string("malformed ") + axis + " " + Quoted(original) + ": minutes and seconds go below 60");
    // The size is built first and the sign applied after, so that minutes and seconds count away
    // from zero: -33d30' is 33 + 0.5, then -33.5, not -32.5.
    double value = std::stod(match[2].str()) + minutes / 60 + seconds / 3600;
    if (match[1].str() == "-" || (!letter.empty() && letter[0] == std::tolower(negative)))
        value = -value;
    // Tested on the sum, so 90 passes as a latitude but 90d0'30" (about 90.0083) does not.
    if (std::fabs(value) > limit)
        throw UsageError(std::string(axis) + " beyond ±" + std::to_string(static_cast<int>(limit)) + "°: " +
                         Quoted(original));
    return value;
}

} // namespace

TDateTime ParseDate(const std::string& text) {
    static const std::regex pattern(R"((\d{4})-(\d{2})-(\d{2}))");
    std::smatch match;
    // The whole text must match, leading zeros included: 2024-2-5 is refused. The fixed digit
    // counts also keep the numbers within the range of std::stoi.
    if (!std::regex_match(text, match, pattern))
        throw UsageError("malformed date " + Quoted(text) + " (use YYYY-MM-DD)");
    return Encode(std::stoi(match[1]), std::stoi(match[2]), std::stoi(match[3]), text);
}

TDateTime ParseMonth(const std::string& text) {
    static const std::regex pattern(R"((\d{4})-(\d{2}))");
    std::smatch match;
    if (!std::regex_match(text, match, pattern))
        throw UsageError("malformed month " + Quoted(text) + " (use YYYY-MM)");
    return Encode(std::stoi(match[1]), std::stoi(match[2]), 1, text);
}

TDateTime ParseYear(const std::string& text) {
    static const std::regex pattern(R"(\d{4})");
    if (!std::regex_match(text, pattern))
        throw UsageError("malformed year " + Quoted(text) + " (use YYYY)");
    return Encode(std::stoi(text), 1, 1, text);
}

double ParseLatitude(const std::string& text) {
    return ParseAngle(text, "latitude", 'N', 'S', 90);
}

double ParseLongitude(const std::string& text) {
    // East stays positive here, while DayPlace counts west as positive, so the sign has to be
    // turned when a DayPlace is built from this value.
    return ParseAngle(text, "longitude", 'E', 'W', 180);
}

ZoneChoice ParseZone(const std::string& text) {
    ZoneChoice zone;
    if (Lower(text) == "auto") {
        zone.automatic = true;
        return zone;
    }
    static const std::regex pattern(R"([+-]?\d{1,2}(?:\.\d+)?)");
    if (!std::regex_match(text, pattern))
        throw UsageError("malformed zone " + Quoted(text) + " (use auto or hours such as +1 or -3.5)");
    zone.hours = std::stod(text);
    // The pattern lets 99 through, so the range is tested on the number; exactly 14 or -14 passes.
    if (std::fabs(zone.hours) > kMaxZoneHours)
        throw UsageError("zone beyond ±14 h: " + Quoted(text));
    return zone;
}

TGermanState ParseState(const std::string& text) {
    const std::string key = Lower(text);
    for (const StateNames& names : kStates)
        if (key == names.name || key == names.code)
            return names.state;
    throw UsageError("unknown state " + Quoted(text) + " for --holidays (see --help)");
}

std::string StateName(TGermanState state) {
    for (const StateNames& names : kStates)
        if (names.state == state)
            return names.name;
    return "none";
}

std::optional<Request> ParseArguments(int argc, const char* const* argv, std::ostream& out) {
    CLI::App app{"Moon and Sun almanac: rise, transit and set, phase, distance, quarter days, fishing "
                 "days, season, week, zodiac sign and German holidays, as the Nivara window shows them.",
                 "nivara-almanac"};
    app.set_version_flag("--version", std::string("nivara-almanac ") + NIVARA_VERSION);
    app.require_subcommand(1);
    // Lets the shared options stand after the command too, as in day --lat 59.33 --lon 18.05.
    // Subcommands copy this setting when they are added, so it must come before add_subcommand.
    app.fallthrough();
    // parse writes into these strings through references, so they have to live until it is done;
    // app.count later tells a given option from one left out.
    std::string lat, lon, zone, holidays, format, method;
    bool summer = false;
    app.add_option("--lat", lat, "Latitude, north positive: 59.33, -33.87, 59°20'N (default: the window's saved place)")
        ->type_name("DEGREES");
    app.add_option("--lon", lon, "Longitude, EAST positive: 18.05, -74, 18°03'E (default: the window's saved place)")
        ->type_name("DEGREES");
    app.add_option("--zone", zone, "auto (the computer's rules for each date) or hours east of UTC: +1, -3.5 "
                                   "(default: the window's saved zone)")
        ->type_name("auto|HOURS");
    app.add_flag("--summer", summer, "Summer time: one hour more");
    std::string stateHelp = "Name the German holidays of a state:";
    for (const StateNames& names : kStates)
        stateHelp += std::string(" ") + names.code;
    app.add_option("--holidays", holidays, stateHelp + " (or its name, as bayern; de the nationwide ones)")
        ->type_name("STATE");
    app.add_option("--method", method, "precise: rise, set and transit of the local day, true quarter days; classic: "
                                       "the first method of the UT day (default: the window's saved choice)")
        ->type_name("METHOD");
    app.add_option("--format", format, "text (default), json, csv; for now: plain (default), waybar, json, csv")
        ->type_name("FORMAT");

    std::string dayDate, monthText, yearText, fromText, toText;
    CLI::App* day = app.add_subcommand("day", "One day (default: today in the zone)");
    day->add_option("DATE", dayDate, "YYYY-MM-DD")->type_name("");
    CLI::App* month = app.add_subcommand("month", "Every day of a month (default: this month)");
    month->add_option("YYYY-MM", monthText, "The month")->type_name("");
    CLI::App* year = app.add_subcommand("year", "Every day of a year");
    year->add_option("YYYY", yearText, "The year")->type_name("")->required();
    CLI::App* range = app.add_subcommand("range", "Every day from FROM to TO, both included");
    range->add_option("FROM", fromText, "YYYY-MM-DD")->type_name("")->required();
    range->add_option("TO", toText, "YYYY-MM-DD")->type_name("")->required();
    CLI::App* now = app.add_subcommand("now", "One short line for a status bar: today's phase and percentage");
    app.footer("Times are in the zone, each with its own date. Exit status 2 for bad input.\n"
               "See nivara-almanac(1).");

    try {
        // Help and version requests arrive as exceptions derived from ParseError, so their
        // handlers must stand before the general one, or they would be reported as bad input.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        app.exit(e, out, out);
        return std::nullopt;
    } catch (const CLI::CallForAllHelp& e) {
        app.exit(e, out, out);
        return std::nullopt;
    } catch (const CLI::CallForVersion& e) {
        app.exit(e, out, out);
        return std::nullopt;
    } catch (const CLI::ParseError& e) {
        // With no command recognised, the error is reported as a missing or unknown command,
        // whatever CLI11 itself complained about.
        if (app.get_subcommands().empty()) {
            const std::vector<std::string> rest = app.remaining();
            if (!rest.empty())
                throw UsageError("unknown command " + Quoted(rest.front()) + " (day, month, year, range or now)");
            throw UsageError("no command given (day, month, year, range or now)");
        }
        throw UsageError(e.what());
    }

    Request request;
    if (day->parsed()) {
        request.command = Command::Day;
        // Without DATE both ends stay empty; today depends on the zone, so the caller has to work
        // it out.
        if (!dayDate.empty())
            request.first = request.last = ParseDate(dayDate);
    } else if (month->parsed()) {
        request.command = Command::Month;
        request.wholeMonth = true;
        if (!monthText.empty()) {
            request.first = ParseMonth(monthText);
            Word y, m, d;
            DecodeDate(*request.first, y, m, d);
            // First day plus length less one: for 2024-02 that is 1 February + 29 - 1, so 29
            // February.
            request.last = *request.first + DaysPerMonth(y, m) - 1;
        }
    } else if (year->parsed()) {
        request.command = Command::Year;
        // ParseYear runs first, so a bad year is reported as such and the date put together next
        // is well formed.
        request.first = ParseYear(yearText);
        request.last = ParseDate(yearText + "-12-31");
    } else if (range->parsed()) {
        request.command = Command::Range;
        request.first = ParseDate(fromText);
        request.last = ParseDate(toText);
        if (*request.last < *request.first)
            throw UsageError("range runs backwards: " + Quoted(fromText) + " is after " + Quoted(toText));
        Word y, m, d;
        DecodeDate(*request.first, y, m, d);
        // 29 February has no date a thousand years on (1000 is no multiple of 400's leap pattern).
        const int lastDay = std::min<int>(d, DaysPerMonth(y + kMaxRangeYears, m));
        // From 1600-02-29 the last TO allowed is 2600-02-28, as February 2600 has 28 days; from
        // 1600-05-10 it is 2600-05-10.
        if (*request.last > EncodeDate(static_cast<Word>(y + kMaxRangeYears), m, static_cast<Word>(lastDay)))
            throw UsageError("range longer than 1,000 years: " + Quoted(fromText) + " to " + Quoted(toText));
    } else if (now->parsed()) {
        request.command = Command::Now;
    }

    if (app.count("--lat"))
        request.latitude = ParseLatitude(lat);
    if (app.count("--lon"))
        request.longitudeEast = ParseLongitude(lon);
    // Just one of the two given is an error, so a typed latitude is not paired with a saved
    // longitude.
    if (request.latitude.has_value() != request.longitudeEast.has_value())
        throw UsageError(request.latitude ? "--lat needs --lon as well" : "--lon needs --lat as well");
    if (app.count("--zone"))
        request.zone = ParseZone(zone);
    request.summer = summer;
    // This check and the next need --zone; with --summer alone the flag is just passed on.
    if (summer && request.zone && request.zone->automatic)
        throw UsageError("--summer does not go with --zone auto, whose rules hold summer time already");
    // ParseZone has checked the hours without the extra one: +13.5 passed there but makes 14.5
    // here and is refused, while -14 becomes -13.
    if (request.zone && summer && std::fabs(request.zone->hours + 1) > kMaxZoneHours)
        throw UsageError("zone beyond ±14 h: " + Quoted(zone) + " with --summer");
    if (app.count("--holidays"))
        request.holidays = ParseState(holidays);

    if (app.count("--method")) {
        const std::string name = Lower(method);
        if (name != "precise" && name != "classic")
            throw UsageError("unknown method " + Quoted(method) + " (precise or classic)");
        request.method = name == "classic" ? TSkyMethod::Classic : TSkyMethod::Precise;
    }

    // The now command has its own default, and text means Plain for it; plain and waybar are
    // refused for the other commands.
    const bool forNow = request.command == Command::Now;
    request.format = forNow ? OutputFormat::Plain : OutputFormat::Text;
    if (app.count("--format")) {
        const std::string name = Lower(format);
        if (name == "text")
            request.format = forNow ? OutputFormat::Plain : OutputFormat::Text;
        else if (name == "json")
            request.format = OutputFormat::Json;
        else if (name == "csv")
            request.format = OutputFormat::Csv;
        else if (forNow && name == "plain")
            request.format = OutputFormat::Plain;
        else if (forNow && name == "waybar")
            request.format = OutputFormat::Waybar;
        else
            throw UsageError("unknown format " + Quoted(format) +
                             (forNow ? " (plain, waybar, json or csv)" : " (text, json or csv)"));
    }
    return request;
}
