#include "Image.h"

#include "QtControl.h"

namespace {

// The image with every pixel of colour key made fully transparent.
QImage WithoutColor(const QImage& image, TColor key) {
    const QRgb rgb = ToQColor(key).rgb() & 0xFFFFFF;
    QImage masked = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < masked.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(masked.scanLine(y));
        for (int x = 0; x < masked.width(); ++x)
            if ((line[x] & 0xFFFFFF) == rgb)
                line[x] = 0;
    }
    // The form the window blends fastest.
    masked.convertTo(QImage::Format_ARGB32_Premultiplied);
    return masked;
}

} // namespace

TImage::TImage(TComponent* AOwner) : TControl(AOwner), picture_(std::make_unique<TBitmap>()) {
    picture_->OnChange = [this](TObject*) {
        masked_.reset();
        Invalidate();
    };
    SetBounds(0, 0, 105, 105);
}

TImage::~TImage() {
    picture_->OnChange = nullptr;
}

void TImage::SetStretch(bool value) {
    if (value == stretch_)
        return;
    stretch_ = value;
    Invalidate();
}

void TImage::SetTransparent(bool value) {
    if (value == transparent_)
        return;
    transparent_ = value;
    masked_.reset();
    Invalidate();
}

void TImage::SetVisible(bool value) {
    TControl::SetVisible(value);
    if (value)
        return;
    picture_->Data().Release();
    masked_.reset();
}

void TImage::Paint() {
    const TBitmap* bitmap = picture_.get();
    QPainter* painter = Canvas()->Painter();
    if (bitmap->Empty() || !painter)
        return;
    if (transparent_ && !masked_) {
        masked_ = std::make_unique<QImage>(
            WithoutColor(bitmap->Data().Decoded(), bitmap->Pixel(0, bitmap->Height() - 1)));
        // Only the copy is drawn, until the picture changes: pixels read from a file can be read again.
        bitmap->Data().Release();
    }
    const QImage& image = transparent_ ? *masked_ : bitmap->Data().Decoded();
    // A picture read for a denser screen is drawn with all its pixels; on a screen between densities
    // (a scale of 1.5) it is scaled down smoothly.
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    if (stretch_)
        painter->drawImage(QRect(0, 0, ClientWidth(), ClientHeight()), image);
    else
        painter->drawImage(QPoint(0, 0), image);
}
