#pragma once

#include "Cursor.h"
#include "Geometry.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

enum class TCursorPixel : std::uint8_t { Transparent, Black, White };

// The picture of a cursor: one of the desktop's standard cursors, or a two-colour bitmap.
struct TCursorShape {
    TCursor Standard = crArrow; // the standard cursor shown when the bitmap is empty
    int Width = 0;              // pixels
    int Height = 0;
    std::vector<TCursorPixel> Pixels; // row by row from the top
    TPoint HotSpot;                   // the pixel that points, from the top-left corner
};

// A cursor; empty when a load failed.
using HCURSOR = std::shared_ptr<const TCursorShape>;

// A two-colour cursor from a picture (a resource path ":/pictures/..." or a file): opaque dark
// pixels are black, opaque light ones white, transparent ones let the screen through.
// Empty when the picture cannot be read.
HCURSOR LoadCursor(const std::string& path, TPoint hotSpot);

// The screen: its table of cursors by number.
class TScreen {
public:
    class TCursorTable {
    public:
        // One place of the table: assigning a cursor replaces what the number showed (an empty cursor
        // gives the number back its standard or default picture); reading gives the cursor in force.
        class TEntry {
        public:
            TEntry& operator=(HCURSOR cursor);
            operator HCURSOR() const;

        private:
            friend class TCursorTable;
            TEntry(TCursorTable& table, TCursor number) : table_(table), number_(number) {}
            TCursorTable& table_;
            TCursor number_;
        };

        TEntry operator[](TCursor number) { return TEntry(*this, number); }
        // The cursor of a number: the program's own when one was assigned, else the standard cursor
        // of that number, else the default cursor.
        HCURSOR operator[](TCursor number) const { return Get(number); }
        HCURSOR Get(TCursor number) const;
        void Set(TCursor number, HCURSOR cursor);

    private:
        std::map<TCursor, HCURSOR> assigned_;
    };

    TCursorTable Cursors;
};

// The one screen of the program.
extern TScreen* const Screen;

class QCursor;
// The desktop's form of a cursor, for widgets.
QCursor ToQCursor(const TCursorShape& shape);
