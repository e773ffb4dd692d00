#pragma once

#include "Control.h"

#include <vector>

// A windowed control: it can contain other controls, take the keyboard focus and receive keys. Its
// controls are listed in drawing order (the last is drawn on top). The focus moves with Tab and
// Shift+Tab through the visible, enabled controls with TabStop of a form, by TabOrder within each
// parent and depth first.
class TWinControl : public TControl {
public:
    // A windowed control that paints itself.
    explicit TWinControl(TComponent* AOwner);
    ~TWinControl() override;

    int ControlCount() const { return static_cast<int>(controls_.size()); }
    // The controls whose parent this is, in drawing order.
    TControl* Controls(int index) const;

    // Position in the focus order among the controls of the same parent, 0 first; setting it moves
    // the others along. -1 while the control has no parent.
    int TabOrder() const;
    void SetTabOrder(int value);
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool value);

    bool CanFocus() const;
    bool Focused() const;
    void SetFocus();

    TKeyEvent OnKeyDown;

protected:
    TWinControl(TComponent* AOwner, QWidget* widget);
    // Key handling: KeyDown raises OnKeyDown; a control's own key handling follows the inherited
    // call and sees the Key the handler left (0 when handled).
    virtual void KeyDown(Word& Key, TShiftState Shift);
    // Whether the control takes the focus when clicked (lists, boxes, grids do; panels do not).
    void SetAcceptsFocus(bool value);
    // The controls inside that Tab reaches, in focus order.
    void AppendTabOrder(std::vector<TWinControl*>& list) const;

private:
    friend class TControl;
    friend struct TControlAccess;
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);
    // Hands the focus order of the window to Qt.
    void ApplyTabOrder();

    std::vector<TControl*> controls_;
    std::vector<TWinControl*> tabList_;
    bool tabStop_ = false;
    bool acceptsFocus_ = false;
};
