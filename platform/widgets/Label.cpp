#include "Label.h"

#include "AnsiText.h"
#include "NativeWidget.h"

#include <QFontMetrics>

TLabel::TLabel(TComponent* AOwner) : TGraphicControl(AOwner) {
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
    Invalidate();
}

void TLabel::SetTransparent(bool value) {
    if (value == transparent_)
        return;
    transparent_ = value;
    Invalidate();
}

void TLabel::TextChanged() {
    AdjustBounds();
    Invalidate();
}

void TLabel::FontChanged() {
    AdjustBounds();
    Invalidate();
}

void TLabel::Loaded() {
    TGraphicControl::Loaded();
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

void TLabel::Paint() {
    TCanvas* canvas = Canvas();
    const TRect client = ClientRect();
    if (!transparent_) {
        canvas->Brush()->SetColor(Color());
        canvas->Brush()->SetStyle(bsSolid);
        canvas->FillRect(client);
    }
    canvas->Brush()->SetStyle(bsClear);
    unsigned format = DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP;
    format |= alignment_ == taRightJustify ? DT_RIGHT : alignment_ == taCenter ? DT_CENTER : DT_LEFT;
    if (!Enabled())
        canvas->Font()->SetColor(clGrayText);
    TRect rect = client;
    DrawTextA(canvas->Handle(), Caption().c_str(), -1, &rect, format);
}
