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
    frame->setFrameStyle(value == bvNone ? QFrame::NoFrame : QFrame::Panel | QFrame::Raised);
    // The lowest control may paint the plain colour beneath itself, opaque to Qt: no longer with a bevel.
    if (auto* lowest = frame->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        lowest->setAttribute(Qt::WA_OpaquePaintEvent, false);
}
