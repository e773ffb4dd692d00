/*
 * These tests follow a place through its forms: list row, row text, signed degrees, map pixel, the
 * calendar's float and the marker on the map. Rows count from north to south and from west to
 * east, while the signed degrees are positive to the north and to the west. Zero degrees has two
 * rows on both axes, one for each side, so a row holds more than its degrees do, and several tests
 * settle which of the two is chosen. The last tests cover the marker and the dashes that move
 * around it.
 */
#include "Location.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace {

TEST(LocationRows, HaveTheListTextsWithTwoDigitsBelowTen) {
    // Latitude rows 0 to 89 are 89 - row north and rows 90 to 179 are row - 90 south; longitude
    // rows 0 to 180 are 180 - row west and later ones row - 181 east. The literals are split
    // before "E" because a hex escape takes every hex digit that follows, and E is one.
    const struct {
        std::string (*text)(int);
        int row;
        const char* expected;
    } cases[] = {{LatitudeRowText, 0, "89\xB0N"},
                 {LatitudeRowText, 30, "59\xB0N"},
                 {LatitudeRowText, 89, "00\xB0N"},
                 {LatitudeRowText, 90, "00\xB0S"},
                 {LatitudeRowText, 99, "09\xB0S"},
                 {LatitudeRowText, 179, "89\xB0S"},
                 {LongitudeRowText, 0, "180\xB0W"},
                 {LongitudeRowText, 80, "100\xB0W"},
                 {LongitudeRowText, 81, "99\xB0W"},
                 {LongitudeRowText, 171, "09\xB0W"},
                 {LongitudeRowText, 180, "00\xB0W"},
                 {LongitudeRowText, 181,
                  "00\xB0"
                  "E"},
                 {LongitudeRowText, 199,
                  "18\xB0"
                  "E"},
                 {LongitudeRowText, 361,
                  "180\xB0"
                  "E"},
                 {TwoDigitRowText, 0, "00"},
                 {TwoDigitRowText, 7, "07"},
                 {TwoDigitRowText, 99, "99"}};
    for (const auto& c : cases)
        EXPECT_EQ(c.text(c.row), c.expected) << c.row;
}

// The sets drop duplicates, so their sizes show that no text repeats: 90 rows on either side of
// the equator, and 181 (0 to 180) on either side of the prime meridian.
TEST(LocationRows, EachRowTextIsUnique) {
    std::set<std::string> latitudes, longitudes;
    for (int row = 0; row < kLatitudeRows; ++row)
        latitudes.insert(LatitudeRowText(row));
    for (int row = 0; row < kLongitudeRows; ++row)
        longitudes.insert(LongitudeRowText(row));
    EXPECT_EQ(latitudes.size(), 180u);
    EXPECT_EQ(longitudes.size(), 362u);
}

TEST(LocationRows, MapToSignedWholeDegrees) {
    // Both rows of zero give 0, so the side is lost here. East is negative: row 199 is 181 - 199 =
    // -18.
    const struct {
        int row, latitude;
    } latitudes[] = {{0, 89}, {30, 59}, {89, 0}, {90, 0}, {91, -1}, {179, -89}};
    for (const auto& c : latitudes)
        EXPECT_EQ(LatitudeFromRow(c.row), c.latitude) << c.row;
    const struct {
        int row, longitude;
    } longitudes[] = {{0, 180}, {180, 0}, {181, 0}, {199, -18}, {360, -179}, {361, -180}};
    for (const auto& c : longitudes)
        EXPECT_EQ(LongitudeFromRow(c.row), c.longitude) << c.row;
}

TEST(MapClick, SelectsTheRowsOfThePixel) {
    const struct {
        int x, y, latitudeRow, longitudeRow;
    } cases[] = {
        {198, 31, 30, 199},   // 59 N, 18 E
        {180, 90, 90, 181},   // the equator and the prime meridian go south and east
        {0, 100, 100, 0},     // 180 W, 10 S
        {359, 179, 179, 360}, // 179 E, 89 S
        {10, 1, 0, 10},       // 89 N
        {10, 0, 0, 10},       // the top row (90 N) has no row of its own: 89 N
        // A drag beyond the edges: the nearest pixel of the map.
        {-5, 50, 49, 0},
        {449, -95, 0, 360}, // read out as "185°N 269°E"
        {360, 180, 179, 360},
        {-2147483647 - 1, 2147483647, 179, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        // The clamp has to come before the conversion to degrees: with the extreme integers of the
        // last case a subtraction such as 180 - x would overflow.
        const int x = MapColumnAt(c.x), y = MapRowAt(c.y);
        EXPECT_TRUE(x >= 0 && x < kMapWidth && y >= 0 && y < kMapHeight);
        EXPECT_EQ(LatitudeRowFor(MapLatitudeAt(y)), c.latitudeRow);
        EXPECT_EQ(LongitudeRowFor(MapLongitudeAt(x)), c.longitudeRow);
        // What the read-out says is what the click chooses.
        EXPECT_EQ(LatitudeFromRow(c.latitudeRow), MapLatitudeAt(y));
        // The degrees must agree too, not just the rows: on the top line both sides have to be 89,
        // never 90.
        EXPECT_EQ(LongitudeFromRow(c.longitudeRow), MapLongitudeAt(x));
    }
}

TEST(MapClick, EveryListRowReachedFromTheMapLeadsBackToItsDegrees) {
    // "00°N" and "00°S" share the equator's pixel, which selects "00°S"; likewise "00°W" and "00°E".
    for (int row = 0; row < kLatitudeRows; ++row) {
        // Row 89 is "00°N". It gives 0 degrees, which leads to row 90, so it is checked apart
        // below, as is longitude row 180.
        if (row != 89) {
            EXPECT_EQ(LatitudeRowFor(LatitudeFromRow(row)), row);
        }
    }
    for (int row = 0; row < kLongitudeRows; ++row) {
        if (row != 180) {
            EXPECT_EQ(LongitudeRowFor(LongitudeFromRow(row)), row);
        }
    }
    EXPECT_EQ(LatitudeRowFor(LatitudeFromRow(89)), 90);
    EXPECT_EQ(LongitudeRowFor(LongitudeFromRow(180)), 181);
}

TEST(CalendarPlace, IsNeverZeroAndItsSignGivesTheChosenSide) {
    // The size is degrees + hundredths / 100 + 0.001, and the sign comes from the row, since 0
    // degrees has none: row 90 with 99 hundredths gives -(0 + 0.99 + 0.001) = -0.991. The extra
    // thousandth keeps both rows of zero apart, and it lets a longitude pass 180, as in 180.991.
    const struct {
        int row, degrees, hundredths;
        float latitude;
    } latitudes[] = {{89, 0, 0, 0.001f},   {90, 0, 0, -0.001f},   {89, 0, 50, 0.501f},
                     {90, 0, 99, -0.991f}, {30, 59, 33, 59.331f}, {120, -30, 5, -30.051f}};
    for (const auto& c : latitudes)
        EXPECT_FLOAT_EQ(CalendarLatitude(c.row, c.degrees, c.hundredths), c.latitude) << c.row;
    const struct {
        int row, degrees, hundredths;
        float longitude;
    } longitudes[] = {{180, 0, 0, 0.001f},
                      {181, 0, 0, -0.001f},
                      {199, -18, 7, -18.071f},
                      {0, 180, 99, 180.991f},
                      {361, -180, 0, -180.001f}};
    for (const auto& c : longitudes)
        EXPECT_FLOAT_EQ(CalendarLongitude(c.row, c.degrees, c.hundredths), c.longitude) << c.row;
}

TEST(Minutes, ConvertToHundredthsAndBackToTheSameRow) {
    // Minutes go up to the next hundredth (50 / 60 = 0.8333 gives 84), hundredths to the nearest
    // minute (0.84 * 60 = 50.4 gives 50). Rounding up adds at most two thirds of a hundredth, or
    // 0.4 minutes, so the way back finds the same minute.
    EXPECT_EQ(HundredthsFromMinutes(50), 84);
    EXPECT_EQ(HundredthsFromMinutes(59), 99);
    EXPECT_EQ(HundredthsFromMinutes(0), 0);
    EXPECT_EQ(MinutesFromHundredths(99), 59);
    EXPECT_EQ(MinutesFromHundredths(33), 20);
    EXPECT_EQ(MinutesFromHundredths(7), 4);
    for (int minutes = 0; minutes < kMinutesRows; ++minutes) {
        const int hundredths = HundredthsFromMinutes(minutes);
        // The result is used as a list row, so even the largest, 99 for 59 minutes, must stay
        // below the row count.
        ASSERT_LT(hundredths, kHundredthsRows);
        EXPECT_EQ(MinutesFromHundredths(hundredths), minutes);
    }
}

// Seconds of arc as the time-zone database gives them (latitude north, longitude east positive).
TEST(PlaceRows, TakeTheNearestRowsOnTheSideOfThePlace) {
    // The sign goes before the whole call, not on the degrees: a place 6 minutes south of the
    // equator has 0 degrees, which could not carry a minus.
    const auto arc = [](int degrees, int minutes, int seconds = 0) {
        return (degrees * 60 + minutes) * 60 + seconds;
    };
    // East is positive in this table, unlike the signed degrees of the rows. Rounding can carry
    // into the degrees: 59°59'59" is 59.9997 and becomes 60.00. Near the pole the same carry would
    // need a row for 90, so the result stays at 89.99. Exactly 0 takes the north row here, while a
    // click on the equator takes the south one.
    const struct {
        const char* place;
        int latitude, longitude;
        const char *latitudeText, *longitudeText;
        int latitudeHundredths, longitudeHundredths;
    } cases[] = {
        {"Stockholm 59 20 N 18 03 E", arc(59, 20), arc(18, 3), "59\xB0N",
         "18\xB0"
         "E",
         33, 5},
        {"Sydney 33 52 S 151 13 E", -arc(33, 52), arc(151, 13), "33\xB0S",
         "151\xB0"
         "E",
         87, 22},
        {"New York 40 42 51 N 74 00 23 W", arc(40, 42, 51), -arc(74, 0, 23), "40\xB0N", "74\xB0W", 71, 1},
        {"Dublin 53 20 N 6 15 W", arc(53, 20), -arc(6, 15), "53\xB0N", "06\xB0W", 33, 25},
        // 0.005 deg is 18 seconds: the half goes to the even hundredth.
        {"halves to even", arc(10, 0, 18), -arc(10, 0, 54), "10\xB0N", "10\xB0W", 0, 2},
        {"a minute short of the next degree rounds up into it", arc(59, 59, 59), arc(17, 59, 59), "60\xB0N",
         "18\xB0"
         "E",
         0, 0},
        {"on the equator and the prime meridian", 0, 0, "00\xB0N",
         "00\xB0"
         "E",
         0, 0},
        {"just south and west of them", -arc(0, 6), -arc(0, 6), "00\xB0S", "00\xB0W", 10, 10},
        {"the far north has no row beyond 89.99", arc(89, 59, 59), arc(180, 0), "89\xB0N",
         "180\xB0"
         "E",
         99, 0},
        {"the date line from the west", -arc(89, 59, 59), -arc(180, 0), "89\xB0S", "180\xB0W", 99, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place);
        const PlaceRows rows = PlaceRowsFor(c.latitude, c.longitude);
        // Comparing texts rather than row numbers also checks the side of a zero: "00°N" and
        // "00°S" have the same degrees.
        EXPECT_EQ(LatitudeRowText(rows.latitudeRow), c.latitudeText);
        EXPECT_EQ(LongitudeRowText(rows.longitudeRow), c.longitudeText);
        EXPECT_EQ(rows.latitudeHundredths, c.latitudeHundredths);
        EXPECT_EQ(rows.longitudeHundredths, c.longitudeHundredths);
    }
}

// The decimal form pads its hundredths to two digits (7 is ".07"), the other converts them to
// minutes without padding (7 is 4.2, shown as "4"). Its literals are also split after the degree
// sign, as a digit there would join the hex escape.
TEST(Readouts, ShowTheRowsInBothModes) {
    EXPECT_EQ(DecimalReadout(30, 33, 199, 7), "59\xB0N.33  18\xB0"
                                              "E.07");
    EXPECT_EQ(DegreesMinutesReadout(30, 33, 199, 7), "59\xB0N\xB0"
                                                     "20  18\xB0"
                                                     "E\xB0"
                                                     "4");
    EXPECT_EQ(DecimalReadout(90, 0, 0, 99), "00\xB0S.00  180\xB0W.99");
    EXPECT_EQ(DegreesMinutesReadout(90, 0, 0, 99), "00\xB0S\xB0"
                                                   "0  180\xB0W\xB0"
                                                   "59");
}

TEST(Readouts, ThePointerReadoutHasNoLeadingZeros) {
    // Zero degrees has no side letter in this readout, so the two rows of zero look alike.
    const struct {
        int x, y;
        const char* expected;
    } cases[] = {{198, 31,
                  "59\xB0N  18\xB0"
                  "E"},
                 {180, 90, "0\xB0  0\xB0"},
                 {0, 179, "89\xB0S  180\xB0W"},
                 {175, 85, "5\xB0N  5\xB0W"},
                 {10, 0, "89\xB0N  170\xB0W"}, // the top row, which a click takes as 89 N
                 {449, -95,
                  "89\xB0N  179\xB0"
                  "E"}};
    for (const auto& c : cases)
        EXPECT_EQ(PointerReadout(MapLatitudeAt(MapRowAt(c.y)), MapLongitudeAt(MapColumnAt(c.x))), c.expected);
}

TEST(Marker, IsCentredOnThePixelOfThePlace) {
    const struct { int x, y; } pixels[] = {{198, 31}, {0, 1}, {359, 179}, {180, 90}};
    for (const auto& p : pixels) {
        const MarkerPlace marker = MarkerFor(MapLatitudeAt(p.y), MapLongitudeAt(p.x));
        EXPECT_EQ(marker.left, p.x - 2);
        EXPECT_EQ(marker.top, p.y - 2);
    }
    // "180°E" lies one pixel right of the map's last column.
    EXPECT_EQ(MarkerFor(0, LongitudeFromRow(361)).left, 360 - 2);
}

TEST(Dashes, DriftOutwardOnePixelATickAndJumpBack) {
    // At reset the dashes stand 5 pixels before and 4 pixels after the marker's corner on their
    // axis: 100 - 5 = 95 and 100 + 4 = 104. Across it they stay at corner + 1.
    const MarkerPlace marker{100, 50};
    Dashes dashes{};
    ResetDashes(dashes, marker);
    EXPECT_EQ(dashes.leftDashLeft, 95);
    EXPECT_EQ(dashes.rightDashLeft, 104);
    EXPECT_EQ(dashes.upperDashTop, 45);
    EXPECT_EQ(dashes.lowerDashTop, 54);
    DriftDashes(dashes, marker);
    EXPECT_EQ(dashes.leftDashLeft, 94);
    EXPECT_EQ(dashes.rightDashLeft, 105);
    EXPECT_EQ(dashes.upperDashTop, 44);
    EXPECT_EQ(dashes.lowerDashTop, 55);
    EXPECT_EQ(dashes.leftDashTop, 51);
    EXPECT_EQ(dashes.rightDashTop, 51);
    EXPECT_EQ(dashes.upperDashLeft, 101);
    EXPECT_EQ(dashes.lowerDashLeft, 101);
    int farthestLeft = dashes.leftDashLeft, farthestUp = dashes.upperDashTop;
    // From 5 to 101 pixels is 96 steps, so 300 ticks contain several rounds and also cover the
    // jump back. The minima must equal the limit exactly, which proves that the dashes get that
    // far and no farther.
    for (int tick = 0; tick < 300; ++tick) {
        DriftDashes(dashes, marker);
        farthestLeft = std::min(farthestLeft, dashes.leftDashLeft);
        farthestUp = std::min(farthestUp, dashes.upperDashTop);
        ASSERT_LE(dashes.rightDashLeft, marker.left + 4 + 101);
        ASSERT_LE(dashes.lowerDashTop, marker.top + 4 + 101);
    }
    EXPECT_EQ(farthestLeft, marker.left - 101);
    EXPECT_EQ(farthestUp, marker.top - 101);
}

} // namespace
