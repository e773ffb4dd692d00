#include "Application.h"

#include "Exceptions.h"
#include "MessageBoxService.h"
#include "QtControl.h"

#include <QApplication>
#include <QScopedValueRollback>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

TApplication* Application = new TApplication(nullptr);

namespace {

// Qt's messages while the window system starts, told once it has started. When it cannot start,
// Qt writes several lines of its own and aborts; one line of the program's says it instead.
struct HeldMessage {
    QtMsgType Type;
    std::string File, Function, Category;
    int Line;
    QString Text;
};
std::vector<HeldMessage> heldMessages;

[[noreturn]] void NoWindowSystem() {
    std::string line = program_invocation_short_name;
    std::string displays;
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(variable);
        if (value && *value)
            displays += std::string(displays.empty() ? "" : ", ") + variable + "=" + value;
    }
    if (displays.empty())
        line += ": no display to open the window on: DISPLAY and WAYLAND_DISPLAY are not set\n";
    else
        line += ": cannot connect to the display (" + displays + ")\n";
    std::fputs(line.c_str(), stderr);
    std::_Exit(1);
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg)
        NoWindowSystem();
    const auto copy = [](const char* text) { return std::string(text ? text : ""); };
    heldMessages.push_back({type, copy(context.file), copy(context.function), copy(context.category),
                            context.line, text});
}

} // namespace

TApplication::TApplication(TComponent* AOwner) : TComponent(AOwner) {}

void TApplication::Initialize(const TServices& services) {
    if (!QCoreApplication::instance()) {
        const QtMessageHandler previous = qInstallMessageHandler(HoldMessage);
        EnsureQtApplication();
        qInstallMessageHandler(previous);
        for (const HeldMessage& held : heldMessages) {
            const QMessageLogContext context(held.File.c_str(), held.Line, held.Function.c_str(),
                                             held.Category.c_str());
            qt_message_output(held.Type, context, held.Text);
        }
        heldMessages.clear();
    }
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
