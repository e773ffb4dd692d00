#pragma once

#include "Color.h"
#include "Persistent.h"

// bsSolid fills with Color; bsClear fills nothing (text is drawn without a background).
enum TBrushStyle { bsSolid, bsClear };

// The fill of a canvas.
class TBrush : public TPersistent {
public:
    TColor Color() const { return color_; }
    void SetColor(TColor value) { color_ = value; }
    TBrushStyle Style() const { return style_; }
    void SetStyle(TBrushStyle value) { style_ = value; }
    void Assign(const TPersistent* Source) override;

private:
    TColor color_ = clWhite;
    TBrushStyle style_ = bsSolid;
};
