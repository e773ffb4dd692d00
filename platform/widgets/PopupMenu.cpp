#include "PopupMenu.h"

#include "PopupMenuService.h"

TPopupMenu::TPopupMenu(TComponent* AOwner) : TComponent(AOwner), items_(new TMenuItem(this)) {}

TPopupMenu::~TPopupMenu() {
    CurrentPopupMenuService().Forget(*this);
}

void TPopupMenu::Popup(int X, int Y) {
    popupPoint_ = Point(X, Y);
    if (OnPopup)
        OnPopup(this);
    CurrentPopupMenuService().Popup(*this, popupPoint_);
}
