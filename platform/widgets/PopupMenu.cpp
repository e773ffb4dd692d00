#include "PopupMenu.h"

#include "AnsiText.h"
#include "Application.h"
#include "MenuItem.h"
#include "PopupMenuService.h"
#include "QtControl.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

std::vector<TMenuItem*> VisibleItems(const TMenuItem& parent) {
    std::vector<TMenuItem*> items;
    for (int i = 0; i < parent.Count(); ++i)
        if (parent.Items(i)->Visible())
            items.push_back(parent.Items(i));
    return items;
}

TPopupMenu::TPopupMenu(TComponent* AOwner) : TComponent(AOwner), items_(new TMenuItem(this)) {}

TPopupMenu::~TPopupMenu() {
    if (PopupMenuService* menus = Application->Services().Menus)
        menus->Forget(*this);
    delete native_;
}

void TPopupMenu::Popup(int X, int Y) {
    if (OnPopup)
        OnPopup(this);
    popping_ = true;
    Application->Menus().Popup(*this, Point(X, Y));
    popping_ = false;
}

QMenu* TPopupMenu::NativeMenu() {
    if (native_)
        return native_;
    native_ = NewWidget<QMenu>();
    QObject::connect(native_, &QMenu::aboutToShow, [this] {
        native_->clear();
        for (TMenuItem* item : VisibleItems(*items_)) {
            if (item->IsLine()) {
                native_->addSeparator();
                continue;
            }
            QAction* action = native_->addAction(FromAnsi(item->Caption()));
            action->setEnabled(item->Enabled());
            // Carried out once the menu has closed, if the item is still in the menu then.
            QObject::connect(action, &QAction::triggered, native_, [this, item] {
                QMetaObject::invokeMethod(
                    native_, [this, item] {
                        if (items_->IndexOf(item) >= 0)
                            Guarded([item] { item->Click(); });
                    },
                    Qt::QueuedConnection);
            });
        }
        if (!popping_ && OnPopup)
            Guarded([this] { OnPopup(this); });
    });
    return native_;
}
