#pragma once

#include "WinControl.h"

// A box with a caption to its right (QCheckBox). Every change of Checked, by a user's click or
// Space or from code, runs Click (OnClick) once; setting the state it already has runs nothing.
class TCheckBox : public TWinControl {
public:
    explicit TCheckBox(TComponent* AOwner);

    bool Checked() const;
    void SetChecked(bool value);

protected:
    void TextChanged() override;
};
