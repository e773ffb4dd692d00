#include "TrayIcon.h"

#include "Application.h"
#include "Button.h"
#include "CursorService.h"
#include "Form.h"
#include "Label.h"
#include "MessageWindow.h"
#include "NotifyIconService.h"
#include "Panel.h"
#include "PopupMenuService.h"
#include "Reader.h"
#include "ShowWindowService.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// The program's main form: a few windowed controls, visible or not, and controls that are not windowed
// or not owned by the form.
class TTestForm : public TForm {
public:
    explicit TTestForm(TComponent* AOwner) : TForm(AOwner) {
        ShownPanel = new TPanel(this);
        ShownPanel->SetParent(this);
        Heading = new TLabel(this);
        Heading->SetParent(this);
        HiddenPanel = new TPanel(this);
        HiddenPanel->SetParent(this);
        HiddenPanel->SetVisible(false);
        ShownButton = new TButton(this);
        ShownButton->SetParent(this);
        // Owned by the panel, not by the form.
        Inner = new TButton(ShownPanel);
        Inner->SetParent(ShownPanel);
    }

    TPanel* ShownPanel;
    TLabel* Heading;
    TPanel* HiddenPanel;
    TButton* ShownButton;
    TButton* Inner;
};

// The first form created is the main form for the rest of the process.
TTestForm* MainForm() {
    static TTestForm* form = [] {
        TTestForm* created = nullptr;
        Application->CreateForm(created);
        return created;
    }();
    return form;
}

// Mouse messages become these words, so a test reads as the sequence of events it expects.
struct EventLog {
    std::vector<std::string> Events;

    void Attach(TTrayIcon& tray) {
        tray.OnClick = [this](TObject*) { Events.push_back("click"); };
        tray.OnDblClick = [this](TObject*) { Events.push_back("dblclick"); };
        tray.OnMouseDown = [this](TObject*, TMouseButton button, TShiftState, int, int) {
            Events.push_back("down " + Name(button));
        };
        tray.OnMouseUp = [this](TObject*, TMouseButton button, TShiftState, int, int) {
            Events.push_back("up " + Name(button));
        };
        tray.OnMouseMove = [this](TObject*, TShiftState, int, int) { Events.push_back("move"); };
    }

    static std::string Name(TMouseButton button) {
        switch (button) {
        case mbLeft:
            return "left";
        case mbRight:
            return "right";
        case mbMiddle:
            return "middle";
        }
        return "?";
    }
};

class TrayIconTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainForm();
        SetNotifyIconService(&shell);
        SetShowWindowService(&windows);
        SetCursorService(&cursor);
        SetPopupMenuService(&menus);
        Application->SetShowMainForm(true);
    }

    void TearDown() override {
        SetPopupMenuService(nullptr);
        SetCursorService(nullptr);
        SetShowWindowService(nullptr);
        SetNotifyIconService(nullptr);
    }

    // A component as the form's description makes it: properties set while loading, then Loaded.
    std::unique_ptr<TTrayIcon> Load(bool iconVisible, const std::string& hint = "Nivara SH",
                                    bool showHint = true, bool startMinimized = false) {
        TReader reader;
        auto tray = std::make_unique<TTrayIcon>(nullptr);
        tray->SetHint(hint);
        tray->SetShowHint(showHint);
        tray->SetIconVisible(iconVisible);
        tray->SetStartMinimized(startMinimized);
        reader.Finish();
        return tray;
    }

    RecordingNotifyIconService shell;
    RecordingShowWindowService windows;
    ManualCursorService cursor;
    RecordingPopupMenuService menus;
};

std::vector<UINT> Messages(const RecordingNotifyIconService& shell) {
    std::vector<UINT> messages;
    for (const auto& call : shell.Calls())
        messages.push_back(call.Message);
    return messages;
}

TEST_F(TrayIconTest, NewComponentHasItsDefaultsAndTellsTheShellNothing) {
    TTrayIcon tray(nullptr);
    EXPECT_TRUE(tray.IconVisible());
    EXPECT_EQ("", tray.Hint());
    EXPECT_FALSE(tray.ShowHint());
    EXPECT_EQ(nullptr, tray.PopupMenu());
    EXPECT_FALSE(tray.LeftPopup());
    EXPECT_FALSE(tray.StartMinimized());
    ASSERT_NE(nullptr, tray.Icon());
    EXPECT_TRUE(tray.Icon()->Empty());
    EXPECT_TRUE(IsWindow(tray.Handle()));
    EXPECT_TRUE(shell.Calls().empty()) << "only Loaded or a setter adds the icon";
    EXPECT_TRUE(windows.Calls().empty());
}

TEST_F(TrayIconTest, RecordCarriesTheFixedFieldsAndTheHiddenWindow) {
    auto tray = Load(true);
    ASSERT_EQ(1u, shell.Calls().size());
    const TNotifyIconData& data = shell.Calls()[0].Data;
    EXPECT_EQ(88u, data.cbSize);
    EXPECT_EQ(tray->Handle(), data.Wnd);
    EXPECT_EQ(1u, data.uID);
    EXPECT_EQ(7u, data.uFlags);
    EXPECT_EQ(2048u, data.uCallbackMessage);
    EXPECT_TRUE(IsWindow(tray->Handle()));
}

TEST_F(TrayIconTest, ShellHearsNothingWhileLoadingThenAddDeleteAddModifyAndDeleteAtTheEnd) {
    TReader reader;
    auto tray = std::make_unique<TTrayIcon>(nullptr);
    tray->SetHint("Nivara SH");
    tray->SetShowHint(true);
    tray->SetIconVisible(true);
    EXPECT_TRUE(shell.Calls().empty()) << "no shell call while loading";
    reader.Finish();
    EXPECT_EQ(std::vector<UINT>{NIM_ADD}, Messages(shell));

    // The main window's icon change: a delete and a fresh add.
    tray->SetIconVisible(false);
    EXPECT_FALSE(tray->IconVisible());
    tray->SetIconVisible(true);
    EXPECT_TRUE(tray->IconVisible());
    tray->SetHint("Other");
    tray.reset();
    EXPECT_EQ((std::vector<UINT>{NIM_ADD, NIM_DELETE, NIM_ADD, NIM_MODIFY, NIM_DELETE}), Messages(shell));
    EXPECT_TRUE(shell.Icons().empty());
}

TEST_F(TrayIconTest, ComponentLoadedHiddenNeverCallsTheShellYetOwnsItsWindow) {
    HWND handle = nullptr;
    {
        TReader reader;
        TTrayIcon tray(nullptr);
        tray.SetIconVisible(false);
        TIcon picture;
        picture.SetSize(16, 16);
        tray.SetIcon(&picture);
        reader.Finish();
        handle = tray.Handle();
        EXPECT_TRUE(IsWindow(handle));
        EXPECT_FALSE(tray.IconVisible());
        // The main window copies the picture out of it; that tells the shell nothing either.
        tray.SetIcon(&picture);
    }
    EXPECT_TRUE(shell.Calls().empty());
    EXPECT_FALSE(IsWindow(handle)) << "the window goes with the component";
}

TEST_F(TrayIconTest, DestroyingAShownIconRemovesItAndItsWindow) {
    auto tray = Load(true);
    const HWND handle = tray->Handle();
    ASSERT_NE(nullptr, shell.Find(handle, 1));
    tray.reset();
    EXPECT_EQ(nullptr, shell.Find(handle, 1));
    EXPECT_FALSE(IsWindow(handle));
}

TEST_F(TrayIconTest, ShellResultsAreReturnedAndAFailedAddStillCountsAsVisible) {
    auto tray = Load(false);
    shell.SetShellRunning(false);
    EXPECT_FALSE(tray->AddTrayIcon());
    EXPECT_TRUE(tray->IconVisible());
    shell.SetShellRunning(true);
    EXPECT_FALSE(tray->ModifyTrayIcon()) << "nothing to modify: the add failed";
    EXPECT_TRUE(tray->AddTrayIcon()) << "the next add brings it";
    EXPECT_TRUE(tray->ModifyTrayIcon());
    EXPECT_TRUE(tray->DeleteTrayIcon());
    EXPECT_FALSE(tray->DeleteTrayIcon());
}

TEST_F(TrayIconTest, ShellGetsTheHintCutTo63CharactersOrAnEmptyTip) {
    const std::string long64(64, 'x');
    const std::string long100 = std::string(63, 'a') + std::string(37, 'b');
    const struct {
        std::string Hint;
        bool ShowHint;
        std::string Tip;
    } cases[] = {
        {"Nivara SH", true, "Nivara SH"},
        {"", true, ""},
        {"Nivara SH", false, ""},
        {std::string(63, 'y'), true, std::string(63, 'y')},
        {long64, true, std::string(63, 'x')},
        {long100, true, std::string(63, 'a')},
        {"\xB0 north", true, "\xB0 north"},
    };
    for (const auto& c : cases) {
        shell.Clear();
        auto tray = Load(true, c.Hint, c.ShowHint);
        ASSERT_EQ(1u, shell.Calls().size());
        const TNotifyIconData& data = shell.Calls()[0].Data;
        EXPECT_EQ(c.Tip, TipOf(data)) << c.Hint;
        for (std::size_t i = c.Tip.size(); i < sizeof data.szTip; ++i)
            EXPECT_EQ('\0', data.szTip[i]) << c.Hint << " byte " << i;
    }
}

TEST_F(TrayIconTest, ChangingHintOrShowHintTellsTheShellAtOnce) {
    auto tray = Load(true, "Nivara SH", true);
    shell.Clear();
    tray->SetHint("Full moon");
    tray->SetShowHint(false);
    tray->SetShowHint(true);
    ASSERT_EQ((std::vector<UINT>{NIM_MODIFY, NIM_MODIFY, NIM_MODIFY}), Messages(shell));
    EXPECT_EQ("Full moon", TipOf(shell.Calls()[0].Data));
    EXPECT_EQ("", TipOf(shell.Calls()[1].Data));
    EXPECT_EQ("Full moon", TipOf(*shell.Find(tray->Handle(), 1)));
}

TEST_F(TrayIconTest, ChangingTheIconAloneWaitsForTheNextAdd) {
    auto tray = Load(true);
    shell.Clear();
    TIcon phase;
    phase.SetSize(16, 16);
    phase.SetPixel(3, 4, clYellow);
    tray->SetIcon(&phase);
    EXPECT_TRUE(shell.Calls().empty());
    EXPECT_EQ(clYellow, tray->Icon()->Pixel(3, 4)) << "the picture is copied";
    phase.SetPixel(3, 4, clRed);
    EXPECT_EQ(clYellow, tray->Icon()->Pixel(3, 4)) << "and not shared";

    tray->SetIconVisible(false);
    tray->SetIconVisible(true);
    ASSERT_EQ((std::vector<UINT>{NIM_DELETE, NIM_ADD}), Messages(shell));
    EXPECT_NE(nullptr, shell.Calls()[1].Data.hIcon);
    EXPECT_EQ(tray->Icon()->Handle(), shell.Calls()[1].Data.hIcon);
}

TEST_F(TrayIconTest, ChangedIconReachesTheShellWithTheNextModify) {
    auto tray = Load(true);
    TIcon phase;
    phase.SetSize(16, 16);
    tray->SetIcon(&phase);
    tray->SetIconVisible(false);
    tray->SetIconVisible(true);
    const HICON added = shell.Calls().back().Data.hIcon;
    ASSERT_NE(nullptr, added);
    phase.SetPixel(0, 0, clAqua);
    tray->SetIcon(&phase);
    shell.Clear();
    tray->SetHint("Full moon");
    ASSERT_EQ(std::vector<UINT>{NIM_MODIFY}, Messages(shell));
    const HICON modified = shell.Calls()[0].Data.hIcon;
    EXPECT_NE(added, modified) << "the record carries the new picture, not the one of the add";
    EXPECT_EQ(tray->Icon()->Handle(), modified);
    EXPECT_EQ(modified, shell.Find(tray->Handle(), 1)->hIcon);
}

TEST_F(TrayIconTest, SeveralInstancesShareTheIdentifierButNotTheWindow) {
    auto first = Load(true);
    auto second = Load(true);
    EXPECT_NE(first->Handle(), second->Handle());
    EXPECT_EQ(2u, shell.Icons().size());
    first.reset();
    EXPECT_NE(nullptr, shell.Find(second->Handle(), 1)) << "removing one leaves the other";
}

// The mouse messages the shell may send, one sequence at a time.
TEST_F(TrayIconTest, MouseMessagesRaiseTheirEventsAndPopTheMenuAsTheTableSays) {
    const struct {
        std::vector<UINT> Mouse;
        bool LeftPopup;
        std::vector<std::string> Events;
        std::size_t Popups;
    } cases[] = {
        {{WM_MOUSEMOVE}, false, {"move"}, 0},
        {{WM_LBUTTONDOWN}, false, {"down left"}, 0},
        {{WM_LBUTTONDOWN}, true, {"down left"}, 1},
        {{WM_LBUTTONDOWN, WM_LBUTTONUP}, false, {"down left", "click", "up left"}, 0},
        {{WM_LBUTTONUP}, false, {"up left"}, 0},
        {{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONUP},
         false,
         {"down left", "click", "up left", "up left"},
         0},
        {{WM_LBUTTONDBLCLK}, false, {"dblclick"}, 0},
        {{WM_LBUTTONDBLCLK}, true, {"dblclick"}, 0},
        {{WM_RBUTTONDOWN}, false, {"down right"}, 1},
        {{WM_RBUTTONDOWN}, true, {"down right"}, 1},
        {{WM_RBUTTONDOWN, WM_RBUTTONUP}, false, {"down right", "up right"}, 1},
        {{WM_RBUTTONDBLCLK}, false, {"dblclick"}, 0},
        {{WM_MBUTTONDOWN, WM_MBUTTONUP}, true, {"down middle", "up middle"}, 0},
        {{WM_MBUTTONDBLCLK}, false, {"dblclick"}, 0},
        {{0x020A /* wheel */, WM_NULL, WM_USER}, true, {}, 0},
    };
    TPopupMenu menu(nullptr);
    for (const auto& c : cases) {
        auto tray = Load(true);
        tray->SetPopupMenu(&menu);
        tray->SetLeftPopup(c.LeftPopup);
        EventLog log;
        log.Attach(*tray);
        const std::size_t popupsBefore = menus.Popups().size();
        for (UINT mouse : c.Mouse)
            ASSERT_TRUE(shell.SendMouse(tray->Handle(), 1, mouse));
        std::string name = "messages";
        for (UINT mouse : c.Mouse) {
            name += ' ';
            name += std::to_string(mouse);
        }
        if (c.LeftPopup)
            name += " with LeftPopup";
        EXPECT_EQ(c.Events, log.Events) << name;
        EXPECT_EQ(c.Popups, menus.Popups().size() - popupsBefore) << name;
        menus.Dismiss();
    }
}

TEST_F(TrayIconTest, SecondButtonUpOfADoubleClickRaisesNoClick) {
    auto tray = Load(true);
    EventLog log;
    log.Attach(*tray);
    // The shell's order for a double click: down, up, double-click, up.
    for (UINT mouse : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP})
        shell.SendMouse(tray->Handle(), 1, mouse);
    EXPECT_EQ((std::vector<std::string>{"down left", "click", "up left", "dblclick", "up left"}), log.Events);
}

TEST_F(TrayIconTest, MouseEventsGetTheCursorOnTheScreenAndTheHeldKeysPlusTheButton) {
    const struct {
        std::vector<int> Keys;
        UINT Mouse;
        TShiftState Shift;
    } cases[] = {
        {{}, WM_LBUTTONDOWN, {ssLeft}},
        {{VK_SHIFT}, WM_LBUTTONUP, {ssShift, ssLeft}},
        {{VK_CONTROL}, WM_RBUTTONDOWN, {ssCtrl, ssRight}},
        {{VK_MENU}, WM_RBUTTONUP, {ssAlt, ssRight}},
        {{VK_SHIFT, VK_CONTROL, VK_MENU}, WM_MBUTTONDOWN, {ssShift, ssCtrl, ssAlt, ssMiddle}},
        // A held mouse button is not reported: only the one the message concerns.
        {{VK_RBUTTON, VK_MBUTTON}, WM_LBUTTONDOWN, {ssLeft}},
        {{VK_SHIFT, VK_LBUTTON}, WM_MOUSEMOVE, {ssShift}},
    };
    for (const auto& c : cases) {
        ManualCursorService keys;
        keys.SetCursorPos({1203, 705});
        for (int key : c.Keys)
            keys.SetKeyDown(key, true);
        SetCursorService(&keys);
        auto tray = Load(true);
        TShiftState shift;
        TPoint at;
        tray->OnMouseDown = [&](TObject* sender, TMouseButton, TShiftState s, int x, int y) {
            EXPECT_EQ(tray.get(), sender);
            shift = s;
            at = {x, y};
        };
        tray->OnMouseUp = tray->OnMouseDown;
        tray->OnMouseMove = [&](TObject* sender, TShiftState s, int x, int y) {
            EXPECT_EQ(tray.get(), sender);
            shift = s;
            at = {x, y};
        };
        shell.SendMouse(tray->Handle(), 1, c.Mouse);
        EXPECT_EQ(c.Shift.Bits(), shift.Bits()) << "message 0x" << std::hex << c.Mouse;
        EXPECT_EQ((TPoint{1203, 705}), at);
        SetCursorService(&cursor);
    }
}

TEST_F(TrayIconTest, CursorAndKeysAreReadAnewForEveryMessage) {
    auto tray = Load(true);
    struct Seen {
        TPoint At;
        std::uint32_t Shift;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen;
    tray->OnMouseDown = [&](TObject*, TMouseButton, TShiftState s, int x, int y) {
        seen.push_back({{x, y}, s.Bits()});
    };
    tray->OnMouseUp = tray->OnMouseDown;
    tray->OnMouseMove = [&](TObject*, TShiftState s, int x, int y) { seen.push_back({{x, y}, s.Bits()}); };

    cursor.SetCursorPos({10, 20});
    shell.SendMouse(tray->Handle(), 1, WM_MOUSEMOVE);
    cursor.SetCursorPos({30, 40});
    cursor.SetKeyDown(VK_SHIFT, true);
    shell.SendMouse(tray->Handle(), 1, WM_LBUTTONDOWN);
    cursor.SetCursorPos({-5, 700});
    cursor.SetKeyDown(VK_SHIFT, false);
    cursor.SetKeyDown(VK_CONTROL, true);
    shell.SendMouse(tray->Handle(), 1, WM_LBUTTONUP);
    EXPECT_EQ((std::vector<Seen>{{{10, 20}, TShiftState{}.Bits()},
                                 {{30, 40}, TShiftState{ssShift, ssLeft}.Bits()},
                                 {{-5, 700}, TShiftState{ssCtrl, ssLeft}.Bits()}}),
              seen);
}

// A descendant takes the shell's messages over by overriding the tray operations.
class TCountingTray : public TTrayIcon {
public:
    using TTrayIcon::TTrayIcon;
    std::vector<std::string> Calls;

protected:
    void TrayClick() override { Calls.push_back("click"); }
    void TrayDblClick() override { Calls.push_back("dblclick"); }
    void TrayMouseDown(TMouseButton, TShiftState, int X, int Y) override {
        Calls.push_back("down " + std::to_string(X) + "," + std::to_string(Y));
    }
    void TrayMouseUp(TMouseButton, TShiftState, int, int) override { Calls.push_back("up"); }
    void TrayMouseMove(TShiftState, int, int) override { Calls.push_back("move"); }
};

TEST_F(TrayIconTest, OverriddenTrayOperationsReceiveTheMessagesInsteadOfTheEvents) {
    TReader reader;
    TCountingTray tray(nullptr);
    reader.Finish();
    EventLog log;
    log.Attach(tray);
    cursor.SetCursorPos({7, 9});
    for (UINT mouse : {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONDBLCLK})
        ASSERT_TRUE(shell.SendMouse(tray.Handle(), 1, mouse));
    EXPECT_EQ((std::vector<std::string>{"move", "down 7,9", "click", "up", "dblclick"}), tray.Calls);
    EXPECT_TRUE(log.Events.empty());
}

TEST_F(TrayIconTest, UnassignedEventsAreNotRaised) {
    auto tray = Load(true);
    TPopupMenu menu(nullptr);
    tray->SetPopupMenu(&menu);
    for (UINT mouse : {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_RBUTTONDOWN,
                       WM_RBUTTONUP, WM_MBUTTONDOWN, WM_MBUTTONUP})
        EXPECT_TRUE(shell.SendMouse(tray->Handle(), 1, mouse));
    EXPECT_EQ(1u, menus.Popups().size()) << "the right button still pops the menu";
}

TEST_F(TrayIconTest, MenuPopsUpAtTheCursorForThisComponent) {
    auto tray = Load(true);
    TPopupMenu menu(nullptr);
    auto* open = new TMenuItem(&menu);
    open->SetCaption("Open");
    menu.Items()->Add(open);
    tray->SetPopupMenu(&menu);
    cursor.SetCursorPos({640, 12});
    bool opened = false;
    open->OnClick = [&](TObject*) { opened = true; };

    shell.SendMouse(tray->Handle(), 1, WM_RBUTTONDOWN);
    ASSERT_EQ(1u, menus.Popups().size());
    EXPECT_EQ(&menu, menus.Popups()[0].Menu);
    EXPECT_EQ((TPoint{640, 12}), menus.Popups()[0].At);
    EXPECT_EQ(tray.get(), menu.PopupComponent());
    EXPECT_TRUE(menus.Choose("Open"));
    EXPECT_TRUE(opened);
}

TEST_F(TrayIconTest, MenuPopsUpAfterTheMouseDownEventAndBeforeTheButtonUp) {
    const struct {
        UINT Down;
        UINT Up;
    } cases[] = {{WM_LBUTTONDOWN, WM_LBUTTONUP}, {WM_RBUTTONDOWN, WM_RBUTTONUP}};
    TPopupMenu menu(nullptr);
    for (const auto& c : cases) {
        auto tray = Load(true);
        tray->SetPopupMenu(&menu);
        tray->SetLeftPopup(true);
        std::vector<std::size_t> popupsAt;
        tray->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) {
            popupsAt.push_back(menus.Popups().size());
        };
        tray->OnMouseUp = tray->OnMouseDown;
        const std::size_t before = menus.Popups().size();
        shell.SendMouse(tray->Handle(), 1, c.Down);
        shell.SendMouse(tray->Handle(), 1, c.Up);
        EXPECT_EQ((std::vector<std::size_t>{before, before + 1}), popupsAt)
            << "message 0x" << std::hex << c.Down;
        menus.Dismiss();
    }
}

TEST_F(TrayIconTest, MenuStaysClosedWithoutMenuWithoutAutoPopupOrWithoutTheCursor) {
    TPopupMenu menu(nullptr);
    const struct {
        const char* Name;
        bool Assign;
        bool AutoPopup;
        bool CursorReadable;
    } cases[] = {
        {"no menu", false, true, true},
        {"AutoPopup off", true, false, true},
        {"cursor unreadable", true, true, false},
    };
    for (const auto& c : cases) {
        auto tray = Load(true);
        tray->SetPopupMenu(c.Assign ? &menu : nullptr);
        tray->SetLeftPopup(true);
        menu.SetAutoPopup(c.AutoPopup);
        cursor.SetCursorReadable(c.CursorReadable);
        shell.SendMouse(tray->Handle(), 1, WM_RBUTTONDOWN);
        shell.SendMouse(tray->Handle(), 1, WM_LBUTTONDOWN);
        tray->PopupAtCursor();
        EXPECT_TRUE(menus.Popups().empty()) << c.Name;
        EXPECT_EQ(nullptr, menu.PopupComponent()) << c.Name;
    }
}

TEST_F(TrayIconTest, HiddenWindowLetsTheSessionEndAndLeavesOtherMessagesToTheDefault) {
    auto tray = Load(true);
    EventLog log;
    log.Attach(*tray);
    EXPECT_EQ(1, SendMessage(tray->Handle(), WM_QUERYENDSESSION, 0, 0));
    EXPECT_EQ(0, SendMessage(tray->Handle(), WM_USER, 0, WM_LBUTTONDOWN));
    EXPECT_EQ(0, SendMessage(tray->Handle(), WM_LBUTTONDOWN, 0, 0))
        << "only the callback carries mouse messages";
    EXPECT_TRUE(log.Events.empty());
}

TEST_F(TrayIconTest, StartMinimizedHidesOnlyTheTaskBarWindowWhenLoaded) {
    auto plain = Load(true);
    EXPECT_TRUE(windows.Calls().empty());
    EXPECT_TRUE(Application->ShowMainForm());

    TReader reader;
    TTrayIcon tray(nullptr);
    tray.SetStartMinimized(true);
    EXPECT_TRUE(windows.Calls().empty()) << "not before it has been loaded";
    reader.Finish();
    using Call = RecordingShowWindowService::Call;
    EXPECT_EQ((std::vector<Call>{{Application->Handle(), SW_HIDE}}), windows.Calls());
    EXPECT_FALSE(Application->ShowMainForm());
}

TEST_F(TrayIconTest, HideWindowsHidesTheTaskBarWindowThenTheMainForm) {
    auto tray = Load(true);
    tray->HideWindows();
    using Call = RecordingShowWindowService::Call;
    EXPECT_EQ((std::vector<Call>{{Application->Handle(), SW_HIDE}, {MainForm()->Handle(), SW_HIDE}}),
              windows.Calls());
    EXPECT_FALSE(Application->ShowMainForm());
    EXPECT_TRUE(shell.Find(tray->Handle(), 1)) << "the icon stays";
}

TEST_F(TrayIconTest, FirstRestoreAlsoShowsTheFormsVisibleWindowedControlsOnce) {
    auto tray = Load(true);
    tray->HideWindows();
    windows.Clear();
    tray->RestoreWindows();
    using Call = RecordingShowWindowService::Call;
    const std::vector<Call> restore{{Application->Handle(), SW_RESTORE}, {MainForm()->Handle(), SW_RESTORE}};
    std::vector<Call> first = restore;
    first.push_back({MainForm()->ShownPanel->Handle(), SW_SHOWDEFAULT});
    first.push_back({MainForm()->ShownButton->Handle(), SW_SHOWDEFAULT});
    EXPECT_EQ(first, windows.Calls());
    EXPECT_TRUE(Application->ShowMainForm());

    windows.Clear();
    tray->HideWindows();
    windows.Clear();
    tray->RestoreWindows();
    EXPECT_EQ(restore, windows.Calls()) << "the controls only the first time";

    // Each component has its own first time.
    auto other = Load(false);
    windows.Clear();
    other->RestoreWindows();
    EXPECT_EQ(first, windows.Calls());
}

TEST_F(TrayIconTest, OpenRestoresAWindowThatWasNotHidden) {
    auto tray = Load(true);
    tray->RestoreWindows();
    windows.Clear();
    // "Open": hide, then restore.
    tray->HideWindows();
    tray->RestoreWindows();
    using Call = RecordingShowWindowService::Call;
    EXPECT_EQ((std::vector<Call>{{Application->Handle(), SW_HIDE},
                                 {MainForm()->Handle(), SW_HIDE},
                                 {Application->Handle(), SW_RESTORE},
                                 {MainForm()->Handle(), SW_RESTORE}}),
              windows.Calls());
    EXPECT_TRUE(Application->ShowMainForm());
}

} // namespace
