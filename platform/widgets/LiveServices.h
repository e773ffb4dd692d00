#pragma once

#include "Clipboard.h"
#include "CursorService.h"
#include "MessageBoxService.h"
#include "NotifyIcon.h"
#include "PopupMenuService.h"
#include "Services.h"
#include "ShellService.h"
#include "TimerService.h"

// The desktop's own services, as the real program runs on them; a program's main() makes one and
// hands Services() to the application.
struct LiveServices {
    QtTimerService Timers;
    QtMessageBoxService Messages;
    DesktopShellService Shell;
    QtTrayService Tray;
    QtPopupMenuService Menus;
    QtClipboard Clipboard;
    QtCursorService Cursor;

    TServices Services() { return {&Timers, &Messages, &Shell, &Tray, &Menus, &Clipboard, &Cursor}; }
};
