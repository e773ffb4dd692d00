#pragma once

#include "Canvas.h"
#include "Graphic.h"

#include <memory>

// A bitmap with a canvas for drawing into it.
class TBitmap : public TGraphic {
public:
    TBitmap();
    ~TBitmap() override;

    TCanvas* Canvas();

private:
    std::unique_ptr<TCanvas> canvas_;
};
