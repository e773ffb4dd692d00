#pragma once

// Doubles of the outside world for tests, and the calls that hand them to the application (the
// program's main() hands it the live services once; a test replaces single ones, and nullptr takes
// one away).

#include "Clipboard.h"
#include "CursorService.h"
#include "Graphic.h"
#include "InstanceService.h"
#include "ManualTimerService.h"
#include "MessageBoxService.h"
#include "NotifyIcon.h"
#include "PopupMenuService.h"
#include "ShellService.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

void SetTimerService(TimerService* service);
void SetMessageBoxService(MessageBoxService* service);
void SetShellService(ShellService* service);
void SetTrayService(TrayService* service);
void SetPopupMenuService(PopupMenuService* service);
void SetClipboard(TClipboard* clipboard);
void SetCursorService(CursorService* service);
void SetInstanceService(InstanceService* service);

// Records every message and returns at once, as if the user had pressed OK.
class RecordingMessageBoxService : public MessageBoxService {
public:
    struct Entry {
        std::string Text;
        bool Error = false;
    };

    void Show(const std::string& text, bool error) override;

    const std::vector<Entry>& Entries() const { return entries_; }
    // Only the texts, in the order shown.
    std::vector<std::string> Texts() const;
    void Clear() { entries_.clear(); }

private:
    std::vector<Entry> entries_;
};

// Records every call in order and answers with the result SetResult chose (success by default).
class RecordingShellService : public ShellService {
public:
    struct Call {
        std::string Operation;
        std::string File;
        std::string Parameters;
        std::string Directory;
        int ShowCommand = 0;
        bool operator==(const Call&) const = default;
    };
    struct Program {
        std::string Path;
        std::vector<std::string> Arguments;
        bool operator==(const Program&) const = default;
    };

    int ShellExecute(const std::string& operation, const std::string& file, const std::string& parameters,
                     const std::string& directory, int showCommand) override;
    // Records the program and answers as SetResult chose: started when the result is above 32.
    bool StartProgram(const std::string& path, const std::vector<std::string>& arguments) override;

    const std::vector<Call>& Calls() const { return calls_; }
    const std::vector<Program>& Programs() const { return programs_; }
    void SetResult(int result) { result_ = result; }
    void Clear() {
        calls_.clear();
        programs_.clear();
    }

private:
    int result_ = SHELL_EXECUTE_SUCCESS;
    std::vector<Call> calls_;
    std::vector<Program> programs_;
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
    // The open menu's entries as a user sees them ("-" for a line).
    std::vector<std::string> ShownCaptions() const;
    // Closes the open menu and clicks its entry with this caption (not a line).
    // false, leaving the menu open, when there is no such entry.
    bool Choose(const std::string& caption);
    // Closes the open menu without a choice.
    void Dismiss() { open_ = nullptr; }

private:
    std::vector<Shown> popups_;
    TPopupMenu* open_ = nullptr;
};

// A notification area in memory: records what the icons are told, keeps those that are shown, and
// lets a test touch an icon as a user would.
class RecordingTrayService : public TrayService {
public:
    struct Call {
        std::string What; // "add", "modify" or "delete"
        int Icon = 0;     // the icon's number: 1 for the first one made, and so on
        std::string Tip;
        bool Accepted = false;
    };
    // What the area shows of one icon.
    struct Entry {
        int Number = 0;
        bool Shown = false;
        std::string Tip;
        TIcon Picture;
        TPopupMenu* Menu = nullptr;
        NotifyIcon* Icon = nullptr; // nullptr once the icon is freed
    };

    std::unique_ptr<NotifyIcon> CreateIcon() override;
    bool AreaPresent() const override { return present_; }

    const std::vector<Call>& Calls() const { return calls_; }
    void Clear() { calls_.clear(); }
    // The icons shown now, in the order they were made.
    std::vector<const Entry*> Shown() const;
    // How many icons were made.
    int Made() const { return static_cast<int>(entries_.size()); }
    // false: no icon can be shown, as on a desktop without a notification area; icons shown
    // before stay in the list, as a tray that comes back shows them again.
    void SetAreaPresent(bool present) { present_ = present; }

    // Touches the n-th shown icon (0 first) as a user would; for Context the area shows the icon's
    // menu. false when there is no such icon.
    bool Activate(std::size_t shown, TTrayActivation activation);
    // The menu the area shows now, or nullptr; its entries; a choice closes it and clicks the entry.
    TPopupMenu* OpenMenu() const { return open_; }
    std::vector<std::string> ShownCaptions() const;
    bool Choose(const std::string& caption);

private:
    friend class RecordingNotifyIcon;
    std::vector<std::unique_ptr<Entry>> entries_;
    std::vector<Call> calls_;
    bool present_ = true;
    TPopupMenu* open_ = nullptr;
};

// A pointer and keys that a test sets.
class ManualCursorService : public CursorService {
public:
    bool GetCursorPos(TPoint& point) const override;
    std::int16_t GetKeyState(int virtualKey) const override;

    void SetCursorPos(TPoint point) { position_ = point; }
    // false: GetCursorPos fails and leaves its argument alone.
    void SetCursorReadable(bool readable) { readable_ = readable; }
    void SetKeyDown(int virtualKey, bool down);

private:
    TPoint position_;
    bool readable_ = true;
    std::set<int> down_;
};

// A clipboard in memory.
class MemoryClipboard : public TClipboard {
public:
    std::string GetAsText() const override { return text_; }
    void SetAsText(const std::string& text) override { text_ = text; }

private:
    std::string text_;
};

// A desktop session in memory, with or without another copy of the program running, that records
// what the program asks of it ("claim", "activate", "release").
class RecordingInstanceService : public InstanceService {
public:
    enum class TOtherCopy {
        None,      // no other copy runs: a claim succeeds
        Answering, // another copy runs and shows its window when asked
        Silent,    // another copy runs and never answers
        Ending,    // another copy runs, does not answer the request and is gone after it
    };

    bool Claim() override;
    bool ActivateRunningCopy() override;
    void Release() override;

    void SetOtherCopy(TOtherCopy other) { other_ = other; }
    // Whether this process is the running copy now.
    bool Claimed() const { return claimed_; }
    const std::vector<std::string>& Calls() const { return calls_; }
    void Clear() { calls_.clear(); }
    // Runs at each release, when it is given: a test notes there what has happened by then.
    std::function<void()> WhenReleased;

private:
    TOtherCopy other_ = TOtherCopy::None;
    bool claimed_ = false;
    std::vector<std::string> calls_;
};
