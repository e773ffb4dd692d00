#pragma once

#include "Geometry.h"

#include <vector>

class TMenuItem;
class TPopupMenu;

// Shows popup menus and reports the user's choice by the chosen item's Click.
class PopupMenuService {
public:
    virtual ~PopupMenuService() = default;
    // Shows the menu's visible items (one level) at the screen point and returns at once.
    virtual void Popup(TPopupMenu& menu, TPoint at) = 0;
    // The menu is being freed: close it and drop what was kept of it.
    virtual void Forget(TPopupMenu& menu) = 0;
};

// The visible items of a menu as a user sees them, in order.
std::vector<TMenuItem*> VisibleItems(const TMenuItem& parent);
