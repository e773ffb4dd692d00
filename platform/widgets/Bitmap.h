#pragma once

#include "Canvas.h"
#include "Graphic.h"

#include <memory>

// A bitmap with a canvas for drawing into it. With Transparent, drawing it leaves out every pixel
// of TransparentColor, which is the colour of the bottom-left pixel unless set otherwise.
class TBitmap : public TGraphic {
public:
    TBitmap();
    ~TBitmap() override;

    TCanvas* Canvas();

    bool Transparent() const { return transparent_; }
    void SetTransparent(bool value);
    // The bottom-left pixel's colour, or the colour given with SetTransparentColor.
    TColor TransparentColor() const;
    void SetTransparentColor(TColor value);

    void Assign(const TPersistent* Source) override;

private:
    std::unique_ptr<TCanvas> canvas_;
    bool transparent_ = false;
    TColor transparentColor_ = clDefault;
};
