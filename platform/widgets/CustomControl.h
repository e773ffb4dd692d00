#pragma once

#include "Canvas.h"
#include "WinControl.h"

#include <memory>

// A control without a window handle (labels, pictures): it cannot take the focus and paints with
// Canvas during Paint.
class TGraphicControl : public TControl {
public:
    explicit TGraphicControl(TComponent* AOwner) : TControl(AOwner), canvas_(std::make_unique<TCanvas>()) {}

protected:
    TCanvas* Canvas() const { return canvas_.get(); }

private:
    friend struct TControlAccess;
    std::unique_ptr<TCanvas> canvas_;
};

// A windowed control that paints itself with Canvas during Paint.
class TCustomControl : public TWinControl {
public:
    explicit TCustomControl(TComponent* AOwner)
        : TWinControl(AOwner), canvas_(std::make_unique<TCanvas>()) {}

    // Ready for drawing while Paint runs.
    TCanvas* Canvas() const { return canvas_.get(); }

private:
    std::unique_ptr<TCanvas> canvas_;
};
