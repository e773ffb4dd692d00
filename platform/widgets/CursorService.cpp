/*
 * Answers pointer and modifier-key queries from Qt, and reports failure or "not held" while no
 * QGuiApplication exists. The free functions at the end forward to the service that
 * Application->Cursor() returns, so Application must be set before they are called.
 */
#include "CursorService.h"

#include "Application.h"

#include <QCursor>
#include <QGuiApplication>

namespace {

// GetKeyState's answer for a key held down.
constexpr std::int16_t kDown = std::int16_t(0x8000);

} // namespace

bool QtCursorService::GetCursorPos(TPoint& point) const {
    if (!QGuiApplication::instance())
        return false;
    const QPoint position = QCursor::pos();
    point = TPoint{position.x(), position.y()};
    return true;
}

std::int16_t QtCursorService::GetKeyState(int virtualKey) const {
    if (!QGuiApplication::instance())
        return 0;
    const Qt::KeyboardModifier modifier = virtualKey == VK_SHIFT     ? Qt::ShiftModifier
                                          : virtualKey == VK_CONTROL ? Qt::ControlModifier
                                          : virtualKey == VK_MENU    ? Qt::AltModifier
                                                                     : Qt::NoModifier;
    // The NoModifier test must come first: testFlag(Qt::NoModifier) is true when no modifier is
    // held, so an unmapped key would otherwise read as down.
    return modifier != Qt::NoModifier && QGuiApplication::keyboardModifiers().testFlag(modifier) ? kDown : 0;
}

bool GetCursorPos(TPoint& point) {
    return Application->Cursor().GetCursorPos(point);
}

std::int16_t GetKeyState(int virtualKey) {
    return Application->Cursor().GetKeyState(virtualKey);
}
