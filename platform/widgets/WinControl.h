#pragma once

#include "Control.h"

#include <vector>

// A windowed control: it can contain other controls. Its controls are listed in drawing order (the
// last is drawn on top). The focus moves with Tab and Shift+Tab through the visible, enabled controls
// with TabStop of a form, in the order they were put into it unless the form sets another
// (TForm::SetTabOrder).
class TWinControl : public TControl {
public:
    // A windowed control that paints itself.
    explicit TWinControl(TComponent* AOwner);
    ~TWinControl() override;

    // Set by the controls that take the focus (lists, boxes, grids), which a click focuses either
    // way. Panels and forms take no focus.
    void SetTabStop(bool value) override;

protected:
    TWinControl(TComponent* AOwner, QWidget* widget);

private:
    friend class TControl;
    friend struct TControlAccess;
    std::vector<TControl*> controls_;
};
