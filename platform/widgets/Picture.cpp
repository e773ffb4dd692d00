/*
 * Holds one bitmap for life and passes on its change notices as the picture's own.
 */
#include "Picture.h"

TPicture::TPicture() : bitmap_(std::make_unique<TBitmap>()) {
    bitmap_->OnChange = [this](TObject*) {
        if (OnChange)
            OnChange(this);
    };
}

TPicture::~TPicture() = default;

void TPicture::SetBitmap(const TBitmap* value) {
    bitmap_->Assign(value);
}

void TPicture::LoadFromFile(const std::string& fileName) {
    bitmap_->LoadFromFile(fileName);
}

void TPicture::Assign(const TPersistent* Source) {
    if (const auto* other = dynamic_cast<const TPicture*>(Source)) {
        // Assigning a picture to itself copies nothing and raises no notice from here.
        if (other != this)
            bitmap_->Assign(other->bitmap_.get());
        return;
    }
    bitmap_->Assign(Source);
}
