#pragma once

#include "Canvas.h"
#include "Control.h"

#include <memory>

// A control without a window handle (labels, pictures): it cannot take the focus and paints with
// Canvas during Paint.
class TGraphicControl : public TControl {
public:
    explicit TGraphicControl(TComponent* AOwner);
    ~TGraphicControl() override;

protected:
    TCanvas* Canvas() const { return canvas_.get(); }

private:
    friend struct TControlAccess;
    std::unique_ptr<TCanvas> canvas_;
};
