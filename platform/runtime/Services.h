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
    // What was given; nullptr for a service nobody gave.
    TimerService* timers = nullptr;
    MessageBoxService* messages = nullptr;
    ShellService* shell = nullptr;
    TrayService* tray = nullptr;
    PopupMenuService* menus = nullptr;
    TClipboard* clipboard = nullptr;
    CursorService* cursor = nullptr;

    // Each raises an error naming the service when none was given.
    TimerService& Timers() const;
    MessageBoxService& Messages() const;
    ShellService& Shell() const;
    TrayService& Tray() const;
    PopupMenuService& Menus() const;
    TClipboard& Clipboard() const;
    CursorService& Cursor() const;
};
