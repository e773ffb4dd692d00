/*
 * Copies and compares the seven colours as one set; a colour added to the class must be added to
 * both functions.
 */
#include "CalendarColors.h"

void TCalendarColors::Assign(const TPersistent* Source) {
    const auto* colors = dynamic_cast<const TCalendarColors*>(Source);
    if (colors == nullptr) {
        // A null Source also arrives here, since dynamic_cast of null gives null.
        TPersistent::Assign(Source);
        return;
    }
    Headers = colors->Headers;
    Holiday = colors->Holiday;
    Marked = colors->Marked;
    Selected = colors->Selected;
    Standard = colors->Standard;
    Today = colors->Today;
    Weekend = colors->Weekend;
}

bool TCalendarColors::operator==(const TCalendarColors& other) const {
    return Headers == other.Headers && Holiday == other.Holiday && Marked == other.Marked &&
           Selected == other.Selected && Standard == other.Standard && Today == other.Today &&
           Weekend == other.Weekend;
}
