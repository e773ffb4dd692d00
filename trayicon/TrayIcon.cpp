#include "TrayIcon.h"

#include "Application.h"
#include "CursorService.h"
#include "MessageWindow.h"
#include "ShowWindowService.h"
#include "WinControl.h"

#include <algorithm>
#include <cstring>

namespace {

TShiftState CurrentShiftState() {
    TShiftState shift;
    if (GetKeyState(VK_SHIFT) < 0)
        shift << ssShift;
    if (GetKeyState(VK_CONTROL) < 0)
        shift << ssCtrl;
    if (GetKeyState(VK_MENU) < 0)
        shift << ssAlt;
    return shift;
}

} // namespace

TTrayIcon::TTrayIcon(TComponent* AOwner) : TComponent(AOwner), icon_(std::make_unique<TIcon>()) {
    notifyData_.cbSize = TRAY_NOTIFY_DATA_SIZE;
    notifyData_.uID = TRAY_ICON_ID;
    notifyData_.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    notifyData_.uCallbackMessage = TRAY_CALLBACK_MESSAGE;
    notifyData_.Wnd = AllocateHWnd([this](TMessage& message) { TrayWndProc(message); });
}

TTrayIcon::~TTrayIcon() {
    // An icon that was never shown has nothing to remove, so the hidden instances never reach the shell.
    if (iconVisible_)
        SetIconVisible(false);
    icon_.reset();
    DeallocateHWnd(notifyData_.Wnd);
}

void TTrayIcon::Loaded() {
    TComponent::Loaded();
    if (iconVisible_)
        SetIconVisible(true);
    if (startMinimized_) {
        Application->SetShowMainForm(false);
        ShowWindow(Application->Handle(), SW_HIDE);
    }
}

bool TTrayIcon::FillNotifyData() {
    const TComponentState state = ComponentState();
    if (state.Contains(csDesigning) || state.Contains(csLoading))
        return false;
    notifyData_.hIcon = icon_->Handle();
    std::memset(notifyData_.szTip, 0, sizeof notifyData_.szTip);
    if (!hint_.empty() && showHint_)
        std::memcpy(notifyData_.szTip, hint_.data(), std::min(hint_.size(), TRAY_TIP_LENGTH));
    return true;
}

bool TTrayIcon::AddTrayIcon() {
    if (!FillNotifyData())
        return false;
    const bool accepted = Shell_NotifyIcon(NIM_ADD, &notifyData_);
    iconVisible_ = true;
    return accepted;
}

bool TTrayIcon::DeleteTrayIcon() {
    if (!FillNotifyData())
        return false;
    const bool accepted = Shell_NotifyIcon(NIM_DELETE, &notifyData_);
    iconVisible_ = false;
    return accepted;
}

bool TTrayIcon::ModifyTrayIcon() {
    if (!FillNotifyData())
        return false;
    return Shell_NotifyIcon(NIM_MODIFY, &notifyData_);
}

void TTrayIcon::SetHint(const std::string& value) {
    hint_ = value;
    ModifyTrayIcon();
}

void TTrayIcon::SetShowHint(bool value) {
    showHint_ = value;
    ModifyTrayIcon();
}

void TTrayIcon::SetIcon(const TIcon* value) {
    icon_->Assign(value);
}

void TTrayIcon::SetIconVisible(bool value) {
    if (value)
        AddTrayIcon();
    else
        DeleteTrayIcon();
    iconVisible_ = value;
}

void TTrayIcon::RestoreWindows() {
    Application->SetShowMainForm(true);
    ShowWindow(Application->Handle(), SW_RESTORE);
    TForm* mainForm = Application->MainForm();
    if (!mainForm)
        return;
    ShowWindow(mainForm->Handle(), SW_RESTORE);
    if (!firstRestore_)
        return;
    // The form's windowed controls are shown once, in ownership order.
    for (int i = 0; i < mainForm->ComponentCount(); ++i) {
        auto* control = dynamic_cast<TWinControl*>(mainForm->Components(i));
        if (control && control->Visible())
            ShowWindow(control->Handle(), SW_SHOWDEFAULT);
    }
    firstRestore_ = false;
}

void TTrayIcon::HideWindows() {
    Application->SetShowMainForm(false);
    ShowWindow(Application->Handle(), SW_HIDE);
    if (TForm* mainForm = Application->MainForm())
        ShowWindow(mainForm->Handle(), SW_HIDE);
}

void TTrayIcon::PopupAtCursor() {
    if (!popupMenu_ || !popupMenu_->AutoPopup())
        return;
    TPoint cursor;
    if (!GetCursorPos(cursor))
        return;
    popupMenu_->SetPopupComponent(this);
    popupMenu_->Popup(cursor.X, cursor.Y);
}

void TTrayIcon::TrayWndProc(TMessage& Message) {
    if (Message.Msg == TRAY_CALLBACK_MESSAGE) {
        TrayMouseMessage(static_cast<UINT>(Message.LParam));
        return;
    }
    if (Message.Msg == WM_QUERYENDSESSION) {
        Message.Result = 1;
        return;
    }
    Message.Result = DefWindowProc(notifyData_.Wnd, Message.Msg, Message.WParam, Message.LParam);
}

void TTrayIcon::TrayMouseMessage(UINT mouseMessage) {
    // Screen pixels, read anew for every message.
    TPoint cursor;
    GetCursorPos(cursor);
    const TShiftState shift = CurrentShiftState();
    switch (mouseMessage) {
    case WM_MOUSEMOVE:
        TrayMouseMove(shift, cursor.X, cursor.Y);
        break;
    case WM_LBUTTONDOWN:
        TrayMouseDown(mbLeft, shift + TShiftState{ssLeft}, cursor.X, cursor.Y);
        leftPressed_ = true;
        if (leftPopup_)
            PopupAtCursor();
        break;
    case WM_LBUTTONUP:
        if (leftPressed_) {
            leftPressed_ = false;
            TrayClick();
        }
        TrayMouseUp(mbLeft, shift + TShiftState{ssLeft}, cursor.X, cursor.Y);
        break;
    case WM_RBUTTONDOWN:
        TrayMouseDown(mbRight, shift + TShiftState{ssRight}, cursor.X, cursor.Y);
        PopupAtCursor();
        break;
    case WM_RBUTTONUP:
        TrayMouseUp(mbRight, shift + TShiftState{ssRight}, cursor.X, cursor.Y);
        break;
    case WM_MBUTTONDOWN:
        TrayMouseDown(mbMiddle, shift + TShiftState{ssMiddle}, cursor.X, cursor.Y);
        break;
    case WM_MBUTTONUP:
        TrayMouseUp(mbMiddle, shift + TShiftState{ssMiddle}, cursor.X, cursor.Y);
        break;
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
        TrayDblClick();
        break;
    default:
        break;
    }
}

void TTrayIcon::TrayClick() {
    if (OnClick)
        OnClick(this);
}

void TTrayIcon::TrayDblClick() {
    if (OnDblClick)
        OnDblClick(this);
}

void TTrayIcon::TrayMouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (OnMouseDown)
        OnMouseDown(this, Button, Shift, X, Y);
}

void TTrayIcon::TrayMouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (OnMouseUp)
        OnMouseUp(this, Button, Shift, X, Y);
}

void TTrayIcon::TrayMouseMove(TShiftState Shift, int X, int Y) {
    if (OnMouseMove)
        OnMouseMove(this, Shift, X, Y);
}
