#pragma once

#include "WinTypes.h"

#include <vector>

// Shows, hides and restores windows by handle (SW_HIDE, SW_SHOW, SW_RESTORE, SW_SHOWDEFAULT ...).
class ShowWindowService {
public:
    virtual ~ShowWindowService() = default;
    // Returns whether the window was visible before.
    virtual bool ShowWindow(HWND wnd, int command) = 0;
};

// Hands the command to the window that registered the handle (MessageWindow.h).
class RegistryShowWindowService : public ShowWindowService {
public:
    bool ShowWindow(HWND wnd, int command) override;
};

// Records every call in order; passes it on to the registered window only when asked to.
class RecordingShowWindowService : public ShowWindowService {
public:
    struct Call {
        HWND Wnd = nullptr;
        int Command = SW_HIDE;
        bool operator==(const Call&) const = default;
    };

    explicit RecordingShowWindowService(bool passOn = false) : passOn_(passOn) {}
    bool ShowWindow(HWND wnd, int command) override;

    const std::vector<Call>& Calls() const { return calls_; }
    void Clear() { calls_.clear(); }

private:
    bool passOn_;
    std::vector<Call> calls_;
};

// The installed service (the registry's until SetShowWindowService installs another). Not owned.
ShowWindowService& CurrentShowWindowService();
// Installs a service (nullptr returns to the registry's); the caller keeps it alive.
void SetShowWindowService(ShowWindowService* service);

// Applies a show command through the installed service; returns whether the window was visible before.
bool ShowWindow(HWND wnd, int command);
