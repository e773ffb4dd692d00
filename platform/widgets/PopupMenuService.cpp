/*
 * Shows and hides a menu through its QMenu; popup() returns without waiting for a choice, and
 * VisibleItems lists just the direct children, in their order.
 */
#include "PopupMenuService.h"

#include "MenuItem.h"
#include "PopupMenu.h"

#include <QMenu>

std::vector<TMenuItem*> VisibleItems(const TMenuItem& parent) {
    std::vector<TMenuItem*> items;
    for (int i = 0; i < parent.Count(); ++i)
        if (parent.Items(i)->Visible())
            items.push_back(parent.Items(i));
    return items;
}

void QtPopupMenuService::Popup(TPopupMenu& menu, TPoint at) {
    menu.NativeMenu()->popup(QPoint(at.X, at.Y));
}

void QtPopupMenuService::Forget(TPopupMenu& menu) {
    menu.NativeMenu()->hide();
}
