#pragma once

#include <array>
#include <cstdint>

// The federal state whose holidays the calendar shows; gsNone shows only the nationwide ones.
enum TGermanState : std::uint8_t {
    gsBaden_Wuerttemberg,
    gsBayern,
    gsBerlin,
    gsBrandenburg,
    gsBremen,
    gsHamburg,
    gsHessen,
    gsMecklenburg_Vorpommern,
    gsNiedersachsen,
    gsNordrhein_Westfalen,
    gsRheinland_Pfalz,
    gsSaarland,
    gsSachsen,
    gsSachsen_Anhalt,
    gsSchleswig_Holstein,
    gsThueringen,
    gsNone,
};

// The place that choosing a state assigns, indexed by the state (gsNone has no row).
// Latitude in degrees, north positive.
inline constexpr std::array<long double, gsNone> StateLatitudes = {
    48.6L, 48.8L, 52.5L, 52.5L, 53.1L, 53.5L, 50.5L, 53.7L,
    53.1L, 51.6L, 50.2L, 49.2L, 51.0L, 52.0L, 54.3L, 51.0L,
};
// Longitude in degrees, WEST positive (so every German longitude is negative).
inline constexpr std::array<long double, gsNone> StateLongitudes = {
    -9.0L, -11.5L, -13.4L, -13.4L, -8.8L,  -10.0L, -8.7L,  -12.2L,
    -8.8L, -7.5L,  -7.3L,  -7.0L,  -14.0L, -11.7L, -10.2L, -11.0L,
};
