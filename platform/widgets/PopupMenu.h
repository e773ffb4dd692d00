#pragma once

#include "Component.h"
#include "Events.h"
#include "Geometry.h"
#include "MenuItem.h"

class QMenu;

// A menu that pops up at a point of the screen. Its items hang below Items (owned by the menu).
class TPopupMenu : public TComponent {
public:
    explicit TPopupMenu(TComponent* AOwner);
    ~TPopupMenu() override;

    TMenuItem* Items() const { return items_; }
    // Whether a right click on a control that carries the menu pops it up (default true).
    bool AutoPopup() const { return autoPopup_; }
    void SetAutoPopup(bool value) { autoPopup_ = value; }
    // The component the menu was last popped up for (set by whoever pops it up). Not owned.
    TComponent* PopupComponent() const { return popupComponent_; }
    void SetPopupComponent(TComponent* value) { popupComponent_ = value; }

    // Shows the menu with its top-left corner at the screen point (X, Y). The chosen item's Click
    // runs once the menu has closed.
    void Popup(int X, int Y);

    // Platform internals: the menu on the screen, holding the items as they are when it is made and
    // each time it shows.
    QMenu* NativeMenu();

private:
    QMenu* native_ = nullptr;
    TMenuItem* items_;
    bool autoPopup_ = true;
    TComponent* popupComponent_ = nullptr;
};
