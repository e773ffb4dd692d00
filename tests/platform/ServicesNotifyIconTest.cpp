/*
 * Checks the tray icon calls: how an icon record is read, which calls a shell accepts, and which
 * mouse messages come back to the icon's window. The recording service plays the shell and keeps
 * both a list of calls and the icons now shown. Listener supplies a real hidden window, so a
 * message passes from the service through the window procedure into its lists. Where a test goes
 * through Shell_NotifyIcon the service must be installed first; the others call the service object
 * directly.
 */
#include "MessageWindow.h"
#include "NotifyIconService.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Put into each record as the message to send back, and the only message Listener reacts to.
constexpr UINT kCallback = 0x0800;

TNotifyIconData Record(HWND wnd, UINT id, UINT flags, const char* tip) {
    TNotifyIconData data;
    data.cbSize = 88;
    data.Wnd = wnd;
    data.uID = id;
    data.uFlags = flags;
    data.uCallbackMessage = kCallback;
    // Copies at most 63 characters into the 64 byte field. strncpy pads a shorter tip with zeros
    // up to there and leaves the last byte unwritten.
    std::strncpy(data.szTip, tip, sizeof data.szTip - 1);
    return data;
}

// A hidden window that writes down the mouse messages of its icon.
struct Listener {
    Listener() {
        // The window procedure keeps this, so a Listener must stay at the address where it was
        // built until its window is gone.
        wnd = AllocateHWnd([this](TMessage& message) {
            if (message.Msg == kCallback) {
                // WParam carries the number of the icon and LParam the mouse message.
                ids.push_back(message.WParam);
                mouse.push_back(static_cast<UINT>(message.LParam));
                // Called after the message is written down, so a handler that removes the icon
                // still leaves the message that triggered it in the list.
                if (onMouse)
                    onMouse(static_cast<UINT>(message.LParam));
            }
        });
    }
    ~Listener() { DeallocateHWnd(wnd); }
    HWND wnd;
    std::vector<WPARAM> ids;
    std::vector<UINT> mouse;
    std::function<void(UINT)> onMouse;
};

TEST(NotifyIconActivation, StandsForTheMouseMessagesOfTheButtonInOrder) {
    // A double click stands for its own message alone, with no button-down or button-up around it.
    const struct {
        TTrayActivation Activation;
        std::vector<UINT> Messages;
    } cases[] = {
        {TTrayActivation::Click, {WM_LBUTTONDOWN, WM_LBUTTONUP}},
        {TTrayActivation::Context, {WM_RBUTTONDOWN, WM_RBUTTONUP}},
        {TTrayActivation::DoubleClick, {WM_LBUTTONDBLCLK}},
        {TTrayActivation::MiddleClick, {WM_MBUTTONDOWN, WM_MBUTTONUP}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.Messages, MouseMessagesOf(c.Activation)) << static_cast<int>(c.Activation);
}

TEST(NotifyIconActivation, MouseMessageNumbersAreThoseOfWindows) {
    // Compares with plain numbers, so a change to the constants fails here even if the program's
    // parts still agree among themselves.
    EXPECT_EQ(0x200u, WM_MOUSEMOVE);
    EXPECT_EQ(0x201u, WM_LBUTTONDOWN);
    EXPECT_EQ(0x205u, WM_RBUTTONUP);
    EXPECT_EQ(0x209u, WM_MBUTTONDBLCLK);
    EXPECT_EQ(0x11u, WM_QUERYENDSESSION);
}

TEST(NotifyIconTip, IsReadUpToTheFirstZeroAndNeverPastTheField) {
    TNotifyIconData data;
    EXPECT_EQ("", TipOf(data));
    std::strcpy(data.szTip, "Nivara SH");
    EXPECT_EQ("Nivara SH", TipOf(data));
    std::memset(data.szTip, 'x', sizeof data.szTip); // no terminating zero at all
    EXPECT_EQ(std::string(64, 'x'), TipOf(data));
    // A zero at index 10 ends the tip after ten characters; the y behind it must not show.
    data.szTip[10] = '\0';
    data.szTip[11] = 'y';
    EXPECT_EQ(std::string(10, 'x'), TipOf(data));
}

TEST(RecordingNotifyIcon, AcceptsCallsAsTheShellDoesForOneIconPerWindowAndNumber) {
    RecordingNotifyIconService shell;
    SetNotifyIconService(&shell);
    Listener a;
    Listener b;
    const UINT all = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    // The steps run in order against one shell, so each expects the icons left by those before it.
    // IconsAfter also shows that a refused call changes nothing.
    const struct {
        UINT Message;
        HWND Wnd;
        UINT Id;
        bool Accepted;
        std::size_t IconsAfter;
    } steps[] = {
        {NIM_MODIFY, a.wnd, 1, false, 0}, // not there yet
        {NIM_DELETE, a.wnd, 1, false, 0}, {NIM_ADD, a.wnd, 1, true, 1},
        {NIM_ADD, a.wnd, 1, false, 1}, // already there
        {NIM_ADD, b.wnd, 1, true, 2},  // the same number at another window is another icon
        {NIM_ADD, a.wnd, 2, true, 3},     {NIM_MODIFY, a.wnd, 1, true, 3},
        {NIM_DELETE, a.wnd, 1, true, 2},  {NIM_DELETE, a.wnd, 1, false, 2},
        {7, b.wnd, 1, false, 2}, // no such request
    };
    for (const auto& step : steps) {
        const TNotifyIconData data = Record(step.Wnd, step.Id, all, "tip");
        // The pointer difference is the index of the step, printed when a check fails.
        EXPECT_EQ(step.Accepted, Shell_NotifyIcon(step.Message, &data)) << &step - steps;
        EXPECT_EQ(step.IconsAfter, shell.Icons().size()) << &step - steps;
    }
    SetNotifyIconService(nullptr);
    // All ten calls are recorded, the five refused ones included.
    EXPECT_EQ(std::size(steps), shell.Calls().size());
}

TEST(RecordingNotifyIcon, RecordsEveryCallAndKeepsWhatTheFlagsSay) {
    RecordingNotifyIconService shell;
    SetNotifyIconService(&shell);
    Listener listener;
    const TNotifyIconData added = Record(listener.wnd, 1, NIF_MESSAGE | NIF_TIP, "first");
    EXPECT_TRUE(Shell_NotifyIcon(NIM_ADD, &added));
    // Carries a tip but not NIF_TIP, so the icon keeps "first". The flags of both calls add up on
    // the icon shown, and the callback number of the first call stays.
    TNotifyIconData changed = Record(listener.wnd, 1, NIF_ICON, "ignored without NIF_TIP");
    EXPECT_TRUE(Shell_NotifyIcon(NIM_MODIFY, &changed));
    // A null record is refused and leaves no entry: the count below is 2, not 3.
    EXPECT_FALSE(Shell_NotifyIcon(NIM_ADD, nullptr));
    SetNotifyIconService(nullptr);

    ASSERT_EQ(2u, shell.Calls().size());
    EXPECT_EQ(NIM_ADD, shell.Calls()[0].Message);
    EXPECT_EQ("first", TipOf(shell.Calls()[0].Data));
    EXPECT_EQ(NIM_MODIFY, shell.Calls()[1].Message);
    EXPECT_EQ(88u, shell.Calls()[1].Data.cbSize);
    const TNotifyIconData* shown = shell.Find(listener.wnd, 1);
    ASSERT_NE(nullptr, shown);
    EXPECT_EQ("first", TipOf(*shown));
    EXPECT_EQ(NIF_MESSAGE | NIF_TIP | NIF_ICON, shown->uFlags);
    EXPECT_EQ(kCallback, shown->uCallbackMessage);
    EXPECT_EQ(nullptr, shell.Find(listener.wnd, 2));
}

TEST(RecordingNotifyIcon, WithoutARunningShellEveryCallFailsButIsRecorded) {
    RecordingNotifyIconService shell;
    SetNotifyIconService(&shell);
    shell.SetShellRunning(false);
    Listener listener;
    const TNotifyIconData data = Record(listener.wnd, 1, NIF_MESSAGE, "");
    // Recorded but not kept as an icon, so the same record is a plain first add once the shell
    // runs.
    EXPECT_FALSE(Shell_NotifyIcon(NIM_ADD, &data));
    EXPECT_TRUE(shell.Icons().empty());
    shell.SetShellRunning(true);
    EXPECT_TRUE(Shell_NotifyIcon(NIM_ADD, &data)); // the next add brings it
    SetNotifyIconService(nullptr);
    EXPECT_EQ(2u, shell.Calls().size());
    EXPECT_EQ(1u, shell.Icons().size());
}

TEST(RecordingNotifyIcon, DeliversMouseMessagesToTheIconsWindowWithItsNumber) {
    RecordingNotifyIconService shell;
    Listener listener;
    const TNotifyIconData data = Record(listener.wnd, 3, NIF_MESSAGE, "");
    ASSERT_TRUE(shell.NotifyIcon(NIM_ADD, data));

    EXPECT_TRUE(shell.SendMouse(listener.wnd, 3, WM_MOUSEMOVE));
    EXPECT_TRUE(shell.Activate(listener.wnd, 3, TTrayActivation::Click));
    EXPECT_TRUE(shell.Activate(listener.wnd, 3, TTrayActivation::DoubleClick));
    EXPECT_TRUE(shell.Activate(listener.wnd, 3, TTrayActivation::Context));
    EXPECT_TRUE(shell.Activate(listener.wnd, 3, TTrayActivation::MiddleClick));
    EXPECT_EQ((std::vector<UINT>{WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_RBUTTONDOWN,
                                 WM_RBUTTONUP, WM_MBUTTONDOWN, WM_MBUTTONUP}),
              listener.mouse);
    // One move, two messages each for click, context and middle click, and one for the double
    // click make eight, each with the icon's number 3.
    EXPECT_EQ(std::vector<WPARAM>(8, 3), listener.ids);
}

TEST(RecordingNotifyIcon, SendsNothingForAnAbsentIconOrOneWithoutCallback) {
    RecordingNotifyIconService shell;
    Listener listener;
    EXPECT_FALSE(shell.SendMouse(listener.wnd, 1, WM_LBUTTONDOWN));
    // The record holds a callback number, but without NIF_MESSAGE it does not count, and nothing
    // can be sent.
    ASSERT_TRUE(shell.NotifyIcon(NIM_ADD, Record(listener.wnd, 1, NIF_TIP, "quiet")));
    EXPECT_FALSE(shell.Activate(listener.wnd, 1, TTrayActivation::Click));
    ASSERT_TRUE(shell.NotifyIcon(NIM_DELETE, Record(listener.wnd, 1, 0, "")));
    EXPECT_FALSE(shell.SendMouse(listener.wnd, 1, WM_LBUTTONDOWN));
    EXPECT_TRUE(listener.mouse.empty());
}

TEST(RecordingNotifyIcon, AnActivationStopsWhenAHandlerRemovesTheIcon) {
    RecordingNotifyIconService shell;
    Listener listener;
    ASSERT_TRUE(shell.NotifyIcon(NIM_ADD, Record(listener.wnd, 1, NIF_MESSAGE, "")));
    // A click is a button-down followed by a button-up. The icon goes during the first, so the
    // second must not be sent, though Activate still reports success.
    listener.onMouse = [&](UINT mouse) {
        if (mouse == WM_LBUTTONDOWN) // as a menu's "Exit" chosen on the button-down would
            shell.NotifyIcon(NIM_DELETE, Record(listener.wnd, 1, 0, ""));
    };
    EXPECT_TRUE(shell.Activate(listener.wnd, 1, TTrayActivation::Click));
    EXPECT_EQ(std::vector<UINT>{WM_LBUTTONDOWN}, listener.mouse);
}

TEST(QtNotifyIcon, FailsLikeAShellThatIsNotRunningWhenThereIsNoSystemTray) {
    // The tests run offscreen, where no system tray is offered.
    QtNotifyIconService tray;
    ASSERT_FALSE(QtNotifyIconService::Available());
    Listener listener;
    const TNotifyIconData data = Record(listener.wnd, 1, NIF_MESSAGE | NIF_TIP, "Nivara SH");
    // Not even the add succeeds, so a caller sees the same result as with a stopped shell.
    EXPECT_FALSE(tray.NotifyIcon(NIM_ADD, data));
    EXPECT_FALSE(tray.NotifyIcon(NIM_MODIFY, data));
    EXPECT_FALSE(tray.NotifyIcon(NIM_DELETE, data));
}

} // namespace
