#pragma once

#include "WinTypes.h"

#include <cstdint>

inline constexpr int GWL_EXSTYLE = -20;
inline constexpr std::int32_t WS_EX_TOOLWINDOW = 0x00000080;

// The extended style of the application's window or of a form's window. Only WS_EX_TOOLWINDOW
// has an effect: a tool window has no task-bar button (on the application's window: none of the
// program's windows has one). Other indexes and unknown handles give 0 and store nothing.
std::int32_t GetWindowLongA(HWND wnd, int index);
// Returns the previous value.
std::int32_t SetWindowLongA(HWND wnd, int index, std::int32_t value);
