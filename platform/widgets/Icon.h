#pragma once

#include "Graphic.h"

struct TIconImage;
// An icon handle names the icon's picture as it was when the handle was asked for.
using HICON = const TIconImage*;

// An icon: a small picture whose transparent pixels are left out when drawn.
class TIcon : public TGraphic {
public:
    TIcon();
    ~TIcon() override;

    // A handle of the present picture; 0 for an empty icon. It stays valid until the icon changes
    // or is freed.
    HICON Handle() const;

private:
    mutable std::shared_ptr<const TIconImage> handle_;
};
