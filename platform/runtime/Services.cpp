#include "Services.h"

#include "Exceptions.h"

#include <string>

namespace {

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
