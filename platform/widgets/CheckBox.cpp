/*
 * Wraps a QCheckBox, which holds the checked state itself; its toggled signal raises Click for
 * user and code alike.
 */
#include "CheckBox.h"

#include "AnsiText.h"
#include "QtControl.h"

#include <QCheckBox>

TCheckBox::TCheckBox(TComponent* AOwner) : TWinControl(AOwner, NewWidget<QCheckBox>()) {
    // Otherwise a mouse release would raise a second Click beside the one from toggled.
    SetClickEvents(false);
    Widget()->setAutoFillBackground(true);
    QObject::connect(WidgetAs<QCheckBox>(), &QCheckBox::toggled, [this] { Guarded([this] { Click(); }); });
    SetTabStop(true);
    SetBounds(0, 0, 97, 17);
}

bool TCheckBox::Checked() const {
    return WidgetAs<QCheckBox>()->isChecked();
}

void TCheckBox::SetChecked(bool value) {
    WidgetAs<QCheckBox>()->setChecked(value);
}

void TCheckBox::TextChanged() {
    WidgetAs<QCheckBox>()->setText(FromAnsi(Caption()));
}
