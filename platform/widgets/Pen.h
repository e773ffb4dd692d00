#pragma once

#include "Color.h"
#include "Persistent.h"

// psSolid draws lines; psClear draws none (a rectangle then shows only its inside).
enum TPenStyle { psSolid, psClear };

// The outline of a canvas; Width in pixels, drawn inside the shape's rectangle.
class TPen : public TPersistent {
public:
    TColor Color() const { return color_; }
    void SetColor(TColor value) { color_ = value; }
    int Width() const { return width_; }
    void SetWidth(int value) { width_ = value < 1 ? 1 : value; }
    TPenStyle Style() const { return style_; }
    void SetStyle(TPenStyle value) { style_ = value; }
    void Assign(const TPersistent* Source) override;

private:
    TColor color_ = clBlack;
    int width_ = 1;
    TPenStyle style_ = psSolid;
};
