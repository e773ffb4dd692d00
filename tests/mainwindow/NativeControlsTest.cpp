// The window's controls as Qt's own widgets give them: type-ahead in the lists and what a screen
// reader finds.
#include "ControlTesting.h"
#include "MainWindowFixture.h"
#include "QtControl.h"

#include <QAccessible>
#include <QWidget>

#include <functional>

namespace {

// Types text into the focused list, one key at a time, as a user would.
void Type(TListBox* list, const std::string& text) {
    GiveFocus(list);
    for (char c : text)
        UserKeyPress(list, static_cast<Word>(c), {}, c);
}

TEST_F(MainWindow, TypingAYearSelectsItInTheYearList) {
    Start();
    ShowForm(form);
    clock.AdvanceMs(1000);
    Type(form->ListBox1, "1999");
    EXPECT_EQ(SelectedText(form->ListBox1), "1999");
    EXPECT_EQ(form->VelCalendar->Year(), 1999) << "a typed choice is the user's, and it reaches the calendar";
}

TEST_F(MainWindow, TypingDigitsReachesTheFirstLongitudeRowThatBeginsWithThem) {
    Start();
    ShowForm(form);
    clock.AdvanceMs(1000);
    TListBox* list = form->ListLong1;
    int first = -1;
    for (int row = 0; row < list->Items()->Count() && first < 0; ++row)
        if (list->Items()->Strings(row).rfind("15", 0) == 0)
            first = row;
    ASSERT_GE(first, 0);
    Type(list, "15");
    EXPECT_EQ(list->ItemIndex(), first);
    EXPECT_EQ(SelectedText(list).substr(0, 2), "15");
}

struct Accessible {
    QAccessible::Role Role;
    std::string Text; // name, or for lists and the like their value
};

// Every element of the window's accessibility tree, depth first.
std::vector<Accessible> Walk(TForm* form) {
    std::vector<Accessible> found;
    std::function<void(QAccessibleInterface*)> visit = [&](QAccessibleInterface* node) {
        if (!node || !node->isValid())
            return;
        found.push_back({node->role(), node->text(QAccessible::Name).toStdString()});
        for (int i = 0; i < node->childCount(); ++i)
            visit(node->child(i));
    };
    visit(QAccessible::queryAccessibleInterface(TControlAccess::WidgetOf(form)));
    return found;
}

bool Has(const std::vector<Accessible>& tree, QAccessible::Role role, const std::string& text) {
    for (const Accessible& node : tree)
        if (node.Role == role && node.Text == text)
            return true;
    return false;
}

int Count(const std::vector<Accessible>& tree, QAccessible::Role role) {
    int count = 0;
    for (const Accessible& node : tree)
        count += node.Role == role;
    return count;
}

TEST_F(MainWindow, AScreenReaderFindsTheListsBoxesButtonsAndReadOuts) {
    Start(EncodeDate(2000, 1, 6));
    ShowForm(form);
    clock.AdvanceMs(1000);
    const std::vector<Accessible> tree = Walk(form);
    // The six location lists (two of them hidden until the minutes mode), the zones, years and months.
    EXPECT_GE(Count(tree, QAccessible::List), 7);
    EXPECT_TRUE(Has(tree, QAccessible::ListItem, "1999"));
    EXPECT_TRUE(Has(tree, QAccessible::ListItem, "12"));
    for (const char* box : {"+0.5h (+30 min)", "Summer Time", "Start Program Minimized", "Show Good Fish Days"})
        EXPECT_TRUE(Has(tree, QAccessible::CheckBox, box)) << box;
    for (const char* item : {"Decimal Degrees", "Degrees, Minutes"})
        EXPECT_TRUE(Has(tree, QAccessible::RadioButton, item)) << item;
    for (const char* button : {"Exit", "Minimize", "Save settings", "Change start of week", "Help"})
        EXPECT_TRUE(Has(tree, QAccessible::Button, button)) << button;
    for (const char* caption : {"Moon Rise:", "Moon Phase:", "Sun Set:", "New Moon:", "Time Zone:"})
        EXPECT_TRUE(Has(tree, QAccessible::StaticText, caption)) << caption;
    // The read-outs carry the values of the day.
    for (TLabel* value : {form->ManFasVarde, form->mandistans, form->uppgang, form->soluppgang, form->newmoon})
        EXPECT_TRUE(Has(tree, QAccessible::StaticText, value->Caption())) << value->Name();
}

} // namespace
