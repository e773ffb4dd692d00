#pragma once

#include "CustomControl.h"

// A box with a caption to its right. Every change of Checked, by a user's click or Space or from
// code, runs Click (OnClick) once; setting the state it already has runs nothing.
class TCheckBox : public TCustomControl {
public:
    explicit TCheckBox(TComponent* AOwner);

    bool Checked() const { return checked_; }
    void SetChecked(bool value);

protected:
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void KeyDown(Word& Key, TShiftState Shift) override;

private:
    bool checked_ = false;
    bool pressed_ = false;
};
