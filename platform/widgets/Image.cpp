#include "Image.h"

#include "QtControl.h"

TImage::TImage(TComponent* AOwner) : TGraphicControl(AOwner), picture_(std::make_unique<TPicture>()) {
    picture_->OnChange = [this](TObject*) { PictureChanged(); };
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
    Invalidate();
}

void TImage::SetAutoSize(bool value) {
    autoSize_ = value;
    PictureChanged();
}

void TImage::PictureChanged() {
    if (autoSize_ && !picture_->Bitmap()->Empty())
        SetBounds(Left(), Top(), picture_->Width(), picture_->Height());
    Invalidate();
}

void TImage::Paint() {
    const TBitmap* bitmap = picture_->Bitmap();
    if (bitmap->Empty())
        return;
    const QImage image =
        transparent_ ? WithoutColor(bitmap->Data().Decoded(), bitmap->TransparentColor()) : bitmap->Data().Decoded();
    Canvas()->Surface().Draw([&](QPainter& painter) {
        if (stretch_)
            painter.drawImage(QRect(0, 0, ClientWidth(), ClientHeight()), image);
        else
            painter.drawImage(QPoint(0, 0), image);
    });
}
