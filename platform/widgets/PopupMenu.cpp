/*
 * Backs a popup menu with a QMenu made on the first call of NativeMenu and refilled from the
 * direct children of items_ at each aboutToShow, so item changes need no syncing. Popup goes
 * through the popup service, which calls back into NativeMenu.
 */
#include "PopupMenu.h"

#include "AnsiText.h"
#include "Application.h"
#include "PopupMenuService.h"
#include "QtControl.h"

#include <QAction>
#include <QMenu>

TPopupMenu::TPopupMenu(TComponent* AOwner) : TComponent(AOwner), items_(new TMenuItem(this)) {}

TPopupMenu::~TPopupMenu() {
    // Forget may use NativeMenu, so it has to run before the delete.
    if (PopupMenuService* menus = ProgramServices().menus)
        menus->Forget(*this);
    delete native_;
}

void TPopupMenu::Popup(int X, int Y) {
    ProgramServices().Menus().Popup(*this, Point(X, Y));
}

QMenu* TPopupMenu::NativeMenu() {
    if (native_)
        return native_;
    native_ = NewWidget<QMenu>();
    QObject::connect(native_, &QMenu::aboutToShow, [this] {
        native_->clear();
        for (int i = 0; i < items_->Count(); ++i) {
            TMenuItem* item = items_->Items(i);
            if (item->IsLine()) {
                native_->addSeparator();
                continue;
            }
            QAction* action = native_->addAction(FromAnsi(item->Caption()));
            // Carried out once the menu has closed, if the item is still in the menu then.
            QObject::connect(
                action, &QAction::triggered, native_,
                [this, item] {
                    // The item may have been removed while the call was queued.
                    if (items_->IndexOf(item) >= 0)
                        Guarded([item] { item->Click(); });
                },
                Qt::QueuedConnection);
        }
    });
    return native_;
}
