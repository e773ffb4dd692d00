/*
 * Finds the local days on which a year's seasons begin and places a date among them.
 */
#include "Seasons.h"

#include "LocalDay.h"
#include "SeasonInstants.h"
#include "TimeFunc.h"

#include <cstdint>

TSeasonStarts SeasonStartsOfYear(int year) {
    return SeasonStartsOfYear(year, TSkyMethod::Classic, FixedZoneRules(0));
}

TSeasonStarts SeasonStartsOfYear(int year, TSkyMethod method, const ZoneRules& zone) {
    TSeasonStarts starts{};
    for (std::uint8_t kind = 0; kind < starts.size(); ++kind) {
        const TDateTime instant = method == TSkyMethod::Precise ? LocalDateTimeOf(zone, SeasonInstant(year, kind))
                                                                : EquinoxOrSolstice(year, kind);
        starts[kind] = static_cast<int>(DatePart(instant));
    }
    return starts;
}

// Within a year the starts run 1, 2, 3, 0. Winter is what remains, before March's start and from
// December's on, so starts must be those of date's year.
int SeasonOfDay(TDateTime date, const TSeasonStarts& starts) {
    const double day = DatePart(date);
    if (day >= starts[1] && day < starts[2]) {
        return 1;
    }
    if (day >= starts[2] && day < starts[3]) {
        return 2;
    }
    if (day >= starts[3] && day < starts[0]) {
        return 3;
    }
    return 0;
}
