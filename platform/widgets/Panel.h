#pragma once

#include "CustomControl.h"

enum TPanelBevel { bvNone, bvLowered, bvRaised };

// A container filled with Color, with an optional one-pixel bevel (BevelOuter, default raised) and
// its caption centred.
class TPanel : public TCustomControl {
public:
    explicit TPanel(TComponent* AOwner);

    TPanelBevel BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TPanelBevel value);

protected:
    void Paint() override;

private:
    TPanelBevel bevelOuter_ = bvRaised;
};
