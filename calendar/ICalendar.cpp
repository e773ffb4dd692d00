/*
 * Writes calendar events to a stream as text, one content line at a time. The constructor writes
 * the head, Add one event block per call and Finish the closing line, so they must run in that
 * order. Texts are escaped before they join a line, and Line folds the finished line last, so that
 * the added backslashes count towards its length.
 */
#include "ICalendar.h"

#include <cmath>
#include <cstdio>
#include <ostream>

namespace {

constexpr std::size_t kLineOctets = 75;

// UTF-8 bytes after the first of a character have the form 10xxxxxx.
bool IsContinuationByte(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

} // namespace

std::string EscapeCalendarText(const std::string& text) {
    std::string escaped;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // One pass over the input, so a backslash added here is not escaped again.
        if (c == '\\' || c == ';' || c == ',') {
            escaped += '\\';
            escaped += c;
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            continue; // the \n that follows is written
        } else if (c == '\n' || c == '\r') {
            escaped += "\\n";
        } else if (static_cast<unsigned char>(c) < 0x20 && c != '\t') {
            continue; // control characters have no place in a text value
        } else {
            escaped += c;
        }
    }
    return escaped;
}

std::string FoldCalendarLine(const std::string& line) {
    std::string folded;
    std::size_t at = 0;
    std::size_t room = kLineOctets;
    while (line.size() - at > room) {
        // More than room octets remain, so line[cut] exists. The cut moves back while it would
        // split a character. 160 ASCII octets become pieces of 75, 74 and 11.
        std::size_t cut = at + room;
        while (cut > at && IsContinuationByte(static_cast<unsigned char>(line[cut])))
            --cut;
        folded.append(line, at, cut - at);
        folded += "\r\n ";
        at = cut;
        room = kLineOctets - 1; // the leading space counts
    }
    folded.append(line, at, std::string::npos);
    return folded + "\r\n";
}

std::string CalendarUtcText(TDateTime universal) {
    // Rounding comes before the split into day and time, so 23:59:59.6 carries over to 00:00:00 of
    // the next date instead of giving a second 60.
    const double seconds = std::round(universal * 86400);
    const double day = std::floor(seconds / 86400);
    const int ofDay = static_cast<int>(seconds - day * 86400); // 0 ... 86399
    char time[16];
    std::snprintf(time, sizeof time, "T%02d%02d%02dZ", ofDay / 3600 % 24, ofDay / 60 % 60, ofDay % 60);
    return CalendarDateText(day) + time;
}

std::string CalendarDateText(TDateTime date) {
    Word y, m, d;
    DecodeDate(date, y, m, d);
    char text[16];
    std::snprintf(text, sizeof text, "%04u%02u%02u", static_cast<unsigned>(y), static_cast<unsigned>(m),
                  static_cast<unsigned>(d));
    return text;
}

// The stream is held by reference and must outlive the writer. The stamp is turned into text once,
// so all events carry the same one.
TICalendarWriter::TICalendarWriter(std::ostream& out, const std::string& productId,
                                   const std::string& calendarName, TDateTime stamp)
    : out_(out), stamp_(CalendarUtcText(stamp)) {
    Line("BEGIN:VCALENDAR");
    Line("VERSION:2.0");
    Line("PRODID:" + productId);
    Line("CALSCALE:GREGORIAN");
    Line("METHOD:PUBLISH");
    Line("X-WR-CALNAME:" + EscapeCalendarText(calendarName));
}

void TICalendarWriter::Add(const TCalendarEvent& event) {
    Line("BEGIN:VEVENT");
    Line("UID:" + EscapeCalendarText(event.Uid));
    Line("DTSTAMP:" + stamp_);
    if (event.AllDay) {
        Line("DTSTART;VALUE=DATE:" + CalendarDateText(event.Start));
        // The end date is exclusive: a day starting 20270122 ends 20270123.
        Line("DTEND;VALUE=DATE:" + CalendarDateText(event.Start + 1));
    } else {
        // An instant: the event ends as it begins.
        Line("DTSTART:" + CalendarUtcText(event.Start));
    }
    Line("SUMMARY:" + EscapeCalendarText(event.Summary));
    if (!event.Description.empty())
        Line("DESCRIPTION:" + EscapeCalendarText(event.Description));
    if (!event.Category.empty())
        Line("CATEGORIES:" + EscapeCalendarText(event.Category));
    // Almanac events keep the time free.
    Line("TRANSP:TRANSPARENT");
    Line("END:VEVENT");
}

// No destructor does this; the caller has to call it once after the last Add.
void TICalendarWriter::Finish() {
    Line("END:VCALENDAR");
}

void TICalendarWriter::Line(const std::string& contentLine) {
    out_ << FoldCalendarLine(contentLine);
}
