#include "Panel.h"

#include "QtControl.h"

#include <QFrame>

namespace {

class PanelWidget : public QFrame {
    void paintEvent(QPaintEvent* event) override {
        // Without a bevel there is nothing to draw over the background Qt has filled.
        if (frameStyle() != QFrame::NoFrame)
            QFrame::paintEvent(event);
    }
};

} // namespace

TPanel::TPanel(TComponent* AOwner) : TWinControl(AOwner, NewWidget<PanelWidget>()) {
    Widget()->setAutoFillBackground(true);
    SetBevelOuter(bvRaised);
    SetBounds(0, 0, 185, 41);
}

void TPanel::SetBevelOuter(TPanelBevel value) {
    bevelOuter_ = value;
    auto* frame = WidgetAs<QFrame>();
    frame->setFrameStyle(value == bvNone ? QFrame::NoFrame : QFrame::Panel | QFrame::Raised);
}
