#pragma once

#include <functional>

// The one running copy of the program in the user's desktop session. A later start finds it, asks
// it to show its window and ends, instead of opening a second window and a second tray icon.
class InstanceService {
public:
    virtual ~InstanceService() = default;
    // Makes this process the running copy: true. false when another copy already is one. true as
    // well when the desktop gives no way to find a running copy: the program then runs on its own.
    virtual bool Claim() = 0;
    // Asks the running copy to show and raise its window; false when none answers.
    virtual bool ActivateRunningCopy() = 0;
    // Stops being the running copy, so that a copy started from now on becomes it.
    virtual void Release() = 0;

    // Run in the running copy when a later start asks for its window.
    std::function<void()> OnActivate;
};
