/*
 * Carries out timers, message boxes, popup menus, clipboard access and pointer and modifier
 * queries through Qt. Text is converted with FromAnsi and ToAnsi where it crosses into Qt. Only
 * the timer service keeps state: a map from id to running QTimer, which it owns until StopTimer or
 * its destructor.
 */
#include "LiveServices.h"

#include "AnsiText.h"
#include "Application.h"
#include "Input.h"
#include "PopupMenu.h"
#include "QtControl.h"

#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

QtTimerService::~QtTimerService() {
    for (auto& entry : timers_)
        delete entry.second;
}

int QtTimerService::StartTimer(int intervalMs, std::function<void()> onTimer) {
    EnsureQtApplication();
    // Ids count up from 1 and are not reused after a stop, so a late StopTimer with an old id
    // finds nothing.
    const int id = ++lastId_;
    auto* timer = new QTimer();
    // A QTimer at 0 fires on every pass of the event loop; 0 and negative intervals become 1 ms.
    timer->setInterval(intervalMs < 1 ? 1 : intervalMs);
    QObject::connect(timer, &QTimer::timeout, [onTimer = std::move(onTimer)] { Guarded(onTimer); });
    timers_[id] = timer;
    timer->start();
    return id;
}

void QtTimerService::StopTimer(int id) {
    const auto found = timers_.find(id);
    if (found == timers_.end())
        return;
    // The timer may be the one whose tick is running.
    found->second->stop();
    // Deleting at once would destroy the running callback with its captures; this waits for the
    // event loop.
    found->second->deleteLater();
    timers_.erase(found);
}

void QtMessageBoxService::Show(const std::string& text, bool error) {
    QMessageBox box(error ? QMessageBox::Critical : QMessageBox::NoIcon, FromAnsi(Application->Title()),
                    FromAnsi(text), QMessageBox::Ok);
    // Otherwise Qt guesses the format, and text resembling HTML would lose its tags.
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)->setText(FromAnsi(Translate("MessageBox", "OK")));
    // Runs a nested event loop, so timers keep ticking while the box is open.
    box.exec();
}

void QtPopupMenuService::Popup(TPopupMenu& menu, TPoint at) {
    menu.NativeMenu()->popup(QPoint(at.X, at.Y));
}

std::string QtClipboard::GetAsText() const {
    return ToAnsi(QGuiApplication::clipboard()->text());
}

void QtClipboard::SetAsText(const std::string& text) {
    QGuiApplication::clipboard()->setText(FromAnsi(text));
}

bool QtCursorService::GetCursorPos(TPoint& point) const {
    const QPoint position = QCursor::pos();
    point = TPoint{position.x(), position.y()};
    return true;
}

// Answers for Shift, Control and Alt only; another key gives 0. A held key gives -32768, so
// testing for a negative result works.
std::int16_t QtCursorService::GetKeyState(int virtualKey) const {
    const Qt::KeyboardModifier modifier = virtualKey == VK_SHIFT     ? Qt::ShiftModifier
                                          : virtualKey == VK_CONTROL ? Qt::ControlModifier
                                          : virtualKey == VK_MENU    ? Qt::AltModifier
                                                                     : Qt::NoModifier;
    // The high bit, as GetKeyState reports a key held down.
    return modifier != Qt::NoModifier && QGuiApplication::keyboardModifiers().testFlag(modifier)
               ? std::int16_t(0x8000)
               : 0;
}
