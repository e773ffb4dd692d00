#pragma once

#include "Canvas.h"
#include "WinControl.h"

// A windowed control that paints itself with Canvas during Paint.
class TCustomControl : public TWinControl {
public:
    explicit TCustomControl(TComponent* AOwner) : TWinControl(AOwner) {}

    // Ready for drawing while Paint runs.
    using TControl::Canvas;
};
