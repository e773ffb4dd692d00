#pragma once

#include "WinControl.h"

// A push button (QPushButton); a click (mouse, or Space while focused) raises Click.
class TButton : public TWinControl {
public:
    explicit TButton(TComponent* AOwner);

protected:
    void TextChanged() override;
};
