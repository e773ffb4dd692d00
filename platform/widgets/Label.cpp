#include "Label.h"

#include "AnsiText.h"
#include "QtControl.h"

#include <QFontMetrics>
#include <QLabel>

namespace {

Qt::Alignment QtAlignment(TAlignment alignment) {
    return (alignment == taRightJustify ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop;
}

} // namespace

TLabel::TLabel(TComponent* AOwner) : TControl(AOwner, nullptr) {
    SetBounds(0, 0, 65, 17);
    // One made while its form is read is measured once it has its font and caption, at the latest
    // when loaded: measured now, in the default font, it would load a font it may never show.
    if (!ComponentState().Contains(csLoading))
        AdjustBounds();
}

void TLabel::SetAlignment(TAlignment value) {
    if (value == alignment_)
        return;
    Left(); // measured in the alignment it had
    alignment_ = value;
    if (auto* label = WidgetAs<QLabel>())
        label->setAlignment(QtAlignment(value));
}

void TLabel::SetAutoSize(bool value) {
    if (value == autoSize_)
        return;
    autoSize_ = value;
    AdjustBounds();
}

bool TLabel::CaptionFits(const std::string& text) const {
    return autoSize_ || QFontMetrics(ToQFont(*Font())).horizontalAdvance(FromAnsi(text)) <= Width();
}

void TLabel::SetTransparent(bool value) {
    if (value == transparent_)
        return;
    transparent_ = value;
    if (QWidget* label = Widget())
        label->setAutoFillBackground(!value);
}

QWidget* TLabel::MakeWidget() const {
    auto* label = new QLabel(FromAnsi(Caption()));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(QtAlignment(alignment_));
    label->setAutoFillBackground(!transparent_);
    return label;
}

void TLabel::TextChanged() {
    // An '&' is text, not a mnemonic.
    if (auto* label = WidgetAs<QLabel>())
        label->setText(FromAnsi(Caption()));
    AdjustBounds();
}

void TLabel::FontChanged() {
    TControl::FontChanged();
    // Without a caption while loading it is measured when loaded, in the font it then has.
    if (!Caption().empty() || !ComponentState().Contains(csLoading))
        AdjustBounds();
}

void TLabel::Loaded() {
    TControl::Loaded();
    AdjustBounds();
}

void TLabel::AdjustBounds() {
    // Not shown, it measures its text once anyone asks for its bounds: the help's lines when shown.
    if (!Widget())
        return SetBoundsPending();
    Bound();
}

void TLabel::Bound() {
    const QFontMetrics metrics(ToQFont(*Font()));
    const int height = metrics.height();
    if (!autoSize_)
        return SetBounds(Left(), Top(), Width(), height);
    const int width = metrics.horizontalAdvance(FromAnsi(Caption()));
    // Right-aligned text keeps its right edge.
    const int left = alignment_ == taRightJustify ? Left() + Width() - width : Left();
    SetBounds(left, Top(), width, height);
}
