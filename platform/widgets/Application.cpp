#include "Application.h"

#include "MessageBoxService.h"
#include "MessageWindow.h"
#include "NativeWidget.h"

#include <QApplication>

TApplication* Application = new TApplication(nullptr);

TApplication::TApplication(TComponent* AOwner) : TComponent(AOwner) {}

TApplication::~TApplication() {
    if (handle_)
        DeallocateHWnd(handle_);
}

void TApplication::Initialize() {
    EnsureQtApplication();
}

void TApplication::FormCreated(TForm* form) {
    if (!mainForm_)
        mainForm_ = form;
    form->FinishCreation();
}

void TApplication::Run() {
    Initialize();
    if (mainForm_ && showMainForm_ && !terminated_)
        mainForm_->Show();
    if (!terminated_) {
        running_ = true;
        QApplication::exec();
        running_ = false;
    }
    // The forms go while the window system is still there.
    DestroyComponents();
    mainForm_ = nullptr;
}

void TApplication::Terminate() {
    terminated_ = true;
    if (running_)
        QCoreApplication::quit();
}

void TApplication::ProcessMessages() {
    EnsureQtApplication();
    QCoreApplication::processEvents();
}

HWND TApplication::Handle() {
    if (!handle_)
        // The task-bar window has no picture; showing or hiding it changes only its state.
        handle_ = AllocateWindowHandle(nullptr, [this](int command) {
            const bool was = windowShown_;
            windowShown_ = command != SW_HIDE && command != SW_MINIMIZE && command != SW_SHOWMINIMIZED &&
                           command != SW_SHOWMINNOACTIVE;
            return was;
        });
    return handle_;
}

void TApplication::SetShowTaskBarButtons(bool value) {
    if (value == showTaskBarButtons_)
        return;
    showTaskBarButtons_ = value;
    for (int i = 0; i < ComponentCount(); ++i)
        if (auto* form = dynamic_cast<TForm*>(Components(i)))
            form->ApplyTaskBarState();
}

void TApplication::ShowException(const std::exception& error) {
    MessageBox(error.what(), title_, MB_OK | MB_ICONERROR);
}

void ReportException(const std::exception& error) {
    Application->ShowException(error);
}
