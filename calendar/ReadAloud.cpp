/*
 * Builds the sentences a screen reader speaks for a day, a weekday and the Moon photograph, and
 * finds which quarter a day number belongs to. DayDescription puts the date together from
 * WeekdayName and the month table, then appends the marks the day has. Names and sentence patterns
 * go through Translate under their own contexts, so the tables keep the source texts and the
 * language is settled at each call.
 */
#include "ReadAloud.h"

#include "Numbers.h"
#include "PhaseNames.h"
#include "Translation.h"

#include <sstream>

namespace {

const char* const kWeekdays[] = {
    QT_TRANSLATE_NOOP("ReadAloud", "Sunday"),   QT_TRANSLATE_NOOP("ReadAloud", "Monday"),
    QT_TRANSLATE_NOOP("ReadAloud", "Tuesday"),  QT_TRANSLATE_NOOP("ReadAloud", "Wednesday"),
    QT_TRANSLATE_NOOP("ReadAloud", "Thursday"), QT_TRANSLATE_NOOP("ReadAloud", "Friday"),
    QT_TRANSLATE_NOOP("ReadAloud", "Saturday")};

// The almanac's month names.
const char* const kMonths[] = {
    QT_TRANSLATE_NOOP("AlmanacText", "January"),   QT_TRANSLATE_NOOP("AlmanacText", "February"),
    QT_TRANSLATE_NOOP("AlmanacText", "March"),     QT_TRANSLATE_NOOP("AlmanacText", "April"),
    QT_TRANSLATE_NOOP("AlmanacText", "May"),       QT_TRANSLATE_NOOP("AlmanacText", "June"),
    QT_TRANSLATE_NOOP("AlmanacText", "July"),      QT_TRANSLATE_NOOP("AlmanacText", "August"),
    QT_TRANSLATE_NOOP("AlmanacText", "September"), QT_TRANSLATE_NOOP("AlmanacText", "October"),
    QT_TRANSLATE_NOOP("AlmanacText", "November"),  QT_TRANSLATE_NOOP("AlmanacText", "December")};

} // namespace

// The table starts at 0 and the numbering at 1, so 5 reads entry 4, Thursday. dayOfWeek must be 1
// to 7, as nothing checks it.
std::string WeekdayName(int dayOfWeek) {
    return Translate("ReadAloud", kWeekdays[dayOfWeek - 1]);
}

std::string DayDescription(TDateTime date, const TDayMarks& marks) {
    Word year, month, day;
    DecodeDate(date, year, month, day);
    //: A day of the calendar: %1 weekday, %2 day of the month, %3 month, %4 year.
    std::string text = FormatText(Translate("ReadAloud", "%1 %2 %3 %4"),
                                  {WeekdayName(DayOfWeek(date)), std::to_string(day),
                                   Translate("AlmanacText", kMonths[month - 1]), std::to_string(year)});
    // The order here is the order spoken; an empty text adds neither words nor a comma.
    for (const std::string& said : {marks.Holiday, marks.Note, marks.Mark})
        if (!said.empty())
            text += ", " + said;
    if (marks.Today)
        text += ", " + Translate("ReadAloud", "today");
    //: The day that the calendar has chosen.
    if (marks.Selected)
        text += ", " + Translate("ReadAloud", "selected");
    return text;
}

std::optional<TMoonQuarter> QuarterOfDay(const TQuarterTexts& quarters, int day) {
    // The order must follow the values of TMoonQuarter, since the index is cast to it.
    const std::string* labels[] = {&quarters.NewMoon, &quarters.FirstQuarter, &quarters.FullMoon,
                                   &quarters.LastQuarter};
    for (int quarter = 0; quarter < 4; ++quarter) {
        std::istringstream days(*labels[quarter]);
        int listed = 0;
        char comma = 0;
        // From "2, 31" this takes 2, the comma, then 31; the read after that fails and ends the
        // loop. An empty label fails at once.
        while (days >> listed) {
            if (listed == day)
                return static_cast<TMoonQuarter>(quarter);
            days >> comma;
        }
    }
    return std::nullopt;
}

std::string MoonPhotoDescription(int slot, long double fraction) {
    //: The photograph of the Moon: %1 its phase ("waxing crescent"), %2 the percentage lit.
    return FormatText(Translate("ReadAloud", "Moon, %1, %2 % lit"),
                      {Translate("PhaseNames", PhaseNameText(PhaseNameOfSlot(slot))),
                       std::to_string(Round(fraction * 100))});
}
