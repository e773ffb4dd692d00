#pragma once

#include "CustomControl.h"

// A push button; a click (mouse, or Space/Enter while focused) raises Click.
class TButton : public TCustomControl {
public:
    explicit TButton(TComponent* AOwner);

    // Runs Click as a user's press would.
    void PerformClick() { Click(); }

protected:
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void KeyDown(Word& Key, TShiftState Shift) override;

private:
    bool pressed_ = false;
};
