#include "Memo.h"

#include "StringList.h"

TMemo::TMemo(TComponent* AOwner) : TCustomControl(AOwner), lines_(std::make_unique<TStringList>()) {
    SetColor(clWindow);
    SetTabStop(true);
    SetAcceptsFocus(true);
    lines_->OnChange = [this](TObject*) { Invalidate(); };
    SetBounds(0, 0, 185, 89);
}

TMemo::~TMemo() {
    lines_->OnChange = nullptr;
}

void TMemo::Paint() {
    TCanvas* canvas = Canvas();
    canvas->Brush()->SetColor(Color());
    canvas->FillRect(ClientRect());
    canvas->Brush()->SetStyle(bsClear);
    const int height = canvas->TextHeight("Ag");
    for (int i = 0; i < lines_->Count() && i * height < ClientHeight(); ++i)
        canvas->TextOut(2, i * height, lines_->Strings(i));
}
