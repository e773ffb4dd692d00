#include "Application.h"
#include "Clipboard.h"
#include "CursorService.h"
#include "MessageBoxService.h"
#include "NotifyIcon.h"
#include "PopupMenuService.h"
#include "ShellService.h"
#include "TimerService.h"
#include "nivara3Unit.h"

int main() {
    // The one place where the program meets the outside world; tests hand in doubles instead.
    QtTimerService timers;
    QtMessageBoxService messages;
    DesktopShellService shell;
    QtTrayService tray;
    QtPopupMenuService menus;
    QtClipboard clipboard;
    QtCursorService cursor;
    Application->Initialize({&timers, &messages, &shell, &tray, &menus, &clipboard, &cursor});
    // No window of the program has a task-bar button; it lives in the notification area.
    Application->SetShowTaskBarButtons(false);
    Application->SetTitle(kProgramTitle);
    Application->CreateForm(Form1);
    Application->Run();
    return 0;
}
