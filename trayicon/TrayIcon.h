#pragma once

#include "Component.h"
#include "Events.h"
#include "Graphic.h"
#include "Input.h"
#include "NotifyIcon.h"
#include "PopupMenu.h"

#include <cstddef>
#include <memory>
#include <string>

// Characters of the tip that reach the notification area.
inline constexpr std::size_t TRAY_TIP_LENGTH = 63;

// One icon in the notification area: its tip, its menu, the user's touches as component events, and
// hiding and restoring the application. Each instance owns its picture and its icon of the area
// (made by the application's tray service when it is first added); nothing reaches the area while
// the component is being loaded.
//
// The desktop reports touches, which become events in this order: a left click raises OnMouseDown,
// pops the menu up when LeftPopup is set, then OnClick and OnMouseUp; a right click raises
// OnMouseDown and OnMouseUp while the area shows the menu itself (the menu is handed to the area, so
// hosts that draw their own menus show it too); a middle click OnMouseDown and OnMouseUp; a double
// click only OnDblClick. A host that draws the icon and its menu itself reports its left click as
// the icon's activation, which raises only OnActivate: no menu of the program's pops up there, as
// the host shows the menu on its own and the program cannot place one beside the icon.
class TTrayIcon : public TComponent {
public:
    explicit TTrayIcon(TComponent* AOwner);
    ~TTrayIcon() override;

    // Adds the icon now when IconVisible; with StartMinimized keeps Run from showing the main form.
    void Loaded() override;

    // Each returns whether the notification area accepted; all three do nothing (false) while loading.
    virtual bool AddTrayIcon();
    virtual bool DeleteTrayIcon();
    virtual bool ModifyTrayIcon();

    // Shows the main form again, restored when minimised, and lets Run show it.
    void RestoreWindows();
    // Hides the main form and keeps Run from showing it.
    void HideWindows();
    // Pops PopupMenu up at the cursor when it is assigned, has AutoPopup and the cursor can be read.
    void PopupAtCursor();
    // Whether a notification area shows the icon now, so that hiding the windows leaves a way back.
    // An icon that is to be visible but was refused is offered once more first: a notification
    // area may have appeared since.
    bool InNotificationArea();

    // The tip, Windows-1252; only its first 63 characters reach the area. Setting it tells the area.
    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& value);
    // Whether the tip is given to the area (default false). Setting it tells the area.
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool value);
    // The owned picture. Setting copies it and tells the area nothing: the next add or modify shows it.
    TIcon* Icon() const { return icon_.get(); }
    void SetIcon(const TIcon* value);
    // Whether the icon is (to be) in the notification area (default true). Setting adds or deletes it.
    bool IconVisible() const { return iconVisible_; }
    void SetIconVisible(bool value);
    // Not owned: the owner keeps the menu alive while it is assigned.
    TPopupMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(TPopupMenu* value);
    // The left button also pops the menu up (default false).
    bool LeftPopup() const { return leftPopup_; }
    void SetLeftPopup(bool value) { leftPopup_ = value; }
    // Keep Run from showing the main form as soon as the component has been loaded (default false).
    bool StartMinimized() const { return startMinimized_; }
    void SetStartMinimized(bool value) { startMinimized_ = value; }

    // X and Y of the mouse events are the cursor's screen position.
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    TNotifyEvent OnActivate;

protected:
    // Raise the events when assigned, with the component as Sender.
    virtual void TrayClick();
    virtual void TrayDblClick();
    virtual void TrayMouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void TrayMouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void TrayMouseMove(TShiftState Shift, int X, int Y);
    virtual void TrayActivate();

private:
    // Whether the area may be told anything now (not while loading).
    bool Ready() const;
    std::string Tip() const;
    void Activated(TTrayActivation activation);
    // A button's press and release as events, with the cursor read anew for each.
    void Press(TMouseButton button, TShiftState held);
    void Release(TMouseButton button, TShiftState held);

    std::unique_ptr<TIcon> icon_;
    std::unique_ptr<NotifyIcon> notify_;
    bool iconVisible_ = true;
    std::string hint_;
    bool showHint_ = false;
    TPopupMenu* popupMenu_ = nullptr;
    bool leftPopup_ = false;
    bool startMinimized_ = false;
    bool accepted_ = false; // the area took the last add, and no delete followed
};
