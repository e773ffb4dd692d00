#include "nivara3Unit.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(TComponent* Owner) : TForm(Owner) {
    SetCaption("Nivara 3.3 - the Southern Hemisphere");
    SetBorderStyle(bsSingle);
    SetBorderIcons({biSystemMenu});
    SetPosition(poScreenCenter);
    SetColor(RGB(0, 0, 32));
    SetClientWidth(800);
    SetClientHeight(480);
}
