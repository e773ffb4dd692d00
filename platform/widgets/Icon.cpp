#include "Icon.h"

#include "IconImage.h"
#include "NativeWidget.h"

TIcon::TIcon() = default;

TIcon::~TIcon() = default;

HICON TIcon::Handle() const {
    if (Empty())
        return nullptr;
    // A new handle whenever the pixels changed since the last one was made.
    if (!handle_ || handle_->cacheKey() != Data().Image.cacheKey())
        handle_ = std::make_shared<const TIconImage>(Data().Image);
    return handle_.get();
}
