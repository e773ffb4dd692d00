#pragma once

#include "Cursor.h"
#include "Geometry.h"

#include <map>
#include <memory>
#include <string>

class QCursor;

// A cursor picture with its hot spot, as the window system shows it; empty when a load failed.
using HCURSOR = std::shared_ptr<const QCursor>;

// A two-colour cursor from a picture (a resource path ":/pictures/..." or a file): opaque dark
// pixels are black, opaque light ones white, transparent ones let the screen through; hotSpot is
// the pixel that points, from the top-left corner. Empty when the picture cannot be read.
HCURSOR LoadCursor(const std::string& path, TPoint hotSpot);

// The screen: the program's own cursors by number. Assigning one replaces what the number showed;
// a number without one (or with an empty one) shows the desktop's standard shape of that number,
// or the arrow.
struct TScreen {
    std::map<TCursor, HCURSOR> Cursors;
};

// The one screen of the program.
extern TScreen* const Screen;

// What a cursor number shows now, for widgets.
QCursor ToQCursor(TCursor number);
