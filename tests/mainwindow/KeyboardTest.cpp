// The window by keyboard alone: Tab through every control, the picture buttons and links pressed
// with Space or Enter, the desktop's keys for the commands, and the map's cross-hair by arrow keys.
#include "ControlTesting.h"
#include "Location.h"
#include "MainWindowFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A fixed zone row (the summer-hour and half-hour boxes apply to it and take the focus), at
// 30 deg N 18 deg E.
const std::vector<std::string> kFixedZone = {"59", "199", "1", "13", "0", "0", "0", "00", "00", "0", "0", "0"};

std::vector<std::string> TabWalk(TForm1* form, TControl* from, int steps) {
    GiveFocus(from);
    std::vector<std::string> order;
    for (int step = 0; step < steps; ++step) {
        order.push_back(FocusedControl(form) ? FocusedControl(form)->Name() : "none");
        UserKeyPressFocused(form, VK_TAB);
    }
    return order;
}

TEST_F(MainWindow, TabWalksEveryControlInReadingOrder) {
    WriteFile(kFixedZone);
    Start();
    ShowForm(form);
    const std::vector<std::string> expected = {
        "ListBox1",    "ListBox2",    "VelCalendar", "Checkfiske", "ListBox3",  "Checksommar", "Check05",
        "map",         "ListLat1",    "ListLat2",    "ListLong1",  "ListLong2", "CheckStart",  "RadioGroup1",
        "exitknapp",   "hideknapp",   "saveknapp",   "changeknapp", "helpknapp", "Checkmetod", "UrlLabel1",
        "UrlLabel3",   "UrlLabel2",   "ListBox1"};
    EXPECT_EQ(TabWalk(form, form->ListBox1, 24), expected);
    GiveFocus(form->ListBox1);
    UserKeyPressFocused(form, VK_TAB, TShiftState{ssShift});
    EXPECT_EQ(FocusedControl(form), form->UrlLabel2);

    // With the minutes lists shown they follow the radio group, and the hundredths they cover
    // take no focus.
    form->RadioGroup1->SetItemIndex(1);
    form->RadioGroup1Click(form->RadioGroup1);
    EXPECT_EQ(TabWalk(form, form->ListLat1, 7),
              (std::vector<std::string>{"ListLat1", "ListLong1", "CheckStart", "RadioGroup1", "Listlatdeg",
                                        "Listlongdeg", "exitknapp"}));
    form->RadioGroup1->SetItemIndex(0);
    form->RadioGroup1Click(form->RadioGroup1);
    EXPECT_EQ(TabWalk(form, form->ListLat1, 2), (std::vector<std::string>{"ListLat1", "ListLat2"}));
}

TEST_F(MainWindow, TheFocusMarkShowsOnTheDarkSkyAroundAPictureButtonAndTheMap) {
    Start();
    ShowForm(form);
    for (TControl* control : std::initializer_list<TControl*>{form->exitknapp, form->map}) {
        GiveFocus(control);
        const auto window = RenderControl(form);
        const int left = control->ClientToScreen({0, 0}).X - form->ClientToScreen({0, 0}).X;
        const int top = control->ClientToScreen({0, 0}).Y - form->ClientToScreen({0, 0}).Y;
        const int middle = top + control->Height() / 2;
        EXPECT_EQ(window->Pixel(left - 2, middle), clWhite) << control->Name();
        EXPECT_EQ(window->Pixel(left - 1, middle), clBlack) << control->Name();
        EXPECT_EQ(window->Pixel(left + control->Width() + 1, middle), clWhite) << control->Name();
    }
}

TEST_F(MainWindow, SpaceOrEnterPressesTheFocusedPictureButtonOrLink) {
    Start();
    ShowForm(form);
    clock.AdvanceMs(1000);
    messages.Clear();
    const TDayOfWeek first = form->VelCalendar->StartOfWeek();
    GiveFocus(form->changeknapp);
    UserKeyPressFocused(form, VK_SPACE, {}, ' ');
    EXPECT_NE(form->VelCalendar->StartOfWeek(), first);
    UserKeyPressFocused(form, VK_RETURN);
    EXPECT_EQ(form->VelCalendar->StartOfWeek(), first);
    GiveFocus(form->helpknapp);
    UserKeyPressFocused(form, VK_RETURN);
    EXPECT_TRUE(form->PanelHelp->Visible());
    GiveFocus(form->saveknapp);
    UserKeyPressFocused(form, VK_SPACE, {}, ' ');
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Settings saved"});
    GiveFocus(form->UrlLabel3);
    UserKeyPressFocused(form, VK_RETURN);
    ASSERT_EQ(shell.Calls().size(), 1u);
    EXPECT_EQ(shell.Calls()[0].File, "mailto:nivara@example.org");
    GiveFocus(form->exitknapp);
    UserKeyPressFocused(form, VK_RETURN);
    EXPECT_TRUE(closed);
}

TEST_F(MainWindow, TheDesktopsKeysShowTheHelpSaveHideAndExit) {
    Start();
    ShowForm(form);
    clock.AdvanceMs(1000);
    messages.Clear();
    GiveFocus(form->ListBox3);
    UserKeyPressFocused(form, VK_F1);
    EXPECT_TRUE(form->PanelHelp->Visible());
    UserKeyPressFocused(form, VK_F1);
    EXPECT_FALSE(form->PanelHelp->Visible());
    UserKeyPressFocused(form, 'S', TShiftState{ssCtrl});
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Settings saved"});
    // Escape hides the window into the notification area, as MINIMIZE does.
    UserKeyPressFocused(form, VK_ESCAPE);
    EXPECT_FALSE(Showing(form));
    EXPECT_EQ(HiddenToTray, 1);
    ASSERT_TRUE(notify.Activate(0, TTrayActivation::Click));
    ASSERT_TRUE(popups.Choose("Open"));
    ShowForm(form);
    EXPECT_FALSE(closed);
    UserKeyPressFocused(form, 'Q', TShiftState{ssCtrl});
    EXPECT_TRUE(closed);
}

// At 30 deg N 18 deg E the cross-hair starts on the chosen place; it moves a degree a key, ten with
// Shift, round the world east and west and up to the map's edge north and south. The place changes
// only with Enter.
TEST_F(MainWindow, OnTheFocusedMapTheArrowsMoveTheCrossHairAndEnterChoosesItsPoint) {
    WriteFile(kFixedZone);
    Start();
    ShowForm(form);
    clock.AdvanceMs(1000);
    GiveFocus(form->map);
    UserKeyPressFocused(form, VK_RIGHT);
    EXPECT_TRUE(form->vansterhoger1->Visible());
    EXPECT_EQ(form->latlongmap->Caption(), PointerReadout(30, -19));
    EXPECT_EQ(form->uppner1->Left(), 180 + 19 - 5);
    EXPECT_EQ(form->vansterhoger1->Top(), 90 - 30 - 5);
    UserKeyPressFocused(form, VK_UP, TShiftState{ssShift});
    EXPECT_EQ(form->latlongmap->Caption(), PointerReadout(40, -19));
    EXPECT_EQ(Lines()[0], "59") << "no place is chosen yet";
    EXPECT_EQ(form->ListLong1->ItemIndex(), 199);

    UserKeyPressFocused(form, VK_RETURN);
    EXPECT_EQ(form->ListLat1->ItemIndex(), LatitudeRowFor(40));
    EXPECT_EQ(form->ListLong1->ItemIndex(), LongitudeRowFor(-19));
    EXPECT_EQ(Lines()[0], std::to_string(LatitudeRowFor(40)));
    EXPECT_EQ(Lines()[1], std::to_string(LongitudeRowFor(-19)));
    EXPECT_EQ(form->prick->Left(), MarkerFor(40, -19).left);
    EXPECT_EQ(form->prick->Top(), MarkerFor(40, -19).top);

    // Once the cross-hair has gone, the next key starts from the place again.
    clock.AdvanceMs(10000);
    ASSERT_FALSE(form->vansterhoger1->Visible());
    form->ListLat1->SetItemIndex(LatitudeRowFor(85));
    form->ListLong1->SetItemIndex(LongitudeRowFor(175));
    form->ListLat1Click(form->ListLat1);
    const struct {
        Word Key;
        bool Shift;
        int Latitude, Longitude; // of the cross-hair after the key
    } steps[] = {
        {VK_UP, true, 89, 175},     // stops at the top row, taken as 89 deg N
        {VK_UP, false, 89, 175},
        {VK_LEFT, false, 89, 176},
        {VK_LEFT, true, 89, -174},  // past 180 deg W to 174 deg E
        {VK_RIGHT, true, 89, 176},
        {VK_DOWN, true, 79, 176},
    };
    for (const auto& step : steps) {
        UserKeyPressFocused(form, step.Key, step.Shift ? TShiftState{ssShift} : TShiftState{});
        EXPECT_EQ(form->latlongmap->Caption(), PointerReadout(step.Latitude, step.Longitude))
            << step.Latitude << " " << step.Longitude;
    }
}

} // namespace
