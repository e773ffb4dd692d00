/*
 * Finds a UT day's minimum fraction by its date alone.
 */
#include "DailyMinima.h"

#include "AstroData.h"

long double TDailyMinima::Of(TDateTime date) {
    return minima_.Get(DatePart(date), [date] { return DailyMinimumFraction(date); });
}
