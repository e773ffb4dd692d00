#pragma once

#include "Color.h"
#include "Events.h"
#include "Persistent.h"

#include <memory>
#include <string>

// A picture held in memory as 32-bit pixels: the common part of TBitmap and TIcon. Assign copies
// the pixels (never shares them). Files and Qt resource paths (":/pictures/x.png") both load. On a
// screen of twice the density a picture is read from its twin of twice the size ("x@2x.png") where
// it has one, and drawn at its own size with all the twin's pixels; sizes and places stay those of
// the picture at its own size. An icon file holds an icon at several sizes: the first is the
// picture, and the icon offers the notification area and the window decoration every one of them.
class TGraphic : public TPersistent {
public:
    TGraphic();
    ~TGraphic() override;

    bool Empty() const;
    int Width() const;
    int Height() const;

    // The pixel's colour (clNone outside the picture; fully transparent pixels of an icon also clNone).
    TColor Pixel(int x, int y) const;
    // Turns the picture by 180 degrees (the top-left pixel becomes the bottom-right one).
    void Rotate180();

    // Raises EFOpenError ("Cannot open file ...") when the file cannot be read as a picture.
    void LoadFromFile(const std::string& fileName);
    // Starts reading a loaded picture's pixels on another thread, for one that the first paint
    // shows: the window is built meanwhile. Its first use waits for them.
    void ReadAhead();

    void Assign(const TPersistent* Source) override;

    // Runs after every change of the pixels or the size.
    TNotifyEvent OnChange;

    // Platform internals: the pixels.
    struct Pixels;
    Pixels& Data() const { return *pixels_; }
    void Changed();

private:
    std::unique_ptr<Pixels> pixels_;
};

// A picture that an image shows.
class TBitmap : public TGraphic {};

// An icon: a small picture whose transparent pixels are left out when drawn.
class TIcon : public TGraphic {};
