/*
 * Turns the command line into a Request, or throws a UsageError whose text quotes the bad value
 * and mostly says what is accepted. ParseArguments lets CLI11 sort the arguments into raw strings,
 * works out the command and its dates, then converts the general options and refuses combinations
 * that contradict each other. The Parse functions do the converting and can be called on their
 * own; dates, angles and zone hours are read through Scanner, so a value counts only if its whole
 * text fits the form. The functions share nothing but constant tables and limits. OneLine makes a
 * message fit for one line of output.
 */
#include "Arguments.h"

#include "Exceptions.h"
#include "VelUtils.h"
#include "ZoneRules.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <ostream>
#include <sstream>
#include <string_view>

namespace {

struct StateNames {
    TGermanState state;
    const char* name;
    const char* code;
};

// ParseState accepts either the name or the code of a row, and both must be lower case here
// because the typed text is lowered before the comparison. StateName reads the table the other
// way, and the help of --holidays lists the codes in this order.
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

// Works byte by byte on its own copy. The lambda takes unsigned char because std::tolower is
// undefined for the negative values a plain char can have.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The longest text read as a number, degrees or hours: the longest sensible one ("18°03′30.25″ E")
// is half as long. Longer ones are refused before they are read.
constexpr std::size_t kMaxNumberLength = 40;

// How much of a bad value a message quotes, and the longest message: a line that stays readable.
constexpr std::size_t kMaxQuotedLength = 40;
constexpr std::size_t kMaxMessageLength = 400;

// The byte count of text's first characters that fit in limit bytes.
std::size_t CharactersWithin(const std::string& text, std::size_t limit) {
    // A text that fits returns here, so text[limit] below is inside the text.
    if (text.size() <= limit)
        return text.size();
    // text[limit] is the first byte left out. While it is a continuation byte (10xxxxxx) the cut
    // would split a character, so it moves back to before the lead byte. With "a°" (61 C2 B0) and
    // limit 2, B0 is a continuation byte, limit drops to 1, and C2 ends the loop: only "a" is
    // kept.
    while (limit > 0 && (static_cast<unsigned char>(text[limit]) & 0xC0) == 0x80)
        --limit;
    return limit;
}

// The length of the well-formed UTF-8 sequence that text starts with (1 for ASCII), or 0 when it
// starts with a byte that is none.
std::size_t Utf8SequenceLength(std::string_view text) {
    // The text must not be empty, as the first byte is read without a check.
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = at(0);
    if (lead < 0x80)
        return 1;
    // The second byte's range rules out overlong forms, surrogates and code points past U+10FFFF.
    std::size_t size = 0;
    unsigned char low = 0x80, high = 0xBF;
    // Leads C0 and C1 could only start overlong forms and F5 upwards lies past the last code
    // point, so these ranges omit them and size stays 0. The sequence E2 80 A6 gives size 3 with
    // the full second-byte range and returns 3, while ED A0 80, a surrogate, fails because A0 is
    // above 9F.
    if (lead >= 0xC2 && lead <= 0xDF)
        size = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        size = 3, low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
    else if (lead >= 0xF0 && lead <= 0xF4)
        size = 4, low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
    // The size test comes before at(1), so a sequence cut off by the end of the text returns 0 and
    // is not read past its end.
    if (size == 0 || text.size() < size || at(1) < low || at(1) > high)
        return 0;
    for (std::size_t i = 2; i < size; ++i)
        if (at(i) < 0x80 || at(i) > 0xBF)
            return 0;
    return size;
}

// The value in quotes; a long one cut short.
std::string Quoted(const std::string& text) {
    // The limit counts bytes, and the ellipsis comes on top of it. Control characters pass through
    // unchanged here; OneLine is what escapes them.
    const std::size_t shown = CharactersWithin(text, kMaxQuotedLength);
    return "'" + text.substr(0, shown) + (shown < text.size() ? "…'" : "'");
}

// A value longer than the longest number, refused before it is read.
std::string TooLong(const char* name, const std::string& text) {
    return std::string(name) + " " + Quoted(text) + " of " + std::to_string(text.size()) +
           " characters is longer than the " + std::to_string(kMaxNumberLength) + " allowed";
}

// This and the two tests below compare with ASCII only, so the locale has no say and the bytes of
// a multi-byte character match none of them.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Reads a text from left to right, one piece at a time, never past its end and without recursion.
class Scanner {
public:
    // Only a view is kept, so the text must outlive the scanner.
    explicit Scanner(std::string_view text) : text_(text) {}

    bool AtEnd() const { return at_ == text_.size(); }
    // The '\0' at the end matches no digit, blank or letter, which lets callers test the result
    // without asking AtEnd first. A NUL inside the text looks the same, so only AtEnd proves that
    // the text is used up.
    char Next() const { return AtEnd() ? '\0' : text_[at_]; }
    // Moves on only when the character matches; on false the position is unchanged, so optional
    // signs and marks can be tried by ignoring the result.
    bool Take(char c) {
        if (AtEnd() || text_[at_] != c)
            return false;
        ++at_;
        return true;
    }
    void SkipBlanks() {
        while (!AtEnd() && IsBlank(text_[at_]))
            ++at_;
    }
    // Digits with an optional fraction after a point: "12", "12.5" (not ".5"; "12." reads 12 and
    // leaves the point).
    std::optional<double> Decimal() {
        // The end of the number is sought with a local index and at_ moves only on success, so
        // after a failure the caller can try something else at the same place.
        const std::size_t first = at_;
        std::size_t end = first;
        while (end < text_.size() && IsDigit(text_[end]))
            ++end;
        if (end == first)
            return std::nullopt;
        // A point belongs to the number only if a digit follows it. For "12.x" the value is 12 and
        // the point stays unread, which makes a caller that expects the end of the text refuse it.
        if (end + 1 < text_.size() && text_[end] == '.' && IsDigit(text_[end + 1])) {
            end += 2;
            while (end < text_.size() && IsDigit(text_[end]))
                ++end;
        }
        double value = 0;
        // std::from_chars ignores the locale, so the point is the decimal sign everywhere. It must
        // use up exactly the digits found above, and a value out of range gives no number.
        const auto [stop, error] =
            std::from_chars(text_.data() + first, text_.data() + end, value, std::chars_format::fixed);
        if (error != std::errc() || stop != text_.data() + end)
            return std::nullopt;
        at_ = end;
        return value;
    }
    // Exactly count digits as a whole number.
    std::optional<int> Digits(int count) {
        // Unlike Decimal, a failure leaves the digits read so far consumed, so the caller has to
        // give up on the text. The count must be small enough for an int; the callers here ask for
        // 4 or 2.
        int value = 0;
        for (int i = 0; i < count; ++i) {
            if (!IsDigit(Next()))
                return std::nullopt;
            value = value * 10 + (text_[at_++] - '0');
        }
        return value;
    }

private:
    std::string_view text_;
    // Index of the next unread byte; it never exceeds text_.size().
    std::size_t at_ = 0;
};

void CheckYear(int year, const std::string& text) {
    if (year < kFirstYear || year > kLastYear)
        throw UsageError("date outside " + std::to_string(kFirstYear) + "-" + std::to_string(kLastYear) +
                         ": " + Quoted(text));
}

// The order of the checks matters: the year is tested first and the month before the day, so
// DaysPerMonth sees only a valid month, and the casts to Word come after all of them. "2023-02-29"
// has the right form but fails here, since that February has 28 days.
TDateTime Encode(int year, int month, int day, const std::string& text) {
    CheckYear(year, text);
    if (month < 1 || month > 12 || day < 1 || day > DaysPerMonth(year, month))
        throw UsageError("no such date: " + Quoted(text));
    return EncodeDate(static_cast<Word>(year), static_cast<Word>(month), static_cast<Word>(day));
}

// The parts of "YYYY", "YYYY-MM" or "YYYY-MM-DD" (parts 1, 2 or 3); none when the text is not
// exactly that.
std::optional<std::array<int, 3>> DateParts(const std::string& text, int parts) {
    Scanner scanner(text);
    // Month and day start at 1, so a shorter form stands for its first day: "2024-05" with parts 2
    // gives 2024, 5, 1.
    std::array<int, 3> values = {0, 1, 1};
    for (int i = 0; i < parts; ++i) {
        if (i > 0 && !scanner.Take('-'))
            return std::nullopt;
        // The digit counts are exact. "2024-5-01" fails because the second digit of the month
        // would be the '-'.
        const std::optional<int> value = scanner.Digits(i == 0 ? 4 : 2);
        if (!value)
            return std::nullopt;
        values[static_cast<std::size_t>(i)] = *value;
    }
    if (!scanner.AtEnd())
        return std::nullopt;
    return values;
}

// One axis of a place: its option, its name, its hemisphere letters (positive first), its limit
// and what it takes, said after a bad value.
struct Axis {
    const char* option;
    const char* name;
    // Lower case, because ParseAngle lowers the typed letter before comparing.
    char positive, negative;
    // In degrees and itself allowed: 90 passes as a latitude.
    double limit;
    const char* accepted;
};

constexpr const char* kLatitudeAccepted =
    "use degrees within ±90°, north positive, such as 59.33, -33.87 or 59°20'N";
constexpr const char* kLongitudeAccepted =
    "use degrees within ±180°, east positive, such as 18.05, -74 or 18°03'E";
constexpr Axis kLatitude = {"--lat", "latitude", 'n', 's', 90, kLatitudeAccepted};
constexpr Axis kLongitude = {"--lon", "longitude", 'e', 'w', 180, kLongitudeAccepted};

// Being noreturn, it lets ParseAngle use a value straight after the check that would have called
// it. BadZone does the same for ParseZone.
[[noreturn]] void BadAngle(const Axis& axis, const std::string& problem) {
    throw UsageError(std::string(axis.option) + ": " + problem + " (" + axis.accepted + ")");
}

// Decimal degrees with an optional sign or hemisphere letter ("59.33", "-18.05", "59.33N"), or
// degrees and minutes, seconds optional ("59°20'N", "18d03'30\"E"), blanks allowed between the parts.
double ParseAngle(const std::string& original, const Axis& axis) {
    if (original.size() > kMaxNumberLength)
        BadAngle(axis, TooLong(axis.name, original));
    const std::string malformed = std::string("malformed ") + axis.name + " " + Quoted(original);
    // The original is kept for the messages, while the marks are unified in this copy.
    std::string text = original;
    // The degree, minute and second signs in their UTF-8 and typewriter forms.
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"\xC2\xB0", "d"}, {"\xC2\xBA", "d"},
                                   {"\xE2\x80\xB2", "'"}, {"\xE2\x80\xB3", "\""}, {"''", "\""}}) {
        // The search resumes behind the replacement, so no inserted text is matched again. The
        // pairs run in order: single primes have become ' by the time '' is looked for, so two of
        // them also end up as the sign for seconds. "59°20′N" becomes "59d20'N".
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    }
    Scanner scanner(text);
    scanner.SkipBlanks();
    // The sign must touch the number: "- 5" is malformed, since Decimal does not skip blanks.
    const bool negativeSign = scanner.Take('-');
    const bool hasSign = negativeSign || scanner.Take('+');
    const std::optional<double> degrees = scanner.Decimal();
    if (!degrees)
        BadAngle(axis, malformed);
    double minutes = 0, seconds = 0;
    scanner.SkipBlanks();
    // Minutes are looked for only after a degree sign, and seconds only after minutes. The closing
    // marks are optional, so "59d20N" reads as 59 degrees and 20 minutes.
    if (scanner.Take('d')) {
        scanner.SkipBlanks();
        if (const std::optional<double> m = scanner.Decimal()) {
            minutes = *m;
            scanner.SkipBlanks();
            scanner.Take('\'');
            scanner.SkipBlanks();
            if (const std::optional<double> s = scanner.Decimal()) {
                seconds = *s;
                scanner.SkipBlanks();
                scanner.Take('"');
            }
        }
    }
    scanner.SkipBlanks();
    char letter = 0;
    if (IsLetter(scanner.Next())) {
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(scanner.Next())));
        // Takes whatever letter was just seen; whether it suits the axis is decided below.
        scanner.Take(scanner.Next());
        scanner.SkipBlanks();
    }
    // Refuses leftover text, a letter of the other axis, and a sign together with a letter, so
    // "-33.87S" is malformed rather than read as either hemisphere.
    if (!scanner.AtEnd() || (letter && (hasSign || (letter != axis.positive && letter != axis.negative))))
        BadAngle(axis, malformed);
    if (minutes >= 60 || seconds >= 60)
        BadAngle(axis,
                 std::string(axis.name) + " " + Quoted(original) + " has minutes or seconds of 60 or more");
    // For 18°03'30"E this is 18 + 3/60 + 30/3600, about 18.0583. The sign is applied to the sum
    // afterwards, so -0°30' gives -0.5; a sign put on the degrees alone would be lost with the
    // zero.
    double value = *degrees + minutes / 60 + seconds / 3600;
    if (negativeSign || letter == axis.negative)
        value = -value;
    // The whole sum is tested, so 90°00'30" is refused although its degrees are within the limit.
    if (std::fabs(value) > axis.limit)
        BadAngle(axis, std::string(axis.name) + " beyond ±" + std::to_string(static_cast<int>(axis.limit)) +
                           "°: " + Quoted(original));
    return value;
}

constexpr const char* kZoneAccepted =
    "use auto, a zone of the time-zone database such as Europe/Stockholm, or hours within ±14, such as +1 or -3.5";

[[noreturn]] void BadZone(const std::string& problem) {
    throw UsageError("--zone: " + problem + " (" + kZoneAccepted + ")");
}

// Whether a zone's text is meant as hours: it starts with a digit, a sign or a point.
bool LooksLikeHours(const std::string& text) {
    // front() must not be called on an empty string, hence the '\0', which counts as no hours.
    const char first = text.empty() ? '\0' : text.front();
    // Decimal does not read ".5", but the point is included so that ParseZone reports such a text
    // as a malformed number and not as an unknown zone name.
    return IsDigit(first) || first == '+' || first == '-' || first == '.';
}

// A range that runs forwards and spans at most kMaxRangeYears.
void CheckRangeLength(TDateTime first, TDateTime last, const std::string& fromText, const std::string& toText) {
    // Equal dates pass and make a range of one day.
    if (last < first)
        throw UsageError("range runs backwards: " + Quoted(fromText) + " is after " + Quoted(toText));
    Word y, m, d;
    DecodeDate(first, y, m, d);
    // 29 February has no date a thousand years on (1000 is no multiple of 400's leap pattern).
    const int lastDay = std::min<int>(d, DaysPerMonth(y + kMaxRangeYears, m));
    // The same date kMaxRangeYears later is still allowed. From 2000-02-29, a thousand years on,
    // the last accepted day is 3000-02-28, because 3000 is no leap year.
    if (last > EncodeDate(static_cast<Word>(y + kMaxRangeYears), m, static_cast<Word>(lastDay)))
        throw UsageError("range longer than 1,000 years: " + Quoted(fromText) + " to " + Quoted(toText));
}

} // namespace

TDateTime ParseDate(const std::string& text) {
    const auto parts = DateParts(text, 3);
    if (!parts)
        throw UsageError("malformed date " + Quoted(text) + " (use YYYY-MM-DD)");
    return Encode((*parts)[0], (*parts)[1], (*parts)[2], text);
}

// Returns the first day of the month; the caller works out the last.
TDateTime ParseMonth(const std::string& text) {
    const auto parts = DateParts(text, 2);
    if (!parts)
        throw UsageError("malformed month " + Quoted(text) + " (use YYYY-MM)");
    return Encode((*parts)[0], (*parts)[1], 1, text);
}

// Returns 1 January of the year.
TDateTime ParseYear(const std::string& text) {
    const auto parts = DateParts(text, 1);
    if (!parts)
        throw UsageError("malformed year " + Quoted(text) + " (use YYYY)");
    return Encode((*parts)[0], 1, 1, text);
}

double ParseLatitude(const std::string& text) {
    return ParseAngle(text, kLatitude);
}

double ParseLongitude(const std::string& text) {
    return ParseAngle(text, kLongitude);
}

// Fills one of three forms: automatic without a name for "auto", automatic with a name for a
// database zone, or a fixed number of hours.
ZoneChoice ParseZone(const std::string& text) {
    ZoneChoice zone;
    if (Lower(text) == "auto") {
        zone.automatic = true;
        return zone;
    }
    if (!LooksLikeHours(text)) {
        if (!IsDatabaseZone(text))
            BadZone("unknown zone " + Quoted(text));
        // A named zone counts as automatic too, which is why ParseArguments refuses --summer for
        // it as well. The name is kept as typed, not lowered.
        zone.automatic = true;
        zone.name = text;
        return zone;
    }
    // The length limit applies to numbers only, so it comes after zone names have been dealt with.
    if (text.size() > kMaxNumberLength)
        BadZone(TooLong("zone", text));
    Scanner scanner(text);
    const bool negative = scanner.Take('-');
    if (!negative)
        scanner.Take('+');
    // The sign is already taken and Decimal reads none, so hours is never negative here and one
    // comparison below covers both directions. "-3.5" gives 3.5 and is stored as -3.5.
    const std::optional<double> hours = scanner.Decimal();
    if (!hours || !scanner.AtEnd())
        BadZone("malformed zone " + Quoted(text));
    if (*hours > kMaxZoneHours)
        BadZone("zone beyond ±14 h: " + Quoted(text));
    zone.hours = negative ? -*hours : *hours;
    return zone;
}

// Case does not matter: "BY" and "Bayern" both give gsBayern. "none" and "de" both give gsNone,
// the choice without a state.
TGermanState ParseState(const std::string& text) {
    const std::string key = Lower(text);
    for (const StateNames& names : kStates)
        if (key == names.name || key == names.code)
            return names.state;
    throw UsageError("unknown state " + Quoted(text) + " for --holidays (see --help)");
}

// Gives the long name, which ParseState reads back to the same state; a value not in the table
// becomes "none".
std::string StateName(TGermanState state) {
    for (const StateNames& names : kStates)
        if (names.state == state)
            return names.name;
    return "none";
}

// Escapes what would break the line or steer a terminal and copies other well-formed UTF-8
// unchanged. Bytes that are no UTF-8 appear as \x and two hex digits.
std::string OneLine(const std::string& message) {
    constexpr char kHex[] = "0123456789abcdef";
    const auto hex = [&](unsigned char code) { return std::string{kHex[code >> 4], kHex[code & 0xF]}; };
    // The limit applies to the message before escaping, so the result can be longer. An ellipsis
    // at the end marks a cut.
    const std::size_t length = CharactersWithin(message, kMaxMessageLength);
    std::string line;
    for (std::size_t i = 0; i < length;) {
        const auto byte = static_cast<unsigned char>(message[i]);
        // The view ends at the cut, so no sequence reaches beyond it. A size of 0 marks a
        // malformed byte, and the chain below handles that case before it looks at next.
        const std::size_t size = Utf8SequenceLength(std::string_view(message).substr(i, length - i));
        const unsigned char next = size > 1 ? static_cast<unsigned char>(message[i + 1]) : 0;
        if (byte == '\n')
            line += "\\n";
        else if (byte == '\r')
            line += "\\r";
        else if (byte == '\t')
            line += "\\t";
        else if (byte < 0x20 || byte == 0x7F || size == 0)
            line += "\\x" + hex(byte);
        else if (byte == 0xC2 && next <= 0x9F) // a C1 control, which terminals obey too
            line += "\\u00" + hex(next);
        else if (message.compare(i, 3, "\xE2\x80\xA8") == 0) // the line separator
            line += "\\u2028";
        else if (message.compare(i, 3, "\xE2\x80\xA9") == 0) // the paragraph separator
            line += "\\u2029";
        else
            line.append(message, i, size);
        // A malformed byte is skipped alone, so reading picks up again at the very next byte.
        i += size == 0 ? 1 : size;
    }
    return length < message.size() ? line + "…" : line;
}

TAlmanacCalendarKinds ParseEvents(const std::string& text) {
    // Everything starts switched off: the list replaces the default selection and does not add to
    // it.
    TAlmanacCalendarKinds kinds{false, false, false, false, false};
    std::stringstream in(text);
    std::string item;
    bool any = false;
    // Pieces are not trimmed, so "phases, fishing" fails on " fishing", and an empty piece between
    // two commas fails as well. A comma at the very end yields no further piece and is accepted;
    // naming a kind twice changes nothing.
    while (std::getline(in, item, ',')) {
        const std::string name = Lower(item);
        bool* kind = name == "phases"       ? &kinds.Phases
                     : name == "fishing"    ? &kinds.Fishing
                     : name == "holidays"   ? &kinds.Holidays
                     : name == "seasons"    ? &kinds.Seasons
                     : name == "moon-times" ? &kinds.MoonTimes
                                            : nullptr;
        if (!kind)
            throw UsageError("unknown event kind " + Quoted(item) +
                             " for --events (phases, fishing, holidays, seasons, moon-times)");
        *kind = any = true;
    }
    // Reached with an empty text, for which the loop never runs.
    if (!any)
        throw UsageError("no event kind given to --events (phases, fishing, holidays, seasons, moon-times)");
    return kinds;
}

// Returns nothing once help or the version has been printed to out, which tells the caller that
// there is no work to do. Bad input leaves as a UsageError.
std::optional<Request> ParseArguments(int argc, const char* const* argv, std::ostream& out) {
    CLI::App app{"Moon and Sun almanac: rise, transit and set, phase, distance, quarter days, fishing "
                 "days, season, week, zodiac sign and German holidays, as the Nivara window shows them.",
                 "nivara-almanac"};
    app.set_version_flag("--version", std::string("nivara-almanac ") + NIVARA_VERSION);
    app.require_subcommand(1);
    // Lets general options stand after the command, as in "day --lat 59.33 --lon 18.05".
    // Subcommands inherit this setting when they are created, so it must come before
    // add_subcommand.
    app.fallthrough();
    // All values are taken as plain strings, so that the functions above judge them and word the
    // messages, not CLI11.
    std::string lat, lon, place, zone, holidays, format, method, events, output;
    bool summer = false;
    app.add_option("--lat", lat, "Latitude, north positive: 59.33, -33.87, 59°20'N (default: the window's saved place)")
        ->type_name("DEGREES");
    app.add_option("--lon", lon, "Longitude, EAST positive: 18.05, -74, 18°03'E (default: the window's saved place)")
        ->type_name("DEGREES");
    app.add_option("--place", place, "A city of the time-zone database instead of --lat and --lon: Stockholm, "
                                     "\"New York\", Kolkata; with --zone auto its zone too")
        ->type_name("NAME");
    app.add_option("--zone", zone, "auto (the computer's rules for each date), a zone of the time-zone database "
                                   "(Europe/Stockholm: its rules for each date) or hours east of UTC: +1, -3.5 "
                                   "(default: the window's saved zone)")
        ->type_name("auto|NAME|HOURS");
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

    // range and ics share fromText and toText; exactly one command is allowed, so they cannot get
    // in each other's way.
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
    CLI::App* now = app.add_subcommand("now", "One short line for a status bar: the phase and percentage now");
    CLI::App* ics = app.add_subcommand("ics", "An iCalendar file of phases, fishing days, holidays and seasons, "
                                              "FROM to TO (default: this year and the next)");
    ics->add_option("FROM", fromText, "YYYY-MM-DD")->type_name("");
    ics->add_option("TO", toText, "YYYY-MM-DD")->type_name("");
    ics->add_option("--events", events, "What the file holds (default phases,fishing,holidays,seasons): any of "
                                        "phases, fishing, holidays, seasons, moon-times")
        ->type_name("LIST");
    ics->add_option("-o,--output", output, "The file to write (default: standard output)")->type_name("FILE");
    app.footer("Times are in the zone, each with its own date. Exit status 2 for bad input.\n"
               "See nivara-almanac(1).");

    // CLI11 reports help and version as exceptions derived from ParseError, so their handlers must
    // stand before the general one or they would end up as usage errors.
    try {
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
        // Without a recognised command CLI11's own text is replaced: a leftover word is reported
        // as an unknown command, and with none left the command is missing.
        if (app.get_subcommands().empty()) {
            const std::vector<std::string> rest = app.remaining();
            if (!rest.empty())
                throw UsageError("unknown command " + Quoted(rest.front()) + " (day, month, year, range, now or ics)");
            throw UsageError("no command given (day, month, year, range, now or ics)");
        }
        throw UsageError(e.what());
    }

    Request request;
    if (day->parsed()) {
        request.command = Command::Day;
        // Without a date, first and last stay empty, which leaves the choice of today to whoever
        // carries out the request. month, now and ics without dates do likewise.
        if (!dayDate.empty())
            request.first = request.last = ParseDate(dayDate);
    } else if (month->parsed()) {
        request.command = Command::Month;
        request.wholeMonth = true;
        if (!monthText.empty()) {
            request.first = ParseMonth(monthText);
            Word y, m, d;
            DecodeDate(*request.first, y, m, d);
            // Dates count in days, so for 2024-02 this is 1 February + 29 - 1, the 29th.
            request.last = *request.first + DaysPerMonth(y, m) - 1;
        }
    } else if (year->parsed()) {
        request.command = Command::Year;
        request.first = ParseYear(yearText);
        // ParseYear has already made sure that yearText is exactly four digits, so the joined text
        // has the form ParseDate needs.
        request.last = ParseDate(yearText + "-12-31");
    } else if (range->parsed()) {
        request.command = Command::Range;
        request.first = ParseDate(fromText);
        request.last = ParseDate(toText);
        CheckRangeLength(*request.first, *request.last, fromText, toText);
    } else if (now->parsed()) {
        request.command = Command::Now;
    } else if (ics->parsed()) {
        request.command = Command::Ics;
        // CLI11 requires both dates for range but neither for ics, so a lone FROM has to be caught
        // here.
        if (!fromText.empty()) {
            if (toText.empty())
                throw UsageError("ics takes FROM and TO, or neither: " + Quoted(fromText));
            request.first = ParseDate(fromText);
            request.last = ParseDate(toText);
            CheckRangeLength(*request.first, *request.last, fromText, toText);
        }
        // Asks whether the option was given, not whether its text is empty: an empty list is then
        // an error and does not quietly mean the default. The options below are tested the same
        // way.
        if (ics->count("--events"))
            request.events = ParseEvents(events);
        request.output = output;
    }

    if (app.count("--lat"))
        request.latitude = ParseLatitude(lat);
    if (app.count("--lon"))
        request.longitudeEast = ParseLongitude(lon);
    if (app.count("--place")) {
        if (app.count("--lat") || app.count("--lon"))
            throw UsageError("--place does not go with --lat and --lon: it sets them");
        // The name is passed on without being looked up, so an unknown city is not noticed here.
        request.place = place;
    }
    // One coordinate alone is refused, so it cannot be combined with the other half of a saved
    // place.
    if (request.latitude.has_value() != request.longitudeEast.has_value())
        throw UsageError(request.latitude ? "--lat needs --lon as well" : "--lon needs --lat as well");
    if (app.count("--zone"))
        request.zone = ParseZone(zone);
    request.summer = summer;
    if (summer && request.zone && request.zone->automatic)
        throw UsageError("--summer does not go with --zone auto, whose rules hold summer time already");
    // ParseZone has checked the hours alone; this checks them with the summer hour added, so +13.5
    // passes there and fails here at 14.5, while -14 becomes -13 and passes. Automatic zones have
    // been refused just above, and without --zone there is nothing to check yet.
    if (request.zone && summer && std::fabs(request.zone->hours + 1) > kMaxZoneHours)
        BadZone("zone beyond ±14 h: " + Quoted(zone) + " with --summer");
    if (app.count("--holidays"))
        request.holidays = ParseState(holidays);

    if (app.count("--method")) {
        const std::string name = Lower(method);
        if (name != "precise" && name != "classic")
            throw UsageError("unknown method " + Quoted(method) + " (precise or classic)");
        request.method = name == "classic" ? TSkyMethod::Classic : TSkyMethod::Precise;
    }

    // This needs the command, which is why the format is settled last.
    if (request.command == Command::Ics && app.count("--format"))
        throw UsageError("--format does not go with ics, which writes iCalendar");
    // now has a default and extra formats of its own: "text" means Plain there, and "plain" and
    // "waybar" are unknown to the other commands.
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
