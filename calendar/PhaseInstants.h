#pragma once

#include "DateTime.h"
#include "MoonPhases.h"
#include "ZoneRules.h"

#include <array>
#include <string>
#include <vector>

// The instants of the Moon's principal phases on the clock of a zone, and the texts that name
// them ("Full Moon: Friday 22 January 2027, 21:17").

struct TPhaseInstant {
    TMoonQuarter Quarter = TMoonQuarter::NewMoon;
    long Lunation = 0;       // as MoonPhaseInstant numbers it: 0 = the new Moon of 2000-01-06
    TDateTime Universal = 0; // UT
    TDateTime Local = 0;     // the zone's clock at that instant
    double ZoneHours = 0;    // the offset in force then, hours east of UT
};

// Every principal phase whose UT instant lies in [from, to), ascending.
std::vector<TPhaseInstant> PhaseInstantsBetween(TDateTime from, TDateTime to, const ZoneRules& zone);
// The principal phases whose local date lies in the month, in the order of the month.
std::vector<TPhaseInstant> MonthPhaseInstants(int year, int month, const ZoneRules& zone);
// The first principal phase after a UT instant.
TPhaseInstant NextPhaseInstant(TDateTime universal, const ZoneRules& zone);

// The words of dates in texts, so that a window can put its locale's names in: weekdays from
// Sunday, months from January, and the four phases as the quarter rows name them.
struct TDateWords {
    std::array<std::string, 7> Weekdays, ShortWeekdays;
    std::array<std::string, 12> Months, ShortMonths;
    std::array<std::string, 4> Quarters; // by TMoonQuarter: "New Moon" ... "Last Quarter"
};
const TDateWords& EnglishDateWords();

// Clock texts of a local date-time, to the minute it falls in (21:17:59 is "21:17"): "21:17".
std::string MinuteText(TDateTime local);
// "Fri 22 Jan 21:17".
std::string ShortDateTimeText(TDateTime local, const TDateWords& words = EnglishDateWords());
// "Friday 22 January 2027, 21:17".
std::string LongDateTimeText(TDateTime local, const TDateWords& words = EnglishDateWords());
// A quarter row's hint: "Full Moon: Friday 22 January 2027, 21:17".
std::string PhaseInstantText(const TPhaseInstant& phase, const TDateWords& words = EnglishDateWords());

// "full moon", "first quarter": a principal phase in running text.
const char* QuarterName(TMoonQuarter quarter);
