#pragma once

#include <string>

// The place lists and the map of the window. Texts are cp1252: the degree sign is the byte 0xB0.
// Whole-degree latitudes are positive north; whole-degree longitudes positive west (east negative).
// Map pixels: column 0 is 180 deg W, row 0 is 90 deg N, one pixel per degree.

constexpr int kLatitudeRows = 180;  // "89°N" ... "00°N", "00°S" ... "89°S"
constexpr int kLongitudeRows = 362; // "180°W" ... "00°W", "00°E" ... "180°E"
constexpr int kHundredthsRows = 100;
constexpr int kMinutesRows = 60;

std::string LatitudeRowText(int row);
std::string LongitudeRowText(int row);
// "00" ... "99" for the hundredths and minutes lists.
std::string TwoDigitRowText(int row);

// Whole degrees of a row, north positive: 89 ... 0 for rows 0 ... 89, 0 ... -89 for rows 90 ... 179.
int LatitudeFromRow(int row);
// Whole degrees of a row, west positive: 180 ... 0 for rows 0 ... 180, 0 ... -180 for rows 181 ... 361.
int LongitudeFromRow(int row);
// The row a map latitude (north positive) selects; 0 goes south ("00°S"), 90 has no row of its own
// and is taken as "89°N".
int LatitudeRowFor(int latitude);
// The row a map longitude (west positive) selects; 0 goes east ("00°E").
int LongitudeRowFor(int longitude);

// The list rows nearest to a place given in seconds of arc, latitude NORTH positive and longitude
// EAST positive (as the time-zone database writes them): the whole-degree rows and the hundredths
// rows, rounded half to even to the nearest hundredth of a degree; latitudes beyond 89.99 deg
// take the last rows.
struct PlaceRows {
    int latitudeRow, latitudeHundredths;
    int longitudeRow, longitudeHundredths;
};
PlaceRows PlaceRowsFor(int latitudeSeconds, int longitudeSecondsEast);

// The map's size in pixels.
constexpr int kMapWidth = 360;
constexpr int kMapHeight = 180;
// The map column and row nearest to a pointer position: while a drag that began on the map lasts,
// the pointer reaches beyond its edges.
int MapColumnAt(int x);
int MapRowAt(int y);
// Map latitude and longitude of a pixel as a click there chooses them: 90 - y (north positive), the
// top row (90 deg N, which has no list row) taken as 89 deg N; 180 - x (west positive).
int MapLatitudeAt(int y);
int MapLongitudeAt(int x);

// Degrees for the calendar, never zero: the whole degrees plus 0.001 and the hundredths row,
// away from zero on the side of the chosen row. Latitude north positive, longitude west positive.
float CalendarLatitude(int latitudeRow, int latitude, int hundredthsRow);
float CalendarLongitude(int longitudeRow, int longitude, int hundredthsRow);

// Minutes row for a hundredths row (x 0.6) and back (x 1.67), rounded half to even.
int MinutesFromHundredths(int hundredthsRow);
int HundredthsFromMinutes(int minutesRow);

// "59°N.33  18°E.07": the rows' texts.
std::string DecimalReadout(int latitudeRow, int latitudeHundredths, int longitudeRow,
                           int longitudeHundredths);
// "59°N°20  18°E°4": the rows' texts and the minutes as plain integers.
std::string DegreesMinutesReadout(int latitudeRow, int latitudeHundredths, int longitudeRow,
                                  int longitudeHundredths);
// The read-out under the pointer: "59°N  18°E", "0°  0°" on the equator and the prime meridian.
std::string PointerReadout(int latitude, int longitude);

// Top-left corner of the 4 x 4 marker dot centred on the pixel of a map place.
struct MarkerPlace {
    int left;
    int top;
};
MarkerPlace MarkerFor(int latitude, int longitude);

// The four dashes around the marker, in map pixels: left and right dashes move outward along x,
// upper and lower dashes along y.
struct Dashes {
    int leftDashLeft, leftDashTop;
    int rightDashLeft, rightDashTop;
    int upperDashLeft, upperDashTop;
    int lowerDashLeft, lowerDashTop;
};
// Puts the dashes next to the dot, as after the marker is placed or shown.
void ResetDashes(Dashes& dashes, MarkerPlace marker);
// One 100 ms step: each dash moves one pixel outward and jumps back after about 100 pixels.
void DriftDashes(Dashes& dashes, MarkerPlace marker);
