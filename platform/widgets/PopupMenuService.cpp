#include "PopupMenuService.h"

#include "AnsiText.h"
#include "MenuItem.h"
#include "PopupMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>

namespace {

PopupMenuService* installed = nullptr;

// Builds the entries of the menu; a choice clicks the item later, if the menu and the item still
// exist then.
void Fill(QMenu& target, TPopupMenu& menu) {
    for (TMenuItem* item : VisibleItems(*menu.Items())) {
        if (item->IsLine()) {
            target.addSeparator();
            continue;
        }
        QAction* action = target.addAction(FromAnsi(item->Caption()));
        action->setEnabled(item->Enabled());
        QObject::connect(action, &QAction::triggered, [guard = QPointer<QMenu>(&target), &menu, item] {
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [guard, &menu, item] {
                    if (guard && menu.Items()->IndexOf(item) >= 0)
                        item->Click();
                },
                Qt::QueuedConnection);
        });
    }
}

} // namespace

std::vector<TMenuItem*> VisibleItems(const TMenuItem& parent) {
    std::vector<TMenuItem*> items;
    for (int i = 0; i < parent.Count(); ++i)
        if (parent.Items(i)->Visible())
            items.push_back(parent.Items(i));
    return items;
}

// ---- QMenu

QtPopupMenuService::QtPopupMenuService() = default;

QtPopupMenuService::~QtPopupMenuService() {
    // Without the application the menus' window-system parts are gone already.
    if (!QCoreApplication::instance())
        for (auto& entry : menus_)
            static_cast<void>(entry.second.release());
}

QMenu* QtPopupMenuService::Find(const TPopupMenu& menu) const {
    const auto found = menus_.find(&menu);
    return found == menus_.end() ? nullptr : found->second.get();
}

void QtPopupMenuService::Popup(TPopupMenu& menu, TPoint at) {
    std::unique_ptr<QMenu>& slot = menus_[&menu];
    if (!slot)
        slot = std::make_unique<QMenu>();
    slot->hide();
    slot->clear();
    Fill(*slot, menu);
    slot->popup(QPoint(at.X, at.Y));
}

void QtPopupMenuService::Forget(TPopupMenu& menu) {
    menus_.erase(&menu);
}

bool QtPopupMenuService::IsOpen(const TPopupMenu& menu) const {
    const QMenu* shown = Find(menu);
    return shown && shown->isVisible();
}

TPoint QtPopupMenuService::ShownAt(const TPopupMenu& menu) const {
    const QMenu* shown = Find(menu);
    return shown ? Point(shown->x(), shown->y()) : TPoint{};
}

std::vector<std::string> QtPopupMenuService::ShownCaptions(const TPopupMenu& menu) const {
    std::vector<std::string> captions;
    if (const QMenu* shown = Find(menu))
        for (const QAction* action : shown->actions())
            captions.push_back(action->isSeparator() ? std::string("-") : ToAnsi(action->text()));
    return captions;
}

bool QtPopupMenuService::Choose(const TPopupMenu& menu, const std::string& caption) {
    QMenu* shown = Find(menu);
    if (!shown || !shown->isVisible())
        return false;
    const QString text = FromAnsi(caption);
    for (QAction* action : shown->actions())
        if (!action->isSeparator() && action->isEnabled() && action->text() == text) {
            shown->hide();
            action->trigger();
            return true;
        }
    return false;
}

// ---- the recording double

void RecordingPopupMenuService::Popup(TPopupMenu& menu, TPoint at) {
    popups_.push_back({&menu, at});
    open_ = &menu;
}

void RecordingPopupMenuService::Forget(TPopupMenu& menu) {
    if (open_ == &menu)
        open_ = nullptr;
}

std::vector<std::string> RecordingPopupMenuService::ShownCaptions() const {
    std::vector<std::string> captions;
    if (open_)
        for (const TMenuItem* item : VisibleItems(*open_->Items()))
            captions.push_back(item->Caption());
    return captions;
}

bool RecordingPopupMenuService::Choose(const std::string& caption) {
    if (!open_)
        return false;
    for (TMenuItem* item : VisibleItems(*open_->Items()))
        if (!item->IsLine() && item->Enabled() && item->Caption() == caption) {
            open_ = nullptr;
            item->Click();
            return true;
        }
    return false;
}

PopupMenuService& CurrentPopupMenuService() {
    static QtPopupMenuService desktop;
    return installed ? *installed : desktop;
}

void SetPopupMenuService(PopupMenuService* service) {
    installed = service;
}
