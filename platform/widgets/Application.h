#pragma once

#include "Component.h"
#include "Form.h"
#include "Geometry.h"
#include "Services.h"

#include <exception>
#include <string>

// The program: its title, its forms, its message loop and the services of the outside world. The
// first form created with CreateForm is the main form; Run shows it (when ShowMainForm is set) and
// returns when it closes.
class TApplication : public TComponent {
public:
    explicit TApplication(TComponent* AOwner);

    // Prepares the window system (also done by the first control that is created) and takes the
    // services the components will use: the program's main() calls it once; a test calls it again to
    // replace single ones. When no window system can be reached, it says so in one line on standard
    // error and ends the process with status 1.
    void Initialize(const TServices& services);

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

    TForm* MainForm() const { return mainForm_; }
    // Windows-1252; the caption of message boxes.
    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& value) { title_ = value; }
    // Whether Run shows the main form (default true).
    bool ShowMainForm() const { return showMainForm_; }
    void SetShowMainForm(bool value) { showMainForm_ = value; }
    // Whether the program's windows may have task-bar buttons (default true); without, every form
    // stays out of the task bar.
    bool ShowTaskBarButtons() const { return showTaskBarButtons_; }
    void SetShowTaskBarButtons(bool value);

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
    bool showingException_ = false;
};

// The one application object; exists for the whole process.
extern TApplication* Application;
