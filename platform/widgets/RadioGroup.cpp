#include "RadioGroup.h"

#include "StringList.h"

#include <algorithm>

namespace {
constexpr int captionHeight = 14;
}

TRadioGroup::TRadioGroup(TComponent* AOwner)
    : TCustomControl(AOwner), items_(std::make_unique<TStringList>()) {
    SetControlStyle(ControlStyle() >> csClickEvents >> csDoubleClicks);
    SetTabStop(true);
    SetAcceptsFocus(true);
    items_->OnChange = [this](TObject*) {
        if (itemIndex_ >= items_->Count())
            itemIndex_ = -1;
        Invalidate();
    };
    SetBounds(0, 0, 185, 105);
}

TRadioGroup::~TRadioGroup() {
    items_->OnChange = nullptr;
}

void TRadioGroup::SetItemIndex(int value) {
    if (value < -1 || value >= items_->Count())
        value = -1;
    if (value == itemIndex_)
        return;
    itemIndex_ = value;
    Invalidate();
}

TRect TRadioGroup::ItemRect(int index) const {
    const int count = std::max(1, items_->Count());
    const int area = ClientHeight() - captionHeight - 4;
    const int top = captionHeight + index * area / count;
    const int bottom = captionHeight + (index + 1) * area / count;
    return Rect(8, top, ClientWidth() - 4, bottom);
}

void TRadioGroup::SelectByUser(int index) {
    if (index < 0 || index >= items_->Count() || index == itemIndex_)
        return;
    SetItemIndex(index);
    Click();
}

void TRadioGroup::Paint() {
    TCanvas* canvas = Canvas();
    const TRect client = ClientRect();
    canvas->Brush()->SetColor(Color());
    canvas->FillRect(client);
    // An etched frame whose top line runs through the middle of the caption.
    const int frameTop = canvas->TextHeight("Ag") / 2;
    canvas->Brush()->SetColor(clBtnShadow);
    canvas->FrameRect(Rect(0, frameTop, client.Right - 1, client.Bottom - 1));
    canvas->Brush()->SetColor(clBtnHighlight);
    canvas->FrameRect(Rect(1, frameTop + 1, client.Right, client.Bottom));
    if (!Caption().empty()) {
        canvas->Brush()->SetColor(Color());
        canvas->Brush()->SetStyle(bsSolid);
        canvas->Font()->SetColor(Font()->Color());
        canvas->TextOut(8, 0, Caption());
    }
    for (int i = 0; i < items_->Count(); ++i) {
        const TRect rect = ItemRect(i);
        const int middle = (rect.Top + rect.Bottom) / 2;
        canvas->Brush()->SetStyle(bsSolid);
        canvas->Brush()->SetColor(clWindow);
        canvas->Pen()->SetColor(clBtnShadow);
        canvas->Rectangle(rect.Left, middle - 6, rect.Left + 12, middle + 6);
        if (i == itemIndex_) {
            canvas->Brush()->SetColor(clWindowText);
            canvas->FillRect(Rect(rect.Left + 4, middle - 2, rect.Left + 8, middle + 2));
        }
        canvas->Brush()->SetStyle(bsClear);
        canvas->Font()->SetColor(Enabled() ? Font()->Color() : clGrayText);
        TRect text = rect;
        text.Left += 17;
        DrawTextA(canvas->Handle(), items_->Strings(i).c_str(), -1, &text,
                  DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
}

void TRadioGroup::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (Button == mbLeft)
        for (int i = 0; i < items_->Count(); ++i)
            if (PtInRect(ItemRect(i), TPoint{X, Y}))
                SelectByUser(i);
    TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TRadioGroup::KeyDown(Word& Key, TShiftState Shift) {
    TCustomControl::KeyDown(Key, Shift);
    if (items_->Count() == 0)
        return;
    if (Key == VK_UP || Key == VK_LEFT) {
        Key = 0;
        SelectByUser(std::max(0, itemIndex_ - 1));
    } else if (Key == VK_DOWN || Key == VK_RIGHT) {
        Key = 0;
        SelectByUser(std::min(items_->Count() - 1, itemIndex_ + 1));
    }
}
