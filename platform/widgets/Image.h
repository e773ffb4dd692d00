#pragma once

#include "Control.h"
#include "Graphic.h"

#include <memory>

class QImage;

// Shows a picture at its natural size from the top-left corner, or scaled to the control with
// Stretch. With Transparent every pixel of the colour of the bitmap's bottom-left pixel is left out.
// An image without a picture draws nothing but still receives the mouse.
class TImage : public TControl {
public:
    explicit TImage(TComponent* AOwner);
    ~TImage() override;

    // What the image shows: never null, an empty bitmap when nothing was loaded.
    TBitmap* Picture() const { return picture_.get(); }
    void SetStretch(bool value);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool value);
    // A hidden image drops pixels it can read again from their file: of the phase photographs the
    // window shows one at a time.
    void SetVisible(bool value) override;

protected:
    void Paint() override;

private:
    std::unique_ptr<TBitmap> picture_;
    // The picture without its transparent colour, made again only when the picture changes: a
    // small repaint (a dash moving over the map) then costs no pass over the picture.
    std::unique_ptr<QImage> masked_;
    bool stretch_ = false;
    bool transparent_ = false;
};
