/*
 * Drives list boxes, check boxes and radio groups on a 400 by 300 form, through their setters and
 * through simulated mouse, wheel and key input, then compares the state they report with the runs
 * of their OnClick handlers. The fixture builds a new form for each test, and the controls are
 * created with that form as owner. Selecting from code is silent for a list box and a radio group,
 * while a check box raises OnClick for a change from either side. List rows are 13 pixels high, so
 * the y offsets in the tests translate directly into row numbers.
 */
#include "CheckBox.h"
#include "ControlTesting.h"
#include "Form.h"
#include "ListBox.h"
#include "RadioGroup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

class ListControlsTest : public ::testing::Test {
protected:
    ListControlsTest() {
        form = std::make_unique<TForm>(nullptr);
        form->FinishCreation();
        form->SetBounds(0, 0, 400, 300);
        ShowForm(form.get());
    }
    // The first row shown: the one at the top-left corner of the rows' area (0 with no rows).
    static int TopRow(const TListBox* list) { return std::max(0, ListRowAt(list, Point(0, 0))); }
    // A list of the years 1600 ... 1699, 4 rows of 13 pixels high.
    TListBox* Years() {
        auto* list = new TListBox(form.get());
        list->SetParent(form.get());
        // The 4 pixels beyond the rows leave a 2 pixel edge at top and bottom, the same 2 that the
        // drawing test adds to its picture positions.
        list->SetBounds(10, 10, 50, 4 * 13 + 4);
        for (int year = 1600; year < 1700; ++year)
            list->Items()->Add(std::to_string(year));
        // Some tests replace this handler to look at the selection during the click; clicks then
        // moves only if their own handler counts it.
        list->OnClick = [this](TObject*) { ++clicks; };
        return list;
    }
    std::unique_ptr<TForm> form;
    int clicks = 0;
};

TEST_F(ListControlsTest, SelectingARowFromCodeRaisesNoClick) {
    TListBox* list = Years();
    EXPECT_EQ(list->ItemIndex(), -1);
    list->SetItemIndex(3);
    EXPECT_EQ(list->ItemIndex(), 3);
    // 100 is one past the last row, 99. It clears the selection instead of being clamped to the
    // last row.
    list->SetItemIndex(100);
    EXPECT_EQ(list->ItemIndex(), -1);
    list->SetItemIndex(-5);
    EXPECT_EQ(list->ItemIndex(), -1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ListControlsTest, UsersClickOnARowSelectsItAndRaisesClick) {
    TListBox* list = Years();
    // Neither a row nor the -1 of an empty selection, so a handler that never ran cannot pass for
    // one that saw no selection.
    int seenInClick = -2;
    list->OnClick = [&](TObject*) {
        ++clicks;
        seenInClick = list->ItemIndex();
    };
    // y = 32 lies in the row that covers 26 to 38, index 2.
    UserClick(list, 5, 2 * 13 + 6);
    EXPECT_EQ(list->ItemIndex(), 2);
    EXPECT_EQ(seenInClick, 2);
    EXPECT_EQ(clicks, 1);
    UserClick(list, 5, 2 * 13 + 6); // the same row again
    // A click on the selected row still counts, unlike an arrow key that cannot move any further.
    EXPECT_EQ(clicks, 2);
}

TEST_F(ListControlsTest, ClickBelowTheLastRowSelectsNothing) {
    auto* list = new TListBox(form.get());
    list->SetParent(form.get());
    list->SetBounds(10, 10, 50, 60);
    list->Items()->Add("1");
    list->OnClick = [this](TObject*) { ++clicks; };
    // The only row covers y 0 to 12, so 40 is in the empty area below it.
    UserClick(list, 5, 40);
    EXPECT_EQ(list->ItemIndex(), -1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ListControlsTest, ArrowKeysSelectAndRaiseClick) {
    TListBox* list = Years();
    list->SetItemIndex(10);
    // The steps build on each other, starting at row 10. A page moves 3 rows, one less than the 4
    // visible: page down goes from 10 to 13 and page up back to 10.
    const struct {
        Word Key;
        int Row;
    } steps[] = {{VK_DOWN, 11}, {VK_UP, 10}, {VK_NEXT, 13}, {VK_PRIOR, 10}, {VK_END, 99}, {VK_HOME, 0}};
    int expectedClicks = 0;
    for (const auto& step : steps) {
        UserKeyPress(list, step.Key);
        EXPECT_EQ(list->ItemIndex(), step.Row) << step.Key;
        EXPECT_EQ(clicks, ++expectedClicks) << step.Key;
    }
    UserKeyPress(list, VK_UP); // already at the top: nothing changes
    EXPECT_EQ(clicks, expectedClicks);
}

TEST_F(ListControlsTest, SelectedRowIsScrolledIntoView) {
    TListBox* list = Years();
    // The list scrolls only as far as needed. Row 50 comes in at the bottom, so the top is 50 - 3
    // = 47; row 20 lies above that and becomes the top; row 22 is already within 20 to 23 and
    // moves nothing.
    list->SetItemIndex(50);
    EXPECT_EQ(TopRow(list), 47);
    list->SetItemIndex(20);
    EXPECT_EQ(TopRow(list), 20);
    list->SetItemIndex(22);
    EXPECT_EQ(TopRow(list), 20);
    list->SetItemIndex(99);
    EXPECT_EQ(TopRow(list), 96);
    // y = 6 is in the first visible row. After the scroll that is row 96, so a click has to be
    // mapped through the scroll position.
    UserClick(list, 5, 6);
    EXPECT_EQ(list->ItemIndex(), 96);
}

TEST_F(ListControlsTest, DraggingWithTheButtonHeldMovesTheSelection) {
    TListBox* list = Years();
    std::vector<int> seen;
    list->OnClick = [&](TObject*) { seen.push_back(list->ItemIndex()); };
    UserMouseDown(list, 5, 6);
    UserMouseMove(list, 5, 13 + 6, TShiftState{ssLeft});
    // y = 21 is still in row 1, which covers 13 to 25, so this move must not raise a second click
    // for it.
    UserMouseMove(list, 5, 13 + 8, TShiftState{ssLeft});
    UserMouseMove(list, 5, 2 * 13 + 6, TShiftState{ssLeft});
    UserMouseUp(list, 5, 2 * 13 + 6);
    UserMouseMove(list, 5, 6); // the button is up: nothing follows
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
}

TEST_F(ListControlsTest, DraggingOverAnEmptyListSelectsNothing) {
    auto* list = new TListBox(form.get());
    list->SetParent(form.get());
    list->SetBounds(10, 10, 50, 4 * 13 + 4);
    list->OnClick = [this](TObject*) { ++clicks; };
    UserMouseDown(list, 5, 6);
    // The positions go from above the list to below its 56 pixels; without rows none of them may
    // turn into an index.
    for (const int y : {-5, 6, 13 + 6, 200})
        UserMouseMove(list, 5, y, TShiftState{ssLeft});
    UserMouseUp(list, 5, 6);
    EXPECT_EQ(list->ItemIndex(), -1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ListControlsTest, WheelScrollsWithoutSelecting) {
    TListBox* list = Years();
    // A negative count scrolls towards the end and a positive one back. The number of rows per
    // step is left open, so only the direction is compared.
    UserWheel(list, 5, 5, -2);
    EXPECT_GT(TopRow(list), 0);
    const int top = TopRow(list);
    UserWheel(list, 5, 5, 1);
    EXPECT_LT(TopRow(list), top);
    EXPECT_EQ(list->ItemIndex(), -1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ListControlsTest, RowsAre13PixelsApart) {
    TListBox* list = Years();
    EXPECT_EQ(list->ItemRect(1), Rect(0, 13, list->ClientWidth(), 26));
    EXPECT_EQ(ListRowAt(list, TPoint{3, 30}), 2);
    // 46 is the width of 50 less a 2 pixel edge on each side.
    EXPECT_LT(list->ClientWidth(), 46); // the scroll bar takes its part
}

TEST_F(ListControlsTest, SelectedRowIsDrawnHighlighted) {
    TListBox* list = Years();
    list->SetItemIndex(1);
    auto picture = RenderControl(list);
    // Row 1 starts at 2 + 13 = 15 in the picture, so y = 16 is its second pixel line; y = 3 is the
    // same line of row 0, which is not selected.
    EXPECT_EQ(picture->Pixel(2 + 25, 2 + 13 + 1), ColorToRGB(clHighlight));
    EXPECT_EQ(picture->Pixel(2 + 25, 2 + 1), clWhite);
}

TEST_F(ListControlsTest, RemovingRowsDropsASelectionBeyondThem) {
    TListBox* list = Years();
    list->SetItemIndex(99);
    // With 99 rows left the last index is 98, so the selection at 99 is dropped, not moved to the
    // new last row.
    list->Items()->Delete(99);
    EXPECT_EQ(list->ItemIndex(), -1);
    list->SetItemIndex(5);
    list->Items()->Clear();
    EXPECT_EQ(list->ItemIndex(), -1);
    EXPECT_EQ(TopRow(list), 0);
}

TEST_F(ListControlsTest, CheckBoxRunsClickOnceForEveryChangeOfState) {
    auto* box = new TCheckBox(form.get());
    box->SetParent(form.get());
    box->SetBounds(10, 100, 120, 17);
    box->SetCaption("Summer Time");
    std::vector<bool> seen;
    box->OnClick = [&](TObject*) { seen.push_back(box->Checked()); };
    // The states run true (code), unchanged, false (click), true (space), false (code): five
    // actions, four changes, four entries.
    box->SetChecked(true);
    box->SetChecked(true); // the present state: nothing
    UserClick(box, 5, 8);
    UserKeyPress(box, VK_SPACE, {}, ' ');
    box->SetChecked(false);
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true, false}));
}

TEST_F(ListControlsTest, CheckBoxReleasedOutsideKeepsItsState) {
    auto* box = new TCheckBox(form.get());
    box->SetParent(form.get());
    box->SetBounds(10, 100, 120, 17);
    int runs = 0;
    box->OnClick = [&](TObject*) { ++runs; };
    UserMouseDown(box, 5, 8);
    // x = 200 is beyond the width of 120, so the release does not complete the click begun by the
    // press.
    UserMouseUp(box, 200, 8);
    EXPECT_FALSE(box->Checked());
    EXPECT_EQ(runs, 0);
}

TEST_F(ListControlsTest, CheckedBoxShowsItsMark) {
    auto* box = new TCheckBox(form.get());
    box->SetParent(form.get());
    box->SetBounds(10, 100, 120, 17);
    box->SetColor(clBlack);
    const auto unchecked = RenderControl(box);
    box->SetChecked(true);
    const auto checked = RenderControl(box);
    int differences = 0;
    // Only the left 13 columns are compared, so the mark has to appear there. More than 5 of the
    // 221 pixels must differ, which leaves its exact shape open.
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 13; ++x)
            differences += unchecked->Pixel(x, y) != checked->Pixel(x, y);
    EXPECT_GT(differences, 5);
}

TEST_F(ListControlsTest, RadioGroupRaisesClickOnlyForAUsersChange) {
    auto* group = new TRadioGroup(form.get());
    group->SetParent(form.get());
    group->SetBounds(176, 15, 133, 59);
    group->SetCaption("Show Lat. / Long.");
    group->Items()->Add("Decimal Degrees");
    group->Items()->Add("Degrees, Minutes");
    group->SetItemIndex(0);
    std::vector<int> seen;
    group->OnClick = [&](TObject*) { seen.push_back(group->ItemIndex()); };
    // Both calls really change the choice, 0 to 1 and back, so the silence is not due to an
    // unchanged value.
    group->SetItemIndex(1);
    group->SetItemIndex(0);
    EXPECT_TRUE(seen.empty());
    const TRect second = group->ItemRect(1);
    // Aims at the middle of the row the group itself reports, so the test does not depend on the
    // layout inside the group.
    UserClick(group, second.Left + 4, (second.Top + second.Bottom) / 2);
    EXPECT_EQ(group->ItemIndex(), 1);
    UserClick(group, second.Left + 4, (second.Top + second.Bottom) / 2); // already chosen
    GiveFocus(group);
    UserKeyPress(group, VK_UP);
    UserKeyPress(group, VK_UP); // already the first
    // Four user actions give two entries: the click on the chosen button and the second up key
    // leave the choice as it was.
    EXPECT_EQ(seen, (std::vector<int>{1, 0}));
    EXPECT_EQ(group->Caption(), "Show Lat. / Long.");
}

} // namespace
