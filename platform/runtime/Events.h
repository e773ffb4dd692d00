#pragma once

#include "DateTime.h"
#include "Input.h"

#include <functional>

class TObject;

// Event handlers: empty means unassigned, and an unassigned event is not raised.
using TNotifyEvent = std::function<void(TObject* Sender)>;
// X and Y in the pixels of the control's client area.
using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
// Key is a virtual-key code; a handler that sets it to 0 has handled the key.
using TKeyEvent = std::function<void(TObject* Sender, Word& Key, TShiftState Shift)>;
// Key is the typed character in Windows-1252; 0 swallows it.

// What happens to a form that is being closed.
enum TCloseAction { caNone, caHide };
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
