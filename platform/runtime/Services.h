#pragma once

class CursorService;
class MessageBoxService;
class PopupMenuService;
class ShellService;
class TClipboard;
class TimerService;
class TrayService;

// The outside world as the components reach it: the program's main() hands the live services to
// the application once, tests hand it doubles. Not owned; each must outlive its use.
struct TServices {
    TimerService* Timers = nullptr;
    MessageBoxService* Messages = nullptr;
    ShellService* Shell = nullptr;
    TrayService* Tray = nullptr;
    PopupMenuService* Menus = nullptr;
    TClipboard* Clipboard = nullptr;
    CursorService* Cursor = nullptr;
};
