#pragma once

#include "Clipboard.h"
#include "CursorService.h"
#include "InstanceService.h"
#include "MessageBoxService.h"
#include "NotifyIcon.h"
#include "PopupMenuService.h"
#include "Services.h"
#include "ShellService.h"
#include "TimerService.h"
#include "Translation.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class QTimer;
class QTranslator;

// The window system's timers (QTimer); an error escaping a tick is shown and the program goes on.
class QtTimerService : public TimerService {
public:
    ~QtTimerService() override;
    int StartTimer(int intervalMs, std::function<void()> onTimer) override;
    void StopTimer(int id) override;

private:
    std::map<int, QTimer*> timers_;
    int lastId_ = 0;
};

// A modal QMessageBox.
class QtMessageBoxService : public MessageBoxService {
public:
    void Show(const std::string& text, bool error) override;
};

// The desktop's opener (QDesktopServices, for links, mail and documents) and detached processes
// (for programs). A program named with the Windows ".exe" suffix is also found under its name
// without it.
class DesktopShellService : public ShellService {
public:
    int ShellExecute(const std::string& operation, const std::string& file, const std::string& parameters,
                     const std::string& directory, int showCommand) override;
    bool StartProgram(const std::string& path, const std::vector<std::string>& arguments) override;

protected:
    // The two ways out of the process; a test overrides them to see what would be launched. Their
    // texts are UTF-8, as the desktop takes them. url: an absolute, percent-encoded URL (file:// for
    // documents).
    virtual bool OpenWithDesktop(const std::string& url);
    // program: an absolute path; directory: the working directory, empty for the current one.
    virtual bool StartDetached(const std::string& program, const std::vector<std::string>& arguments,
                               const std::string& directory);
};

// The desktop's system tray (QSystemTrayIcon), on X11 trays and StatusNotifierItem hosts alike.
class QtTrayService : public TrayService {
public:
    std::unique_ptr<NotifyIcon> CreateIcon() override;
    bool AreaPresent() const override;
};

// The menu's own QMenu on the screen. A choice is carried out from the event loop after the menu
// has closed, so a handler may free the menu; a freed menu closes its QMenu itself.
class QtPopupMenuService : public PopupMenuService {
public:
    void Popup(TPopupMenu& menu, TPoint at) override;
};

// The desktop's clipboard.
class QtClipboard : public TClipboard {
public:
    std::string GetAsText() const override;
    void SetAsText(const std::string& text) override;
};

// The desktop's pointer and the keyboard modifiers of the event being handled.
class QtCursorService : public CursorService {
public:
    bool GetCursorPos(TPoint& point) const override;
    std::int16_t GetKeyState(int virtualKey) const override;
};

// The running copy found on the session D-Bus by its bus name, which it owns while it runs and
// which goes with its process; the desktop's org.freedesktop.Application interface's Activate asks
// it for its window. Without a session bus every copy runs on its own.
class DBusInstanceService : public InstanceService {
public:
    // busName: the program's name on the bus ("org.example.nivara"); the object answers at the path
    // of the same words ("/org/example/nivara").
    explicit DBusInstanceService(std::string busName);
    ~DBusInstanceService() override;
    bool Claim() override;
    bool ActivateRunningCopy() override;
    void Release() override;

private:
    class Receiver;
    std::string busName_;
    std::string objectPath_;
    std::unique_ptr<Receiver> receiver_;
    bool claimed_ = false;
};

// The program's translations as Qt's .qm files in the resources (":/i18n/nivara_de.qm"): that of the
// first of the user's languages (UserLanguages()) that has one; English, the source, before any
// later one. A length variant is one of the translation's variants.
class QtTranslationCatalogue : public TranslationCatalogue {
public:
    explicit QtTranslationCatalogue(const std::vector<std::string>& languages);
    ~QtTranslationCatalogue() override;
    // The language of the file loaded ("de"), "" for English.
    const std::string& Language() const { return language_; }
    std::vector<std::string> Find(const char* context, const char* text, const char* disambiguation,
                                  int n) const override;

private:
    std::unique_ptr<QTranslator> chosen_;
    std::string language_;
};

// The desktop's own services, as the real program runs on them; a program's main() makes one and
// hands Services() to the application, whose Initialize makes the window system they use.
struct LiveServices {
    QtTimerService Timers;
    QtMessageBoxService Messages;
    DesktopShellService Shell;
    QtTrayService Tray;
    QtPopupMenuService Menus;
    QtClipboard Clipboard;
    QtCursorService Cursor;
    DBusInstanceService Instance{"org.example.nivara"};
    QtTranslationCatalogue Translations{UserLanguages()};

    TServices Services() {
        return {&Timers, &Messages, &Shell, &Tray, &Menus, &Clipboard, &Cursor, &Instance, &Translations};
    }
};
