#pragma once

// A pointer shape by number: the desktop's standard shapes below, or a number the program gives a
// picture of its own in the screen's cursor table (Screen->Cursors[n]).
using TCursor = int;

inline constexpr TCursor crDefault = 0; // the arrow, or what the widget shows by itself
inline constexpr TCursor crCross = -3;
