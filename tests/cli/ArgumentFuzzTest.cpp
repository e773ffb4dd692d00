// Random argument vectors through the whole command: commands, options and values, sound ones and
// ones cut, joined, stretched to thousands of digits or laced with control characters. Every run
// must end with status 0 and its output, or status 2 with one line on the error stream and nothing
// on the output.
//   NIVARA_ARGS_FUZZ_RUNS  how many vectors (default 1000)
//   NIVARA_ARGS_FUZZ_SEED  the random sequence (default 1), printed so that a failure can be repeated
#include "Run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// An unset or empty variable gives the fallback. Otherwise strtol reads the leading number and
// ignores what follows, so "200x" is 200 and a word is 0.
long EnvironmentNumber(const char* name, long fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtol(text, nullptr, 10) : fallback;
}

// Every random choice draws from the one engine, so a seed repeats its sequence in the same build.
// Adding, removing or reordering a draw changes the vectors that follow, and another standard
// library may give other numbers, because the standard does not fix the distributions' algorithms.
class ArgumentVectors {
public:
    explicit ArgumentVectors(std::uint64_t seed) : random_(seed) {}

    // Seven in ten vectors start as a plausible command line and the others as 0 to 6 unrelated
    // tokens. A quarter of those that are not empty then take one or two blows, which may hit the
    // same piece twice.
    std::vector<std::string> Next() {
        std::vector<std::string> args;
        if (Chance(70))
            args = Plausible();
        else
            for (int n = Pick(0, 6); n > 0; --n)
                args.push_back(AnyToken());
        // Now and then a piece of it damaged, or two pieces joined.
        for (int n = Chance(75) ? 0 : Pick(1, 2); n > 0 && !args.empty(); --n) {
            // The index is drawn up to size - 1, so the loop's test for an empty vector is needed:
            // without it the range would be 0 to -1, which the distribution does not allow.
            std::string& piece = args[static_cast<std::size_t>(Pick(0, static_cast<int>(args.size()) - 1))];
            piece = Chance(80) ? Damaged(piece) : piece + (Chance(50) ? "=" : "") + AnyToken();
        }
        return args;
    }

private:
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    bool Chance(int percent) { return Pick(1, 100) <= percent; }
    template <std::size_t N> std::string OneOf(const char* const (&choices)[N]) {
        return choices[Pick(0, static_cast<int>(N) - 1)];
    }

    // A command line much like a user's: a command, its dates, a place, a zone and some options.
    std::vector<std::string> Plausible() {
        std::vector<std::string> command;
        // Out of 100 draws on average: 30 day, 15 month, 1 year, 29 range, 15 now, 5 ics and 5 a
        // random token in the command's place. Each bound is a running total, so moving one
        // changes the share on both sides of it.
        const int kind = Pick(0, 99);
        if (kind < 30) {
            command = {"day"};
            if (Chance(80))
                command.push_back(Date());
        } else if (kind < 45) {
            command = {"month"};
            if (Chance(80))
                command.push_back(Date().substr(0, 7));
        } else if (kind < 46) { // a whole year is the slowest sound command
            command = {"year", Date().substr(0, 4)};
        } else if (kind < 75) {
            const std::string from = Date();
            command = {"range", from, Chance(80) ? DaysAfter(from) : FarFrom(from)};
        } else if (kind < 90) {
            command = {"now"};
        } else if (kind < 95) {
            const std::string from = Date();
            command = {"ics", from, DaysAfter(from)};
            if (Chance(50)) {
                static const char* const kEvents[] = {"phases", "fishing,holidays", "seasons,moon-times",
                                                      "moon",   "phases,,",         ""};
                command.insert(command.end(), {"--events", OneOf(kEvents)});
            }
        } else {
            command = {AnyToken()};
        }
        std::vector<std::string> options;
        // Coordinates in 80% of the cases and a place in 40% of the rest, so 12% carry neither,
        // and the folder without settings has none to offer.
        if (Chance(80)) {
            options.insert(options.end(), {"--lat", Angle(90), "--lon", Angle(180)});
        } else if (Chance(40)) {
            static const char* const kPlaces[] = {"Stockholm", "new york", "Kolkata",   "Stokholm",
                                                  "Nowhere",   "",         "Sao Paulo", "\xff"};
            options.insert(options.end(), {"--place", OneOf(kPlaces)});
        }
        if (Chance(75))
            options.insert(options.end(), {"--zone", Zone()});
        static const char* const kOptions[] = {"--summer", "--method", "--format", "--holidays", "--colour"};
        static const char* const kValues[] = {
            "precise", "classic", "text", "json",    "csv", "waybar", "plain", "BY", "nordrhein-westfalen",
            "none",    "exact",   "xml",  "bavaria", ""};
        for (int n = Pick(0, 2); n > 0; --n) {
            const std::string option = Chance(97) ? OneOf(kOptions) : Chance(50) ? "--help" : "--version";
            // The command refuses --colour, so keeping each one would spend many vectors on that
            // single check; 70% are dropped. The turn is spent all the same, leaving one option
            // fewer.
            if (option == "--colour" && Chance(70))
                continue;
            options.push_back(option);
            // The three options that take a value share one table, so pairs that do not fit, such
            // as --format with "BY", come up as well as sound ones.
            if (option == "--method" || option == "--format" || option == "--holidays")
                options.push_back(OneOf(kValues));
        }
        // The options may come before the command as well.
        if (Chance(20))
            std::swap(command, options);
        // After the swap, command holds the options and options the command, so the same append
        // puts the command last.
        command.insert(command.end(), options.begin(), options.end());
        return command;
    }

    // Gives ten characters in every case, as the year has four digits and the other fields are at
    // most 99; callers rely on this when they cut out parts by position. Even a sound date can
    // miss the allowed years 1600 to 2999, as the year is drawn from 1590 to 3010. Sound days stop
    // at 28 so that they exist in each month.
    std::string Date() {
        char text[40];
        const bool sound = Chance(90);
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", Pick(1590, 3010),
                      sound ? Pick(1, 12) : Pick(0, 99), sound ? Pick(1, 28) : Pick(0, 99));
        return text;
    }

    // A date a few days after from, or one far from it (before it, or too far after).
    std::string DaysAfter(const std::string& from) {
        std::tm day{};
        day.tm_year = std::atoi(from.substr(0, 4).c_str()) - 1900;
        day.tm_mon = std::atoi(from.substr(5, 2).c_str()) - 1;
        day.tm_mday = std::atoi(from.substr(8, 2).c_str()) + Pick(0, 20);
        day.tm_hour = 12;
        // timegm is called for its side effect: it carries overflowing fields in place. 2024-02-28
        // with 20 days added is 48 February, which becomes 2024-03-19. An impossible start is
        // carried too, so month 13 turns into January of the next year.
        timegm(&day);
        char text[40];
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", day.tm_year + 1900, day.tm_mon + 1, day.tm_mday);
        return text;
    }

    // A date that no sound range reaches from from: before it or over a thousand years after it.
    std::string FarFrom(const std::string& from) {
        const int year = std::atoi(from.substr(0, 4).c_str());
        // The month and day are kept as they stand: from 2024-05-06 the year becomes 2014 to 2023
        // or 3024 to 3034, followed by "-05-06".
        return std::to_string(Chance(50) ? year - Pick(1, 10) : year + 1000 + Pick(0, 10)) + from.substr(4);
    }

    // Degrees as people write them, within the axis's limit and beyond it, and odd numbers.
    std::string Angle(int limit) {
        const int kind = Pick(0, 9);
        // The span is 5% wider than the limit, ±94.5 for a latitude, so about one value in 21 lies
        // beyond it.
        const double value = std::uniform_real_distribution<double>(-limit * 1.05, limit * 1.05)(random_);
        char text[64];
        if (kind < 4) {
            std::snprintf(text, sizeof text, "%.*f", Pick(0, 6), value);
        } else if (kind < 8) {
            const double degrees = std::fabs(value);
            // The sign moves into the letter, since a minus sign together with a letter is
            // refused. Two of the three letters fit the sign and the third is the opposite one:
            // -33.9 as a latitude gives 33 degrees with S, s or N.
            const char* letters = limit == 90 ? (value < 0 ? "SsN" : "NnS") : (value < 0 ? "WwE" : "EeW");
            static const char* const kSigns[] = {"°", "d", "º", "° ", "d "};
            std::snprintf(text, sizeof text, "%d%s%02d'%s%c", static_cast<int>(degrees),
                          OneOf(kSigns).c_str(), Chance(95) ? Pick(0, 59) : Pick(60, 99),
                          Chance(50) ? "30\"" : "", letters[Pick(0, 2)]);
        } else {
            return Odd();
        }
        return text;
    }

    std::string Zone() {
        static const char* const kZones[] = {"auto",
                                             "AUTO",
                                             "0",
                                             "+1",
                                             "-3.5",
                                             "5.75",
                                             "14",
                                             "-14",
                                             "14.5",
                                             "+05",
                                             "UTC",
                                             "CET",
                                             "Europe/Stockholm",
                                             "+",
                                             "1h"};
        // Half come from the table, 30% are signed numbers within ±16, of which about an eighth
        // lie beyond the limit of 14, and 20% are odd.
        if (Chance(50))
            return OneOf(kZones);
        if (Chance(60)) {
            char text[32];
            std::snprintf(text, sizeof text, "%+.*f", Pick(0, 3),
                          std::uniform_real_distribution<double>(-16, 16)(random_));
            return text;
        }
        return Odd();
    }

    // Numbers that broke the command before: thousands of digits, fractions that underflow,
    // exponents, and words that libraries read as numbers.
    std::string Odd() {
        switch (Pick(0, 7)) {
        case 0:
            return std::string(static_cast<std::size_t>(Pick(1, 50000)), static_cast<char>('0' + Pick(0, 9)));
        case 1:
            // A double ends near 1.8e308, so 308 zeros still fit and 309 overflow; the lengths
            // fall on both sides.
            return "1" + std::string(static_cast<std::size_t>(Pick(300, 400)), '0');
        case 2:
            // With n zeros the value is 10 to the power -(n + 1): 300 zeros still give a normal
            // double, while 330 give a number too small for a double to tell from 0.
            return "0." + std::string(static_cast<std::size_t>(Pick(300, 400)), '0') + "1";
        case 3: {
            static const char* const kWords[] = {"1e308",      "1e-400", "nan", "inf", "-inf",
                                                 "0x10",       "-0",     "+-1", "1,5", "١٢",
                                                 "59°20′30″N", "59''",   ".5",  "5.",  "--5"};
            return OneOf(kWords);
        }
        case 4:
            return std::to_string(Pick(-2147483647, 2147483647));
        default:
            return Damaged(std::to_string(Pick(-200, 200)));
        }
    }

    std::string AnyToken() {
        // Not --output: a random path would be written to.
        static const char* const kTokens[] = {
            "day",    "month",   "year",   "range",    "now",      "ics",      "week",       "--lat",
            "--lon",  "--place", "--zone", "--summer", "--method", "--format", "--holidays", "--events",
            "--help", "-h",      "--",     "-",        "",         "--lat=",   "--zone=-15"};
        switch (Pick(0, 4)) {
        case 0:
            return Date();
        case 1:
            return Odd();
        case 2:
            return RandomBytes();
        default:
            return OneOf(kTokens);
        }
    }

    std::string RandomBytes() {
        std::string bytes(static_cast<std::size_t>(Pick(0, 12)), ' ');
        for (char& c : bytes)
            c = static_cast<char>(Pick(1, 255)); // an argument holds no NUL
        return bytes;
    }

    // One character changed, removed, doubled or followed by a control character or bytes.
    std::string Damaged(std::string text) {
        // The position may be the end of the text, where an insertion works but no character
        // stands. The other three changes then leave the text as it is, so an empty text can only
        // grow by an insertion.
        const auto at = static_cast<std::size_t>(Pick(0, static_cast<int>(text.size())));
        static const char* const kInserts[] = {"\n",       "\r\n", "\t", "\x1b[2J", "\x7f",
                                               "\xc2\x85", "\xff", "'",  "\"",      "°",
                                               "=",        "-",    ".",  " ",       "9999999999"};
        switch (Pick(0, 3)) {
        case 0:
            if (at < text.size())
                text.erase(at, 1);
            break;
        case 1:
            if (at < text.size())
                text[at] = static_cast<char>(Pick(1, 255));
            break;
        case 2:
            // Everything from the position on is repeated, not one character: "2024" at 2 becomes
            // "202424".
            if (at < text.size())
                text.insert(at, text.substr(at));
            break;
        default:
            text.insert(at, OneOf(kInserts));
            break;
        }
        return text;
    }

    std::mt19937_64 random_;
};

std::string Shown(const std::vector<std::string>& args) {
    std::string text;
    for (const std::string& arg : args) {
        text += " '";
        // The bytes are read as unsigned char because a signed 0xff would reach the format as a
        // negative int and print as ffffffff. Bytes outside printable ASCII are written in hex, so
        // "°" shows as \xc2\xb0.
        for (const unsigned char c : arg.substr(0, 200)) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, c < 0x20 || c >= 0x7F ? "\\x%02x" : "%c", c);
            text += escaped;
        }
        text += arg.size() > 200 ? "...'" : "'";
    }
    return text;
}

// In a folder of its own without settings, so that every run starts as a first one.
TEST(ArgumentFuzz, EveryRunEndsWithItsOutputOrOneLineSayingWhatIsWrong) {
    const long runs = EnvironmentNumber("NIVARA_ARGS_FUZZ_RUNS", 1000);
    const long seed = EnvironmentNumber("NIVARA_ARGS_FUZZ_SEED", 1);
    std::cout << "argument fuzz: " << runs << " runs, seed " << seed << std::endl;
    const fs::path folder = fs::temp_directory_path() / ("nivara-args-fuzz-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path previous = fs::current_path();
    fs::current_path(folder);
    setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);

    ArgumentVectors vectors(static_cast<std::uint64_t>(seed));
    int failures = 0, sound = 0;
    // Five failures end the loop, so that one common fault does not fill the log with reports.
    for (long run = 0; run < runs && failures < 5; ++run) {
        const std::vector<std::string> args = vectors.Next();
        std::vector<const char*> argv = {"nivara-almanac"};
        for (const std::string& arg : args)
            argv.push_back(arg.c_str());
        std::ostringstream out, err;
        const int status = RunAlmanac(static_cast<int>(argv.size()), argv.data(), out, err, false);
        const std::string message = err.str();
        // One line means that the first line end is the last character. The empty message must be
        // ruled out separately: find gives npos for it and size() - 1 wraps round to the same
        // value, so the comparison alone would hold.
        const bool good =
            status == 0   ? message.empty() && !out.str().empty()
            : status == 2 ? out.str().empty() && !message.empty() && message.find('\n') == message.size() - 1
                          : false;
        // Counts the runs that ended with 0. After the loop more than a twentieth must have, so of
        // 1000 runs at least 51.
        sound += status == 0;
        if (!good) {
            ++failures;
            ADD_FAILURE() << "run " << run << ":" << Shown(args) << "\nstatus " << status
                          << ", error stream: " << message.substr(0, 500)
                          << "output: " << out.str().substr(0, 200);
        }
    }
    std::cout << "argument fuzz: " << sound << " of " << runs << " runs sound" << std::endl;
    // The vectors reach the computation, not only the checks.
    EXPECT_GT(sound, runs / 20);

    unsetenv("XDG_CONFIG_HOME");
    fs::current_path(previous);
    fs::remove_all(folder);
}

} // namespace
