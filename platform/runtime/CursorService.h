#pragma once

#include "Geometry.h"

#include <cstdint>

// Where the mouse pointer is and which modifier keys are held down.
class CursorService {
public:
    virtual ~CursorService() = default;
    // The pointer's position in screen pixels; false when it cannot be read.
    virtual bool GetCursorPos(TPoint& point) const = 0;
    // For VK_SHIFT, VK_CONTROL or VK_MENU (Input.h): negative while it is held down, 0 otherwise
    // (also for any other key).
    virtual std::int16_t GetKeyState(int virtualKey) const = 0;
};
