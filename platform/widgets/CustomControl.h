#pragma once

#include "Canvas.h"
#include "WinControl.h"

#include <memory>

// A windowed control that paints itself with Canvas during Paint.
class TCustomControl : public TWinControl {
public:
    explicit TCustomControl(TComponent* AOwner);
    ~TCustomControl() override;

    // Ready for drawing while Paint runs.
    TCanvas* Canvas() const { return canvas_.get(); }

private:
    friend struct TControlAccess;
    std::unique_ptr<TCanvas> canvas_;
};
