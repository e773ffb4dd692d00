/*
 * Routes show commands to whichever service is installed. The free ShowWindow asks
 * CurrentShowWindowService at each call, so a newly installed service takes effect at once, and
 * with none installed the registry-backed one, built on first use, answers.
 */
#include "ShowWindowService.h"

#include "MessageWindow.h"

namespace {

ShowWindowService* installed = nullptr;

} // namespace

bool RegistryShowWindowService::ShowWindow(HWND wnd, int command) {
    return ApplyShowCommand(wnd, command);
}

bool RecordingShowWindowService::ShowWindow(HWND wnd, int command) {
    calls_.push_back({wnd, command});
    // Without passing on, the answer is false whatever the window's real state.
    return passOn_ ? ApplyShowCommand(wnd, command) : false;
}

ShowWindowService& CurrentShowWindowService() {
    static RegistryShowWindowService registry;
    return installed ? *installed : registry;
}

void SetShowWindowService(ShowWindowService* service) {
    installed = service;
}

bool ShowWindow(HWND wnd, int command) {
    return CurrentShowWindowService().ShowWindow(wnd, command);
}
