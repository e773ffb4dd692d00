#pragma once

#include "WinControl.h"

enum TPanelBevel { bvNone, bvRaised };

// A container (QFrame) filled with Color, with an optional one-pixel bevel (BevelOuter, default
// raised).
class TPanel : public TWinControl {
public:
    explicit TPanel(TComponent* AOwner);

    TPanelBevel BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TPanelBevel value);

private:
    TPanelBevel bevelOuter_ = bvRaised;
};
