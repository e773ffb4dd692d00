#include "Panel.h"

#include "QtControl.h"

#include <QFrame>

TPanel::TPanel(TComponent* AOwner) : TWinControl(AOwner, NewWidget<QFrame>()) {
    Widget()->setAutoFillBackground(true);
    SetBevelOuter(bvRaised);
    SetBounds(0, 0, 185, 41);
}

void TPanel::SetBevelOuter(TPanelBevel value) {
    bevelOuter_ = value;
    auto* frame = WidgetAs<QFrame>();
    frame->setLineWidth(1);
    frame->setFrameStyle(value == bvNone ? QFrame::NoFrame : QFrame::Panel | QFrame::Raised);
}
