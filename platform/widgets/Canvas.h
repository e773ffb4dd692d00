#pragma once

#include "Color.h"
#include "Drawing.h"
#include "Font.h"
#include "Geometry.h"

#include <string>

class QPainter;

// The drawing surface of a painted control (a TImage, the calendar grid) while it paints.
// Coordinates are pixels of the control's client area; rectangles exclude their right and bottom
// edges. Texts are Windows-1252 (the degree sign is byte 0xB0). Drawing outside a paint does nothing.
class TCanvas {
public:
    TBrush* Brush() { return &brush_; }
    TPen* Pen() { return &pen_; }
    TFont* Font() { return &font_; }
    void SetFont(const TFont* value) { font_.Assign(value); }

    // Fills rect with the brush.
    void FillRect(const TRect& rect);
    // Outline in the pen (its width drawn inside), inside in the brush.
    void Rectangle(const TRect& rect);
    // A one-pixel frame in the brush's colour.
    void FrameRect(const TRect& rect);
    // One line of text in the font, centred in rect and clipped to it, without a background.
    void TextCentred(const TRect& rect, const std::string& text);
    // A push button's two-pixel edges, raised or (pushed) sunken, around a clBtnFace face.
    void ButtonFrame(const TRect& rect, bool pushed);

    // Platform internals: the painter of the paint in progress, nullptr outside one.
    QPainter* Painter() const { return painter_; }
    void SetPainter(QPainter* value) { painter_ = value; }

private:
    TBrush brush_;
    TPen pen_;
    TFont font_;
    QPainter* painter_ = nullptr;
};
