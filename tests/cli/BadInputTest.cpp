/*
 * Runs the whole command through the AlmanacRun fixture on input it must refuse and on extreme
 * input it must accept. A refusal means status 2, nothing on the output and one line on the error
 * stream that names what is at fault. The settings file has its own tests, where an unreadable
 * file is refused but a single bad line only costs a warning. The last tests hold the other side:
 * the poles, the date line and the help must end with status 0.
 */
#include "AlmanacRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class BadInput : public AlmanacRun {};

// A complete position and zone, so that a row built on it fails for its own fault and not for want
// of a place.
const std::vector<std::string> kPlace = {"--lat", "59.33", "--lon", "18.07", "--zone", "1"};

// Works on a copy and appends more to it, so a caller's own second list replaces kPlace rather
// than following it.
std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more = kPlace) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

TEST_F(BadInput, SaysWhatIsWrongInOneLineExitsWithTwoAndPrintsNothing) {
    // The text in named is looked for anywhere in the message. Where a value is at fault it
    // includes the quotes, so '25' cannot be matched by part of a longer number such as 2025;
    // where something is missing it can be the option or a placeholder such as TO. Some rows fail
    // only by their combination: zone 14 is allowed alone but not with --summer, and latitude 90
    // is refused with the classic method though the precise one computes it.
    const struct {
        const char* what;
        std::vector<std::string> args;
        const char* named; // the bad value, as the message must quote it
    } cases[] = {
        {"no command", {}, "no command"},
        {"unknown command", {"week"}, "'week'"},
        {"unknown option", With({"day", "--colour"}), "--colour"},
        {"option without its value", {"day", "--lat"}, "--lat"},
        {"extra argument", With({"day", "2025-03-01", "2025-03-02"}), "2025-03-02"},
        {"malformed date", With({"day", "2025-3-1"}), "'2025-3-1'"},
        {"date with letters", With({"day", "yesterday"}), "'yesterday'"},
        {"impossible date", With({"day", "2025-02-30"}), "'2025-02-30'"},
        {"29 February of a common year", With({"day", "2023-02-29"}), "'2023-02-29'"},
        {"month 13", With({"month", "2025-13"}), "'2025-13'"},
        {"month 0", With({"month", "2025-00"}), "'2025-00'"},
        {"malformed month", With({"month", "March"}), "'March'"},
        {"malformed year", With({"year", "25"}), "'25'"},
        {"year missing", With({"year"}), "YYYY"},
        {"date before 1600", With({"day", "1599-12-31"}), "'1599-12-31'"},
        {"date after 2999", With({"day", "3000-01-01"}), "'3000-01-01'"},
        {"year after 2999", With({"year", "3000"}), "'3000'"},
        {"range end after 2999", With({"range", "2999-12-01", "3000-01-01"}), "'3000-01-01'"},
        {"range backwards", With({"range", "2025-03-02", "2025-03-01"}), "'2025-03-02'"},
        {"range longer than 1,000 years", With({"range", "1700-01-01", "2700-01-02"}), "'2700-01-02'"},
        {"range missing its end", With({"range", "2025-03-01"}), "TO"},
        {"latitude beyond 90", {"day", "--lat", "90.5", "--lon", "0", "--zone", "0"}, "'90.5'"},
        {"latitude beyond -90", {"day", "--lat", "91S", "--lon", "0", "--zone", "0"}, "'91S'"},
        {"latitude with an east letter", {"day", "--lat", "59E", "--lon", "0", "--zone", "0"}, "'59E'"},
        {"latitude with sixty minutes", {"day", "--lat", "59°60'N", "--lon", "0", "--zone", "0"}, "'59°60'N'"},
        {"latitude not a number", {"day", "--lat", "north", "--lon", "0", "--zone", "0"}, "'north'"},
        {"longitude beyond 180", {"day", "--lat", "0", "--lon", "180.01", "--zone", "0"}, "'180.01'"},
        {"longitude beyond -180", {"day", "--lat", "0", "--lon", "-181", "--zone", "0"}, "'-181'"},
        {"longitude with a sign and a letter", {"day", "--lat", "0", "--lon", "-18W", "--zone", "0"}, "'-18W'"},
        {"latitude without longitude", {"day", "--lat", "59", "--zone", "0"}, "--lon"},
        {"longitude without latitude", {"day", "--lon", "18", "--zone", "0"}, "--lat"},
        {"zone beyond +14", With({"day"}, {"--lat", "0", "--lon", "0", "--zone", "14.5"}), "'14.5'"},
        {"zone beyond -14", With({"day"}, {"--lat", "0", "--lon", "0", "--zone=-15"}), "'-15'"},
        {"zone beyond 14 with summer time", With({"day"}, {"--lat", "0", "--lon", "0", "--zone", "14", "--summer"}),
         "'14'"},
        {"zone neither a number nor a zone of the database", With({"day"}, {"--lat", "0", "--lon", "0", "--zone", "Mars/Olympus_Mons"}),
         "'Mars/Olympus_Mons'"},
        {"zone of the database misspelt", With({"day"}, {"--lat", "0", "--lon", "0", "--zone", "Europe/Stokholm"}),
         "'Europe/Stokholm'"},
        {"zone as a path", With({"day"}, {"--lat", "0", "--lon", "0", "--zone", "../../etc/passwd"}),
         "'../../etc/passwd'"},
        {"summer time with the computer's rules", With({"now"}, {"--lat", "0", "--lon", "0", "--zone", "auto", "--summer"}),
         "--summer"},
        {"the pole with the classic method", {"day", "--lat", "90", "--lon", "0", "--zone", "0", "--method", "classic"},
         "'90'"},
        {"unknown method", With({"day", "--method", "exact"}), "'exact'"},
        {"unknown state", With({"day", "--holidays", "bavaria"}), "'bavaria'"},
        {"unknown format", With({"day", "--format", "xml"}), "'xml'"},
        {"waybar for more than now", With({"month", "--format", "waybar"}), "'waybar'"},
        {"an unknown place", {"day", "--place", "Stokholm", "--zone", "1"}, "'Stokholm'"},
        {"a place and coordinates", {"day", "--place", "Stockholm", "--lat", "1", "--lon", "1"}, "--place"},
        {"ics with FROM alone", With({"ics", "2027-01-01"}), "'2027-01-01'"},
        {"ics backwards", With({"ics", "2027-02-01", "2027-01-01"}), "'2027-02-01'"},
        {"ics with an unknown kind", With({"ics", "--events", "phases,tides"}), "'tides'"},
        {"ics with no kind", With({"ics", "--events", ","}), "--events"},
        {"ics with a format", With({"ics", "--format", "json"}), "--format"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Run(c.args), 2);
        EXPECT_EQ(out.str(), "");
        const std::string message = err.str();
        EXPECT_NE(message.find(c.named), std::string::npos) << message;
        EXPECT_EQ(message.rfind("nivara-almanac: ", 0), 0u) << message;
        // This has to come before the next check: in an empty message find gives npos and size() -
        // 1 wraps round to the same value, so that comparison would pass. Being an ASSERT, it also
        // ends the test, leaving later rows unrun.
        ASSERT_FALSE(message.empty());
        EXPECT_EQ(message.find('\n'), message.size() - 1) << message;
    }
}

// Numbers that aborted the command (an uncaught conversion error) or overflowed its stack (a
// recursive pattern over 40,000 digits), and ones that broke its one line.
TEST_F(BadInput, ABadNumberNamesItsOptionAndWhatItTakesOnOneLine) {
    // The rows hold these by reference, so they must be declared before the table and outlive it.
    const std::string latitudeRange = "within ±90°", longitudeRange = "within ±180°",
                      zoneRange = "within ±14";
    // Long values are matched only by their beginning, so shown then has an opening quote and ten
    // characters but no closing quote, while short values are quoted whole. Control characters are
    // expected in escaped form, a line end as a backslash and an n.
    const struct {
        const char* what;
        std::vector<std::string> args;
        const char* option;
        const std::string& range;
        const char* shown; // how the message quotes the value
    } cases[] = {
        {"1 and 309 zeros",
         {"--lat", "1" + std::string(309, '0'), "--lon", "0", "--zone", "0"},
         "--lat",
         latitudeRange,
         "'1000000000"},
        {"a zone of 310 zeros after the point",
         {"--lat", "1", "--lon", "0", "--zone", "0." + std::string(310, '0') + "1"},
         "--zone",
         zoneRange,
         "'0.00000000"},
        {"40,000 digits",
         {"--lat", std::string(40000, '7'), "--lon", "0", "--zone", "0"},
         "--lat",
         latitudeRange,
         "'7777777777"},
        {"a line end inside", {"--lat", "1\n2", "--lon", "0"}, "--lat", latitudeRange, "'1\\n2'"},
        {"an escape sequence",
         {"--lat", "0", "--lon", "\x1b[2J18", "--zone", "0"},
         "--lon",
         longitudeRange,
         "'\\x1b[2J18'"},
        {"longitude beyond 180",
         {"--lat", "0", "--lon", "180.01", "--zone", "0"},
         "--lon",
         longitudeRange,
         "'180.01'"},
        {"an exponent", {"--lat", "0", "--lon", "0", "--zone", "1e1"}, "--zone", zoneRange, "'1e1'"},
        {"zone 99999", {"--lat", "0", "--lon", "0", "--zone", "99999"}, "--zone", zoneRange, "'99999'"},
        {"zone 2147483647",
         {"--lat", "0", "--lon", "0", "--zone", "2147483647"},
         "--zone",
         zoneRange,
         "'2147483647'"},
        {"a word for a zone",
         {"--lat", "0", "--lon", "0", "--zone", "Stockholm"},
         "--zone",
         zoneRange,
         "'Stockholm'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The row's arguments stand in for kPlace here, so each option appears once. The row with
        // the line end gives no zone, and the bad latitude must still be what the message names.
        EXPECT_EQ(Run(With({"day", "2025-03-01"}, c.args)), 2);
        EXPECT_EQ(out.str(), "");
        const std::string message = err.str();
        EXPECT_EQ(message.rfind(std::string("nivara-almanac: ") + c.option + ": ", 0), 0u) << message;
        EXPECT_NE(message.find(c.range), std::string::npos) << message;
        EXPECT_NE(message.find(c.shown), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), message.size() - 1) << message;
        EXPECT_LT(message.size(), 300u) << message;
    }
}

TEST_F(BadInput, AnUnreadableSettingsFileIsBadInputWhenItIsNeeded) {
    // The file may lie in the working folder or in the settings folder under XDG_CONFIG_HOME. Each
    // place is blocked alone, as the loop removes the folder again at the end of its round.
    for (const fs::path& file : {fs::path("mfpref.ini"), folder / "config" / "nivara" / "mfpref.ini"}) {
        SCOPED_TRACE(file.string());
        // A folder in the file's place cannot be read as lines (a file without permissions can, by root).
        fs::create_directories(file);
        EXPECT_EQ(Run({"day", "2025-03-01"}), 2);
        EXPECT_EQ(out.str(), "");
        EXPECT_NE(err.str().find(file.string() + " (it is a folder)"), std::string::npos) << err.str();
        // The place and zone on the command line need no settings.
        EXPECT_EQ(Run(With({"day", "2025-03-01"})), 0) << err.str();
        EXPECT_NE(out.str(), "");
        fs::remove_all(file);
    }
}

// A zone line of 2147483647 hours aborted the command, 10^7 failed its computation and 99999 gave
// "+99999:00". Such a line takes its default, and the command says so where it uses the file.
TEST_F(BadInput, ASettingsLineBeyondItsRangeTakesItsDefaultAndIsNamed) {
    const fs::path file = folder / "config" / "nivara" / "mfpref.ini";
    fs::create_directories(file.parent_path());
    for (const char* zone : {"2147483647", "10000000", "99999", "-15"}) {
        SCOPED_TRACE(zone);
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            << "30\r\n199\r\n"
            << zone << "\r\n13\r\n0\r\n0\r\n0\r\n33\r\n7\r\n0\r\n0\r\n0\r\n";
        // A bad line is a warning and not a refusal: the status stays 0, the output is still
        // written and the default zone shows as +01:00.
        EXPECT_EQ(Run({"day", "2025-03-01", "--format", "json"}), 0);
        EXPECT_NE(out.str().find("\"utc_offset\":\"+01:00\""), std::string::npos) << out.str();
        // The whole stream is compared, so a complaint about another line would fail too.
        EXPECT_EQ(err.str(), "nivara-almanac: An error occurred while loading preferences: " + file.string() +
                                 ": line 3 set to its default\n");
        // Nothing of the file is used: nothing to tell.
        EXPECT_EQ(
            Run({"day", "2025-03-01", "--lat", "1", "--lon", "2", "--zone", "3", "--method", "precise"}), 0);
        EXPECT_EQ(err.str(), "");
    }
}

TEST_F(BadInput, ThePolesAndTheDateLineComputeWithThePreciseMethod) {
    // Twelve runs of 30 days each. In June the sun stays up all day at the north pole and down at
    // the south pole, so it has no daily rise or set there, and 180 and -180 are the same meridian
    // reached from either side. Zone 14 is the largest allowed.
    for (const char* latitude : {"90", "-90", "89.999", "0"}) {
        for (const char* longitude : {"180", "-180", "0"}) {
            SCOPED_TRACE(std::string(latitude) + " " + longitude);
            EXPECT_EQ(Run({"month", "2024-06", "--lat", latitude, "--lon", longitude, "--zone", "14", "--format",
                           "csv"}),
                      0)
                << err.str();
            EXPECT_EQ(err.str(), "");
        }
    }
}

TEST_F(BadInput, HelpAndVersionGoToStandardOutput) {
    // "day --help" has no place and no settings to take one from, and must still end with status
    // 0.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--help"}, {"day", "--help"}, {"--version"}}) {
        SCOPED_TRACE(args.front());
        EXPECT_EQ(Run(args), 0);
        EXPECT_EQ(err.str(), "");
        EXPECT_NE(out.str().find("nivara-almanac"), std::string::npos) << out.str();
    }
    // The dates that range takes are left out here, yet the help must come, and it has to name the
    // first of them, FROM.
    Run({"range", "--help"});
    EXPECT_NE(out.str().find("FROM"), std::string::npos) << out.str();
}

} // namespace
