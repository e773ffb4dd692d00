#pragma once

// Points and rectangles in pixels. Unless a declaration says otherwise, coordinates are relative to
// the client area of the control in question, x to the right and y downward.
struct TPoint {
    int X = 0;
    int Y = 0;
    bool operator==(const TPoint&) const = default;
};

// Right and Bottom lie just outside the rectangle: a 10 x 5 rectangle at (0, 0) has Right 10, Bottom 5.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool operator==(const TRect&) const = default;
};

inline TPoint Point(int x, int y) {
    return TPoint{x, y};
}
inline TRect Rect(int left, int top, int right, int bottom) {
    return TRect{left, top, right, bottom};
}
// A rectangle given by its top-left corner and its size.
inline TRect Bounds(int left, int top, int width, int height) {
    return TRect{left, top, left + width, top + height};
}

// Grows the rectangle by dx on the left and right and dy at the top and bottom (negative shrinks).
bool InflateRect(TRect& rect, int dx, int dy);
bool OffsetRect(TRect& rect, int dx, int dy);
// Whether the point lies inside (the right and bottom edges are outside).
bool PtInRect(const TRect& rect, TPoint point);
