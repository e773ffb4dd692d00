/*
 * Wraps a QCheckBox whose own checked state is the only one kept, and turns its toggled signal
 * into Click.
 */
#include "CheckBox.h"

#include "AnsiText.h"
#include "QtControl.h"

#include <QCheckBox>
#include <QStyle>
#include <QStyleOptionButton>

TCheckBox::TCheckBox(TComponent* AOwner) : TWinControl(AOwner, NewWidget<QCheckBox>()) {
    // Otherwise a mouse release would run Click a second time, and Space would be swallowed before
    // the box could toggle.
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
    // A change emits toggled, so OnClick has run before this returns.
    WidgetAs<QCheckBox>()->setChecked(value);
}

bool TCheckBox::CaptionFits(const std::string& text) const {
    // As QCheckBox sizes itself for a text.
    const auto* box = WidgetAs<QCheckBox>();
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = FromAnsi(text);
    const QSize textSize = box->fontMetrics().size(Qt::TextShowMnemonic, option.text);
    // The style adds the box and spacing to the text's size; a result equal to Width() still fits.
    return box->style()->sizeFromContents(QStyle::CT_CheckBox, &option, textSize, box).width() <= Width();
}

void TCheckBox::TextChanged() {
    WidgetAs<QCheckBox>()->setText(FromAnsi(Caption()));
}
