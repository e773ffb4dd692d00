/*
 * Holds the program's one shared set of platform services, with short functions that forward to
 * them. Each accessor passes its pointer through Given, so a service must be set in
 * ProgramServices() before its first use; otherwise the call raises Exception instead of following
 * a null pointer.
 */
#include "Services.h"

#include "CursorService.h"
#include "Exceptions.h"
#include "MessageBoxService.h"
#include "ShellService.h"

#include <string>

namespace {

// The word in what completes the message: a null timers pointer gives "The program gave no
// timers".
template <class T> T& Given(T* service, const char* what) {
    if (!service)
        throw Exception(std::string("The program gave no ") + what);
    return *service;
}

} // namespace

TimerService& TServices::Timers() const {
    return Given(timers, "timers");
}
MessageBoxService& TServices::Messages() const {
    return Given(messages, "message boxes");
}
ShellService& TServices::Shell() const {
    return Given(shell, "shell");
}
TrayService& TServices::Tray() const {
    return Given(tray, "notification area");
}
PopupMenuService& TServices::Menus() const {
    return Given(menus, "popup menus");
}
TClipboard& TServices::Clipboard() const {
    return Given(clipboard, "clipboard");
}
CursorService& TServices::Cursor() const {
    return Given(cursor, "cursor");
}
InstanceService& TServices::Instance() const {
    return Given(instance, "running-copy service");
}

TServices& ProgramServices() {
    // Built on the first call and shared by later ones, so a service set through the returned
    // reference is seen by every caller.
    static TServices services;
    return services;
}

void ShowMessage(const std::string& text) {
    ProgramServices().Messages().Show(text, false);
}

bool StartProgram(const std::string& path, const std::vector<std::string>& arguments) {
    return ProgramServices().Shell().StartProgram(path, arguments);
}

bool GetCursorPos(TPoint& point) {
    return ProgramServices().Cursor().GetCursorPos(point);
}

std::int16_t GetKeyState(int virtualKey) {
    return ProgramServices().Cursor().GetKeyState(virtualKey);
}
