#pragma once

#include "Almanac.h"
#include "DateTime.h"
#include "MoonPhases.h"

#include <optional>
#include <string>

// What a screen reader reads aloud of the window's pictures and of the days of its month grid, in
// the user's language.

// What the grid shows of a day besides its number.
struct TDayMarks {
    std::string Holiday; // the legal holiday's name; "" for none
    std::string Mark;    // what the day's mark means ("good fishing day"); "" when it has none
    std::string Note;    // what the window adds to the day ("first quarter"); "" for nothing
    bool Today = false;
    bool Selected = false;
};

// "Thursday 6 January 2000, first quarter, good fishing day, today, selected": the date, then the
// holiday, the note, the mark, today and selected, each the day has.
std::string DayDescription(TDateTime date, const TDayMarks& marks);

// The name of a weekday, 1 = Sunday ... 7 = Saturday ("Thursday").
std::string WeekdayName(int dayOfWeek);

// The quarter whose label lists the day ("6", "2, 31"), if any.
std::optional<TMoonQuarter> QuarterOfDay(const TQuarterTexts& quarters, int day);

// The photograph of a phase slot (1..31) with the illuminated fraction (0..1) the window shows
// beside it: "Moon, waxing crescent, 7 % lit".
std::string MoonPhotoDescription(int slot, long double fraction);
