#pragma once

#include "WinControl.h"

// A box with a caption to its right (QCheckBox). Every change of Checked, by a user's click or
// Space or from code, runs Click (OnClick) once; setting the state it already has runs nothing.
class TCheckBox : public TWinControl {
public:
    explicit TCheckBox(TComponent* AOwner);

    bool Checked() const;
    void SetChecked(bool value);
    // The box, its spacing and the text within the width.
    bool CaptionFits(const std::string& text) const override;

protected:
    void TextChanged() override;
};
