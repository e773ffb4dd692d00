#pragma once

#include <cstdint>

// A colour as on Windows: 0x00BBGGRR (red in the low byte), or a system colour: clSystemColor
// plus the index of the system colour. System colours come from one fixed palette (ColorToRGB),
// so the program looks the same on every desktop theme.
using TColor = std::int32_t;

inline constexpr TColor RGB(int r, int g, int b) {
    return static_cast<TColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
inline constexpr int GetRValue(TColor c) {
    return c & 0xFF;
}
inline constexpr int GetGValue(TColor c) {
    return (c >> 8) & 0xFF;
}
inline constexpr int GetBValue(TColor c) {
    return (c >> 16) & 0xFF;
}

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clNone = 0x1FFFFFFF;
inline constexpr TColor clDefault = 0x20000000;

inline constexpr TColor clSystemColor = static_cast<TColor>(0xFF000000u);
inline constexpr TColor clWindow = clSystemColor | 0;
inline constexpr TColor clWindowText = clSystemColor | 1;
inline constexpr TColor clHighlight = clSystemColor | 2;
inline constexpr TColor clHighlightText = clSystemColor | 3;
inline constexpr TColor clBtnFace = clSystemColor | 4;
inline constexpr TColor clBtnShadow = clSystemColor | 5;
inline constexpr TColor clGrayText = clSystemColor | 6;
inline constexpr TColor clBtnText = clSystemColor | 7;
inline constexpr TColor clBtnHighlight = clSystemColor | 8;
inline constexpr TColor cl3DDkShadow = clSystemColor | 9;
inline constexpr TColor cl3DLight = clSystemColor | 10;
inline constexpr TColor clInfoText = clSystemColor | 11;
inline constexpr TColor clInfoBk = clSystemColor | 12;

// The plain 0x00BBGGRR value of a colour: a system colour through the fixed palette, any other
// value masked to its low three bytes (clNone and clDefault give black).
TColor ColorToRGB(TColor color);
