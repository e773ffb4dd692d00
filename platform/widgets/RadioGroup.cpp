/*
 * Keeps one QRadioButton per string of items_, found again as the direct children of the group
 * box, so a button's place in that list is its item index. A change of the strings rebuilds the
 * buttons, restores the choice by index and lays them out; a resize lays them out again. Clicks by
 * the user and SetItemIndex both update itemIndex_ and the focus proxy.
 */
#include "RadioGroup.h"

#include "AnsiText.h"
#include "QtControl.h"
#include "Strings.h"

#include <QGroupBox>
#include <QRadioButton>

#include <algorithm>

namespace {

constexpr int captionHeight = 14;

QList<QRadioButton*> ButtonsOf(const TControl* group) {
    return TControlAccess::WidgetOf(group)->findChildren<QRadioButton*>(QString(),
                                                                        Qt::FindDirectChildrenOnly);
}

} // namespace

TRadioGroup::TRadioGroup(TComponent* AOwner)
    : TWinControl(AOwner, NewWidget<QGroupBox>()), items_(std::make_unique<TStrings>()) {
    SetClickEvents(false);
    Widget()->setAutoFillBackground(true);
    SetTabStop(true);
    items_->OnChange = [this](TObject*) { ItemsChanged(); };
    SetBounds(0, 0, 185, 105);
}

TRadioGroup::~TRadioGroup() {
    // The handler captures this and works on the widget, so it is cut off before the members are
    // destroyed.
    items_->OnChange = nullptr;
}

void TRadioGroup::SetItemIndex(int value) {
    if (value < -1 || value >= items_->Count())
        value = -1;
    itemIndex_ = value;
    const QList<QRadioButton*> buttons = ButtonsOf(this);
    for (int i = 0; i < buttons.size(); ++i) {
        // Auto-exclusive buttons would refuse to leave the group without a choice.
        buttons[i]->setAutoExclusive(false);
        // setChecked emits toggled but not clicked, so a choice made here does not reach Click.
        buttons[i]->setChecked(i == itemIndex_);
        buttons[i]->setAutoExclusive(true);
    }
    // With no buttons, value(0) is nullptr and the proxy is cleared.
    Widget()->setFocusProxy(itemIndex_ >= 0 ? buttons[itemIndex_] : buttons.value(0));
}

TRect TRadioGroup::ItemRect(int index) const {
    const int count = std::max(1, items_->Count());
    // Multiplying before dividing spreads the remainder and makes neighbours share an edge: a
    // client height of 105 leaves 87, so four items start at 14, 35, 57 and 79 and end at 101.
    const int area = ClientHeight() - captionHeight - 4;
    const int top = captionHeight + index * area / count;
    const int bottom = captionHeight + (index + 1) * area / count;
    return Rect(8, top, ClientWidth() - 4, bottom);
}

void TRadioGroup::TextChanged() {
    WidgetAs<QGroupBox>()->setTitle(FromAnsi(Caption()));
}

void TRadioGroup::Resize() {
    PlaceButtons();
    TWinControl::Resize();
}

void TRadioGroup::ItemsChanged() {
    qDeleteAll(ButtonsOf(this));
    for (int i = 0; i < items_->Count(); ++i) {
        auto* button = new QRadioButton(FromAnsi(items_->Strings(i)), Widget());
        button->setFocusPolicy(Qt::StrongFocus);
        // Only a user's click (or arrow key, which Qt turns into a click) reports, and only a change.
        QObject::connect(button, &QRadioButton::clicked, [this, i] {
            if (i == itemIndex_)
                return;
            itemIndex_ = i;
            Widget()->setFocusProxy(ButtonsOf(this).value(i));
            Guarded([this] { Click(); });
        });
        button->show();
    }
    // This needs the new buttons in place, as it indexes them by the choice.
    SetItemIndex(itemIndex_ < items_->Count() ? itemIndex_ : -1);
    PlaceButtons();
}

void TRadioGroup::PlaceButtons() {
    const QList<QRadioButton*> buttons = ButtonsOf(this);
    for (int i = 0; i < buttons.size(); ++i) {
        const TRect rect = ItemRect(i);
        buttons[i]->setGeometry(rect.Left, rect.Top, rect.Width(), rect.Height());
    }
}
