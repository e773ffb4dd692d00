#pragma once

#include "DateTime.h"

// The computer's own zone rules: the zone that the process's TZ names (the system's zone when TZ is
// unset), as the C library reads it from the time-zone database, for whatever date it is asked
// about. Offsets are hours EAST of Universal Time (local = UT + hours); 0 when the C library gives
// no answer.

// The offset in force at an instant given as a UT date-time.
double ZoneHoursAtUniversal(TDateTime universal);

// The offset in force at a local civil date-time. A local time that a change of offset skips or
// repeats takes the offset in force just before the change.
double ZoneHoursAtLocal(TDateTime local);
