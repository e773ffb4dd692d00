#pragma once

#include "DateTime.h"

// Delta T = TT - UT in seconds, by the Espenak-Meeus polynomials (their ranges from -500 to
// after 2150; meant for 1600-2999 here, where the rest of the astronomy is used).

// Delta T in seconds for a decimal year (2000.0 is the start of 2000, with the polynomials' own
// year scale, see DeltaTOfDate).
long double DeltaTOfYear(long double year);
// Delta T in seconds at a UT date-time.
long double DeltaTOfDate(TDateTime ut);
// The terrestrial-time instant of a UT date-time, as a day count (UT + Delta T).
long double TerrestrialTime(TDateTime ut);
