/*
 * Converts a season's dynamical-time instant to UT by subtracting Delta T, keeping 0 as 0.
 */
#include "SeasonInstants.h"

#include "DeltaT.h"
#include "TimeFunc.h"

TDateTime SeasonInstant(int year, std::uint8_t kind) {
    const TDateTime tt = JulianToDateTime(EquinoxOrSolsticeJde(year, kind));
    if (tt == 0)
        return 0;
    return static_cast<double>(tt - DeltaTOfDate(tt) / 86400);
}
