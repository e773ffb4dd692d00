#include "CursorService.h"

#include <QCursor>
#include <QGuiApplication>

namespace {

const CursorService* installed = nullptr;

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

bool ManualCursorService::GetCursorPos(TPoint& point) const {
    if (!readable_)
        return false;
    point = position_;
    return true;
}

std::int16_t ManualCursorService::GetKeyState(int virtualKey) const {
    return down_.count(virtualKey) ? kDown : 0;
}

void ManualCursorService::SetKeyDown(int virtualKey, bool down) {
    if (down)
        down_.insert(virtualKey);
    else
        down_.erase(virtualKey);
}

const CursorService& CurrentCursorService() {
    static const QtCursorService desktop;
    return installed ? *installed : desktop;
}

void SetCursorService(const CursorService* service) {
    installed = service;
}

bool GetCursorPos(TPoint& point) {
    return CurrentCursorService().GetCursorPos(point);
}

std::int16_t GetKeyState(int virtualKey) {
    return CurrentCursorService().GetKeyState(virtualKey);
}
