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
    return masked;
}

bool EveryPixelOpaque(const QImage& image) {
    if (!image.hasAlphaChannel())
        return true;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return false;
    }
    return true;
}

} // namespace

struct TImage::Masked {
    QImage Image;
    qint64 Source = 0; // cacheKey of the pixels it was made from
    TColor Key = clNone;
};

TImage::TImage(TComponent* AOwner) : TControl(AOwner), picture_(std::make_unique<TBitmap>()) {
    picture_->OnChange = [this](TObject*) {
        SetOpaque(false);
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
    SetOpaque(false);
    Invalidate();
}

void TImage::SetTransparent(bool value) {
    if (value == transparent_)
        return;
    transparent_ = value;
    SetOpaque(false);
    Invalidate();
}

void TImage::SetVisible(bool value) {
    TControl::SetVisible(value);
    // A small picture shown again and again (the blinking marker) would be read anew each time.
    if (value || picture_->Data().Image.sizeInBytes() < 16384)
        return;
    picture_->Data().Release();
    masked_.reset();
}

void TImage::Paint() {
    const TBitmap* bitmap = picture_.get();
    QPainter* painter = Canvas()->Painter();
    if (bitmap->Empty() || !painter)
        return;
    const QImage& decoded = bitmap->Data().Decoded();
    if (transparent_) {
        if (!masked_)
            masked_ = std::make_unique<Masked>();
        const TColor key = bitmap->Pixel(0, bitmap->Height() - 1);
        if (masked_->Source != decoded.cacheKey() || masked_->Key != key)
            *masked_ = {WithoutColor(decoded, key), decoded.cacheKey(), key};
    }
    const QImage& image = transparent_ ? masked_->Image : decoded;
    if (stretch_)
        painter->drawImage(QRect(0, 0, ClientWidth(), ClientHeight()), image);
    else
        painter->drawImage(QPoint(0, 0), image);
    if (transparent_ || (!stretch_ && (image.width() < ClientWidth() || image.height() < ClientHeight())))
        return;
    if (checkedSource_ != decoded.cacheKey()) {
        checkedSource_ = decoded.cacheKey();
        checkedOpaque_ = EveryPixelOpaque(decoded);
    }
    SetOpaque(checkedOpaque_);
}

void TImage::Resize() {
    SetOpaque(false);
}

void TImage::SetOpaque(bool value) {
    if (Widget()->testAttribute(Qt::WA_OpaquePaintEvent) != value)
        Widget()->setAttribute(Qt::WA_OpaquePaintEvent, value);
}
