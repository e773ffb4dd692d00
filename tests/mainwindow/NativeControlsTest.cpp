// The window's controls as Qt's own widgets give them: type-ahead in the lists and what a screen
// reader finds.
#include "AnsiText.h"
#include "ControlTesting.h"
#include "LiveServices.h"
#include "MainWindowFixture.h"
#include "MeanCycle.h"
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
    bool Focusable = false;
    bool Pressable = false;
};

// Every element of the window's accessibility tree, depth first, as a screen reader walks it.
std::vector<Accessible> Walk(TForm* form) {
    std::vector<Accessible> found;
    std::function<void(QAccessibleInterface*)> visit = [&](QAccessibleInterface* node) {
        if (!node || !node->isValid())
            return;
        const QAccessibleActionInterface* actions = node->actionInterface();
        found.push_back({node->role(), node->text(QAccessible::Name).toStdString(), node->state().focusable != 0,
                         actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction())});
        for (int i = 0; i < node->childCount(); ++i)
            visit(node->child(i));
    };
    visit(QAccessible::queryAccessibleInterface(TControlAccess::WidgetOf(form)));
    return found;
}

const Accessible* Find(const std::vector<Accessible>& tree, QAccessible::Role role, const std::string& text) {
    for (const Accessible& node : tree)
        if (node.Role == role && node.Text == text)
            return &node;
    return nullptr;
}

bool Has(const std::vector<Accessible>& tree, QAccessible::Role role, const std::string& text) {
    return Find(tree, role, text) != nullptr;
}

int Count(const std::vector<Accessible>& tree, QAccessible::Role role) {
    int count = 0;
    for (const Accessible& node : tree)
        count += node.Role == role;
    return count;
}

// With the good fishing days shown, at 30 deg N 18 deg E in UTC.
const std::vector<std::string> kFishDaysShown = {"59", "199", "0", "12", "0", "1", "0", "00", "00", "0", "0", "0"};

TEST_F(MainWindow, AScreenReaderFindsEveryControlNamedByWhatItIsFor) {
    WriteFile(kFishDaysShown);
    Start(EncodeDate(2000, 1, 6));
    ShowForm(form);
    clock.AdvanceMs(1000);
    const std::vector<Accessible> tree = Walk(form);
    for (const char* list : {"Year", "Month", "Time zone", "Latitude, degrees", "Latitude, hundredths of a degree",
                             "Latitude, minutes", "Longitude, degrees", "Longitude, hundredths of a degree",
                             "Longitude, minutes"})
        EXPECT_TRUE(Has(tree, QAccessible::List, list)) << list;
    EXPECT_TRUE(Has(tree, QAccessible::ListItem, "1999"));
    EXPECT_TRUE(Has(tree, QAccessible::ListItem, "12"));
    for (const char* box : {"+0.5h (+30 min)", "Summer Time", "Start Program Minimized", "Show Good Fish Days"})
        EXPECT_TRUE(Has(tree, QAccessible::CheckBox, box)) << box;
    for (const char* item : {"Decimal Degrees", "Degrees, Minutes"})
        EXPECT_TRUE(Has(tree, QAccessible::RadioButton, item)) << item;
    // The picture buttons and the links are reached by Tab and can be pressed.
    const std::pair<QAccessible::Role, const char*> commands[] = {
        {QAccessible::Button, "Exit"},           {QAccessible::Button, "Minimize"},
        {QAccessible::Button, "Save settings"},  {QAccessible::Button, "Change start of week"},
        {QAccessible::Button, "Help"},           {QAccessible::Link, "www.example.org"},
        {QAccessible::Link, "nivara@example.org"}, {QAccessible::Link, "img.example.org"},
        {QAccessible::Graphic, "World map, 30\u00b0N  18\u00b0E"}};
    for (const auto& [role, name] : commands) {
        const Accessible* node = Find(tree, role, name);
        ASSERT_NE(node, nullptr) << name;
        EXPECT_TRUE(node->Focusable) << name;
        EXPECT_TRUE(node->Pressable) << name;
    }
    for (const char* caption : {"Moon Rise:", "Moon Phase:", "Sun Set:", "New Moon:", "Time Zone:"})
        EXPECT_TRUE(Has(tree, QAccessible::StaticText, caption)) << caption;
    // Each read-out says what it is, then its value.
    const std::pair<TLabel*, TLabel*> readOuts[] = {
        {form->Label11, form->uppgang},   {form->Label19, form->ManFasVarde}, {form->Label22, form->mandistans},
        {form->Label18, form->solnedgang}, {form->Label5, form->newmoon},     {form->Labeldec, form->latlongdec}};
    for (const auto& [caption, value] : readOuts)
        EXPECT_TRUE(Has(tree, QAccessible::StaticText, FromAnsi(caption->Caption() + " " + value->Caption()).toStdString()))
            << value->Name();
    // The photograph says the phase it shows and the percentage beside it; the quarter icons theirs.
    const std::string percent = form->ManFasVarde->Caption().substr(0, form->ManFasVarde->Caption().size() - 1);
    EXPECT_TRUE(Has(tree, QAccessible::Graphic, "Moon, new moon, " + percent + " % lit")) << percent;
    for (const char* icon : {"new moon", "first quarter", "full moon", "last quarter"})
        EXPECT_TRUE(Has(tree, QAccessible::Graphic, icon)) << icon;
    // The calendar is a table of days; the background, the buttons' faces and the map's marks are
    // decoration that a screen reader does not list.
    EXPECT_TRUE(Has(tree, QAccessible::Table, "Calendar"));
    EXPECT_EQ(Count(tree, QAccessible::ColumnHeader), 7);
    EXPECT_TRUE(Has(tree, QAccessible::Cell, "Thursday 6 January 2000, new moon, good fishing day, today, selected"));
    EXPECT_TRUE(Has(tree, QAccessible::Cell, "Friday 14 January 2000, first quarter"));
    EXPECT_TRUE(Has(tree, QAccessible::Cell, "Friday 7 January 2000, good fishing day"));
    EXPECT_FALSE(Has(tree, QAccessible::Graphic, ""));
}

// A German desktop's screen reader hears the names, the days and the photograph in German.
TEST_F(MainWindow, AScreenReaderHearsTheUsersLanguage) {
    const QtTranslationCatalogue german({"de"});
    ProgramServices().translations = &german;
    WriteFile(kFishDaysShown);
    Start(EncodeDate(2000, 1, 6));
    ShowForm(form);
    clock.AdvanceMs(1000);
    form->ButtonHelpknappClick(form);
    const std::vector<Accessible> tree = Walk(form);
    ProgramServices().translations = nullptr;
    EXPECT_TRUE(Has(tree, QAccessible::List, "Jahr"));
    EXPECT_TRUE(Has(tree, QAccessible::List, "L\u00e4nge, Hundertstelgrad"));
    EXPECT_TRUE(Has(tree, QAccessible::Graphic, "Weltkarte, 30\u00b0N  18\u00b0E"));
    EXPECT_TRUE(Has(tree, QAccessible::Cell, "Donnerstag, 6. Januar 2000, Neumond, guter Angeltag, heute, ausgew\u00e4hlt"));
    EXPECT_TRUE(Has(tree, QAccessible::ColumnHeader, "Donnerstag"));
    const std::string percent = form->ManFasVarde->Caption().substr(0, form->ManFasVarde->Caption().size() - 1);
    EXPECT_TRUE(Has(tree, QAccessible::Graphic, "Mond, Neumond, zu " + percent + " % beleuchtet"));
    EXPECT_TRUE(Has(tree, QAccessible::StaticText, "Tasten:"));
}

// A key's move in the calendar ends on the cell of the new day, which is current and focused.
TEST_F(MainWindow, TheCalendarsCurrentCellFollowsTheKeys) {
    WriteFile(kFishDaysShown);
    Start(EncodeDate(2000, 1, 6));
    ShowForm(form);
    clock.AdvanceMs(1000);
    QAccessibleTableInterface* table =
        QAccessible::queryAccessibleInterface(TControlAccess::WidgetOf(form->VelCalendar))->tableInterface();
    ASSERT_NE(table, nullptr);
    GiveFocus(form->VelCalendar);
    UserKeyPress(form->VelCalendar, VK_RIGHT);
    ASSERT_EQ(table->selectedCells().size(), 1);
    QAccessibleInterface* current = table->selectedCells()[0];
    EXPECT_EQ(current->text(QAccessible::Name).toStdString(), "Friday 7 January 2000, good fishing day, selected");
    EXPECT_TRUE(current->state().focused);
    // Left from the 1st goes to the month before, whose days have their own marks and quarters.
    for (int day = 7; day >= 1; --day)
        UserKeyPress(form->VelCalendar, VK_LEFT);
    const std::string mark = IsGoodFishingDay(ScanMonth(1999, 12), 31) ? ", good fishing day" : "";
    EXPECT_EQ(table->selectedCells()[0]->text(QAccessible::Name).toStdString(),
              "Friday 31 December 1999" + mark + ", selected");
    EXPECT_TRUE(table->selectedCells()[0]->state().focused);
    EXPECT_TRUE(Has(Walk(form), QAccessible::Cell, "Wednesday 29 December 1999, last quarter"));
}

} // namespace
