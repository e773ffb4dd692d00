#include "Application.h"

#include "Exceptions.h"
#include "MessageBoxService.h"
#include "QtControl.h"

#include <QApplication>
#include <QScopedValueRollback>
#include <QTimer>

TApplication* Application = new TApplication(nullptr);

TApplication::TApplication(TComponent* AOwner) : TComponent(AOwner) {}

void TApplication::Initialize(const TServices& services) {
    EnsureQtApplication();
    ProgramServices() = services;
}

void TApplication::FormCreated(TForm* form) {
    if (!mainForm_)
        mainForm_ = form;
    form->FinishCreation();
}

void TApplication::Run() {
    EnsureQtApplication();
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

void TApplication::SetShowTaskBarButtons(bool value) {
    if (value == showTaskBarButtons_)
        return;
    showTaskBarButtons_ = value;
    for (int i = 0; i < ComponentCount(); ++i)
        if (auto* form = dynamic_cast<TForm*>(Components(i)))
            form->ApplyTaskBarState();
}

void TApplication::ShowException(const std::exception& error) {
    // An error while the box of an earlier one is open (a timer ticking in its loop) is dropped,
    // so that errors that repeat do not pile up boxes.
    if (showingException_)
        return;
    const QScopedValueRollback<bool> showing(showingException_, true);
    ProgramServices().Messages().Show(error.what(), true);
}

void ReportException(const std::exception& error) {
    Application->ShowException(error);
}

void ReportExceptionLater(const std::exception& error) {
    // One report at a time is waiting; a paint that fails again meanwhile adds none.
    static bool waiting = false;
    if (waiting)
        return;
    waiting = true;
    QTimer::singleShot(0, qApp, [text = std::string(error.what())] {
        waiting = false;
        Application->ShowException(Exception(text));
    });
}
