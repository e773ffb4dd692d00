#pragma once

#include "Color.h"
#include "Persistent.h"

// The seven colours of one layer of the calendar (cell fills or texts). Writing a colour notifies
// nobody; the calendar repaints when a whole set is assigned to it.
class TCalendarColors : public TPersistent {
public:
    TColor Headers = clBlack;
    TColor Holiday = clBlack;
    TColor Marked = clBlack;
    TColor Selected = clBlack;
    TColor Standard = clBlack;
    TColor Today = clBlack;
    TColor Weekend = clBlack;

    // Copies the seven colours of another TCalendarColors; raises EConvertError for another class.
    void Assign(const TPersistent* Source) override;
    bool operator==(const TCalendarColors& other) const;
};
