#pragma once

#include "Geometry.h"

class TCanvas;
// A device context is the canvas itself.
using HDC = TCanvas*;

// Text layout flags of DrawTextA (combine with |).
inline constexpr unsigned DT_CENTER = 0x0001;
inline constexpr unsigned DT_RIGHT = 0x0002;
inline constexpr unsigned DT_VCENTER = 0x0004;
inline constexpr unsigned DT_SINGLELINE = 0x0020;
inline constexpr unsigned DT_CALCRECT = 0x0400;
inline constexpr unsigned DT_NOPREFIX = 0x0800;

// Kinds and states of DrawFrameControl.
inline constexpr unsigned DFC_BUTTON = 4;
inline constexpr unsigned DFCS_BUTTONPUSH = 0x0010;
inline constexpr unsigned DFCS_PUSHED = 0x0200;

// Draws Windows-1252 text into rect with the canvas's font; without DT_NOPREFIX an '&' underlines
// the next character. With DT_CALCRECT nothing is drawn and rect is set to the text's extent.
// Returns the height of the text in pixels.
int DrawTextA(HDC dc, const char* text, int count, TRect* rect, unsigned format);
// A push button's frame and face (DFC_BUTTON with DFCS_BUTTONPUSH): raised, or sunken with
// DFCS_PUSHED. The face is filled with clBtnFace. Returns false for other kinds.
bool DrawFrameControl(HDC dc, TRect* rect, unsigned kind, unsigned state);
