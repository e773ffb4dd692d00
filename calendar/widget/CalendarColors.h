#pragma once

#include "Color.h"
#include "Persistent.h"

// The seven colours of one layer of the calendar (cell fills or texts). Writing a colour notifies
// nobody; the calendar repaints when a whole set is assigned to it.
class TCalendarColors : public TPersistent {
public:
    TCalendarColors() = default;
    TCalendarColors(TColor headers, TColor holiday, TColor marked, TColor selected, TColor standard,
                    TColor today, TColor weekend)
        : Headers(headers), Holiday(holiday), Marked(marked), Selected(selected), Standard(standard),
          Today(today), Weekend(weekend) {}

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
