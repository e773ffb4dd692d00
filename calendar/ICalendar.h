#pragma once

#include "DateTime.h"

#include <iosfwd>
#include <string>

// An iCalendar (RFC 5545) writer for events at an instant or on whole days: lines end in CRLF and
// are folded at 75 octets (never inside a UTF-8 character), texts are escaped, instants are
// written in UTC ("20270122T121750Z") so that no time-zone definition is needed.

struct TCalendarEvent {
    std::string Uid;         // stays the same for the same event in every export
    std::string Summary;     // UTF-8
    std::string Description; // UTF-8; none when empty
    std::string Category;    // none when empty
    bool AllDay = false;
    TDateTime Start = 0; // a UT instant, or the date (its whole day) of an all-day event
};

class TICalendarWriter {
public:
    // Writes the calendar's head. stamp: the UT instant the file is made (each event's DTSTAMP).
    TICalendarWriter(std::ostream& out, const std::string& productId, const std::string& calendarName,
                     TDateTime stamp);
    void Add(const TCalendarEvent& event);
    // Writes the calendar's end; nothing may be added afterwards.
    void Finish();

private:
    void Line(const std::string& contentLine);

    std::ostream& out_;
    std::string stamp_;
};

// The text value escaped: backslash, semicolon and comma get a backslash, a line end becomes \n.
std::string EscapeCalendarText(const std::string& text);
// A content line folded into lines of at most 75 octets, each ended by CRLF; a continuation
// begins with one space.
std::string FoldCalendarLine(const std::string& line);
// "20270122T121750Z": a UT instant to the nearest second.
std::string CalendarUtcText(TDateTime universal);
// "20270122": a date.
std::string CalendarDateText(TDateTime date);
