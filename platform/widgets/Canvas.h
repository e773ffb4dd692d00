#pragma once

#include "Color.h"
#include "Font.h"
#include "Geometry.h"

#include <memory>
#include <string>

class QPainter;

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

// The drawing surface of a painted control (a TImage, the calendar grid) while it paints.
// Coordinates are pixels of the control's client area; rectangles exclude their right and bottom
// edges. Texts are Windows-1252 (the degree sign is byte 0xB0). Drawing outside a paint does nothing.
class TCanvas {
public:
    TCanvas();
    ~TCanvas();

    TBrush* Brush() const { return brush_.get(); }
    TPen* Pen() const { return pen_.get(); }
    TFont* Font() const { return font_.get(); }
    void SetFont(const TFont* value) { font_->Assign(value); }

    // Fills rect with the brush.
    void FillRect(const TRect& rect);
    // Outline in the pen (its width drawn inside), inside in the brush.
    void Rectangle(const TRect& rect);
    // A one-pixel frame in the brush's colour.
    void FrameRect(const TRect& rect);
    int TextWidth(const std::string& text);
    // One line of text in the font, centred in rect and clipped to it, without a background.
    void TextCentred(const TRect& rect, const std::string& text);
    // A push button's two-pixel edges, raised or (pushed) sunken, around a clBtnFace face.
    void ButtonFrame(const TRect& rect, bool pushed);

    // Platform internals: the painter of the paint in progress, nullptr outside one.
    QPainter* Painter() const { return painter_; }
    void SetPainter(QPainter* value) { painter_ = value; }

private:
    std::unique_ptr<TBrush> brush_;
    std::unique_ptr<TPen> pen_;
    std::unique_ptr<TFont> font_;
    QPainter* painter_ = nullptr;
};
