#pragma once

#include "Graphic.h"

// An icon: a small picture whose transparent pixels are left out when drawn.
class TIcon : public TGraphic {
public:
    TIcon();
    ~TIcon() override;
};
