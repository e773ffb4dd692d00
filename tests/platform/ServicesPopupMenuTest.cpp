/*
 * Tests menu items, popup menus and the services that show them. The first tests build item trees
 * by hand and follow order, ownership and freeing, partly through items that log their own
 * destruction. The popup tests install a service with SetPopupMenuService before a menu pops up
 * and take it out in TearDown. With the recording service a choice clicks the item at once; with
 * the Qt service it triggers an entry of the native QMenu, and OnClick waits for the message loop.
 * The Qt tests therefore call processEvents before they look for a click, and can free an item or
 * the menu in between.
 */
#include "LiveServices.h"
#include "MenuItem.h"
#include "PopupMenu.h"
#include "PopupMenuService.h"
#include "TestServices.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// An item that tells when it is freed.
class CountedItem : public TMenuItem {
public:
    CountedItem(TComponent* owner, std::vector<std::string>& freed, std::string name)
        : TMenuItem(owner), freed_(freed), name_(std::move(name)) {
        // The parameter has been moved from by now, so the caption comes from the member.
        SetCaption(name_);
    }
    // A derived destructor's body runs before the base destructor, so the name is logged while
    // TMenuItem still has its sub-items.
    ~CountedItem() override { freed_.push_back(name_); }

private:
    // Held by reference and written to in the destructor, so the vector must outlive the item. The
    // tests declare it before the menu, form or root that frees the items.
    std::vector<std::string>& freed_;
    std::string name_;
};

// Lists the direct sub-items only: with "deep" under "a" under the root, the root gives just "a".
std::vector<std::string> Captions(const TMenuItem& parent) {
    std::vector<std::string> captions;
    for (int i = 0; i < parent.Count(); ++i)
        captions.push_back(parent.Items(i)->Caption());
    return captions;
}

TEST(MenuItem, AddsAndRemovesSubItemsInMenuOrder) {
    // Declared before root, which frees its items at the end of the test; their destructors still
    // write here.
    std::vector<std::string> freed;
    TMenuItem root(nullptr);
    auto* open = new CountedItem(nullptr, freed, "Open");
    auto* line = new CountedItem(nullptr, freed, "-");
    auto* exit = new CountedItem(nullptr, freed, "Exit");
    root.Add(open);
    root.Add(line);
    root.Add(exit);
    EXPECT_EQ((std::vector<std::string>{"Open", "-", "Exit"}), Captions(root));
    EXPECT_EQ(&root, line->Parent());
    EXPECT_EQ(2, root.IndexOf(exit));
    EXPECT_TRUE(line->IsLine());
    EXPECT_FALSE(open->IsLine());

    // Remove detaches the item without freeing it, so line can be inspected and added again. Until
    // then no parent would free it.
    root.Remove(line);
    EXPECT_EQ(nullptr, line->Parent());
    EXPECT_EQ(-1, root.IndexOf(line));
    EXPECT_EQ((std::vector<std::string>{"Open", "Exit"}), Captions(root));
    // Add appends: the line comes back behind "Exit", not at its old place in the middle.
    root.Add(line);
    EXPECT_EQ((std::vector<std::string>{"Open", "Exit", "-"}), Captions(root));
    // With three items the last index is 2; one past the end gives null instead of failing.
    EXPECT_EQ(nullptr, root.Items(3));
    EXPECT_TRUE(freed.empty());
}

TEST(MenuItem, AddingAnItemOfAnotherListMovesIt) {
    TMenuItem first(nullptr);
    TMenuItem second(nullptr);
    auto* item = new TMenuItem(nullptr);
    first.Add(item);
    // The item has to leave the first list here, or both roots would free it at the end of the
    // test.
    second.Add(item);
    EXPECT_EQ(0, first.Count());
    EXPECT_EQ(1, second.Count());
    EXPECT_EQ(&second, item->Parent());
    second.Add(&second); // an item is never its own sub-item
    EXPECT_EQ(1, second.Count());
}

TEST(MenuItem, FreeingAnItemFreesItsSubItemsAndAFreedSubItemLeavesItsList) {
    std::vector<std::string> freed;
    auto* root = new CountedItem(nullptr, freed, "root");
    auto* a = new CountedItem(nullptr, freed, "a");
    auto* b = new CountedItem(nullptr, freed, "b");
    auto* deep = new CountedItem(nullptr, freed, "deep");
    root->Add(a);
    root->Add(b);
    a->Add(deep);
    // Deleting b takes it out of root's list, so that deleting root below doesn't free it a second
    // time.
    delete b;
    EXPECT_EQ((std::vector<std::string>{"a"}), Captions(*root));
    delete root;
    // Each item is told before its sub-items go.
    EXPECT_EQ((std::vector<std::string>{"b", "root", "a", "deep"}), freed);
}

TEST(MenuItem, ItemsOwnedByAFormAreFreedOnceWhicheverGoesFirst) {
    // The form owns the menu and both items, and the menu's tree holds the same items, so there
    // are two ways for an item to be freed. Both orders of creation are tried, and in each the log
    // must hold every name once.
    for (bool menuFirst : {true, false}) {
        std::vector<std::string> freed;
        auto form = std::make_unique<TComponent>(nullptr);
        TPopupMenu* menu = menuFirst ? new TPopupMenu(form.get()) : nullptr;
        auto* open = new CountedItem(form.get(), freed, "Open");
        auto* exit = new CountedItem(form.get(), freed, "Exit");
        if (!menuFirst)
            menu = new TPopupMenu(form.get());
        menu->Items()->Add(open);
        menu->Items()->Add(exit);
        form.reset();
        EXPECT_EQ((std::vector<std::string>{"Open", "Exit"}), freed) << menuFirst;
    }
}

TEST(MenuItem, ClickRaisesOnClickWithTheItem) {
    TMenuItem item(nullptr);
    item.Click(); // no handler: nothing happens
    std::vector<TObject*> senders;
    item.OnClick = [&](TObject* sender) { senders.push_back(sender); };
    item.Click();
    EXPECT_EQ(std::vector<TObject*>{&item}, senders);
}

TEST(MenuItem, AHandlerMayFreeTheMenuOfItsOwnItem) {
    auto* menu = new TPopupMenu(nullptr);
    auto* item = new TMenuItem(menu);
    menu->Items()->Add(item);
    std::string said = "Exit";
    std::string heard;
    // menu and said are copied into the closure, while heard lives in the test. Deleting the menu
    // also frees the item and its OnClick, so reading said afterwards works only if Click keeps
    // the running handler alive by itself. After the click, menu and item both dangle.
    item->OnClick = [menu, said, &heard](TObject*) {
        delete menu;
        heard = said; // the handler's own state outlives the item
    };
    item->Click();
    EXPECT_EQ("Exit", heard);
}

class PopupMenuTest : public ::testing::Test {
protected:
    // The service is set by address, so TearDown clears it before the fixture and its member are
    // destroyed.
    void SetUp() override { SetPopupMenuService(&service); }
    void TearDown() override { SetPopupMenuService(nullptr); }

    // The tray's menu: "Open", a line, "Exit".
    void Build(TComponent* owner) {
        menu = new TPopupMenu(owner);
        const char* captions[] = {"Open", "-", "Exit"};
        for (const char* caption : captions) {
            auto* item = new TMenuItem(owner);
            item->SetCaption(caption);
            // The closure copies a pointer to a string literal, which stays valid for as long as
            // the program runs.
            item->OnClick = [this, caption](TObject*) { clicked.push_back(caption); };
            menu->Items()->Add(item);
        }
    }

    RecordingPopupMenuService service;
    TPopupMenu* menu = nullptr;
    std::vector<std::string> clicked;
};

TEST_F(PopupMenuTest, PopsUpAtTheScreenPoint) {
    // Local to the test body, so the menu and its items are freed before TearDown takes the
    // service out.
    TComponent owner(nullptr);
    Build(&owner);
    EXPECT_TRUE(menu->AutoPopup());
    menu->Popup(640, 470);
    ASSERT_EQ(1u, service.Popups().size());
    EXPECT_EQ(menu, service.Popups()[0].Menu);
    EXPECT_EQ(Point(640, 470), service.Popups()[0].At);
    EXPECT_EQ(menu, service.OpenMenu());
    EXPECT_EQ((std::vector<std::string>{"Open", "-", "Exit"}), service.ShownCaptions());
}

TEST_F(PopupMenuTest, AChoiceClosesTheMenuAndClicksTheItem) {
    TComponent owner(nullptr);
    Build(&owner);
    menu->Popup(10, 20);
    EXPECT_TRUE(service.Choose("Exit"));
    EXPECT_EQ(nullptr, service.OpenMenu());
    EXPECT_EQ(std::vector<std::string>{"Exit"}, clicked);
    EXPECT_FALSE(service.Choose("Open")); // closed: nothing to choose
}

TEST_F(PopupMenuTest, OnlyEntriesThatAreNoLineCanBeChosen) {
    TComponent owner(nullptr);
    Build(&owner);
    menu->Popup(0, 0);
    EXPECT_EQ((std::vector<std::string>{"Open", "-", "Exit"}), service.ShownCaptions());
    for (const char* caption : {"-", "Missing"})
        EXPECT_FALSE(service.Choose(caption)) << caption;
    EXPECT_EQ(menu, service.OpenMenu()); // still open after a failed choice
    EXPECT_TRUE(clicked.empty());
    // Closes the menu without a choice.
    service.Dismiss();
    EXPECT_EQ(nullptr, service.OpenMenu());
}

TEST_F(PopupMenuTest, AFreedMenuIsNoLongerOpen) {
    // Without an owner nothing else frees the menu, so the test does it while the menu is open.
    Build(nullptr);
    menu->Popup(1, 2);
    delete menu; // and with it its items
    EXPECT_EQ(nullptr, service.OpenMenu());
    EXPECT_TRUE(service.ShownCaptions().empty());
}

} // namespace

#include "AnsiText.h"
#include "Application.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace {

// What the (offscreen) screen shows of a menu, and a user's choice in it.
struct ShownMenu {
    bool IsOpen(TPopupMenu& menu) const { return menu.NativeMenu()->isVisible(); }
    TPoint ShownAt(TPopupMenu& menu) const { return Point(menu.NativeMenu()->x(), menu.NativeMenu()->y()); }
    std::vector<std::string> ShownCaptions(TPopupMenu& menu) const {
        std::vector<std::string> captions;
        // A separator is written as "-", the caption its item was given, so the result compares
        // directly with the captions the menu was built from.
        for (const QAction* action : menu.NativeMenu()->actions())
            captions.push_back(action->isSeparator() ? std::string("-") : ToAnsi(action->text()));
        return captions;
    }
    // Finds the entry by its text and gives false when the menu is hidden or no enabled entry
    // matches. Separators are passed over, so "-" can't be chosen.
    bool Choose(TPopupMenu& menu, const std::string& caption) const {
        QMenu* shown = menu.NativeMenu();
        if (!shown->isVisible())
            return false;
        for (QAction* action : shown->actions())
            if (!action->isSeparator() && action->isEnabled() && action->text() == FromAnsi(caption)) {
                shown->hide();
                // Only sets the click going: the item's OnClick runs at the next processEvents.
                action->trigger();
                return true;
            }
        return false;
    }
};

// The menus on the (offscreen) screen; a choice is carried out by the message loop.
class QtPopupMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetPopupMenuService(&menus);
        menu = new TPopupMenu(&owner);
        for (const char* caption : {"Open", "-", "Exit"}) {
            auto* item = new TMenuItem(&owner);
            item->SetCaption(caption);
            item->OnClick = [this, caption](TObject*) { clicked.push_back(caption); };
            menu->Items()->Add(item);
        }
    }
    void TearDown() override { SetPopupMenuService(nullptr); }

    // Declared before owner: members are destroyed in reverse order, so the menu and its items go
    // while this object still exists.
    QtPopupMenuService menus;
    ShownMenu service;
    TComponent owner{nullptr};
    TPopupMenu* menu = nullptr;
    std::vector<std::string> clicked;
};

TEST_F(QtPopupMenuTest, ShowsTheEntriesAtTheScreenPoint) {
    EXPECT_FALSE(service.IsOpen(*menu));
    menu->Popup(100, 120);
    EXPECT_TRUE(service.IsOpen(*menu));
    EXPECT_EQ(Point(100, 120), service.ShownAt(*menu));
    EXPECT_EQ((std::vector<std::string>{"Open", "-", "Exit"}), service.ShownCaptions(*menu));
    menu->Items()->Items(0)->SetCaption("Restore"); // the next popup shows the menu as it is then
    // The menu is still open from the first popup; a second one moves it to the new point.
    menu->Popup(50, 60);
    EXPECT_EQ((std::vector<std::string>{"Restore", "-", "Exit"}), service.ShownCaptions(*menu));
    EXPECT_EQ(Point(50, 60), service.ShownAt(*menu));
}

// A notification area that hands the menu to its host over D-Bus reads the entries before the menu
// first shows, and numbers each entry: the host clicks the numbers it read, so an entry stays the
// same while its item does.
TEST_F(QtPopupMenuTest, TheEntriesAreThereBeforeTheMenuShowsAndLastWhileTheItemsStayTheSame) {
    // Kept across the popups below, so the menu has to go on using the same QMenu.
    QMenu* native = menu->NativeMenu();
    EXPECT_EQ((std::vector<std::string>{"Open", "-", "Exit"}), service.ShownCaptions(*menu));
    // The list holds pointers, so comparing it later tells whether these are the same QAction
    // objects, not just the same texts.
    const QList<QAction*> entries = native->actions();
    menu->Popup(10, 10);
    EXPECT_EQ(entries, native->actions());
    native->hide();

    const struct {
        const char* Name;
        std::function<void()> Change;
        std::vector<std::string> Shown;
    } changes[] = {
        {"a new caption",
         [this] { menu->Items()->Items(0)->SetCaption("Restore"); },
         {"Restore", "-", "Exit"}},
        {"an item taken out", [this] { delete menu->Items()->Items(1); }, {"Restore", "Exit"}},
    };
    // The rows build on each other: "Restore" from the first is still there in the second, which
    // then deletes the line at index 1.
    for (const auto& change : changes) {
        const QList<QAction*> before = native->actions();
        change.Change();
        menu->Popup(10, 10);
        EXPECT_EQ(change.Shown, service.ShownCaptions(*menu)) << change.Name;
        // Here the list of pointers must differ: a new caption gives new entries too, rather than
        // a new text in an old one.
        EXPECT_NE(before, native->actions()) << change.Name;
        native->hide();
    }

    // Another item of the same caption in the place of one: its entry clicks the new item.
    delete menu->Items()->Items(1);
    // Index 1 was "Exit", as the line is already gone. The captions are now the same as at the
    // last popup, so comparing texts alone would miss the change and leave the entry tied to the
    // freed item.
    auto* other = new TMenuItem(&owner);
    other->SetCaption("Exit");
    other->OnClick = [this](TObject*) { clicked.push_back("other"); };
    menu->Items()->Add(other);
    menu->Popup(10, 10);
    ASSERT_TRUE(service.Choose(*menu, "Exit"));
    QCoreApplication::processEvents();
    EXPECT_EQ(std::vector<std::string>{"other"}, clicked);
}

TEST_F(QtPopupMenuTest, AChoiceClosesTheMenuAndClicksOnceTheMessageLoopRuns) {
    menu->Popup(10, 10);
    EXPECT_FALSE(service.Choose(*menu, "-"));
    EXPECT_TRUE(service.Choose(*menu, "Exit"));
    EXPECT_FALSE(service.IsOpen(*menu));
    // The menu is closed and the entry triggered, but the click is still waiting for the message
    // loop.
    EXPECT_TRUE(clicked.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(std::vector<std::string>{"Exit"}, clicked);
    EXPECT_FALSE(service.Choose(*menu, "Open")); // closed
}

TEST_F(QtPopupMenuTest, AHandlerMayFreeTheMenuItWasChosenFrom) {
    // Replaces the handler that the fixture gave "Exit", which is index 2 behind "Open" and the
    // line.
    menu->Items()->Items(2)->OnClick = [this](TObject*) {
        // Frees the item whose handler is running, and the menu must also leave owner's list,
        // since owner is destroyed later with the fixture.
        delete menu;
        clicked.push_back("freed");
    };
    menu->Popup(10, 10);
    ASSERT_TRUE(service.Choose(*menu, "Exit"));
    QCoreApplication::processEvents();
    EXPECT_EQ(std::vector<std::string>{"freed"}, clicked);
}

TEST_F(QtPopupMenuTest, NoClickReachesAMenuOrItemFreedBeforeTheLoopRan) {
    menu->Popup(10, 10);
    ASSERT_TRUE(service.Choose(*menu, "Open"));
    // The click on "Open" is already under way when its item goes; it must be dropped, not
    // delivered to freed memory.
    delete menu->Items()->Items(0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(clicked.empty());

    menu->Popup(10, 10);
    ASSERT_TRUE(service.Choose(*menu, "Exit"));
    // The same with the whole menu, which takes the chosen "Exit" along. The member menu dangles
    // from here on and isn't used again.
    delete menu;
    QCoreApplication::processEvents();
    EXPECT_TRUE(clicked.empty());
}

} // namespace
