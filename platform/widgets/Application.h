#pragma once

#include "Component.h"
#include "Form.h"
#include "WinTypes.h"

#include <exception>
#include <string>

// The program: its title, its forms and its message loop. The first form created with CreateForm
// is the main form; Run shows it (when ShowMainForm is set) and returns when it closes.
class TApplication : public TComponent {
public:
    explicit TApplication(TComponent* AOwner);
    ~TApplication() override;

    // Prepares the window system; also done by the first control that is created.
    void Initialize();
    // Creates a form owned by the application, sets Reference before OnCreate runs, and ends the
    // form's description (Loaded, then OnCreate).
    template <class T> void CreateForm(T*& Reference) {
        Reference = new T(this);
        FormCreated(Reference);
    }
    // Runs the message loop until Terminate; then frees the forms.
    void Run();
    // Ends the message loop (at once when it is not running: Run then returns at once).
    void Terminate();
    bool Terminated() const { return terminated_; }
    // Handles the window system's pending events and returns.
    void ProcessMessages();

    TForm* MainForm() const { return mainForm_; }
    // Windows-1252; the caption of message boxes.
    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& value) { title_ = value; }
    // Whether Run shows the main form (default true).
    bool ShowMainForm() const { return showMainForm_; }
    void SetShowMainForm(bool value) { showMainForm_ = value; }
    // The application's own (task-bar) window: it has no picture; with WS_EX_TOOLWINDOW in its
    // extended style (WindowStyle.h) no form of the program has a task-bar button.
    HWND Handle();
    // Whether the application may show task-bar buttons (false after WS_EX_TOOLWINDOW).
    bool ShowTaskBarButtons() const { return showTaskBarButtons_; }
    void SetShowTaskBarButtons(bool value);
    // Whether the application's own window was last shown (ShowWindow on Handle) rather than hidden.
    bool WindowShown() const { return windowShown_; }

    // The default report of an error that escaped an event handler: a message box with its text
    // (none while the box of an earlier error is still open).
    void ShowException(const std::exception& error);

private:
    void FormCreated(TForm* form);

    TForm* mainForm_ = nullptr;
    std::string title_;
    bool showMainForm_ = true;
    bool terminated_ = false;
    bool running_ = false;
    bool showTaskBarButtons_ = true;
    bool windowShown_ = true;
    bool showingException_ = false;
    HWND handle_ = nullptr;
};

// The one application object; exists for the whole process.
extern TApplication* Application;
