/*
 * Takes the default preference lines and overwrites the zone row and, given coordinates, the place
 * rows.
 */
#include "FirstStart.h"

#include "Location.h"
#include "Numbers.h"
#include "TimeZoneChoice.h"

PreferenceLines FirstStartLines(const std::optional<ZoneCoordinates>& zonePlace) {
    PreferenceLines lines = DefaultPreferenceLines();
    lines[3] = IntToStr(kComputerZoneRow);
    if (zonePlace) {
        const PlaceRows rows = PlaceRowsFor(zonePlace->latitudeSeconds, zonePlace->longitudeSeconds);
        lines[0] = IntToStr(rows.latitudeRow);
        lines[1] = IntToStr(rows.longitudeRow);
        lines[7] = IntToStr(rows.latitudeHundredths);
        lines[8] = IntToStr(rows.longitudeHundredths);
    }
    return lines;
}
