#include "WinControl.h"

#include "QtControl.h"

#include <algorithm>

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

TWinControl::TWinControl(TComponent* AOwner, QWidget* widget) : TControl(AOwner, widget) {}

TWinControl::~TWinControl() {
    // Children owned elsewhere stay alive, parentless and hidden, until their owner frees them,
    // so that owners free in ownership order; children without an owner go with their parent.
    while (!controls_.empty()) {
        TControl* child = controls_.back();
        if (child->Owner())
            child->SetParent(nullptr);
        else
            delete child;
    }
}

TControl* TWinControl::Controls(int index) const {
    if (index < 0 || index >= ControlCount())
        return nullptr;
    return controls_[static_cast<std::size_t>(index)];
}

void TWinControl::InsertControl(TControl* control) {
    controls_.push_back(control);
    if (auto* windowed = dynamic_cast<TWinControl*>(control)) {
        tabList_.push_back(windowed);
        ApplyTabOrder();
    }
}

void TWinControl::RemoveControl(TControl* control) {
    controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
    tabList_.erase(std::remove(tabList_.begin(), tabList_.end(), control), tabList_.end());
}

int TWinControl::TabOrder() const {
    if (!Parent())
        return -1;
    const auto& list = Parent()->tabList_;
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void TWinControl::SetTabOrder(int value) {
    if (!Parent())
        return;
    auto& list = Parent()->tabList_;
    list.erase(std::find(list.begin(), list.end(), this));
    value = std::clamp(value, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + value, this);
    Parent()->ApplyTabOrder();
}

void TWinControl::ApplyTabOrder() {
    const TWinControl* top = this;
    while (top->Parent())
        top = top->Parent();
    std::vector<TWinControl*> order;
    top->AppendTabOrder(order);
    for (std::size_t i = 1; i < order.size(); ++i)
        if (order[i - 1]->Widget()->window() == order[i]->Widget()->window())
            QWidget::setTabOrder(order[i - 1]->Widget(), order[i]->Widget());
}

void TWinControl::SetTabStop(bool value) {
    tabStop_ = value;
    SetAcceptsFocus(acceptsFocus_);
}

void TWinControl::SetAcceptsFocus(bool value) {
    acceptsFocus_ = value;
    Widget()->setFocusPolicy(!acceptsFocus_ ? Qt::NoFocus : tabStop_ ? Qt::StrongFocus : Qt::ClickFocus);
}

bool TWinControl::CanFocus() const {
    if (!acceptsFocus_)
        return false;
    for (const TControl* control = this; control; control = control->Parent())
        if (!control->Visible() || !control->Enabled())
            return false;
    return true;
}

bool TWinControl::Focused() const {
    return Widget()->window()->focusWidget() == Widget();
}

void TWinControl::SetFocus() {
    if (CanFocus())
        Widget()->setFocus(Qt::OtherFocusReason);
}

void TWinControl::KeyDown(Word& Key, TShiftState Shift) {
    if (OnKeyDown)
        OnKeyDown(this, Key, Shift);
}

void TWinControl::AppendTabOrder(std::vector<TWinControl*>& list) const {
    for (TWinControl* control : tabList_) {
        if (control->tabStop_)
            list.push_back(control);
        control->AppendTabOrder(list);
    }
}
