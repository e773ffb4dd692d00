/*
 * Makes the bitmap's canvas on the first request; later calls return the same one.
 */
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
