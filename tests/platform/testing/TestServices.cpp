/*
 * Hands test doubles to the application and implements those that record what the program asks of
 * them. Each Set function goes through one helper that copies the current services, swaps a single
 * pointer and initializes the application again. The menu and tray doubles remember which menu is
 * open, and a test's choice clicks the item found by its caption. The tray keeps a lasting entry
 * for each icon, which the icon object updates while it lives.
 */
#include "TestServices.h"

#include "Application.h"
#include "MenuItem.h"
#include "PopupMenu.h"

namespace {

// The member pointer names the slot to change, and T ties the service's type to it, so a service
// cannot land in the wrong slot. The others keep their current values because the copy starts from
// ProgramServices().
template <class T> void Replace(T* TServices::*which, T* service) {
    TServices services = ProgramServices();
    services.*which = service;
    Application->Initialize(services);
}

// What any menu shows, wherever it is shown, and a user's choice in it.
std::vector<std::string> CaptionsOf(const TPopupMenu& menu) {
    std::vector<std::string> captions;
    for (int i = 0; i < menu.Items()->Count(); ++i)
        captions.push_back(menu.Items()->Items(i)->Caption());
    return captions;
}

bool ChooseIn(const TPopupMenu& menu, const std::string& caption) {
    // Searches the menu's top level only, and the first match wins when two items share a caption.
    // Lines are skipped even if the caption asked for is theirs.
    for (int i = 0; i < menu.Items()->Count(); ++i)
        if (TMenuItem* item = menu.Items()->Items(i); !item->IsLine() && item->Caption() == caption) {
            // Nothing of the menu is touched after Click, since its handler may rebuild it.
            item->Click();
            return true;
        }
    return false;
}

} // namespace

void SetTimerService(TimerService* service) {
    Replace(&TServices::timers, service);
}
void SetMessageBoxService(MessageBoxService* service) {
    Replace(&TServices::messages, service);
}
void SetShellService(ShellService* service) {
    Replace(&TServices::shell, service);
}
void SetTrayService(TrayService* service) {
    Replace(&TServices::tray, service);
}
void SetPopupMenuService(PopupMenuService* service) {
    Replace(&TServices::menus, service);
}
void SetClipboard(TClipboard* clipboard) {
    Replace(&TServices::clipboard, clipboard);
}
void SetCursorService(CursorService* service) {
    Replace(&TServices::cursor, service);
}
void SetInstanceService(InstanceService* service) {
    Replace(&TServices::instance, service);
}

// ---- message boxes, shell

void RecordingMessageBoxService::Show(const std::string& text, bool error) {
    entries_.push_back({text, error});
}

std::vector<std::string> RecordingMessageBoxService::Texts() const {
    std::vector<std::string> texts;
    for (const Entry& entry : entries_)
        texts.push_back(entry.Text);
    return texts;
}

int RecordingShellService::ShellExecute(const std::string& operation, const std::string& file,
                                        const std::string& parameters, const std::string& directory,
                                        int showCommand) {
    calls_.push_back({operation, file, parameters, directory, showCommand});
    return result_;
}

bool RecordingShellService::StartProgram(const std::string& path, const std::vector<std::string>& arguments) {
    programs_.push_back({path, arguments});
    // Follows the ShellExecute convention: 33 means started, 32 is still a failure.
    return result_ > 32;
}

// ---- menus

void RecordingPopupMenuService::Popup(TPopupMenu& menu, TPoint at) {
    popups_.push_back({&menu, at});
    open_ = &menu;
}

void RecordingPopupMenuService::Forget(TPopupMenu& menu) {
    // Only the open menu is dropped. Its records in popups_ keep their pointers, which may outlive
    // the menu and then serve for comparison only.
    if (open_ == &menu)
        open_ = nullptr;
}

std::vector<std::string> RecordingPopupMenuService::ShownCaptions() const {
    return open_ ? CaptionsOf(*open_) : std::vector<std::string>{};
}

bool RecordingPopupMenuService::Choose(const std::string& caption) {
    // A menu without entries offers nothing to choose and stays open.
    if (!open_ || CaptionsOf(*open_).empty())
        return false;
    TPopupMenu* menu = open_;
    // Closed before the click, so that a menu opened by the item's handler remains open
    // afterwards. When nothing matched no handler has run, and the old menu is put back.
    open_ = nullptr;
    if (ChooseIn(*menu, caption))
        return true;
    open_ = menu;
    return false;
}

// ---- the notification area

class RecordingNotifyIcon : public NotifyIcon {
public:
    RecordingNotifyIcon(RecordingTrayService& area, RecordingTrayService::Entry& entry)
        : area_(area), entry_(entry) {
        entry_.Icon = this;
    }
    // The entry belongs to the tray service and stays after the icon is gone, with its last tip
    // and picture. Freeing an icon takes it off the area without recording a "delete". The service
    // must outlive its icons.
    ~RecordingNotifyIcon() override {
        entry_.Icon = nullptr;
        entry_.Shown = false;
    }

    bool Show(const TIcon& icon, const std::string& tip) override {
        // Adding an icon that is already shown is refused, as is adding one without an area. A
        // refused call is recorded too, but leaves the entry's tip and picture as they were.
        const bool accepted = area_.present_ && !entry_.Shown;
        if (accepted) {
            entry_.Shown = true;
            Apply(icon, tip);
        }
        area_.calls_.push_back({"add", entry_.Number, tip, accepted});
        return accepted;
    }
    bool Update(const TIcon& icon, const std::string& tip) override {
        // Depends only on the icon being shown, so updates are still accepted after the area is
        // gone.
        const bool accepted = entry_.Shown;
        if (accepted)
            Apply(icon, tip);
        area_.calls_.push_back({"modify", entry_.Number, tip, accepted});
        return accepted;
    }
    bool Hide() override {
        const bool accepted = entry_.Shown;
        entry_.Shown = false;
        // Hide is given no tip, so the record carries the last one accepted.
        area_.calls_.push_back({"delete", entry_.Number, entry_.Tip, accepted});
        return accepted;
    }
    void SetContextMenu(TPopupMenu* menu) override { entry_.Menu = menu; }

private:
    void Apply(const TIcon& icon, const std::string& tip) {
        entry_.Picture.Assign(&icon);
        entry_.Tip = tip;
    }

    RecordingTrayService& area_;
    RecordingTrayService::Entry& entry_;
};

std::unique_ptr<NotifyIcon> RecordingTrayService::CreateIcon() {
    entries_.push_back(std::make_unique<Entry>());
    entries_.back()->Number = static_cast<int>(entries_.size());
    // The icon keeps a reference to its entry. Entries are allocated one by one, so the reference
    // stays valid when the vector grows.
    return std::make_unique<RecordingNotifyIcon>(*this, *entries_.back());
}

std::vector<const RecordingTrayService::Entry*> RecordingTrayService::Shown() const {
    std::vector<const Entry*> shown;
    for (const auto& entry : entries_)
        if (entry->Shown)
            shown.push_back(entry.get());
    return shown;
}

bool RecordingTrayService::Activate(std::size_t shown, TTrayActivation activation) {
    const std::vector<const Entry*> icons = Shown();
    // The index counts shown icons, not made ones: with the first icon hidden and the second
    // shown, 0 means the second.
    if (shown >= icons.size())
        return false;
    const Entry& entry = *icons[shown];
    // The menu opens before the handler runs, so the handler already finds it open. Other
    // activations leave an open menu as it is.
    if (activation == TTrayActivation::Context && entry.Menu)
        open_ = entry.Menu;
    // Icon is set for a shown entry, because the icon's destructor clears both together.
    if (entry.Icon->OnActivated)
        entry.Icon->OnActivated(activation);
    return true;
}

std::vector<std::string> RecordingTrayService::ShownCaptions() const {
    return open_ ? CaptionsOf(*open_) : std::vector<std::string>{};
}

bool RecordingTrayService::Choose(const std::string& caption) {
    TPopupMenu* menu = open_;
    // Closes the menu even when the caption is not found, unlike
    // RecordingPopupMenuService::Choose.
    open_ = nullptr;
    return menu && ChooseIn(*menu, caption);
}

// ---- pointer and keys

namespace {
// The high bit marks a key as down, which makes the value negative as a 16-bit number; the low
// toggle bit is never set here.
constexpr std::int16_t kDown = std::int16_t(0x8000);
}

bool ManualCursorService::GetCursorPos(TPoint& point) const {
    if (!readable_)
        return false;
    point = position_;
    return true;
}

std::int16_t ManualCursorService::GetKeyState(int virtualKey) const {
    return down_.count(virtualKey) ? kDown : 0;
}

void ManualCursorService::SetKeyDown(int virtualKey, bool down) {
    if (down)
        down_.insert(virtualKey);
    else
        down_.erase(virtualKey);
}

// ---- the running copy

bool RecordingInstanceService::Claim() {
    calls_.push_back("claim");
    // A claim already held stays held if another copy is set afterwards; only Release gives it up.
    if (other_ == TOtherCopy::None)
        claimed_ = true;
    return claimed_;
}

bool RecordingInstanceService::ActivateRunningCopy() {
    calls_.push_back("activate");
    // The request itself fails, but the other copy is gone after it: claim gives false, activate
    // false, and the next claim true.
    if (other_ == TOtherCopy::Ending)
        other_ = TOtherCopy::None;
    return other_ == TOtherCopy::Answering;
}

void RecordingInstanceService::Release() {
    calls_.push_back("release");
    claimed_ = false;
    // Called last, so the callback sees Claimed() as false and "release" already recorded.
    if (WhenReleased)
        WhenReleased();
}
