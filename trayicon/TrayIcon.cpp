/*
 * Keeps one notification area icon in step with the component's properties and turns the area's
 * reports into events. The setters store a value and, where the area must know, pass it on through
 * AddTrayIcon, DeleteTrayIcon or ModifyTrayIcon, which do nothing until Ready allows it. Two flags
 * are kept apart: iconVisible_ is what is wanted, accepted_ is what the area has taken. Reports
 * come back through Activated, which calls the virtual Tray methods that raise the events.
 */
#include "TrayIcon.h"

#include "Application.h"

namespace {

TShiftState CurrentShiftState() {
    TShiftState shift;
    // A key that is down sets the high bit, which makes the result negative; a toggled key that is
    // up gives 1 and doesn't count.
    if (GetKeyState(VK_SHIFT) < 0)
        shift << ssShift;
    if (GetKeyState(VK_CONTROL) < 0)
        shift << ssCtrl;
    if (GetKeyState(VK_MENU) < 0)
        shift << ssAlt;
    return shift;
}

TShiftState ButtonState(TMouseButton button) {
    return TShiftState{button == mbLeft ? ssLeft : button == mbRight ? ssRight : ssMiddle};
}

} // namespace

TTrayIcon::TTrayIcon(TComponent* AOwner) : TComponent(AOwner), icon_(std::make_unique<TIcon>()) {}

TTrayIcon::~TTrayIcon() {
    // An icon that was never shown has nothing to remove, so the hidden instances never reach the area.
    if (iconVisible_)
        SetIconVisible(false);
}

void TTrayIcon::Loaded() {
    // The inherited call goes first, as AddTrayIcon refuses while csLoading is still in the
    // component's state.
    TComponent::Loaded();
    if (iconVisible_)
        SetIconVisible(true);
    if (startMinimized_)
        Application->SetShowMainForm(false);
}

bool TTrayIcon::Ready() const {
    const TComponentState state = ComponentState();
    return !state.Contains(csDesigning) && !state.Contains(csLoading);
}

std::string TTrayIcon::Tip() const {
    return showHint_ ? hint_.substr(0, TRAY_TIP_LENGTH) : std::string();
}

bool TTrayIcon::AddTrayIcon() {
    if (!Ready())
        return false;
    // The icon object is made once and reused after a delete. A menu assigned before this point
    // had no icon to go to, so it is handed over here.
    if (!notify_) {
        notify_ = ProgramServices().Tray().CreateIcon();
        notify_->OnActivated = [this](TTrayActivation activation) { Activated(activation); };
        notify_->SetContextMenu(popupMenu_);
    }
    const bool accepted = notify_->Show(*icon_, Tip());
    // A second add of an icon that is there fails, and the icon stays.
    accepted_ = accepted_ || accepted;
    // Set even when the area refused, so that InNotificationArea knows to offer the icon again.
    iconVisible_ = true;
    return accepted;
}

bool TTrayIcon::DeleteTrayIcon() {
    if (!Ready())
        return false;
    // Without an icon object there is nothing to hide and the result is false, yet both flags are
    // still cleared.
    const bool accepted = notify_ && notify_->Hide();
    accepted_ = false;
    iconVisible_ = false;
    return accepted;
}

bool TTrayIcon::ModifyTrayIcon() {
    return Ready() && notify_ && notify_->Update(*icon_, Tip());
}

void TTrayIcon::SetHint(const std::string& value) {
    // Before the first add the modify does nothing; the text is kept and goes out with that add
    // through Tip.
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
    // While loading, the calls above return before they touch the flag, so the wish is recorded
    // here for Loaded to carry out.
    iconVisible_ = value;
}

void TTrayIcon::SetPopupMenu(TPopupMenu* value) {
    popupMenu_ = value;
    if (notify_)
        notify_->SetContextMenu(popupMenu_);
}

void TTrayIcon::RestoreWindows() {
    Application->SetShowMainForm(true);
    // There may be no main form yet; then the flag set above is all that takes effect.
    if (TForm* mainForm = Application->MainForm()) {
        mainForm->Show();
        if (mainForm->WindowState() == wsMinimized)
            mainForm->SetWindowState(wsNormal);
    }
}

void TTrayIcon::HideWindows() {
    Application->SetShowMainForm(false);
    if (TForm* mainForm = Application->MainForm())
        mainForm->Hide();
}

bool TTrayIcon::InNotificationArea() {
    if (iconVisible_ && !accepted_)
        AddTrayIcon();
    // Having been accepted once is not enough, as the area itself can be gone by now.
    return accepted_ && ProgramServices().Tray().AreaPresent();
}

void TTrayIcon::PopupAtCursor() {
    if (!popupMenu_ || !popupMenu_->AutoPopup())
        return;
    TPoint cursor;
    if (!GetCursorPos(cursor))
        return;
    // Set before the menu opens, so that its handlers can already tell which component it belongs
    // to.
    popupMenu_->SetPopupComponent(this);
    popupMenu_->Popup(cursor.X, cursor.Y);
}

void TTrayIcon::Press(TMouseButton button, TShiftState held) {
    TPoint cursor;
    GetCursorPos(cursor);
    // The button is added to the modifier keys: a left press with Ctrl down passes ssCtrl and
    // ssLeft.
    TrayMouseDown(button, held + ButtonState(button), cursor.X, cursor.Y);
}

void TTrayIcon::Release(TMouseButton button, TShiftState held) {
    TPoint cursor;
    GetCursorPos(cursor);
    TrayMouseUp(button, held + ButtonState(button), cursor.X, cursor.Y);
}

void TTrayIcon::Activated(TTrayActivation activation) {
    switch (activation) {
    case TTrayActivation::Click:
        // One report stands for a whole click, so press and release are both raised from it. The
        // modifier keys are read again for the release, since the menu and the handlers run in
        // between.
        Press(mbLeft, CurrentShiftState());
        if (leftPopup_)
            PopupAtCursor();
        TrayClick();
        Release(mbLeft, CurrentShiftState());
        break;
    // PopupAtCursor is not called here, as it would open a second menu; AutoPopup therefore has no
    // say in this case.
    case TTrayActivation::Context:
        Press(mbRight, CurrentShiftState());
        // The area shows the menu it was handed.
        if (popupMenu_)
            popupMenu_->SetPopupComponent(this);
        Release(mbRight, CurrentShiftState());
        break;
    case TTrayActivation::MiddleClick:
        Press(mbMiddle, CurrentShiftState());
        Release(mbMiddle, CurrentShiftState());
        break;
    case TTrayActivation::DoubleClick:
        TrayDblClick();
        break;
    case TTrayActivation::Activate:
        TrayActivate();
        break;
    }
}

// This method and those below are where a descendant can step in: an override that leaves out the
// inherited call keeps the assigned handler from running.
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

void TTrayIcon::TrayActivate() {
    if (OnActivate)
        OnActivate(this);
}
