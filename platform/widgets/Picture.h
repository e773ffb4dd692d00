#pragma once

#include "Bitmap.h"
#include "Events.h"
#include "Persistent.h"

#include <memory>

// What a TImage shows: one bitmap (an icon or other picture is converted when loaded or assigned).
class TPicture : public TPersistent {
public:
    TPicture();
    ~TPicture() override;

    // Never null; an empty bitmap when nothing was loaded.
    TBitmap* Bitmap() const { return bitmap_.get(); }
    // Copies the bitmap's pixels and transparency settings.
    void SetBitmap(const TBitmap* value);
    TGraphic* Graphic() const { return bitmap_.get(); }
    int Width() const { return bitmap_->Width(); }
    int Height() const { return bitmap_->Height(); }

    // Raises EFOpenError when the file or resource cannot be read.
    void LoadFromFile(const std::string& fileName);
    void Assign(const TPersistent* Source) override;

    // Runs after the picture changed (also after drawing into Bitmap()->Canvas()).
    TNotifyEvent OnChange;

private:
    std::unique_ptr<TBitmap> bitmap_;
};
