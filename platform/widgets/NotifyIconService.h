#pragma once

#include "Icon.h"
#include "WinTypes.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// What Shell_NotifyIcon is asked to do with the icon named by the record's window and uID.
inline constexpr UINT NIM_ADD = 0;
inline constexpr UINT NIM_MODIFY = 1;
inline constexpr UINT NIM_DELETE = 2;

// Which fields of the record are valid.
inline constexpr UINT NIF_MESSAGE = 0x1;
inline constexpr UINT NIF_ICON = 0x2;
inline constexpr UINT NIF_TIP = 0x4;

// One icon of the notification area, described as the shell takes it.
struct TNotifyIconData {
    std::uint32_t cbSize = 0; // bytes of the record as its writer knows it (88 for the first form)
    HWND Wnd = nullptr;       // receives the callback messages; with uID it names the icon
    UINT uID = 0;             // the writer's number for the icon
    UINT uFlags = 0;          // NIF_ bits
    // Sent to Wnd with wParam = uID and lParam = the mouse message (WM_LBUTTONDOWN ...).
    UINT uCallbackMessage = 0;
    HICON hIcon = nullptr; // picture, copied by the call
    char szTip[64] = {};   // tip, Windows-1252, zero-terminated; read up to the first zero or 64 bytes
};

// The tip of a record as text: the bytes before the first zero, at most 64.
std::string TipOf(const TNotifyIconData& data);

// How the user touched an icon, as a desktop reports it.
enum class TTrayActivation {
    Click,       // left button
    Context,     // right button or the menu key
    DoubleClick, // left button twice
    MiddleClick,
};

// The mouse messages an activation stands for, in the order they are delivered: a click is a
// button-down followed by a button-up, a double click only the double-click message.
std::vector<UINT> MouseMessagesOf(TTrayActivation activation);

// The notification area.
class NotifyIconService {
public:
    virtual ~NotifyIconService() = default;
    // NIM_ADD fails for an icon that is already there, NIM_MODIFY and NIM_DELETE for one that is not.
    // Returns whether the shell accepted.
    virtual bool NotifyIcon(UINT message, const TNotifyIconData& data) = 0;
};

class QSystemTrayIcon;

// Icons of the desktop's system tray (QSystemTrayIcon). The desktop's activations arrive as the
// record's callback message at its window. Without a system tray no icon can be added, as when the
// shell is not running; an icon is removed whether or not the tray is still there.
class QtNotifyIconService : public NotifyIconService {
public:
    QtNotifyIconService();
    ~QtNotifyIconService() override;
    QtNotifyIconService(const QtNotifyIconService&) = delete;
    QtNotifyIconService& operator=(const QtNotifyIconService&) = delete;

    bool NotifyIcon(UINT message, const TNotifyIconData& data) override;
    // Whether the desktop offers a system tray now.
    static bool Available();

private:
    struct Icon;
    void Apply(Icon& icon, const TNotifyIconData& data);
    void Deliver(std::pair<HWND, UINT> key, TTrayActivation activation);

    std::map<std::pair<HWND, UINT>, std::unique_ptr<Icon>> icons_;
};

// A notification area in memory: records every call, keeps the icons the calls leave, and lets a
// test touch an icon as a user would.
class RecordingNotifyIconService : public NotifyIconService {
public:
    struct Call {
        UINT Message = NIM_ADD;
        TNotifyIconData Data;
    };

    bool NotifyIcon(UINT message, const TNotifyIconData& data) override;

    const std::vector<Call>& Calls() const { return calls_; }
    void Clear() { calls_.clear(); }
    // Shown icons in the order they were added.
    std::vector<TNotifyIconData> Icons() const;
    // The shown icon of wnd and id, or nullptr.
    const TNotifyIconData* Find(HWND wnd, UINT id) const;
    // false: every call fails, as when the shell is not running (the calls are still recorded).
    void SetShellRunning(bool running) { running_ = running; }

    // Sends mouseMessage (WM_LBUTTONDOWN ...) as the shell would: the icon's callback message to
    // its window, when the icon is shown and has NIF_MESSAGE. Returns whether it was sent.
    bool SendMouse(HWND wnd, UINT id, UINT mouseMessage);
    // Sends the messages of an activation one after another, stopping when the icon has gone.
    bool Activate(HWND wnd, UINT id, TTrayActivation activation);

private:
    bool running_ = true;
    std::vector<Call> calls_;
    std::vector<TNotifyIconData> icons_;
};

// The installed service (the Qt one until SetNotifyIconService installs another). Not owned.
NotifyIconService& CurrentNotifyIconService();
// Installs a service (nullptr returns to the Qt one); the caller keeps it alive.
void SetNotifyIconService(NotifyIconService* service);

// Shell_NotifyIcon through the installed service; false for a null record.
bool Shell_NotifyIcon(UINT message, const TNotifyIconData* data);
