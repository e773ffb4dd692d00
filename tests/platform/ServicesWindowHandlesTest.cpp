/*
 * Checks window handles that carry either a message procedure or a function for show commands.
 * AllocateHWnd ties a handle to a procedure, which SendMessage calls directly, returning the
 * Result it leaves in the TMessage. AllocateWindowHandle ties a handle to a function that
 * ShowWindow calls, and DeallocateHWnd ends both kinds. SetShowWindowService puts a service in
 * front of ShowWindow for later calls, so a test that sets one has to take it away again with
 * nullptr.
 */
#include "MessageWindow.h"
#include "ShowWindowService.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(MessageWindow, SendMessageReachesTheProcedureAndReturnsItsResult) {
    std::vector<TMessage> seen;
    HWND wnd = AllocateHWnd([&](TMessage& message) {
        // The copy is taken before Result is set, so it keeps the value the procedure was entered
        // with.
        seen.push_back(message);
        message.Result = 77;
    });
    EXPECT_TRUE(IsWindow(wnd));
    EXPECT_EQ(77, SendMessage(wnd, WM_USER + 5, 1, WM_LBUTTONDOWN));
    ASSERT_EQ(1u, seen.size());
    EXPECT_EQ(WM_USER + 5, seen[0].Msg);
    EXPECT_EQ(1u, seen[0].WParam);
    EXPECT_EQ(WM_LBUTTONDOWN, seen[0].LParam);
    EXPECT_EQ(0, seen[0].Result); // a procedure starts from 0
    DeallocateHWnd(wnd);
}

TEST(MessageWindow, EachWindowHasItsOwnProcedure) {
    int first = 0;
    int second = 0;
    HWND a = AllocateHWnd([&](TMessage&) { ++first; });
    HWND b = AllocateHWnd([&](TMessage&) { ++second; });
    EXPECT_NE(a, b);
    // Two messages go to one window and one to the other, so swapped procedures would show in the
    // counts.
    SendMessage(b, WM_USER, 0, 0);
    SendMessage(b, WM_USER, 0, 0);
    SendMessage(a, WM_USER, 0, 0);
    EXPECT_EQ(1, first);
    EXPECT_EQ(2, second);
    DeallocateHWnd(a);
    DeallocateHWnd(b);
}

TEST(MessageWindow, ADestroyedWindowIsNeverReachedAgainNorItsHandleReused) {
    int calls = 0;
    HWND old = AllocateHWnd([&](TMessage& message) {
        ++calls;
        message.Result = 1;
    });
    DeallocateHWnd(old);
    // Allocated right after the release, when a freed handle would be the likeliest to be given
    // out again. The procedures answer 1 and 2, so the 0 from the old handle shows that neither
    // was reached.
    HWND fresh = AllocateHWnd([](TMessage& message) { message.Result = 2; });
    EXPECT_NE(old, fresh);
    EXPECT_FALSE(IsWindow(old));
    EXPECT_EQ(0, SendMessage(old, WM_USER, 0, 0));
    EXPECT_EQ(0, calls);
    EXPECT_EQ(2, SendMessage(fresh, WM_USER, 0, 0));
    DeallocateHWnd(fresh);
    DeallocateHWnd(fresh); // a second time does nothing
    DeallocateHWnd(nullptr);
}

TEST(MessageWindow, AProcedureMayDestroyItsOwnWindowWhileItRuns) {
    HWND wnd = nullptr;
    int seenAfterDestroy = 0;
    // The procedure captures wnd by reference, because the handle is known only once AllocateHWnd
    // has returned. SendMessage must keep the procedure and the message alive until the call ends:
    // the 9 set after the window is destroyed still has to reach the caller.
    wnd = AllocateHWnd([&](TMessage& message) {
        DeallocateHWnd(wnd);
        seenAfterDestroy = static_cast<int>(message.Msg); // the procedure's state is still there
        message.Result = 9;
    });
    EXPECT_EQ(9, SendMessage(wnd, WM_USER + 1, 0, 0));
    EXPECT_EQ(static_cast<int>(WM_USER + 1), seenAfterDestroy);
    EXPECT_FALSE(IsWindow(wnd));
}

TEST(MessageWindow, DefaultHandlingAnswersZeroButLetsTheSessionEnd) {
    HWND wnd = AllocateHWnd([](TMessage&) {});
    const struct {
        UINT Msg;
        LRESULT Expected;
    } cases[] = {{WM_NULL, 0}, {WM_USER, 0}, {WM_LBUTTONDOWN, 0}, {WM_QUERYENDSESSION, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(c.Expected, DefWindowProc(wnd, c.Msg, 3, 4)) << c.Msg;
    DeallocateHWnd(wnd);
}

TEST(MessageWindow, TheDesktopWindowStaysAndIgnoresMessages) {
    HWND desktop = GetDesktopWindow();
    EXPECT_EQ(desktop, GetDesktopWindow());
    EXPECT_TRUE(IsWindow(desktop));
    // The desktop handle is the same for every caller, so releasing it must have no effect.
    DeallocateHWnd(desktop);
    EXPECT_TRUE(IsWindow(desktop));
    EXPECT_EQ(0, SendMessage(desktop, WM_USER, 0, 0));
    EXPECT_FALSE(ShowWindow(desktop, SW_HIDE));
}

TEST(ShowWindow, TheRegisteredWindowObeysAndTellsWhetherItWasVisible) {
    bool visible = false;
    std::vector<int> commands;
    // Returns the visibility from before the command, and ShowWindow hands that on. The first
    // SW_SHOW therefore gives false, and the SW_HIDE after it gives true.
    HWND wnd = AllocateWindowHandle(nullptr, [&](int command) {
        commands.push_back(command);
        const bool before = visible;
        visible = command != SW_HIDE;
        return before;
    });
    EXPECT_FALSE(ShowWindow(wnd, SW_SHOW));
    EXPECT_TRUE(ShowWindow(wnd, SW_HIDE));
    EXPECT_FALSE(ShowWindow(wnd, SW_RESTORE));
    EXPECT_EQ((std::vector<int>{SW_SHOW, SW_HIDE, SW_RESTORE}), commands);
    EXPECT_EQ(0, SendMessage(wnd, WM_USER, 0, 0)); // no procedure: nothing answers
    DeallocateHWnd(wnd);
    EXPECT_FALSE(ShowWindow(wnd, SW_SHOW));
    // Still three: the function of a destroyed window is not called for the fourth command.
    EXPECT_EQ(3u, commands.size());
}

TEST(ShowWindow, AMessageWindowCannotBeShown) {
    HWND wnd = AllocateHWnd([](TMessage&) {});
    EXPECT_FALSE(ShowWindow(wnd, SW_SHOW));
    DeallocateHWnd(wnd);
}

TEST(ShowWindow, TheRecordingServiceKeepsTheOrderAndPassesOnOnlyWhenAsked) {
    int applied = 0;
    HWND app = AllocateWindowHandle(nullptr, [&](int) {
        ++applied;
        return true;
    });
    HWND form = AllocateWindowHandle(nullptr, [&](int) {
        ++applied;
        return true;
    });
    using Call = RecordingShowWindowService::Call;

    RecordingShowWindowService recorder;
    SetShowWindowService(&recorder);
    // The window's own function would answer true, so false shows that the recorder replied
    // without applying the command.
    EXPECT_FALSE(ShowWindow(app, SW_HIDE));
    ShowWindow(form, SW_HIDE);
    ShowWindow(form, SW_SHOWDEFAULT);
    EXPECT_EQ((std::vector<Call>{{app, SW_HIDE}, {form, SW_HIDE}, {form, SW_SHOWDEFAULT}}), recorder.Calls());
    EXPECT_EQ(0, applied);

    // With true the recorder also hands the command to the window and returns its answer.
    RecordingShowWindowService passing(true);
    SetShowWindowService(&passing);
    EXPECT_TRUE(ShowWindow(app, SW_RESTORE));
    EXPECT_EQ(1, applied);
    EXPECT_EQ((std::vector<Call>{{app, SW_RESTORE}}), passing.Calls());

    // The service is set by the address of a local object, so it must be taken away before passing
    // goes out of scope. ShowWindow then reaches the window directly again.
    SetShowWindowService(nullptr);
    EXPECT_TRUE(ShowWindow(form, SW_SHOW));
    EXPECT_EQ(2, applied);
    DeallocateHWnd(app);
    DeallocateHWnd(form);
}

} // namespace
