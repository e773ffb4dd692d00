/*
 * Translates the tool-window style bit to and from the task-bar switches of the application and
 * its forms. No style word is stored: setting 0x80 hides the button, and any other bits are
 * dropped, so reading gives only 0 or WS_EX_TOOLWINDOW.
 */
#include "WindowStyle.h"

#include "Application.h"

std::int32_t GetWindowLongA(HWND wnd, int index) {
    if (index != GWL_EXSTYLE || !wnd)
        return 0;
    if (wnd == Application->Handle())
        return Application->ShowTaskBarButtons() ? 0 : WS_EX_TOOLWINDOW;
    if (TForm* form = TForm::FromHandle(wnd))
        return form->ShowInTaskBar() ? 0 : WS_EX_TOOLWINDOW;
    return 0;
}

std::int32_t SetWindowLongA(HWND wnd, int index, std::int32_t value) {
    const std::int32_t previous = GetWindowLongA(wnd, index);
    if (index != GWL_EXSTYLE || !wnd)
        return previous;
    const bool tool = (value & WS_EX_TOOLWINDOW) != 0;
    if (wnd == Application->Handle())
        Application->SetShowTaskBarButtons(!tool);
    else if (TForm* form = TForm::FromHandle(wnd))
        form->SetShowInTaskBar(!tool);
    return previous;
}
