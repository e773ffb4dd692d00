#pragma once

#include "Geometry.h"

#include <map>
#include <memory>
#include <string>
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

class QMenu;

// QMenu on the screen. A choice is carried out from the event loop after the menu has closed,
// so a handler may free the menu.
class QtPopupMenuService : public PopupMenuService {
public:
    QtPopupMenuService();
    ~QtPopupMenuService() override;
    QtPopupMenuService(const QtPopupMenuService&) = delete;
    QtPopupMenuService& operator=(const QtPopupMenuService&) = delete;

    void Popup(TPopupMenu& menu, TPoint at) override;
    void Forget(TPopupMenu& menu) override;

    // What is on the screen: whether the menu is open, and its entries as shown ("-" for a line).
    bool IsOpen(const TPopupMenu& menu) const;
    // The screen point of the open menu's top-left corner.
    TPoint ShownAt(const TPopupMenu& menu) const;
    std::vector<std::string> ShownCaptions(const TPopupMenu& menu) const;
    // Chooses the open menu's entry with this caption as a user would; false when there is no
    // such enabled entry.
    bool Choose(const TPopupMenu& menu, const std::string& caption);

private:
    QMenu* Find(const TPopupMenu& menu) const;
    std::map<const TPopupMenu*, std::unique_ptr<QMenu>> menus_;
};

// Remembers each popup and lets a test choose an item as the user would.
class RecordingPopupMenuService : public PopupMenuService {
public:
    struct Shown {
        const TPopupMenu* Menu = nullptr;
        TPoint At;
    };

    void Popup(TPopupMenu& menu, TPoint at) override;
    void Forget(TPopupMenu& menu) override;

    // Every popup in order.
    const std::vector<Shown>& Popups() const { return popups_; }
    // The menu that is open now, or nullptr.
    TPopupMenu* OpenMenu() const { return open_; }
    // The open menu's visible entries as a user sees them ("-" for a line).
    std::vector<std::string> ShownCaptions() const;
    // Closes the open menu and clicks its visible, enabled entry with this caption (not a line).
    // false, leaving the menu open, when there is no such entry.
    bool Choose(const std::string& caption);
    // Closes the open menu without a choice.
    void Dismiss() { open_ = nullptr; }

private:
    std::vector<Shown> popups_;
    TPopupMenu* open_ = nullptr;
};

// The visible items of a menu as a user sees them, in order.
std::vector<TMenuItem*> VisibleItems(const TMenuItem& parent);

// The installed service (the Qt one until SetPopupMenuService installs another). Not owned.
PopupMenuService& CurrentPopupMenuService();
// Installs a service (nullptr returns to the Qt one); the caller keeps it alive.
void SetPopupMenuService(PopupMenuService* service);
