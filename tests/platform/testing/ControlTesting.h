#pragma once

#include "Control.h"
#include "Form.h"
#include "Graphic.h"
#include "Input.h"
#include "ListBox.h"
#include "WinControl.h"

#include <memory>
#include <string>
#include <vector>

// What the user sees and does, for tests that run without a screen (QT_QPA_PLATFORM=offscreen).
// Coordinates are pixels of the control's client area, as in its mouse events.

// The control with everything drawn inside and above it within its window, as it would be on the
// screen now (on a denser screen with all its pixels). A hidden control renders as nothing (an empty
// bitmap).
std::unique_ptr<TBitmap> RenderControl(TControl* control);

// A picture made in memory: width x height pixels of one colour, as a test's stand-in for a file.
void FillPicture(TGraphic& picture, int width, int height, TColor color = clWhite);
// One pixel of a picture changed (read from a file or made in memory).
void SetPicturePixel(TGraphic& picture, int x, int y, TColor color);

// Gives the control the keyboard focus.
void GiveFocus(TControl* control);

// Puts the form on the (virtual) screen and makes it the active window, so that it takes the focus.
void ShowForm(TForm* form);
// Delivers what the window system has queued (repaints, deferred deletions), as the program's event
// loop does between one input and the next.
void ProcessQueuedEvents();

// The pointer at (X, Y) of control: a press goes to whatever control is topmost there, which then
// receives the moves and the release until the button is up, wherever the pointer is.
void UserMouseDown(TControl* control, int X, int Y, TMouseButton button = mbLeft, TShiftState shift = {});
void UserMouseMove(TControl* control, int X, int Y, TShiftState shift = {});
void UserMouseUp(TControl* control, int X, int Y, TMouseButton button = mbLeft, TShiftState shift = {});
// Press and release at the same point.
void UserClick(TControl* control, int X, int Y, TMouseButton button = mbLeft, TShiftState shift = {});
// Two clicks in quick succession.
void UserDoubleClick(TControl* control, int X, int Y);

// The wheel turned over (X, Y) of the control by notches (positive away from the user: up).
void UserWheel(TControl* control, int X, int Y, int notches);

// A key pressed and released while the control has the focus (it goes to the focused part of the
// control); text is the Windows-1252 character it types (0 for none). Tab and Shift+Tab move the focus as on
// the screen.
void UserKeyPress(TControl* control, Word key, TShiftState shift = {}, char text = 0);
// The same for whatever control of the form has the focus.
void UserKeyPressFocused(TForm* form, Word key, TShiftState shift = {}, char text = 0);

// What the user sees, asked of the widgets.

// Whether the control is on the screen: it and all its parents visible, up to a shown form.
bool Showing(const TControl* control);
// The form's control that has the keyboard focus (which may rest on a part of it: a radio button of
// a group), or nullptr.
TControl* FocusedControl(const TForm* form);
// The controls whose parent is parent.
std::vector<TControl*> ChildControls(const TWinControl* parent);
// The row of the list at a point of its rows' area, or -1.
int ListRowAt(const TListBox* list, TPoint point);
// The width of a line of text (Windows-1252) in the font, in pixels.
int TextWidth(const TFont& font, const std::string& text);

// Every text of the control and the controls inside it (shown ones) that does not fit its box, as
// "Label5 \"First Quarter:\" 80 > 72": a label wider than its width or reaching out of its parent,
// a box's or a radio button's caption beyond its width, a group's caption beyond the group, a list's
// row beyond the list's rows' area. Texts in Windows-1252.
std::vector<std::string> TextsBeyondTheirBoxes(const TWinControl* root);
