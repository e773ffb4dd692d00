// What a screen reader finds of the controls on the program's own widgets, asked of Qt's
// accessibility as a screen reader's bridge asks it.
#include "ControlTesting.h"
#include "Form.h"
#include "Image.h"
#include "Label.h"
#include "Panel.h"
#include "QtControl.h"

#include <gtest/gtest.h>

#include <QAccessible>

#include <memory>
#include <string>
#include <vector>

namespace {

// Qt keeps one interface for each widget, so the tests can compare the pointers returned here to
// tell whether two nodes are the same control.
QAccessibleInterface* Of(TControl* control) {
    return QAccessible::queryAccessibleInterface(TControlAccess::WidgetOf(control));
}

// A missing node gives "(none)", so a comparison fails with a readable text instead of
// dereferencing null.
std::string Name(QAccessibleInterface* node) {
    return node ? node->text(QAccessible::Name).toStdString() : "(none)";
}

// The interfaces a screen reader walks to from node, depth first.
void Walk(QAccessibleInterface* node, std::vector<QAccessibleInterface*>& found) {
    // The starting node itself is not added, and each child comes before its own descendants. A
    // null child is not allowed for: the recursion reads its child count at once.
    for (int i = 0; i < node->childCount(); ++i) {
        found.push_back(node->child(i));
        Walk(node->child(i), found);
    }
}

// A painted 3 x 3 grid whose top row holds headings; the cells say "<column><row>" and those of the
// last column cannot be chosen.
class LetterGrid : public TWinControl {
public:
    explicit LetterGrid(TComponent* owner) : TWinControl(owner) { SetTabStop(true); }
    // Row counts from the heading row, so the starting cell is column 0 of the first row below it,
    // "A1". Qt's table interface, which leaves the headings out, calls that same cell row 0.
    int Col = 0, Row = 1;
    std::vector<std::string> Chosen;
    std::string Suffix;
    // The position is stored before the change is announced, so that anything asking
    // AccessibleTable() in answer to the announcement gets the new cell.
    void MoveTo(int col, int row) {
        Col = col;
        Row = row;
        AccessibleCellChanged();
    }

protected:
    // The 1 is the count of heading rows: of three rows in all, two are left for the table
    // interface to report.
    TAccessibleTable AccessibleTable() const override { return {3, 3, 1, Col, Row}; }
    // Column 1, row 2 gives "B2" in the rectangle from (20, 20) to (40, 30), and it can be chosen.
    // Column 2 fails col < 2 and row 0 fails row > 0, so "C1" and the headings cannot. Name and
    // rectangle are worked out anew at each call, so a changed Suffix shows without any notice.
    TAccessibleCell AccessibleCell(int col, int row) override {
        const std::string name = row == 0 ? std::string("heading ") + char('A' + col)
                                          : std::string(1, char('A' + col)) + std::to_string(row) + Suffix;
        return {name, Rect(col * 20, row * 10, col * 20 + 20, row * 10 + 10), row > 0 && col < 2};
    }
    // Records the choice in the grid's own counting, headings included, then makes the cell
    // current as a move would.
    void AccessibleChooseCell(int col, int row) override {
        Chosen.push_back(std::to_string(col) + "," + std::to_string(row));
        MoveTo(col, row);
    }
};

class AccessibleTest : public ::testing::Test {
protected:
    // The form is on screen before a test adds its controls, so they join a window that is already
    // showing.
    AccessibleTest() {
        form = std::make_unique<TForm>(nullptr);
        form->FinishCreation();
        form->SetCaption("The window");
        form->SetBounds(0, 0, 300, 200);
        ShowForm(form.get());
    }
    // The form is both owner and parent of the new control; tests use the returned pointer and do
    // not delete it.
    template <class T> T* Add(int left, int top, int width, int height) {
        auto* control = new T(form.get());
        control->SetParent(form.get());
        control->SetBounds(left, top, width, height);
        return control;
    }
    TLabel* Label(int top, const std::string& caption) {
        auto* label = Add<TLabel>(10, top, 0, 0);
        label->SetCaption(caption);
        return label;
    }
    // An empty name is allowed and matters: it is what makes the picture decoration. All pictures
    // share one top edge, so their left edges must differ by at least 20 to keep them apart.
    TImage* Picture(int left, const std::string& name) {
        auto* image = Add<TImage>(left, 100, 20, 20);
        FillPicture(*image->Picture(), 20, 20, clRed);
        image->SetAccessibleName(name);
        return image;
    }
    std::unique_ptr<TForm> form;
};

TEST_F(AccessibleTest, PicturesAreButtonsPicturesOrDecorationAndLinksAreLinks) {
    int pressed = 0, followed = 0;
    auto* button = Add<TImage>(10, 10, 40, 20); // a hit area over a drawn button
    button->SetAccessibleName("Save settings");
    button->OnClick = [&](TObject*) { ++pressed; };
    button->SetTabStop(true);
    TImage* photo = Picture(60, "Moon, full moon, 100 % lit");
    TImage* decoration = Picture(90, "");
    TLabel* link = Label(40, "www.example.org");
    link->SetAccessibleRole(arLink);
    link->SetTabStop(true);
    link->OnClick = [&](TObject*) { ++followed; };
    TLabel* text = Label(60, "Help");

    QAccessibleInterface* window = Of(form.get());
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(Name(window), "The window");
    std::vector<QAccessibleInterface*> tree;
    Walk(window, tree);
    // Exactly one occurrence is asked for, so a control listed twice fails as well as one left
    // out.
    const auto shown = [&](TControl* control) { return std::count(tree.begin(), tree.end(), Of(control)) == 1; };
    EXPECT_TRUE(shown(button) && shown(photo) && shown(link) && shown(text));
    EXPECT_FALSE(shown(decoration)) << "a picture without a name is decoration";
    // The decoration still has an interface of its own when asked for directly; it is the window
    // that does not count it among its children.
    EXPECT_EQ(window->indexOfChild(Of(decoration)), -1);
    EXPECT_EQ(window->child(window->indexOfChild(Of(photo))), Of(photo));

    const struct {
        TControl* Control;
        QAccessible::Role Role;
        std::string Name;
        bool Focusable, Pressable;
    } expected[] = {
        {button, QAccessible::Button, "Save settings", true, true},
        {photo, QAccessible::Graphic, "Moon, full moon, 100 % lit", false, false},
        {link, QAccessible::Link, "www.example.org", true, true},
        {text, QAccessible::StaticText, "Help", false, false},
    };
    for (const auto& e : expected) {
        QAccessibleInterface* node = Of(e.Control);
        EXPECT_EQ(node->role(), e.Role) << e.Name;
        EXPECT_EQ(Name(node), e.Name);
        EXPECT_EQ(node->state().focusable, e.Focusable) << e.Name;
        // Even the photograph and the plain text must have an action interface; they differ from
        // the button and the link by not offering the press action.
        const QStringList actions = node->actionInterface()->actionNames();
        EXPECT_EQ(actions.contains(QAccessibleActionInterface::pressAction()), e.Pressable) << e.Name;
    }
    // Pressing through accessibility has to run the same OnClick handlers as a click, and each
    // just once.
    Of(button)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    Of(link)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(followed, 1);
}

TEST_F(AccessibleTest, AValueIsNamedByItsLabelAndTheTwoAreRelated) {
    TLabel* caption = Label(10, "Moon Rise:");
    TLabel* value = Label(30, "07:56:27");
    value->SetAccessibleLabel(caption);
    EXPECT_EQ(Name(Of(value)), "Moon Rise: 07:56:27");
    value->SetCaption("-");
    EXPECT_EQ(Name(Of(value)), "Moon Rise: -") << "the name follows the value";
    EXPECT_EQ(Name(Of(caption)), "Moon Rise:");

    // A caption too long for its place shows a shorter text, but names the value in full.
    caption->SetAutoSize(false);
    // The width is measured in the caption's own font, so the shorter text fits and "Moon Rise:"
    // does not, whichever font is in use.
    caption->SetWidth(TextWidth(*caption->Font(), "Rise:"));
    caption->SetCaptionVariants({"Moon Rise:", "Rise:"});
    ASSERT_EQ(caption->Caption(), "Rise:");
    EXPECT_EQ(Name(Of(value)), "Moon Rise: -");

    // The link is checked from both ends: the value finds its caption as Label, and the caption
    // finds the value as Labelled.
    const auto labels = Of(value)->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0].first, Of(caption));
    const auto named = Of(caption)->relations(QAccessible::Labelled);
    ASSERT_EQ(named.size(), 1);
    EXPECT_EQ(named[0].first, Of(value));

    // The focus mark, a widget of its own in the window, is no control of it.
    auto* list = Add<TImage>(10, 60, 20, 20);
    list->SetTabStop(true);
    // Focus is given first so that the focus mark is there to be found; Client is the role Qt
    // gives a plain widget.
    GiveFocus(list);
    std::vector<QAccessibleInterface*> tree;
    Walk(Of(form.get()), tree);
    for (QAccessibleInterface* node : tree)
        EXPECT_NE(node->role(), QAccessible::Client) << Name(node);
}

TEST_F(AccessibleTest, AGridIsATableOfCellsUnderItsHeadings) {
    // Three columns of 20 and three rows of 10 fill the 60 x 30 control exactly.
    auto* grid = Add<LetterGrid>(20, 20, 60, 30);
    grid->SetAccessibleName("Letters");
    QAccessibleInterface* node = Of(grid);
    ASSERT_EQ(node->role(), QAccessible::Table);
    EXPECT_EQ(Name(node), "Letters");
    QAccessibleTableInterface* table = node->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->columnCount(), 3);
    EXPECT_EQ(node->childCount(), 9) << "headings and cells";
    EXPECT_EQ(table->columnDescription(1), "heading B");

    // cellAt() takes the row first and counts from below the headings, so (1, 1) is column 1, row
    // 2 of the grid: "B2".
    QAccessibleInterface* b2 = table->cellAt(1, 1);
    EXPECT_EQ(Name(b2), "B2");
    EXPECT_EQ(b2->role(), QAccessible::Cell);
    EXPECT_EQ(b2->parent(), node);
    EXPECT_EQ(node->child(node->indexOfChild(b2)), b2);
    QAccessibleTableCellInterface* cell = b2->tableCellInterface();
    EXPECT_EQ(cell->rowIndex(), 1);
    EXPECT_EQ(cell->columnIndex(), 1);
    ASSERT_EQ(cell->columnHeaderCells().size(), 1);
    EXPECT_EQ(Name(cell->columnHeaderCells()[0]), "heading B");
    EXPECT_EQ(cell->columnHeaderCells()[0]->role(), QAccessible::ColumnHeader);
    // Accessible rectangles are in screen coordinates, so the grid's client origin is mapped to
    // the screen before the cell's offset is added: 1 x 20 across and 2 x 10 down, the heading row
    // included.
    const QPoint origin = TControlAccess::WidgetOf(grid)->mapToGlobal(TControlAccess::ClientOrigin(grid));
    EXPECT_EQ(b2->rect(), QRect(origin + QPoint(20, 20), QSize(20, 10)));
    EXPECT_EQ(node->childAt(b2->rect().center().x(), b2->rect().center().y()), b2);

    // The current cell is the selected one; the last column's cells cannot be chosen.
    QAccessibleInterface* a1 = table->cellAt(0, 0);
    EXPECT_TRUE(a1->state().selected);
    EXPECT_FALSE(b2->state().selected);
    EXPECT_TRUE(b2->state().selectable);
    EXPECT_FALSE(table->cellAt(0, 2)->state().selectable);
    EXPECT_TRUE(table->cellAt(0, 2)->actionInterface()->actionNames().isEmpty());
    ASSERT_EQ(table->selectedCells().size(), 1);
    EXPECT_EQ(table->selectedCells()[0], a1);

    // The press reaches AccessibleChooseCell(1, 2), which also moves the current cell. The
    // interface fetched earlier then reports the new state, as it reads the grid afresh.
    b2->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(grid->Chosen, std::vector<std::string>{"1,2"});
    EXPECT_TRUE(b2->state().selected);
    EXPECT_FALSE(b2->state().focused) << "the grid has not the focus";
}

// What the current cell says reaches screen readers through the events of Qt's bridge, which only
// runs with a screen reader (tests/smoke/AccessibilitySmoke.py hears them); here, what the bridge
// then reads of the cells.
TEST_F(AccessibleTest, TheCurrentCellIsFocusedWhileItsGridHasTheFocus) {
    auto* grid = Add<LetterGrid>(20, 20, 60, 30);
    QAccessibleTableInterface* table = Of(grid)->tableInterface();
    GiveFocus(grid);
    EXPECT_TRUE(table->cellAt(0, 0)->state().focused);
    // Grid row 2 is table row 1, so focus and selection pass together from cellAt(0, 0) to
    // cellAt(1, 1).
    grid->MoveTo(1, 2);
    EXPECT_FALSE(table->cellAt(0, 0)->state().focused);
    EXPECT_FALSE(table->cellAt(0, 0)->state().selected);
    EXPECT_TRUE(table->cellAt(1, 1)->state().focused);
    grid->Suffix = ", marked";
    EXPECT_EQ(Name(table->cellAt(1, 1)), "B2, marked");
    // Once the focus leaves the grid, its current cell stays selected but is no longer focused.
    GiveFocus(form.get());
    EXPECT_TRUE(table->cellAt(1, 1)->state().selected);
    EXPECT_FALSE(table->cellAt(1, 1)->state().focused);
}

} // namespace
