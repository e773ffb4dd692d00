#pragma once

#include "Canvas.h"
#include "WinControl.h"

// A control without a window handle (labels, pictures): it cannot take the focus and paints with
// Canvas during Paint.
class TGraphicControl : public TControl {
public:
    explicit TGraphicControl(TComponent* AOwner) : TControl(AOwner) {}
};

// A windowed control that paints itself with Canvas during Paint.
class TCustomControl : public TWinControl {
public:
    explicit TCustomControl(TComponent* AOwner) : TWinControl(AOwner) {}

    // Ready for drawing while Paint runs.
    using TControl::Canvas;
};
