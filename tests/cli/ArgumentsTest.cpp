/*
 * Checks the reading of the command line without running the command. Each parser is given single
 * texts first: a sound one must come back as a number, state or date, and a bad one must throw
 * UsageError. Whole command lines then go through ParseArguments, mainly by way of Parse, and the
 * tests look at the fields of the Request. Many cases sit in tables, where SCOPED_TRACE names the
 * row that failed.
 */
#include "Arguments.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>

namespace {

// NaN marks an axis that must refuse the text. It equals nothing, itself included, so the test
// asks with std::isnan.
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

TEST(Arguments, ReadsDegreesDecimalOrInDegreesAndMinutesNorthAndEastPositive) {
    // Each text is read on both axes. A letter fits one axis only, so "59°20'N" has no longitude,
    // and "180" lies beyond a latitude; a text without a letter and within 90 reads alike on both.
    const struct {
        const char* text;
        double latitude; // as a latitude, or NaN when not one
        double longitude;
    } cases[] = {
        {"59.33", 59.33, 59.33},
        {"-33.87", -33.87, -33.87},
        {"+18", 18, 18},
        {"0", 0, 0},
        {"90", 90, 90},
        {"180", kNone, 180},
        {"-180", kNone, -180},
        {"59°20'N", 59 + 20 / 60.0, kNone},
        {"59° 20′ N", 59 + 20 / 60.0, kNone},
        {"33°52'S", -(33 + 52 / 60.0), kNone},
        {"18°03'E", kNone, 18 + 3 / 60.0},
        {"74°0'W", kNone, -74},
        {"59d20'30\"N", 59 + 20 / 60.0 + 30 / 3600.0, kNone},
        {"59°20′30″N", 59 + 20 / 60.0 + 30 / 3600.0, kNone},
        {"59°20.5'", 59 + 20.5 / 60, 59 + 20.5 / 60},
        {"59.5n", 59.5, kNone},
        {"151.21e", kNone, 151.21},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        if (std::isnan(c.latitude))
            EXPECT_THROW(ParseLatitude(c.text), UsageError);
        else
            EXPECT_NEAR(ParseLatitude(c.text), c.latitude, 1e-12);
        if (std::isnan(c.longitude))
            EXPECT_THROW(ParseLongitude(c.text), UsageError);
        else
            EXPECT_NEAR(ParseLongitude(c.text), c.longitude, 1e-12);
    }
}

TEST(Arguments, RejectsDegreesThatAreNotOnes) {
    // Among them are a point without digits on both sides, minutes and seconds of 60 or more, a
    // sign together with a letter, and a sound angle with something left over after it.
    for (const char* text : {"", "N", "59.", ".5", "59°61'N", "59°20'70\"N", "1e2", "59,33", "--5", "-59N",
                             "59 N 18", "0x10", "nan", "inf", "1\n2", "59°20'N\t\x01"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(ParseLatitude(text), UsageError);
    }
}

// Numbers of hundreds or thousands of digits once overflowed the conversion or the stack.
TEST(Arguments, ReadsNumbersUpToTheLengthLimitAndRefusesLongerOnesUnread) {
    // The limit counts every character, sign and point included: "+1." with 37 zeros is 40. The
    // first refused text, "1." with 38 zeros and a 1, has a value in range for all three parsers,
    // so its length alone makes it fail.
    const std::string zeros38 = std::string(38, '0');
    EXPECT_DOUBLE_EQ(ParseLatitude("1." + zeros38), 1);      // 40 characters
    EXPECT_DOUBLE_EQ(ParseLatitude("0" + zeros38 + "9"), 9); // 40 characters
    EXPECT_DOUBLE_EQ(ParseZone("+1." + std::string(37, '0')).hours, 1);
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"41 characters", "1." + zeros38 + "1"},
        {"1 and 309 zeros", "1" + std::string(309, '0')},
        {"a fraction of 310 zeros", "0." + std::string(310, '0') + "1"},
        {"40,000 digits", std::string(40000, '1')},
        {"blanks after a number", "59" + std::string(40, ' ')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(ParseLatitude(c.text), UsageError);
        EXPECT_THROW(ParseLongitude(c.text), UsageError);
        EXPECT_THROW(ParseZone(c.text), UsageError);
    }
}

TEST(Arguments, WritesAMessageOnOneReadableLine) {
    // Controls and separators that could break the line are escaped, while other valid UTF-8
    // stays. Bytes that form no valid UTF-8 are escaped one by one, such as C0 AF, an overlong
    // form, ED A0 80, a surrogate, and F4 90 80 80, beyond U+10FFFF. A long message is cut: 1000
    // characters become 400 and an ellipsis.
    const struct {
        std::string message;
        std::string line;
    } cases[] = {
        {"malformed latitude '1\n2'", "malformed latitude '1\\n2'"},
        {"a\r\nb\tc", "a\\r\\nb\\tc"},
        {"\x1b[2J\x7f", "\\x1b[2J\\x7f"},
        {"59°20′N, Grönland", "59°20′N, Grönland"},
        {"next line \xC2\x85, separators \xE2\x80\xA8\xE2\x80\xA9",
         "next line \\u0085, separators \\u2028\\u2029"},
        {"broken \xFF \xC3 \xC0\xAF \xED\xA0\x80 \xF4\x90\x80\x80",
         "broken \\xff \\xc3 \\xc0\\xaf \\xed\\xa0\\x80 \\xf4\\x90\\x80\\x80"},
        {"cut at the end \xE2\x80", "cut at the end \\xe2\\x80"},
        {std::string(1000, 'x'), std::string(400, 'x') + "…"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(OneLine(c.message), c.line);
    }
}

TEST(Arguments, ReadsTheZoneAsHoursOrTheComputersRules) {
    EXPECT_TRUE(ParseZone("auto").automatic);
    EXPECT_TRUE(ParseZone("AUTO").automatic);
    const struct {
        const char* text;
        double hours;
    } cases[] = {{"+1", 1}, {"-3.5", -3.5}, {"0", 0}, {"5.75", 5.75}, {"14", 14}, {"-14", -14}, {"+05", 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ZoneChoice zone = ParseZone(c.text);
        EXPECT_FALSE(zone.automatic);
        EXPECT_DOUBLE_EQ(zone.hours, c.hours);
    }
    // "14.25" and "-14.5" lie just past the limit of 14, which is itself allowed. The blank in "
    // 1" is not skipped.
    for (const char* text : {"14.25", "-14.5", "100", "99999", "2147483647", "UTC+1", "+", "1h", "", "1e3",
                             "+-1", "nan", "14.", " 1"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(ParseZone(text), UsageError);
    }
}

TEST(Arguments, ReadsAStateByNameOrCodeAndNamesItBack) {
    // Going through the enumerators as integers relies on their values following one another, and
    // it takes in gsNone, which needs a name that reads back too.
    for (int state = gsBaden_Wuerttemberg; state <= gsNone; ++state) {
        const std::string name = StateName(static_cast<TGermanState>(state));
        EXPECT_EQ(ParseState(name), state) << name;
    }
    EXPECT_EQ(ParseState("BY"), gsBayern);
    EXPECT_EQ(ParseState("Nordrhein-Westfalen"), gsNordrhein_Westfalen);
    EXPECT_EQ(ParseState("th"), gsThueringen);
    EXPECT_THROW(ParseState("Bavaria"), UsageError);
}

TEST(Arguments, ReadsDatesWithinTheYearsAllowed) {
    // The ends of the allowed span, 1600 and 2999, are included. A month or year reads as its
    // first day.
    EXPECT_EQ(ParseDate("2025-03-01"), EncodeDate(2025, 3, 1));
    EXPECT_EQ(ParseDate("1600-01-01"), EncodeDate(1600, 1, 1));
    EXPECT_EQ(ParseDate("2999-12-31"), EncodeDate(2999, 12, 31));
    EXPECT_EQ(ParseDate("2024-02-29"), EncodeDate(2024, 2, 29));
    EXPECT_EQ(ParseMonth("2025-12"), EncodeDate(2025, 12, 1));
    EXPECT_EQ(ParseYear("1900"), EncodeDate(1900, 1, 1));
    for (const char* text : {"1900-02-29", "2025-04-31", "2025-00-10", "2025-01-00", "1599-12-31", "3000-01-01",
                             "2025-1-1", "20250301", " 2025-03-01"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(ParseDate(text), UsageError);
    }
}

// Runs the parser on a command line after the program's name.
Request Parse(std::vector<const char*> args) {
    // ParseArguments is given argv as main gets it, so the program's name must come first.
    args.insert(args.begin(), "nivara-almanac");
    std::ostringstream out;
    return ParseArguments(static_cast<int>(args.size()), args.data(), out).value();
}

TEST(Arguments, TakesTheOptionsBeforeOrAfterTheCommand) {
    for (const Request& request : {Parse({"--lat", "10", "--lon", "-20", "day", "2025-03-01"}),
                                   Parse({"day", "2025-03-01", "--lat", "10", "--lon", "-20"})}) {
        EXPECT_EQ(request.command, Command::Day);
        EXPECT_EQ(request.first, EncodeDate(2025, 3, 1));
        EXPECT_EQ(request.latitude, 10);
        EXPECT_EQ(request.longitudeEast, -20);
    }
}

TEST(Arguments, SpansTheDaysOfEachCommand) {
    // Both ends belong to the span, so a range of one day has the same first and last.
    const struct {
        std::vector<const char*> args;
        TDateTime first, last;
    } cases[] = {
        {{"month", "2024-02"}, EncodeDate(2024, 2, 1), EncodeDate(2024, 2, 29)},
        {{"year", "2023"}, EncodeDate(2023, 1, 1), EncodeDate(2023, 12, 31)},
        {{"range", "2025-03-01", "2025-03-01"}, EncodeDate(2025, 3, 1), EncodeDate(2025, 3, 1)},
        // A thousand years from 29 February 1600 end on 28 February 2600, a common year.
        {{"range", "1600-02-29", "2600-02-28"}, EncodeDate(1600, 2, 29), EncodeDate(2600, 2, 28)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front());
        const Request request = Parse(c.args);
        EXPECT_EQ(request.first, c.first);
        EXPECT_EQ(request.last, c.last);
    }
    EXPECT_FALSE(Parse({"day"}).first.has_value());
    EXPECT_TRUE(Parse({"month"}).wholeMonth);
    // One day more than the last row above, as 2600 has no 29 February.
    std::vector<const char*> tooLong = {"nivara-almanac", "range", "1600-02-29", "2600-03-01"};
    std::ostringstream out;
    EXPECT_THROW(ParseArguments(4, tooLong.data(), out), UsageError);
}

TEST(Arguments, ChoosesTheFormatByCommand) {
    // For now, "text" means Plain, both by default and when asked for, and "CSV" shows that the
    // case of a format does not count.
    EXPECT_EQ(Parse({"day"}).format, OutputFormat::Text);
    EXPECT_EQ(Parse({"now"}).format, OutputFormat::Plain);
    EXPECT_EQ(Parse({"now", "--format", "waybar"}).format, OutputFormat::Waybar);
    EXPECT_EQ(Parse({"now", "--format", "text"}).format, OutputFormat::Plain);
    EXPECT_EQ(Parse({"year", "2025", "--format", "CSV"}).format, OutputFormat::Csv);
    EXPECT_EQ(Parse({"range", "2025-01-01", "2025-01-02", "--format", "json"}).format, OutputFormat::Json);
}

} // namespace
