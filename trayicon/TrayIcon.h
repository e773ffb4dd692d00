#pragma once

#include "Component.h"
#include "Events.h"
#include "Icon.h"
#include "Input.h"
#include "NotifyIconService.h"
#include "PopupMenu.h"
#include "WinTypes.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

// The fixed values of the record given to the shell.
inline constexpr std::uint32_t TRAY_NOTIFY_DATA_SIZE = 88; // bytes of the record's first form
inline constexpr UINT TRAY_ICON_ID = 1;               // every instance uses it; the window tells them apart
inline constexpr UINT TRAY_CALLBACK_MESSAGE = 0x0800; // 2048; lParam carries the mouse message
inline constexpr std::size_t TRAY_TIP_LENGTH = 63;    // characters of the tip; the 64th byte is the zero

// One icon in the notification area: its tip, its menu at the cursor, the shell's mouse messages as
// component events, and hiding and restoring the application. Each instance owns its picture and its
// hidden message window; no shell call is made while the component is being loaded.
class TTrayIcon : public TComponent {
public:
    explicit TTrayIcon(TComponent* AOwner);
    ~TTrayIcon() override;

    // Adds the icon now when IconVisible; with StartMinimized hides the application's task-bar window.
    void Loaded() override;

    // Each returns whether the shell accepted; all three do nothing (false) while loading.
    virtual bool AddTrayIcon();
    virtual bool DeleteTrayIcon();
    virtual bool ModifyTrayIcon();

    // Shows the application's task-bar window and the main form again; the first call of the
    // component's life also shows the main form's visible windowed controls.
    void RestoreWindows();
    // Hides the application's task-bar window and the main form.
    void HideWindows();
    // Pops PopupMenu up at the cursor when it is assigned, has AutoPopup and the cursor can be read.
    void PopupAtCursor();

    // The tip, Windows-1252; only its first 63 characters reach the shell. Setting it tells the shell.
    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& value);
    // Whether the tip is given to the shell (default false). Setting it tells the shell.
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool value);
    // The owned picture. Setting copies it and tells the shell nothing: the next add or modify shows it.
    TIcon* Icon() const { return icon_.get(); }
    void SetIcon(const TIcon* value);
    // Whether the icon is (to be) in the notification area (default true). Setting adds or deletes it.
    bool IconVisible() const { return iconVisible_; }
    void SetIconVisible(bool value);
    // Not owned: the owner keeps the menu alive while it is assigned.
    TPopupMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(TPopupMenu* value) { popupMenu_ = value; }
    // The left button-down also pops the menu up (default false).
    bool LeftPopup() const { return leftPopup_; }
    void SetLeftPopup(bool value) { leftPopup_ = value; }
    // Hide the application's task-bar window as soon as the component has been loaded (default false).
    bool StartMinimized() const { return startMinimized_; }
    void SetStartMinimized(bool value) { startMinimized_ = value; }

    // The hidden window that receives the shell's callbacks.
    HWND Handle() const { return notifyData_.Wnd; }

    // X and Y of the mouse events are the cursor's screen position.
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;

protected:
    // Raise the events when assigned, with the component as Sender.
    virtual void TrayClick();
    virtual void TrayDblClick();
    virtual void TrayMouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void TrayMouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void TrayMouseMove(TShiftState Shift, int X, int Y);

private:
    bool FillNotifyData();
    void TrayWndProc(TMessage& Message);
    void TrayMouseMessage(UINT mouseMessage);

    TNotifyIconData notifyData_;
    std::unique_ptr<TIcon> icon_;
    bool iconVisible_ = true;
    std::string hint_;
    bool showHint_ = false;
    TPopupMenu* popupMenu_ = nullptr;
    bool leftPopup_ = false;
    bool startMinimized_ = false;
    bool firstRestore_ = true;
    bool leftPressed_ = false;
};
