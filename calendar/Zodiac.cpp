/*
 * Picks the last sign whose first day has been reached. Days 1-20 reach none and keep 11, as does
 * the 0 of an undecodable date.
 */
#include "Zodiac.h"

#include "VelUtils.h"

#include <array>

int ZodiacSignOfDay(TDateTime date) {
    // First day of the year of signs 0..11.
    static constexpr std::array<int, 12> firstDays = {21,  50,  80,  112, 142, 173,
                                                      204, 236, 267, 297, 327, 355};
    const int n = DayOfYear(date);
    int sign = 11;
    for (int s = 0; s < static_cast<int>(firstDays.size()); ++s) {
        if (n >= firstDays[s]) {
            sign = s;
        }
    }
    return sign;
}
