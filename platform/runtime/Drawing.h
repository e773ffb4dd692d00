#pragma once

#include "Color.h"

// The fill of a canvas.
class TBrush {
public:
    TColor Color() const { return color_; }
    void SetColor(TColor value) { color_ = value; }

private:
    TColor color_ = clWhite;
};

// The outline of a canvas; Width in pixels, drawn inside the shape's rectangle.
class TPen {
public:
    TColor Color() const { return color_; }
    void SetColor(TColor value) { color_ = value; }
    int Width() const { return width_; }
    void SetWidth(int value) { width_ = value < 1 ? 1 : value; }

private:
    TColor color_ = clBlack;
    int width_ = 1;
};
