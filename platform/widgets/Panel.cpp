#include "Panel.h"

TPanel::TPanel(TComponent* AOwner) : TCustomControl(AOwner) {
    SetBounds(0, 0, 185, 41);
}

void TPanel::SetBevelOuter(TPanelBevel value) {
    if (value == bevelOuter_)
        return;
    bevelOuter_ = value;
    Invalidate();
}

void TPanel::Paint() {
    TCanvas* canvas = Canvas();
    const TRect client = ClientRect();
    canvas->Brush()->SetColor(Color());
    canvas->Brush()->SetStyle(bsSolid);
    canvas->FillRect(client);
    if (bevelOuter_ != bvNone) {
        const TColor topLeft = bevelOuter_ == bvRaised ? clBtnHighlight : clBtnShadow;
        const TColor bottomRight = bevelOuter_ == bvRaised ? clBtnShadow : clBtnHighlight;
        canvas->Brush()->SetColor(topLeft);
        canvas->FillRect(Rect(0, 0, client.Right, 1));
        canvas->FillRect(Rect(0, 0, 1, client.Bottom));
        canvas->Brush()->SetColor(bottomRight);
        canvas->FillRect(Rect(0, client.Bottom - 1, client.Right, client.Bottom));
        canvas->FillRect(Rect(client.Right - 1, 0, client.Right, client.Bottom));
    }
    if (!Caption().empty()) {
        canvas->Brush()->SetStyle(bsClear);
        TRect rect = client;
        DrawTextA(canvas->Handle(), Caption().c_str(), -1, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
}
