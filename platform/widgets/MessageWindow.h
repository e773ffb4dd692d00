#pragma once

#include "WinTypes.h"

// The process's registry of window handles. A handle carries a window procedure (for hidden
// message windows) and, for windows that can be seen, the way it obeys ShowWindow. Handles are
// never reused, so a stale handle reaches nothing.

// Answers a show command (SW_HIDE, SW_SHOW, SW_RESTORE ...); returns whether the window was visible before.
using TShowMethod = std::function<bool(int command)>;

// A hidden window whose messages go to method.
HWND AllocateHWnd(TWndMethod method);
// Destroys a window made by AllocateHWnd or AllocateWindowHandle; unknown handles are ignored.
void DeallocateHWnd(HWND wnd);
// A handle for a visible window (a form, a windowed control, the application's own window):
// its messages go to method (may be empty) and ShowWindow to show.
HWND AllocateWindowHandle(TWndMethod method, TShowMethod show);
// Whether wnd names a live window.
bool IsWindow(HWND wnd);

// The default handling of a message nobody handled: 0, except that the session may end.
LRESULT DefWindowProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam);
// Hands a message to the window's procedure at once and returns its Result; 0 for an unknown handle
// or a window without a procedure.
LRESULT SendMessage(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam);
// The desktop's handle: a window that exists for the whole process and ignores what it is sent.
HWND GetDesktopWindow();

// Applies a show command to a registered window. Returns whether it was visible before; false for
// a handle without a show method.
bool ApplyShowCommand(HWND wnd, int command);
