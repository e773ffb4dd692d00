#pragma once

#include "Color.h"
#include "Font.h"
#include "Gdi.h"
#include "Geometry.h"

#include <memory>
#include <string>

class TGraphic;

// bsSolid fills with Color; bsClear fills nothing (text is drawn without a background).
enum TBrushStyle { bsSolid, bsClear };

// The fill of a canvas.
class TBrush {
public:
    TColor Color() const { return color_; }
    void SetColor(TColor value) { color_ = value; }
    TBrushStyle Style() const { return style_; }
    void SetStyle(TBrushStyle value) { style_ = value; }

private:
    TColor color_ = clWhite;
    TBrushStyle style_ = bsSolid;
};

// psSolid draws lines; psClear draws none (a rectangle then shows only its inside).
enum TPenStyle { psSolid, psClear };

// The outline of a canvas; Width in pixels, drawn inside the shape's rectangle.
class TPen {
public:
    TColor Color() const { return color_; }
    void SetColor(TColor value) { color_ = value; }
    int Width() const { return width_; }
    void SetWidth(int value) { width_ = value < 1 ? 1 : value; }
    TPenStyle Style() const { return style_; }
    void SetStyle(TPenStyle value) { style_ = value; }

private:
    TColor color_ = clBlack;
    int width_ = 1;
    TPenStyle style_ = psSolid;
};

// A drawing surface: a control while it paints (TGraphicControl, TCustomControl) or a
// bitmap. Coordinates are pixels of that surface; rectangles exclude their right and bottom edges.
// Texts are Windows-1252 (the degree sign is byte 0xB0). Drawing outside a paint of its control does
// nothing.
class TCanvas {
public:
    TCanvas();
    ~TCanvas();

    TBrush* Brush() const { return brush_.get(); }
    TPen* Pen() const { return pen_.get(); }
    TFont* Font() const { return font_.get(); }
    void SetFont(const TFont* value) { font_->Assign(value); }
    // The device context for DrawTextA and DrawFrameControl.
    HDC Handle() { return this; }

    // Fills rect with the brush (nothing with bsClear).
    void FillRect(const TRect& rect);
    // Outline in the pen (its width drawn inside), inside in the brush.
    void Rectangle(int x1, int y1, int x2, int y2);
    void Rectangle(const TRect& rect) { Rectangle(rect.Left, rect.Top, rect.Right, rect.Bottom); }
    // A one-pixel frame in the brush's colour.
    void FrameRect(const TRect& rect);
    int TextWidth(const std::string& text);
    // Copies a graphic at its size with its top-left at (x, y); a transparent bitmap leaves out
    // the pixels of its transparent colour.
    void Draw(int x, int y, const TGraphic* graphic);

    // Colour of one pixel (clNone outside the surface).
    TColor Pixel(int x, int y) const;

    // Platform internals: where drawing goes.
    struct Target;
    Target& Surface() const { return *target_; }

private:
    std::unique_ptr<TBrush> brush_;
    std::unique_ptr<TPen> pen_;
    std::unique_ptr<TFont> font_;
    std::unique_ptr<Target> target_;
};
