#include "Label.h"

#include "AnsiText.h"
#include "QtControl.h"

#include <QFontMetrics>
#include <QLabel>

namespace {

QLabel* LabelOf(const TControl* control) {
    return static_cast<QLabel*>(TControlAccess::WidgetOf(control));
}

} // namespace

TLabel::TLabel(TComponent* AOwner) : TControl(AOwner, NewWidget<QLabel>()) {
    LabelOf(this)->setTextFormat(Qt::PlainText);
    LabelOf(this)->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetBounds(0, 0, 65, 17);
    AdjustBounds();
}

void TLabel::SetAutoSize(bool value) {
    if (value == autoSize_)
        return;
    autoSize_ = value;
    AdjustBounds();
}

void TLabel::SetAlignment(TAlignment value) {
    if (value == alignment_)
        return;
    alignment_ = value;
    const Qt::Alignment horizontal = value == taRightJustify ? Qt::AlignRight
                                     : value == taCenter     ? Qt::AlignHCenter
                                                             : Qt::AlignLeft;
    LabelOf(this)->setAlignment(horizontal | Qt::AlignTop);
}

void TLabel::SetTransparent(bool value) {
    if (value == transparent_)
        return;
    transparent_ = value;
    ApplyLook();
}

void TLabel::TextChanged() {
    // An '&' is text, not a mnemonic.
    LabelOf(this)->setText(FromAnsi(Caption()));
    AdjustBounds();
}

void TLabel::FontChanged() {
    TControl::FontChanged();
    AdjustBounds();
}

void TLabel::Loaded() {
    TControl::Loaded();
    AdjustBounds();
}

void TLabel::AdjustBounds() {
    if (!autoSize_)
        return;
    const QFontMetrics metrics(ToQFont(*Font()));
    const int width = metrics.horizontalAdvance(FromAnsi(Caption()));
    const int height = metrics.height();
    // Right-aligned text keeps its right edge, centred text its middle.
    int left = Left();
    if (alignment_ == taRightJustify)
        left = Left() + Width() - width;
    else if (alignment_ == taCenter)
        left = Left() + (Width() - width) / 2;
    SetBounds(left, Top(), width, height);
}
