#include "WinControl.h"

#include "QtControl.h"

// Made with its widget at once: its controls' widgets are made into it.
TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner, NewWidget<PaintedWidget>()) {
    canvas_ = std::make_unique<TCanvas>();
}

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

void TWinControl::SetTabStop(bool value) {
    Widget()->setFocusPolicy(value ? Qt::StrongFocus : Qt::ClickFocus);
}


TWinControl::TAccessibleCell TWinControl::AccessibleCell(int, int) {
    return {};
}

void TWinControl::AccessibleChooseCell(int, int) {}

void TWinControl::AccessibleCellChanged() {
    AnnounceCurrentCell(Widget());
}
