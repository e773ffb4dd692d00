#pragma once

#include "Geometry.h"

// The component library's menu (PopupMenu.h); named here only.
class TPopupMenu;

// Shows popup menus and reports the user's choice by the chosen item's Click.
class PopupMenuService {
public:
    virtual ~PopupMenuService() = default;
    // Shows the menu's items (one level) at the screen point and returns at once.
    virtual void Popup(TPopupMenu& menu, TPoint at) = 0;
    // The menu is being freed: close it and drop what was kept of it (by default nothing was).
    virtual void Forget(TPopupMenu&) {}
};
