#include "CheckBox.h"

TCheckBox::TCheckBox(TComponent* AOwner) : TCustomControl(AOwner) {
    SetControlStyle(ControlStyle() >> csClickEvents >> csDoubleClicks);
    SetTabStop(true);
    SetAcceptsFocus(true);
    SetBounds(0, 0, 97, 17);
}

void TCheckBox::SetChecked(bool value) {
    if (value == checked_)
        return;
    checked_ = value;
    Invalidate();
    Click();
}

void TCheckBox::Paint() {
    TCanvas* canvas = Canvas();
    const TRect client = ClientRect();
    canvas->Brush()->SetColor(Color());
    canvas->FillRect(client);
    // A 13-pixel box, vertically centred, with the caption to its right.
    const int top = (client.Height() - 13) / 2;
    const TRect box = Bounds(0, top, 13, 13);
    canvas->Brush()->SetColor(Enabled() && !pressed_ ? clWindow : clBtnFace);
    canvas->Pen()->SetColor(clBtnShadow);
    canvas->Rectangle(box);
    if (checked_) {
        canvas->Pen()->SetColor(Enabled() ? clWindowText : clGrayText);
        for (int i = 0; i < 3; ++i) {
            canvas->MoveTo(3, top + 5 + i);
            canvas->LineTo(5, top + 7 + i);
            canvas->LineTo(10, top + 2 + i);
        }
    }
    canvas->Brush()->SetStyle(bsClear);
    canvas->Font()->SetColor(Enabled() ? Font()->Color() : clGrayText);
    TRect text = client;
    text.Left = 17;
    DrawTextA(canvas->Handle(), Caption().c_str(), -1, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    if (Focused()) {
        canvas->Brush()->SetColor(Font()->Color());
        TRect extent = text;
        DrawTextA(canvas->Handle(), Caption().c_str(), -1, &extent, DT_LEFT | DT_SINGLELINE | DT_CALCRECT);
        const int height = extent.Height();
        canvas->FrameRect(Rect(text.Left - 1, (client.Height() - height) / 2 - 1, extent.Right + 1,
                               (client.Height() + height) / 2 + 1));
    }
}

void TCheckBox::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (Button == mbLeft) {
        pressed_ = true;
        Invalidate();
    }
    TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TCheckBox::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    const bool toggle = Button == mbLeft && pressed_ && PtInRect(ClientRect(), TPoint{X, Y});
    if (Button == mbLeft && pressed_) {
        pressed_ = false;
        Invalidate();
    }
    if (toggle)
        SetChecked(!checked_);
    TCustomControl::MouseUp(Button, Shift, X, Y);
}

void TCheckBox::KeyDown(Word& Key, TShiftState Shift) {
    TCustomControl::KeyDown(Key, Shift);
    if (Key == VK_SPACE) {
        Key = 0;
        SetChecked(!checked_);
    }
}
