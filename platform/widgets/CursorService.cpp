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
    const Qt::KeyboardModifiers modifiers = QGuiApplication::keyboardModifiers();
    const Qt::MouseButtons buttons = QGuiApplication::mouseButtons();
    bool down = false;
    switch (virtualKey) {
    case VK_SHIFT:
        down = modifiers.testFlag(Qt::ShiftModifier);
        break;
    case VK_CONTROL:
        down = modifiers.testFlag(Qt::ControlModifier);
        break;
    case VK_MENU:
        down = modifiers.testFlag(Qt::AltModifier);
        break;
    case VK_LBUTTON:
        down = buttons.testFlag(Qt::LeftButton);
        break;
    case VK_RBUTTON:
        down = buttons.testFlag(Qt::RightButton);
        break;
    case VK_MBUTTON:
        down = buttons.testFlag(Qt::MiddleButton);
        break;
    default:
        break;
    }
    return down ? kDown : 0;
}

bool GetCursorPos(TPoint& point) {
    return Application->Cursor().GetCursorPos(point);
}

std::int16_t GetKeyState(int virtualKey) {
    return Application->Cursor().GetKeyState(virtualKey);
}
