#include "Button.h"

#include "AnsiText.h"
#include "QtControl.h"

#include <QPushButton>

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner, NewWidget<QPushButton>()) {
    // The button raises Click itself, from the press and release it counts as one.
    SetControlStyle(ControlStyle() >> csClickEvents >> csDoubleClicks);
    QObject::connect(static_cast<QPushButton*>(Widget()), &QPushButton::clicked,
                     [this] { Guarded([this] { Click(); }); });
    SetBounds(0, 0, 75, 25);
    SetTabStop(true);
    SetAcceptsFocus(true);
}

void TButton::TextChanged() {
    static_cast<QPushButton*>(Widget())->setText(FromAnsi(Caption()));
}
