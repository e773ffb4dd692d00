/*
 * Converts between list rows, whole degrees, map pixels and the texts shown for a place. The lists
 * have separate zero rows for each hemisphere, so a whole degree of 0 does not tell the side;
 * functions that need the side take the row as well. The marker and its dashes are plain
 * coordinates, which the caller keeps and passes back for each step.
 */
#include "Location.h"

#include "Numbers.h"

#include <algorithm>

namespace {

constexpr int kMarkerSize = 4;
const std::string kDegree = "\xB0";

std::string Padded(int value) {
    std::string text = value < 10 ? "0" : "";
    return text += IntToStr(value);
}

} // namespace

std::string LatitudeRowText(int row) {
    // Rows 89 and 90 both read 00, north and south, hence the different bases 89 and 90 on the two
    // sides.
    return row < 90 ? Padded(89 - row) + kDegree + "N" : Padded(row - 90) + kDegree + "S";
}

std::string LongitudeRowText(int row) {
    return row < 181 ? Padded(180 - row) + kDegree + "W" : Padded(row - 181) + kDegree + "E";
}

std::string TwoDigitRowText(int row) {
    return Padded(row);
}

int LatitudeFromRow(int row) {
    return row < 90 ? 89 - row : 90 - row;
}

int LongitudeFromRow(int row) {
    return row < 181 ? 180 - row : 181 - row;
}

int LatitudeRowFor(int latitude) {
    if (latitude > 89)
        latitude = 89;
    // The condition means latitude <= 0. South and zero count from row 90, north from row 89: 59
    // gives row 30, 0 gives 90, -5 gives 95.
    return 90 - latitude >= 90 ? 90 - latitude : 89 - latitude;
}

int LongitudeRowFor(int longitude) {
    // Zero and east skip the row of 00 west: 18 gives row 162, 0 gives 181, -18 gives 199.
    return 180 - longitude >= 180 ? 181 - longitude : 180 - longitude;
}

namespace {

// Hundredths of a degree of an angle in seconds of arc, halves to even, without its sign.
int HundredthsOfDegree(int seconds) {
    const int magnitude = seconds < 0 ? -seconds : seconds;
    // A hundredth of a degree is 36 seconds of arc, so a remainder of 18 is a tie: 54 seconds
    // round up from 1 to 2, and 90 stay at 2.
    const int whole = magnitude / 36, rest = magnitude % 36;
    return rest > 18 || (rest == 18 && whole % 2 == 1) ? whole + 1 : whole;
}

} // namespace

PlaceRows PlaceRowsFor(int latitudeSeconds, int longitudeSecondsEast) {
    // Without the cap, 90 degrees would give row -1 in the north and 180 in the south, both
    // outside the list. Longitude has rows for a full 180 degrees, so its cap is 18000.
    const int latitude = std::min(HundredthsOfDegree(latitudeSeconds), 8999);
    const int longitude = std::min(HundredthsOfDegree(longitudeSecondsEast), 18000);
    PlaceRows rows{};
    // The side comes from the sign of the seconds, not the rounded value, so a place just south of
    // the equator still gets 00 south. Exactly 0 goes north here. 213600 seconds give 5933, thus
    // row 30 and hundredths 33.
    rows.latitudeRow = latitudeSeconds < 0 ? 90 + latitude / 100 : 89 - latitude / 100;
    rows.latitudeHundredths = latitude % 100;
    rows.longitudeRow = longitudeSecondsEast < 0 ? 180 - longitude / 100 : 181 + longitude / 100;
    rows.longitudeHundredths = longitude % 100;
    return rows;
}

int MapColumnAt(int x) {
    return std::clamp(x, 0, kMapWidth - 1);
}

int MapRowAt(int y) {
    return std::clamp(y, 0, kMapHeight - 1);
}

int MapLatitudeAt(int y) {
    return std::min(90 - y, 89);
}

int MapLongitudeAt(int x) {
    return 180 - x;
}

float CalendarLatitude(int latitudeRow, int latitude, int hundredthsRow) {
    // The 0.001 keeps the result off zero, and the row supplies the sign that a latitude of 0
    // lacks: row 90 with hundredths 0 gives -0.001, row 89 gives 0.001.
    const long double offset = 0.001L + hundredthsRow * 0.01L;
    return static_cast<float>(latitudeRow > 89 ? latitude - offset : latitude + offset);
}

float CalendarLongitude(int longitudeRow, int longitude, int hundredthsRow) {
    const long double offset = 0.001L + hundredthsRow * 0.01L;
    return static_cast<float>(longitudeRow >= 181 ? longitude - offset : longitude + offset);
}

int MinutesFromHundredths(int hundredthsRow) {
    return static_cast<int>(Round(hundredthsRow * 0.6L));
}

int HundredthsFromMinutes(int minutesRow) {
    // 59 minutes give 99, still a valid row. Minutes survive the way there and back (20 to 33 to
    // 20), but hundredths may not: 34 becomes 20 minutes and returns as 33.
    return static_cast<int>(Round(minutesRow * 1.67L));
}

std::string DecimalReadout(int latitudeRow, int latitudeHundredths, int longitudeRow,
                           int longitudeHundredths) {
    return LatitudeRowText(latitudeRow) + "." + TwoDigitRowText(latitudeHundredths) + "  " +
           LongitudeRowText(longitudeRow) + "." + TwoDigitRowText(longitudeHundredths);
}

std::string DegreesMinutesReadout(int latitudeRow, int latitudeHundredths, int longitudeRow,
                                  int longitudeHundredths) {
    return LatitudeRowText(latitudeRow) + kDegree + IntToStr(MinutesFromHundredths(latitudeHundredths)) +
           "  " + LongitudeRowText(longitudeRow) + kDegree +
           IntToStr(MinutesFromHundredths(longitudeHundredths));
}

std::string PointerReadout(int latitude, int longitude) {
    std::string text;
    if (latitude < 0)
        text = IntToStr(-latitude) + kDegree + "S  ";
    else if (latitude > 0)
        text = IntToStr(latitude) + kDegree + "N  ";
    else
        text = "0" + kDegree + "  ";
    if (longitude < 0)
        text += IntToStr(-longitude) + kDegree + "E";
    else if (longitude > 0)
        text += IntToStr(longitude) + kDegree + "W";
    else
        text += "0" + kDegree;
    return text;
}

MarkerPlace MarkerFor(int latitude, int longitude) {
    // The pixel of a place is (180 - longitude, 90 - latitude); a further 2, half the dot's size,
    // centres the dot on it.
    return {178 - longitude, 88 - latitude};
}

void ResetDashes(Dashes& dashes, MarkerPlace marker) {
    // Sets only the coordinate along which each dash moves; DriftDashes sets the other one at
    // every step.
    dashes.leftDashLeft = marker.left - 5;
    dashes.rightDashLeft = marker.left + kMarkerSize;
    dashes.upperDashTop = marker.top - 5;
    dashes.lowerDashTop = marker.top + kMarkerSize;
}

void DriftDashes(Dashes& dashes, MarkerPlace marker) {
    dashes.leftDashTop = dashes.rightDashTop = marker.top + 1;
    dashes.upperDashLeft = dashes.lowerDashLeft = marker.left + 1;
    // The limit is tested before the move, so a dash that jumps back also moves in that step: the
    // left one reappears 6 pixels from the marker's left edge.
    if (dashes.leftDashLeft < marker.left - 100)
        dashes.leftDashLeft = marker.left - 5;
    --dashes.leftDashLeft;
    if (marker.left + kMarkerSize + 100 < dashes.rightDashLeft)
        dashes.rightDashLeft = marker.left + kMarkerSize + 5;
    ++dashes.rightDashLeft;
    if (dashes.upperDashTop < marker.top - 100)
        dashes.upperDashTop = marker.top - 20;
    --dashes.upperDashTop;
    if (marker.top + kMarkerSize + 100 < dashes.lowerDashTop)
        dashes.lowerDashTop = marker.top + kMarkerSize;
    ++dashes.lowerDashTop;
}
