#pragma once

#include "Geometry.h"
#include "WinTypes.h"

#include <cstdint>
#include <set>

// Where the mouse pointer is and which keys and mouse buttons are held down.
class CursorService {
public:
    virtual ~CursorService() = default;
    // The pointer's position in screen pixels; false when it cannot be read.
    virtual bool GetCursorPos(TPoint& point) const = 0;
    // For a virtual key (VK_SHIFT, VK_CONTROL, VK_MENU, VK_LBUTTON, VK_RBUTTON, VK_MBUTTON):
    // negative while it is held down, 0 otherwise.
    virtual std::int16_t GetKeyState(int virtualKey) const = 0;
};

// The desktop's pointer and the keyboard modifiers and mouse buttons of the event being handled.
class QtCursorService : public CursorService {
public:
    bool GetCursorPos(TPoint& point) const override;
    std::int16_t GetKeyState(int virtualKey) const override;
};

// A pointer and keys that a test sets.
class ManualCursorService : public CursorService {
public:
    bool GetCursorPos(TPoint& point) const override;
    std::int16_t GetKeyState(int virtualKey) const override;

    void SetCursorPos(TPoint point) { position_ = point; }
    // false: GetCursorPos fails and leaves its argument alone.
    void SetCursorReadable(bool readable) { readable_ = readable; }
    void SetKeyDown(int virtualKey, bool down);

private:
    TPoint position_;
    bool readable_ = true;
    std::set<int> down_;
};

// The installed service (the Qt one until SetCursorService installs another). Not owned.
const CursorService& CurrentCursorService();
// Installs a service (nullptr returns to the Qt one); the caller keeps it alive.
void SetCursorService(const CursorService* service);

// Through the installed service.
bool GetCursorPos(TPoint& point);
std::int16_t GetKeyState(int virtualKey);
