#include "Bitmap.h"

#include "QtControl.h"

TBitmap::TBitmap() = default;

TBitmap::~TBitmap() = default;

TCanvas* TBitmap::Canvas() {
    if (!canvas_) {
        canvas_ = std::make_unique<TCanvas>();
        canvas_->Surface().Graphic = this;
    }
    return canvas_.get();
}

void TBitmap::SetTransparent(bool value) {
    if (value == transparent_)
        return;
    transparent_ = value;
    Changed();
}

TColor TBitmap::TransparentColor() const {
    if (transparentColor_ != clDefault)
        return transparentColor_;
    return Empty() ? clNone : Pixel(0, Height() - 1);
}

void TBitmap::SetTransparentColor(TColor value) {
    transparentColor_ = value;
    Changed();
}

void TBitmap::Assign(const TPersistent* Source) {
    if (const auto* other = dynamic_cast<const TBitmap*>(Source)) {
        transparent_ = other->transparent_;
        transparentColor_ = other->transparentColor_;
    }
    TGraphic::Assign(Source);
}
