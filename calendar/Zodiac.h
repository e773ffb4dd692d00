#pragma once

#include "DateTime.h"

// The tropical sign 0..11 of a day, by its day of the year: 0 from day 21 (21 January), ...,
// 11 from day 355 to the year's end and on days 1-20. Leap years use the same day numbers, so
// their boundaries after February fall one calendar day earlier.
int ZodiacSignOfDay(TDateTime date);
