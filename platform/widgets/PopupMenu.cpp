#include "PopupMenu.h"

#include "AnsiText.h"
#include "Application.h"
#include "PopupMenuService.h"
#include "QtControl.h"

#include <QAction>
#include <QMenu>

namespace {

const TMenuItem* ItemOf(const QAction* action) {
    return reinterpret_cast<const TMenuItem*>(action->data().value<quintptr>());
}

// Whether the native menu holds an entry for each item as the item is now.
bool Holds(const QMenu& native, const TMenuItem& items) {
    const QList<QAction*> actions = native.actions();
    if (actions.size() != items.Count())
        return false;
    for (int i = 0; i < items.Count(); ++i) {
        const TMenuItem* item = items.Items(i);
        const QAction* action = actions[i];
        if (ItemOf(action) != item || action->isSeparator() != item->IsLine() ||
            (!item->IsLine() && action->text() != FromAnsi(item->Caption())))
            return false;
    }
    return true;
}

// The entries are made anew only when the items changed: a notification area that hands the menu
// to its host over D-Bus numbers each entry, and the host clicks the numbers it has read.
void Fill(QMenu& native, TMenuItem& items) {
    if (Holds(native, items))
        return;
    native.clear();
    for (int i = 0; i < items.Count(); ++i) {
        TMenuItem* item = items.Items(i);
        QAction* action =
            item->IsLine() ? native.addSeparator() : native.addAction(FromAnsi(item->Caption()));
        action->setData(QVariant::fromValue(reinterpret_cast<quintptr>(item)));
        if (item->IsLine())
            continue;
        // Carried out once the menu has closed, if the item is still in the menu then.
        QObject::connect(
            action, &QAction::triggered, &native,
            [&items, item] {
                if (items.IndexOf(item) >= 0)
                    Guarded([item] { item->Click(); });
            },
            Qt::QueuedConnection);
    }
}

} // namespace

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
    Fill(*native_, *items_);
    QObject::connect(native_, &QMenu::aboutToShow, [this] { Fill(*native_, *items_); });
    return native_;
}
