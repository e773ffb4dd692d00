/*
 * Holds one function giving the offset at a UT instant and routes every conversion through it:
 * ToLocal needs one lookup, while ToUniversal must find which offset belongs to a clock reading.
 */
#include "CivilZone.h"

#include "ZoneRules.h"

#include <utility>

TCivilZone::TCivilZone(std::function<double(TDateTime)> hoursAt) : hoursAt_(std::move(hoursAt)) {}

TCivilZone TCivilZone::Fixed(double hours) {
    return TCivilZone([hours](TDateTime) { return hours; });
}

TCivilZone TCivilZone::ComputerRules() {
    return TCivilZone(ZoneHoursAtUniversal);
}

double TCivilZone::HoursAt(TDateTime universal) const {
    return hoursAt_(universal);
}

TDateTime TCivilZone::ToLocal(TDateTime universal) const {
    return universal + HoursAt(universal) / 24;
}

TDateTime TCivilZone::ToUniversal(TDateTime local) const {
    // The offsets a day either side; no zone changes its offset twice within two days.
    const double before = HoursAt(local - 1), after = HoursAt(local + 1);
    // A candidate holds if the instant it yields has that same offset. With +1 changing to +2 at
    // 01:00 UT, the skipped reading 02:30 fits neither, so before is used and gives 01:30 UT.
    const bool earlierHolds = HoursAt(local - before / 24) == before;
    const bool laterHolds = HoursAt(local - after / 24) == after;
    return local - ((laterHolds && !earlierHolds) ? after : before) / 24;
}

TDateTime TCivilZone::DayStart(TDateTime localDate) const {
    return ToUniversal(DatePart(localDate));
}

TDateTime TCivilZone::LocalDate(TDateTime universal) const {
    return DatePart(ToLocal(universal));
}
