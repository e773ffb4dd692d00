/*
 * Moves, resizes and tests rectangles by plain arithmetic on their edges; the two editing
 * functions change the caller's rectangle in place and return true whatever the input.
 */
#include "Geometry.h"

bool InflateRect(TRect& rect, int dx, int dy) {
    rect.Left -= dx;
    rect.Right += dx;
    rect.Top -= dy;
    rect.Bottom += dy;
    return true;
}

bool OffsetRect(TRect& rect, int dx, int dy) {
    rect.Left += dx;
    rect.Right += dx;
    rect.Top += dy;
    rect.Bottom += dy;
    return true;
}

bool PtInRect(const TRect& rect, TPoint point) {
    return point.X >= rect.Left && point.X < rect.Right && point.Y >= rect.Top && point.Y < rect.Bottom;
}
