/*
 * These tests pin the iCalendar output octet by octet, from the helpers up to a whole file.
 * Folding, escaping and the date texts are first checked on their own, then a writer puts one
 * timed and one all-day event into a string stream whose complete text is compared. The folding
 * test works as a round trip: the folded text is split at CRLF, each piece is measured, and the
 * pieces are joined again and must equal the input.
 */
#include "ICalendar.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Hours may reach 24 or carry a fraction, because they are simply added as a part of a day: 24
// gives midnight of the next day.
TDateTime At(int y, int m, int d, double hours = 0) {
    return EncodeDate(static_cast<Word>(y), static_cast<Word>(m), static_cast<Word>(d)) + hours / 24;
}

// The physical lines of folded text (without their CRLF), and the content line they unfold to.
std::vector<std::string> PhysicalLines(const std::string& folded) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    // The search resumes two characters past each CRLF, so after a well-formed text the position
    // equals the size. A last line without its CRLF would leave it short and fail the check below.
    for (std::size_t end; (end = folded.find("\r\n", at)) != std::string::npos; at = end + 2)
        lines.push_back(folded.substr(at, end - at));
    EXPECT_EQ(at, folded.size()) << "text after the last CRLF";
    return lines;
}

std::string Unfolded(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += i == 0 ? lines[i] : lines[i].substr(1);
    return text;
}

TEST(ICalendar, LongLinesFoldAt75OctetsAndNeverInsideACharacter) {
    const std::string euro = "\u20AC"; // three octets
    // The lengths sit around the limit: 75 octets stay whole and 76 need a second line. In the
    // SUMMARY case 8 + 66 = 74 octets precede the first euro sign, which would fill octets 75 to
    // 77 and so has to move to the next line as a whole.
    const std::string cases[] = {
        std::string(75, 'a'),
        std::string(76, 'a'),
        std::string(300, 'b'),
        "SUMMARY:" + std::string(66, 'x') + euro + euro, // a character across octet 75
        "DESCRIPTION:" +
            [&] {
                std::string text;
                for (int i = 0; i < 60; ++i)
                    text += euro + "\u00E4";
                return text;
            }(),
    };
    for (const std::string& line : cases) {
        const std::vector<std::string> lines = PhysicalLines(FoldCalendarLine(line));
        EXPECT_EQ(lines.size(), line.size() <= 75 ? 1u : lines.size()) << line;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_LE(lines[i].size(), 75u) << line;
            // A continuation begins with a space, and never inside a UTF-8 sequence.
            if (i > 0) {
                EXPECT_EQ(lines[i][0], ' ');
                // Index 1 is the first octet after the fold's space. UTF-8 continuation octets
                // have the top bits 10: a line starting with the euro sign's 0xE2 gives 0xC0 and
                // passes, its second octet 0x82 would give 0x80.
                EXPECT_NE(static_cast<unsigned char>(lines[i][1]) & 0xC0, 0x80u) << line;
            }
        }
        EXPECT_EQ(Unfolded(lines), line);
    }
    EXPECT_EQ(PhysicalLines(FoldCalendarLine(std::string(76, 'a'))),
              (std::vector<std::string>{std::string(75, 'a'), " a"}));
}

TEST(ICalendar, TextsAreEscaped) {
    // LF and CRLF both become the two characters backslash and n, and a control character such as
    // the bell is dropped.
    const std::pair<const char*, const char*> cases[] = {
        {"Full Moon", "Full Moon"},
        {"Moonrise, 59.33\u00B0 N; 18.05\u00B0 E", "Moonrise\\, 59.33\u00B0 N\\; 18.05\u00B0 E"},
        {"a\\b", "a\\\\b"},
        {"two\nlines", "two\\nlines"},
        {"two\r\nlines", "two\\nlines"},
        {"bell\a", "bell"},
    };
    for (const auto& [text, escaped] : cases)
        EXPECT_EQ(EscapeCalendarText(text), escaped) << text;
}

TEST(ICalendar, InstantsAreUtcToTheNearestSecond) {
    EXPECT_EQ(CalendarUtcText(At(2027, 1, 22, 12 + 17 / 60.0 + 50.281 / 3600)), "20270122T121750Z");
    EXPECT_EQ(CalendarUtcText(At(2027, 1, 22, 12 + 17 / 60.0 + 50.6 / 3600)), "20270122T121751Z");
    // 24 h on 31 December is already 1 January; 0.4 s less is 23:59:59.6, so the rounding has to
    // carry through to the year.
    EXPECT_EQ(CalendarUtcText(At(2027, 12, 31, 24) - 0.4 / 86400), "20280101T000000Z");
    EXPECT_EQ(CalendarDateText(At(1601, 3, 1)), "16010301");
}

TEST(ICalendar, AFileOfAnInstantAndAnAllDayEvent) {
    std::ostringstream out;
    TICalendarWriter writer(out, "-//Nivara//almanac//EN", "Moon, Stockholm", At(2027, 1, 5, 4.5));
    TCalendarEvent full;
    full.Uid = "lunation-334-full-moon@nivara-almanac";
    full.Summary = "Full Moon";
    full.Description = "Full Moon: Friday 22 January 2027, 13:17";
    full.Category = "Moon phase";
    full.Start = At(2027, 1, 22, 12 + 17 / 60.0 + 50.281 / 3600);
    writer.Add(full);
    // Description and Category stay empty here, and the expected event has no line for either.
    TCalendarEvent holiday;
    holiday.Uid = "holiday-20270101@nivara-almanac";
    holiday.Summary = "Neujahr";
    holiday.AllDay = true;
    // DTEND of an all-day event is exclusive, so one day on 1 January ends at 20270102.
    holiday.Start = At(2027, 1, 1);
    writer.Add(holiday);
    writer.Finish();
    EXPECT_EQ(out.str(), "BEGIN:VCALENDAR\r\n"
                         "VERSION:2.0\r\n"
                         "PRODID:-//Nivara//almanac//EN\r\n"
                         "CALSCALE:GREGORIAN\r\n"
                         "METHOD:PUBLISH\r\n"
                         "X-WR-CALNAME:Moon\\, Stockholm\r\n"
                         "BEGIN:VEVENT\r\n"
                         "UID:lunation-334-full-moon@nivara-almanac\r\n"
                         "DTSTAMP:20270105T043000Z\r\n"
                         "DTSTART:20270122T121750Z\r\n"
                         "SUMMARY:Full Moon\r\n"
                         "DESCRIPTION:Full Moon: Friday 22 January 2027\\, 13:17\r\n"
                         "CATEGORIES:Moon phase\r\n"
                         "TRANSP:TRANSPARENT\r\n"
                         "END:VEVENT\r\n"
                         "BEGIN:VEVENT\r\n"
                         "UID:holiday-20270101@nivara-almanac\r\n"
                         "DTSTAMP:20270105T043000Z\r\n"
                         "DTSTART;VALUE=DATE:20270101\r\n"
                         "DTEND;VALUE=DATE:20270102\r\n"
                         "SUMMARY:Neujahr\r\n"
                         "TRANSP:TRANSPARENT\r\n"
                         "END:VEVENT\r\n"
                         "END:VCALENDAR\r\n");
}

} // namespace
