/*
 * Maps window handles to a message procedure and a show method, either of which may be empty.
 * SendMessage and ApplyShowCommand look the handle up and call straight into its method, with no
 * queue between. The registry and its counter are plain statics without a lock.
 */
#include "MessageWindow.h"

#include <unordered_map>

namespace {

struct Window {
    TWndMethod Method;
    TShowMethod Show;
};

std::unordered_map<std::uintptr_t, Window>& Windows() {
    static std::unordered_map<std::uintptr_t, Window> windows;
    return windows;
}

std::uintptr_t& LastHandle() {
    static std::uintptr_t last = 0;
    return last;
}

std::uintptr_t Key(HWND wnd) {
    return reinterpret_cast<std::uintptr_t>(wnd);
}

// The pointer holds until that entry is erased; adding windows does not move it.
const Window* Find(HWND wnd) {
    auto found = Windows().find(Key(wnd));
    return found == Windows().end() ? nullptr : &found->second;
}

} // namespace

HWND AllocateWindowHandle(TWndMethod method, TShowMethod show) {
    // Counting starts at 1, so a null handle never names a window.
    const std::uintptr_t key = ++LastHandle();
    Windows().emplace(key, Window{std::move(method), std::move(show)});
    return reinterpret_cast<HWND>(key);
}

HWND AllocateHWnd(TWndMethod method) {
    return AllocateWindowHandle(std::move(method), nullptr);
}

void DeallocateHWnd(HWND wnd) {
    // The desktop's entry must stay, since its handle is made just once.
    if (wnd != GetDesktopWindow())
        Windows().erase(Key(wnd));
}

bool IsWindow(HWND wnd) {
    return Find(wnd) != nullptr;
}

LRESULT DefWindowProc(HWND, UINT msg, WPARAM, LPARAM) {
    return msg == WM_QUERYENDSESSION ? 1 : 0;
}

LRESULT SendMessage(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    const Window* window = Find(wnd);
    if (!window || !window->Method)
        return 0;
    // A copy, because the procedure may destroy its own window while it runs.
    const TWndMethod method = window->Method;
    TMessage message{msg, wParam, lParam, 0};
    method(message);
    return message.Result;
}

HWND GetDesktopWindow() {
    static const HWND desktop = AllocateWindowHandle(nullptr, nullptr);
    return desktop;
}

bool ApplyShowCommand(HWND wnd, int command) {
    const Window* window = Find(wnd);
    if (!window || !window->Show)
        return false;
    // Copied because showing or hiding may destroy the window and its entry.
    const TShowMethod show = window->Show;
    return show(command);
}
