#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CursorService;
class InstanceService;
class MessageBoxService;
class PopupMenuService;
class ShellService;
class TClipboard;
class TimerService;
class TranslationCatalogue;
class TrayService;
struct TPoint;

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
    InstanceService* instance = nullptr;
    // Optional: without it the texts stay English (Translation.h).
    const TranslationCatalogue* translations = nullptr;

    // Each raises an error naming the service when none was given.
    TimerService& Timers() const;
    MessageBoxService& Messages() const;
    ShellService& Shell() const;
    TrayService& Tray() const;
    PopupMenuService& Menus() const;
    TClipboard& Clipboard() const;
    CursorService& Cursor() const;
    InstanceService& Instance() const;
};

// The services the program runs on: the application's Initialize sets them.
TServices& ProgramServices();

// Through them: a message with the application's title and an OK button;
// ShellService::StartProgram; the pointer's position and a modifier key's state (CursorService).
void ShowMessage(const std::string& text);
bool StartProgram(const std::string& path, const std::vector<std::string>& arguments);
bool GetCursorPos(TPoint& point);
std::int16_t GetKeyState(int virtualKey);
