#include "CheckBox.h"

#include "AnsiText.h"
#include "QtControl.h"

#include <QCheckBox>

namespace {

QCheckBox* BoxOf(const TControl* control) {
    return static_cast<QCheckBox*>(TControlAccess::WidgetOf(control));
}

} // namespace

TCheckBox::TCheckBox(TComponent* AOwner) : TWinControl(AOwner, NewWidget<QCheckBox>()) {
    SetControlStyle(ControlStyle() >> csClickEvents);
    QObject::connect(BoxOf(this), &QCheckBox::toggled, [this] { Guarded([this] { Click(); }); });
    SetTabStop(true);
    SetAcceptsFocus(true);
    SetBounds(0, 0, 97, 17);
}

bool TCheckBox::Checked() const {
    return BoxOf(this)->isChecked();
}

void TCheckBox::SetChecked(bool value) {
    BoxOf(this)->setChecked(value);
}

void TCheckBox::TextChanged() {
    BoxOf(this)->setText(FromAnsi(Caption()));
}
