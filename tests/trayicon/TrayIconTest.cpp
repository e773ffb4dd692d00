/*
 * Drives TTrayIcon against recording services for the notification area, the cursor and popup
 * menus, and checks which calls reach them and which events come back. The fixture installs the
 * services before each test and takes them out afterwards; Load builds a component the way a
 * form's description does, and area.Activate then plays a touch on a shown icon. The main form and
 * Application last for the whole process, so what one test does to them can be seen by the next
 * unless SetUp resets it. The final test uses the Qt service instead of the recording one.
 */
#include "TrayIcon.h"

#include "Application.h"
#include "CheckBox.h"
#include "Form.h"
#include "Label.h"
#include "LiveServices.h"
#include "Panel.h"
#include "Reader.h"
#include "ControlTesting.h"
#include "TestServices.h"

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
        // Hidden from the start, so a test can tell that restoring the windows does not show
        // controls that were invisible anyway.
        HiddenPanel->SetVisible(false);
        ShownBox = new TCheckBox(this);
        ShownBox->SetParent(this);
        // Owned by the panel, not by the form.
        Inner = new TCheckBox(ShownPanel);
        Inner->SetParent(ShownPanel);
    }

    TPanel* ShownPanel;
    TLabel* Heading;
    TPanel* HiddenPanel;
    TCheckBox* ShownBox;
    TCheckBox* Inner;
};

// The first form created is the main form for the rest of the process.
TTestForm* MainForm() {
    // The static is filled on the first call, and later calls return the same form. SetUp makes
    // that first call, before any tray component exists.
    static TTestForm* form = [] {
        TTestForm* created = nullptr;
        Application->CreateForm(created);
        return created;
    }();
    return form;
}

// Touches become these words, so a test reads as the sequence of events it expects.
struct EventLog {
    std::vector<std::string> Events;

    // The handlers hold a pointer to this log, so it must not be moved or destroyed while touches
    // are still being played.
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
        tray.OnActivate = [this](TObject*) { Events.push_back("activate"); };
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
        // Reached only by a value outside the three buttons; with no default label, a compiler can
        // still warn about a button missing from the switch.
        return "?";
    }
};

class TrayIconTest : public ::testing::Test {
protected:
    // The form and the services come first, as the components made in the tests use them.
    // ShowMainForm is turned on again because tests with StartMinimized or HideWindows leave it
    // off.
    void SetUp() override {
        MainForm();
        SetTrayService(&area);
        SetCursorService(&cursor);
        SetPopupMenuService(&menus);
        Application->SetShowMainForm(true);
    }

    // The services are members of the fixture, so the pointers to them are cleared before they are
    // destroyed. The components local to a test have gone by then, and their last calls have still
    // reached the area.
    void TearDown() override {
        SetPopupMenuService(nullptr);
        SetCursorService(nullptr);
        SetTrayService(nullptr);
    }

    // A component as the form's description makes it: properties set while loading, then Loaded.
    std::unique_ptr<TTrayIcon> Load(bool iconVisible, const std::string& hint = "Nivara SH",
                                    bool showHint = true, bool startMinimized = false) {
        // The component is made while the reader exists, which puts it in the loading state: the
        // setters only store their values. Finish ends that state, and a visible icon is added
        // then.
        TReader reader;
        auto tray = std::make_unique<TTrayIcon>(nullptr);
        tray->SetHint(hint);
        tray->SetShowHint(showHint);
        tray->SetIconVisible(iconVisible);
        tray->SetStartMinimized(startMinimized);
        reader.Finish();
        return tray;
    }

    // Keeps only the names of the calls, in order, so a test can compare the sequence with a short
    // list.
    std::vector<std::string> Calls() const {
        std::vector<std::string> calls;
        for (const auto& call : area.Calls())
            calls.push_back(call.What);
        return calls;
    }

    // GoogleTest makes a new fixture for each test, so every test starts with empty records.
    RecordingTrayService area;
    ManualCursorService cursor;
    RecordingPopupMenuService menus;
};

TEST_F(TrayIconTest, NewComponentHasItsDefaultsAndTellsTheAreaNothing) {
    // No reader is involved, so this component is never loaded: IconVisible is true by default,
    // yet nothing has been added.
    TTrayIcon tray(nullptr);
    EXPECT_TRUE(tray.IconVisible());
    EXPECT_EQ("", tray.Hint());
    EXPECT_FALSE(tray.ShowHint());
    EXPECT_EQ(nullptr, tray.PopupMenu());
    EXPECT_FALSE(tray.LeftPopup());
    EXPECT_FALSE(tray.StartMinimized());
    ASSERT_NE(nullptr, tray.Icon());
    EXPECT_TRUE(tray.Icon()->Empty());
    EXPECT_TRUE(area.Calls().empty()) << "only Loaded or a setter adds the icon";
    EXPECT_EQ(0, area.Made());
}

TEST_F(TrayIconTest, AreaHearsNothingWhileLoadingThenAddDeleteAddModifyAndDeleteAtTheEnd) {
    TReader reader;
    auto tray = std::make_unique<TTrayIcon>(nullptr);
    tray->SetHint("Nivara SH");
    tray->SetShowHint(true);
    tray->SetIconVisible(true);
    EXPECT_TRUE(area.Calls().empty()) << "no call while loading";
    reader.Finish();
    EXPECT_EQ(std::vector<std::string>{"add"}, Calls());

    // The main window's icon change: a delete and a fresh add.
    tray->SetIconVisible(false);
    EXPECT_FALSE(tray->IconVisible());
    tray->SetIconVisible(true);
    EXPECT_TRUE(tray->IconVisible());
    // The icon is shown here, so a new hint goes out as a modify.
    tray->SetHint("Other");
    // The component goes while its icon is shown; the last delete in the list comes from its
    // destructor.
    tray.reset();
    EXPECT_EQ((std::vector<std::string>{"add", "delete", "add", "modify", "delete"}), Calls());
    EXPECT_TRUE(area.Shown().empty());
    EXPECT_EQ(1, area.Made()) << "one icon of the area for the component's life";
}

TEST_F(TrayIconTest, ComponentLoadedHiddenNeverReachesTheArea) {
    {
        // The block ends the component's life before the checks, so they also cover the
        // destruction of an icon that was never shown.
        TReader reader;
        TTrayIcon tray(nullptr);
        tray.SetIconVisible(false);
        TIcon picture;
        FillPicture(picture, 16, 16);
        tray.SetIcon(&picture);
        reader.Finish();
        EXPECT_FALSE(tray.IconVisible());
        // The main window copies the picture out of it; that tells the area nothing either.
        tray.SetIcon(&picture);
    }
    EXPECT_TRUE(area.Calls().empty());
    EXPECT_EQ(0, area.Made());
}

TEST_F(TrayIconTest, DestroyingAShownIconRemovesIt) {
    auto tray = Load(true);
    ASSERT_EQ(1u, area.Shown().size());
    tray.reset();
    EXPECT_TRUE(area.Shown().empty());
}

TEST_F(TrayIconTest, AreaResultsAreReturnedAndAFailedAddStillCountsAsVisible) {
    auto tray = Load(false);
    area.SetAreaPresent(false);
    // AddTrayIcon returns what the area answered, while IconVisible tells what is wanted. The
    // refused add therefore still turns the property from false to true.
    EXPECT_FALSE(tray->AddTrayIcon());
    EXPECT_TRUE(tray->IconVisible());
    area.SetAreaPresent(true);
    // The area is back, but it has not been given the icon yet; a modify does not stand in for the
    // missing add.
    EXPECT_FALSE(tray->ModifyTrayIcon()) << "nothing to modify: the add failed";
    EXPECT_TRUE(tray->AddTrayIcon()) << "the next add brings it";
    EXPECT_FALSE(tray->AddTrayIcon()) << "it is there already";
    EXPECT_TRUE(tray->ModifyTrayIcon());
    EXPECT_TRUE(tray->DeleteTrayIcon());
    EXPECT_FALSE(tray->DeleteTrayIcon());
}

// Hiding the windows is safe only while a notification area shows the icon: one that refused the
// icon is asked again, one that has gone counts as none, and an icon meant to stay out is never added.
TEST_F(TrayIconTest, InNotificationAreaOnlyWhileTheAreaShowsTheIcon) {
    // The first "add" of a row comes from loading, a second from InNotificationArea itself, which
    // tries again after a refusal. In the fourth row the first add succeeded, so it is not
    // repeated although the area has gone. The last row is never added, not even by the question.
    const struct {
        const char* Name;
        bool IconVisible;
        bool PresentAtLoad;
        bool PresentNow;
        bool Expected;
        std::vector<std::string> Calls;
    } cases[] = {
        {"present throughout", true, true, true, true, {"add"}},
        {"no area at all", true, false, false, false, {"add", "add"}},
        {"an area that came after the refused add", true, false, true, true, {"add", "add"}},
        {"an area that went after the add", true, true, false, false, {"add"}},
        {"an icon meant to stay out", false, true, true, false, {}},
    };
    for (const auto& c : cases) {
        area.SetAreaPresent(c.PresentAtLoad);
        auto tray = Load(c.IconVisible);
        area.SetAreaPresent(c.PresentNow);
        EXPECT_EQ(tray->InNotificationArea(), c.Expected) << c.Name;
        EXPECT_EQ(Calls(), c.Calls) << c.Name;
        // The area is made present again before the component goes, and the calls are cleared
        // last, so the delete from reset() does not count for the next row.
        area.SetAreaPresent(true);
        tray.reset();
        area.Clear();
    }
}

TEST_F(TrayIconTest, ADeletedIconIsNotInTheNotificationAreaUntilAddedAgain) {
    auto tray = Load(true);
    ASSERT_TRUE(tray->InNotificationArea());
    tray->SetIconVisible(false);
    EXPECT_FALSE(tray->InNotificationArea());
    EXPECT_TRUE(area.Shown().empty()) << "an icon meant to stay out is not added";
    // An explicit add brings the icon back even after SetIconVisible(false).
    EXPECT_TRUE(tray->AddTrayIcon());
    EXPECT_FALSE(tray->AddTrayIcon()) << "a second add fails";
    EXPECT_TRUE(tray->InNotificationArea()) << "and leaves the icon where it is";
}

TEST_F(TrayIconTest, AreaGetsTheHintCutTo63CharactersOrAnEmptyTip) {
    const std::string long64(64, 'x');
    // The change from "a" to "b" lies exactly at the limit, so a cut one character too late would
    // show a "b" in the tip.
    const std::string long100 = std::string(63, 'a') + std::string(37, 'b');
    // The lengths stand on both sides of the limit: 63 characters pass whole, 64 lose the last
    // one. With ShowHint off the tip is empty whatever the hint says.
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
        // The component of the previous row records a delete when it goes at the end of its round;
        // clearing here leaves just this row's add.
        area.Clear();
        auto tray = Load(true, c.Hint, c.ShowHint);
        ASSERT_EQ(1u, area.Calls().size());
        EXPECT_EQ(c.Tip, area.Calls()[0].Tip) << c.Hint;
    }
}

TEST_F(TrayIconTest, ChangingHintOrShowHintTellsTheAreaAtOnce) {
    auto tray = Load(true, "Nivara SH", true);
    // Clear forgets the calls made so far but not the icons shown, so Shown() can still be read
    // below.
    area.Clear();
    tray->SetHint("Full moon");
    // Turning the hint off sends an empty tip but keeps the text: turning it on again sends "Full
    // moon" without another SetHint.
    tray->SetShowHint(false);
    tray->SetShowHint(true);
    ASSERT_EQ((std::vector<std::string>{"modify", "modify", "modify"}), Calls());
    EXPECT_EQ("Full moon", area.Calls()[0].Tip);
    EXPECT_EQ("", area.Calls()[1].Tip);
    EXPECT_EQ("Full moon", area.Shown().at(0)->Tip);
}

TEST_F(TrayIconTest, ChangingTheIconAloneWaitsForTheNextAddOrModify) {
    auto tray = Load(true);
    area.Clear();
    TIcon phase;
    FillPicture(phase, 16, 16);
    SetPicturePixel(phase, 3, 4, clYellow);
    tray->SetIcon(&phase);
    EXPECT_TRUE(area.Calls().empty());
    // Load assigns no picture, so the old picture is an empty one.
    EXPECT_TRUE(area.Shown().at(0)->Picture.Empty()) << "the area still shows the old picture";
    EXPECT_EQ(clYellow, tray->Icon()->Pixel(3, 4)) << "the picture is copied";
    SetPicturePixel(phase, 3, 4, clRed);
    EXPECT_EQ(clYellow, tray->Icon()->Pixel(3, 4)) << "and not shared";

    // Hiding and showing again adds the icon afresh, and the add carries the picture assigned in
    // the meantime.
    tray->SetIconVisible(false);
    tray->SetIconVisible(true);
    ASSERT_EQ((std::vector<std::string>{"delete", "add"}), Calls());
    EXPECT_EQ(clYellow, area.Shown().at(0)->Picture.Pixel(3, 4));
    // phase is red at that pixel by now. Assigning it sends nothing by itself; the change of hint
    // after it causes the modify that takes the picture along.
    tray->SetIcon(&phase);
    tray->SetHint("Full moon");
    EXPECT_EQ(clRed, area.Shown().at(0)->Picture.Pixel(3, 4)) << "a modify carries the new picture";
}

TEST_F(TrayIconTest, SeveralInstancesHaveIconsOfTheirOwn) {
    auto first = Load(true, "first");
    auto second = Load(true, "second");
    ASSERT_EQ(2u, area.Shown().size());
    first.reset();
    ASSERT_EQ(1u, area.Shown().size()) << "removing one leaves the other";
    // Shown() lists only the icons shown now, so the second icon has moved up to index 0.
    EXPECT_EQ("second", area.Shown()[0]->Tip);
}

// The touches a desktop reports, one at a time.
TEST_F(TrayIconTest, TouchesRaiseTheirEventsAndPopTheMenuInOrder) {
    // LeftPopup matters to the plain click alone, where it adds one popup between the same events.
    // A context touch raises no click and counts no popup, because the area opens the menu that it
    // was handed. A double click raises its own event without any down or up.
    const struct {
        TTrayActivation Touch;
        bool LeftPopup;
        std::vector<std::string> Events;
        std::size_t Popups;
        bool AreaMenu;
    } cases[] = {
        {TTrayActivation::Click, false, {"down left", "click", "up left"}, 0, false},
        {TTrayActivation::Click, true, {"down left", "click", "up left"}, 1, false},
        {TTrayActivation::Context, false, {"down right", "up right"}, 0, true},
        {TTrayActivation::Context, true, {"down right", "up right"}, 0, true},
        {TTrayActivation::MiddleClick, true, {"down middle", "up middle"}, 0, false},
        {TTrayActivation::DoubleClick, false, {"dblclick"}, 0, false},
        {TTrayActivation::DoubleClick, true, {"dblclick"}, 0, false},
        // A host that draws the icon's menu itself keeps it for its own click.
        {TTrayActivation::Activate, false, {"activate"}, 0, false},
        {TTrayActivation::Activate, true, {"activate"}, 0, false},
    };
    TPopupMenu menu(nullptr);
    for (const auto& c : cases) {
        auto tray = Load(true);
        tray->SetPopupMenu(&menu);
        tray->SetLeftPopup(c.LeftPopup);
        EventLog log;
        log.Attach(*tray);
        // The record of popups grows over all rounds, so each row is judged by the difference.
        const std::size_t popupsBefore = menus.Popups().size();
        ASSERT_TRUE(area.Activate(0, c.Touch));
        const std::string name =
            "touch " + std::to_string(static_cast<int>(c.Touch)) + (c.LeftPopup ? " with LeftPopup" : "");
        EXPECT_EQ(c.Events, log.Events) << name;
        EXPECT_EQ(c.Popups, menus.Popups().size() - popupsBefore) << name;
        EXPECT_EQ(c.AreaMenu ? &menu : nullptr, area.OpenMenu()) << name << ": the area shows the menu itself";
        // The next round has to start with no menu open: a row without AreaMenu expects OpenMenu
        // to be null.
        menus.Dismiss();
        area.Choose("");
    }
}

TEST_F(TrayIconTest, TheMenuPopsUpAfterTheMouseDownEventAndBeforeTheClick) {
    auto tray = Load(true);
    TPopupMenu menu(nullptr);
    tray->SetPopupMenu(&menu);
    tray->SetLeftPopup(true);
    // Each handler notes how many menus have popped up so far. "down 0" followed by "click 1"
    // therefore places the popup between the two events.
    std::vector<std::string> seen;
    tray->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) {
        seen.push_back("down " + std::to_string(menus.Popups().size()));
    };
    tray->OnClick = [&](TObject*) { seen.push_back("click " + std::to_string(menus.Popups().size())); };
    area.Activate(0, TTrayActivation::Click);
    EXPECT_EQ((std::vector<std::string>{"down 0", "click 1"}), seen);
}

TEST_F(TrayIconTest, MouseEventsGetTheCursorOnTheScreenAndTheHeldKeysPlusTheButton) {
    // Shift is the set of held keys plus the button of the touch: with Ctrl held, a context touch
    // gives {ssCtrl, ssRight}.
    const struct {
        std::vector<int> Keys;
        TTrayActivation Touch;
        TShiftState Shift;
    } cases[] = {
        {{}, TTrayActivation::Click, {ssLeft}},
        {{VK_SHIFT}, TTrayActivation::Click, {ssShift, ssLeft}},
        {{VK_CONTROL}, TTrayActivation::Context, {ssCtrl, ssRight}},
        {{VK_MENU}, TTrayActivation::Context, {ssAlt, ssRight}},
        {{VK_SHIFT, VK_CONTROL, VK_MENU}, TTrayActivation::MiddleClick, {ssShift, ssCtrl, ssAlt, ssMiddle}},
        // A held mouse button is not reported: only the one the touch concerns.
        {{VK_RBUTTON, VK_MBUTTON}, TTrayActivation::Click, {ssLeft}},
    };
    for (const auto& c : cases) {
        // A service of its own for each round, so no key stays down from the row before.
        ManualCursorService keys;
        keys.SetCursorPos({1203, 705});
        for (int key : c.Keys)
            keys.SetKeyDown(key, true);
        SetCursorService(&keys);
        auto tray = Load(true);
        std::vector<std::uint32_t> shifts;
        tray->OnMouseDown = [&](TObject* sender, TMouseButton, TShiftState s, int x, int y) {
            EXPECT_EQ(tray.get(), sender);
            EXPECT_EQ((TPoint{1203, 705}), (TPoint{x, y}));
            // The set is stored as its bits, which can be compared as plain numbers.
            shifts.push_back(s.Bits());
        };
        // Press and release share one handler, so each touch adds two entries, and both must equal
        // the expected set.
        tray->OnMouseUp = tray->OnMouseDown;
        area.Activate(0, c.Touch);
        EXPECT_EQ((std::vector<std::uint32_t>{c.Shift.Bits(), c.Shift.Bits()}), shifts)
            << static_cast<int>(c.Touch);
        // keys is destroyed at the end of the round, so the fixture's service is put back before
        // that.
        SetCursorService(&cursor);
    }
}

TEST_F(TrayIconTest, CursorAndKeysAreReadAnewForEveryEvent) {
    auto tray = Load(true);
    std::vector<TPoint> seen;
    // The handler moves the cursor in the middle of a touch. If the position were read once per
    // touch, the release would report {30, 40} too.
    tray->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int x, int y) {
        seen.push_back({x, y});
        cursor.SetCursorPos({-5, 700}); // moved between the press and the release
    };
    tray->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int x, int y) { seen.push_back({x, y}); };
    cursor.SetCursorPos({30, 40});
    area.Activate(0, TTrayActivation::Click);
    EXPECT_EQ((std::vector<TPoint>{{30, 40}, {-5, 700}}), seen);
}

// A descendant takes the touches over by overriding the tray operations.
class TCountingTray : public TTrayIcon {
public:
    using TTrayIcon::TTrayIcon;
    std::vector<std::string> Calls;

protected:
    // None of the overrides calls the inherited operation, and that is what raises the event; this
    // is why the handlers attached in the test below stay silent.
    void TrayClick() override { Calls.push_back("click"); }
    void TrayDblClick() override { Calls.push_back("dblclick"); }
    void TrayMouseDown(TMouseButton, TShiftState, int X, int Y) override {
        Calls.push_back("down " + std::to_string(X) + "," + std::to_string(Y));
    }
    void TrayMouseUp(TMouseButton, TShiftState, int, int) override { Calls.push_back("up"); }
};

TEST_F(TrayIconTest, OverriddenTrayOperationsReceiveTheTouchesInsteadOfTheEvents) {
    TReader reader;
    // Made after the reader and before Finish, so the icon is added on loading and area.Activate
    // has an icon to touch.
    TCountingTray tray(nullptr);
    reader.Finish();
    EventLog log;
    log.Attach(tray);
    cursor.SetCursorPos({7, 9});
    ASSERT_TRUE(area.Activate(0, TTrayActivation::Click));
    ASSERT_TRUE(area.Activate(0, TTrayActivation::DoubleClick));
    EXPECT_EQ((std::vector<std::string>{"down 7,9", "click", "up", "dblclick"}), tray.Calls);
    EXPECT_TRUE(log.Events.empty());
}

TEST_F(TrayIconTest, UnassignedEventsAreNotRaisedAndTheAreaStillShowsTheMenu) {
    auto tray = Load(true);
    TPopupMenu menu(nullptr);
    tray->SetPopupMenu(&menu);
    // The context touch comes last, so the menu it opens in the area is still open for the check
    // after the loop.
    for (TTrayActivation touch : {TTrayActivation::Click, TTrayActivation::DoubleClick,
                                  TTrayActivation::MiddleClick, TTrayActivation::Context})
        EXPECT_TRUE(area.Activate(0, touch));
    EXPECT_EQ(&menu, area.OpenMenu());
    // The menu knows which component it belongs to even when the area opens it and not the
    // program.
    EXPECT_EQ(tray.get(), menu.PopupComponent());
}

TEST_F(TrayIconTest, LeftPopupShowsTheMenuAtTheCursorForThisComponent) {
    auto tray = Load(true);
    TPopupMenu menu(nullptr);
    auto* open = new TMenuItem(&menu);
    open->SetCaption("Open");
    menu.Items()->Add(open);
    tray->SetPopupMenu(&menu);
    tray->SetLeftPopup(true);
    cursor.SetCursorPos({640, 12});
    bool opened = false;
    open->OnClick = [&](TObject*) { opened = true; };

    // With LeftPopup on, the click itself opens the menu. The popup must carry the cursor's
    // position, and choosing an item by its caption must run that item's handler.
    area.Activate(0, TTrayActivation::Click);
    ASSERT_EQ(1u, menus.Popups().size());
    EXPECT_EQ(&menu, menus.Popups()[0].Menu);
    EXPECT_EQ((TPoint{640, 12}), menus.Popups()[0].At);
    EXPECT_EQ(tray.get(), menu.PopupComponent());
    EXPECT_TRUE(menus.Choose("Open"));
    EXPECT_TRUE(opened);
}

TEST_F(TrayIconTest, TheMenuIsHandedToTheAreaWhenAssignedBeforeOrAfterTheIconIsShown) {
    TPopupMenu before(nullptr), after(nullptr);
    TReader reader;
    TTrayIcon tray(nullptr);
    tray.SetPopupMenu(&before);
    reader.Finish();
    ASSERT_EQ(1u, area.Shown().size());
    EXPECT_EQ(&before, area.Shown()[0]->Menu);
    // Assigning a menu while the icon is shown reaches the area at once, and null takes the menu
    // away again.
    tray.SetPopupMenu(&after);
    EXPECT_EQ(&after, area.Shown()[0]->Menu);
    tray.SetPopupMenu(nullptr);
    EXPECT_EQ(nullptr, area.Shown()[0]->Menu);
}

TEST_F(TrayIconTest, MenuStaysClosedWithoutMenuWithoutAutoPopupOrWithoutTheCursor) {
    TPopupMenu menu(nullptr);
    // Each row takes away one of the three conditions for a popup and leaves the other two in
    // place.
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
        // Both ways to the menu are tried, the left click and the direct call. The menu's
        // PopupComponent must stay null too, as it is set only for a menu that is really to open.
        area.Activate(0, TTrayActivation::Click);
        tray->PopupAtCursor();
        EXPECT_TRUE(menus.Popups().empty()) << c.Name;
        EXPECT_EQ(nullptr, menu.PopupComponent()) << c.Name;
    }
}

TEST_F(TrayIconTest, StartMinimizedOnlyKeepsRunFromShowingTheMainFormOnceLoaded) {
    // The form is shown beforehand, so the last check can tell that StartMinimized does not hide a
    // form that is already on the screen.
    ShowForm(MainForm());
    // An icon without StartMinimized leaves the flag as SetUp put it.
    auto plain = Load(true);
    EXPECT_TRUE(Application->ShowMainForm());

    TReader reader;
    TTrayIcon tray(nullptr);
    // While loading, the property is only stored; Finish is the point where it turns ShowMainForm
    // off.
    tray.SetStartMinimized(true);
    EXPECT_TRUE(Application->ShowMainForm()) << "not before it has been loaded";
    reader.Finish();
    EXPECT_FALSE(Application->ShowMainForm());
    EXPECT_TRUE(Showing(MainForm())) << "the main form's visibility is left to the main form";
}

TEST_F(TrayIconTest, HideWindowsHidesTheMainFormAndRestoreBringsItBack) {
    ShowForm(MainForm());
    auto tray = Load(true);
    // Hiding changes two things, the form on the screen and the application's ShowMainForm flag,
    // and restoring has to undo both.
    tray->HideWindows();
    EXPECT_FALSE(Application->ShowMainForm());
    EXPECT_FALSE(Showing(MainForm()));
    EXPECT_EQ(1u, area.Shown().size()) << "the icon stays";

    tray->RestoreWindows();
    EXPECT_TRUE(Application->ShowMainForm());
    EXPECT_TRUE(Showing(MainForm()));
    EXPECT_TRUE(Showing(MainForm()->ShownPanel));
    // Restoring shows the form again but leaves each control's own visibility alone.
    EXPECT_FALSE(Showing(MainForm()->HiddenPanel));
}

TEST_F(TrayIconTest, RestoreBringsAMinimizedMainFormBackToNormal) {
    ShowForm(MainForm());
    auto tray = Load(true);
    // Minimized before it is hidden, so the restore must bring back both the visibility and the
    // normal state.
    MainForm()->SetWindowState(wsMinimized);
    // "Open": hide, then restore.
    tray->HideWindows();
    tray->RestoreWindows();
    EXPECT_TRUE(Showing(MainForm()));
    EXPECT_EQ(wsNormal, MainForm()->WindowState());
}

// Runs without the fixture, so no recording service is installed and the Qt service is asked
// directly.
TEST(QtTray, WithoutANotificationAreaNoIconCanBeShown) {
    // The tests run offscreen, where the desktop has no system tray.
    QtTrayService desktop;
    // An icon object is made even where there is no tray; the failure appears only in what its
    // operations return. Update and Hide fail as well, since the Show before them put nothing in
    // place.
    std::unique_ptr<NotifyIcon> icon = desktop.CreateIcon();
    TIcon picture;
    FillPicture(picture, 16, 16);
    EXPECT_FALSE(icon->Show(picture, "Nivara SH"));
    EXPECT_FALSE(icon->Update(picture, "Nivara SH"));
    EXPECT_FALSE(icon->Hide());
}

} // namespace
