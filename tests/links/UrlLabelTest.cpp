/*
 * Checks a link label in two settings: built without an owner and driven by calling its handlers
 * directly, and placed on a shown form and driven by simulated mouse and keys. The base fixture
 * puts recording doubles in place of the process-wide shell, clipboard and popup menu services, so
 * a test reads what the label asked for and nothing is really opened. The form fixture builds on
 * it and adds a form that owns the label. A press saves the font colour and a release brings it
 * back, while a click picks its target and hands it to the shell; most tests follow one of these
 * two paths.
 */
#include "UrlLabel.h"

#include "Clipboard.h"
#include "ControlTesting.h"
#include "Form.h"
#include "PopupMenuService.h"
#include "QtControl.h"
#include "Screen.h"
#include "ShellService.h"
#include "TestServices.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCursor>
#include <QImage>
#include <QPixmap>

#include <memory>
#include <string>
#include <vector>

namespace {

// Reaches the label's mouse and click handling as the control library calls it.
class TProbeLabel : public TUrlLabel {
public:
    using TUrlLabel::Click;
    using TUrlLabel::MouseDown;
    using TUrlLabel::MouseUp;
    using TUrlLabel::TUrlLabel;
};

// What the shell was asked to open, in order.
std::vector<std::string> OpenedFiles(const RecordingShellService& shell) {
    // Keeps just the target of each call; a test that cares about the operation, parameters or
    // folder has to read the calls themselves.
    std::vector<std::string> files;
    for (const auto& call : shell.Calls())
        files.push_back(call.File);
    return files;
}

class UrlLabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetShellService(&shell);
        SetClipboard(&clipboard);
        SetPopupMenuService(&menus);
    }
    // The doubles are members of the fixture and die after this runs, so the global services must
    // let go of their addresses here or they would dangle into the next test.
    void TearDown() override {
        SetPopupMenuService(nullptr);
        SetClipboard(nullptr);
        SetShellService(nullptr);
    }

    // Googletest builds a new fixture for each test, so the recorders start empty; only tests that
    // loop over cases have to clear the shell themselves.
    RecordingShellService shell;
    MemoryClipboard clipboard;
    RecordingPopupMenuService menus;
};

TEST_F(UrlLabelTest, LooksLikeALinkUnderTheHandWithItsCopyMenu) {
    TUrlLabel label(nullptr);
    EXPECT_EQ(5, label.Cursor());
    EXPECT_EQ(clBlue, label.Font()->Color());
    EXPECT_EQ(0xFF0000, label.Font()->Color()) << "pure blue in blue-green-red order";
    EXPECT_EQ(TFontStyles{fsUnderline}, label.Font()->Style());
    // Half red and half blue, the same number in either byte order; the later tests meet this
    // default as clPurple.
    EXPECT_EQ(0x800080, label.ActiveColor());
    EXPECT_EQ("", label.URL());

    ASSERT_NE(nullptr, label.LinkMenu());
    EXPECT_EQ(label.LinkMenu(), label.PopupMenu());
    // Ownership runs in a chain: the label owns the menu and the menu owns the item, so freeing
    // the label frees all three.
    EXPECT_EQ(&label, label.LinkMenu()->Owner());
    ASSERT_EQ(1, label.LinkMenu()->Items()->Count());
    EXPECT_EQ(label.CopyItem(), label.LinkMenu()->Items()->Items(0));
    EXPECT_EQ("Copy", label.CopyItem()->Caption());
    EXPECT_EQ(label.LinkMenu(), label.CopyItem()->Owner());
}

TEST_F(UrlLabelTest, InstallsTheTwoColourHandAsCursorFive) {
    TUrlLabel label(nullptr);
    ASSERT_NE(nullptr, Screen->Cursors[5]);
    const QCursor hand = ToQCursor(5); // what the label shows
    EXPECT_EQ(Qt::BitmapCursor, hand.shape());
    EXPECT_EQ(QPoint(5, 0), hand.hotSpot());
    const QImage shown = hand.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(QSize(32, 32), shown.size());
    std::size_t black = 0, white = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            // qRgb gives full opacity, so a transparent pixel equals neither colour and is left
            // out of both counts.
            black += shown.pixel(x, y) == qRgb(0, 0, 0);
            white += shown.pixel(x, y) == qRgb(255, 255, 255);
        }
    EXPECT_GT(black, 0u);
    EXPECT_GT(white, 0u);
    EXPECT_EQ(qRgb(0, 0, 0), shown.pixel(5, 0)) << "the fingertip is at the hot spot";
}

TEST_F(UrlLabelTest, EveryLabelInstallsCursorFiveAgainAndAllShareIt) {
    TUrlLabel first(nullptr);
    // This handle is read again after slot 5 has been given another cursor, so the test relies on
    // it outliving its place in the table.
    const HCURSOR hand = Screen->Cursors[5];
    // Something else takes number 5 meanwhile.
    Screen->Cursors[5] = LoadCursor(":/pictures/marker_dot.png", {0, 0});
    // The two pictures must differ, or the comparison below would pass even if the second label
    // installed nothing.
    ASSERT_NE(hand->pixmap().toImage(), Screen->Cursors[5]->pixmap().toImage());
    TUrlLabel second(nullptr);
    const HCURSOR again = Screen->Cursors[5];
    // Compares picture and hot spot, not handles, so a freshly loaded but identical cursor passes.
    EXPECT_EQ(hand->pixmap().toImage(), again->pixmap().toImage());
    EXPECT_EQ(hand->hotSpot(), again->hotSpot());
    EXPECT_EQ(first.Cursor(), second.Cursor());
}

TEST_F(UrlLabelTest, LeftButtonShowsTheActiveColourUntilItIsReleased) {
    const struct {
        TMouseButton Button;
        TColor WhileDown;
    } cases[] = {
        {mbLeft, clPurple},
        {mbRight, clYellow},
        {mbMiddle, clYellow},
    };
    for (const auto& c : cases) {
        // A new label for each case, so that no colour saved by an earlier button can carry over.
        TProbeLabel label(nullptr);
        // As the main window sets it up.
        label.Font()->SetColor(clYellow);
        label.MouseDown(c.Button, {}, 3, 4);
        EXPECT_EQ(c.WhileDown, label.Font()->Color()) << c.Button;
        // The release lies far outside the label: the colour must come back wherever the button is
        // let go.
        label.MouseUp(c.Button, {}, 300, -40);
        EXPECT_EQ(clYellow, label.Font()->Color()) << c.Button;
    }
}

TEST_F(UrlLabelTest, ActiveColourCanBeChangedAndTheSavedColourIsTheOneAtTheButtonDown) {
    TProbeLabel label(nullptr);
    label.SetActiveColor(clRed);
    // Set after construction, so a label that remembered its initial blue instead of reading the
    // font at the press would fail below.
    label.Font()->SetColor(clAqua);
    label.MouseDown(mbLeft, {}, 0, 0);
    EXPECT_EQ(clRed, label.Font()->Color());
    label.MouseUp(mbLeft, {}, 0, 0);
    EXPECT_EQ(clAqua, label.Font()->Color());
    // A right button meanwhile neither saves nor restores.
    label.MouseDown(mbLeft, {}, 0, 0);
    // If this press saved the colour it would save red, and the last left release would then bring
    // back red instead of aqua; if the right release restored, the check after it would already
    // see aqua.
    label.MouseDown(mbRight, {}, 0, 0);
    label.MouseUp(mbRight, {}, 0, 0);
    EXPECT_EQ(clRed, label.Font()->Color());
    label.MouseUp(mbLeft, {}, 0, 0);
    EXPECT_EQ(clAqua, label.Font()->Color());
}

TEST_F(UrlLabelTest, MouseEventsReachTheirHandlersAfterTheColourChanged) {
    TProbeLabel label(nullptr);
    label.Font()->SetColor(clYellow);
    std::vector<std::string> seen;
    std::vector<TColor> colours;
    label.OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int x, int y) {
        seen.push_back("down " + std::to_string(x) + "," + std::to_string(y));
        // Reading the colour inside the handler shows the order: purple is already set when the
        // down handler runs, and yellow is already back when the up handler runs.
        colours.push_back(label.Font()->Color());
    };
    label.OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int x, int y) {
        seen.push_back("up " + std::to_string(x) + "," + std::to_string(y));
        colours.push_back(label.Font()->Color());
    };
    label.MouseDown(mbLeft, {}, 1, 2);
    label.MouseUp(mbLeft, {}, 3, 4);
    EXPECT_EQ((std::vector<std::string>{"down 1,2", "up 3,4"}), seen);
    EXPECT_EQ((std::vector<TColor>{clPurple, clYellow}), colours);
}

TEST_F(UrlLabelTest, ClickOpensTheUrlOrElseTheCaptionAsTheyStand) {
    const struct {
        std::string Url;
        std::string Caption;
        std::vector<std::string> Opened;
    } cases[] = {
        {"http://www.example.org", "www.example.org", {"http://www.example.org"}},
        {"  http://www.example.org  ", "Home", {"  http://www.example.org  "}},
        {"", "mailto:someone@example.org", {"mailto:someone@example.org"}},
        {"   ", "www.example.org", {"www.example.org"}},
        {"\t \r\n", " www.example.org ", {" www.example.org "}},
        {"", "", {}},
        {"  ", "   ", {}},
        {"", "\t", {}},
    };
    for (const auto& c : cases) {
        shell.Clear();
        TProbeLabel label(nullptr);
        label.SetURL(c.Url);
        label.SetCaption(c.Caption);
        label.Click();
        std::vector<std::string> opened;
        // For the blank cases there are no calls, the loop is skipped and the empty list is
        // compared as it is.
        for (const auto& call : shell.Calls()) {
            opened.push_back(call.File);
            EXPECT_EQ("open", call.Operation);
            EXPECT_EQ("", call.Parameters);
            EXPECT_EQ("", call.Directory);
            EXPECT_EQ(1, call.ShowCommand);
        }
        EXPECT_EQ(c.Opened, opened) << "URL '" << c.Url << "', caption '" << c.Caption << "'";
    }
}

TEST_F(UrlLabelTest, ClickRaisesOnClickBeforeTheShellAndIgnoresItsResult) {
    shell.SetResult(SE_ERR_FNF);
    TProbeLabel label(nullptr);
    label.SetURL("mailto:someone@example.org");
    // A start value the handler would not produce here: if OnClick never ran, the check against 0
    // would fail instead of passing by accident.
    std::size_t callsAtOnClick = 99;
    label.OnClick = [&](TObject* sender) {
        EXPECT_EQ(&label, sender);
        callsAtOnClick = shell.Calls().size();
    };
    label.Click();
    EXPECT_EQ(0u, callsAtOnClick);
    EXPECT_EQ(1u, shell.Calls().size());
    label.Click();
    EXPECT_EQ(2u, shell.Calls().size()) << "a failed open changes nothing";
}

TEST_F(UrlLabelTest, TargetIsChosenAfterOnClickHasRun) {
    const struct {
        std::string NewUrl;
        std::string NewCaption;
        std::vector<std::string> Opened;
    } cases[] = {
        {"mailto:other@example.org", "www.example.org", {"mailto:other@example.org"}},
        {"", "www.example.org", {"www.example.org"}},
        {" ", "", {}},
    };
    for (const auto& c : cases) {
        shell.Clear();
        TProbeLabel label(nullptr);
        label.SetURL("http://www.example.org");
        label.SetCaption("Home");
        label.OnClick = [&](TObject*) {
            label.SetURL(c.NewUrl);
            label.SetCaption(c.NewCaption);
        };
        label.Click();
        EXPECT_EQ(c.Opened, OpenedFiles(shell))
            << "URL '" << c.NewUrl << "', caption '" << c.NewCaption << "'";
    }
}

TEST_F(UrlLabelTest, CopyPutsTheCaptionNotTheUrlOnTheClipboard) {
    TUrlLabel label(nullptr);
    label.SetURL("mailto:someone@example.org");
    label.SetCaption("someone@example.org");
    // Known old text, so that a copy that did nothing can't be mistaken for one that worked.
    clipboard.SetAsText("before");
    label.LinkMenu()->Popup(10, 20);
    ASSERT_EQ(label.LinkMenu(), menus.OpenMenu());
    EXPECT_EQ(std::vector<std::string>{"Copy"}, menus.ShownCaptions());
    ASSERT_TRUE(menus.Choose("Copy"));
    EXPECT_EQ("someone@example.org", clipboard.GetAsText());
    EXPECT_TRUE(shell.Calls().empty()) << "copying opens nothing";
}

TEST_F(UrlLabelTest, CopyOfAnEmptyCaptionEmptiesTheClipboardText) {
    TUrlLabel label(nullptr);
    label.SetURL("http://www.example.org");
    clipboard.SetAsText("before");
    // Clicks the item directly, without opening the menu. Unlike a click on the label, copying
    // does not fall back to the other text: the URL is set, but the clipboard ends up empty.
    label.CopyItem()->Click();
    EXPECT_EQ("", clipboard.GetAsText());
}

TEST_F(UrlLabelTest, OwnerFreesTheLabelWithItsMenu) {
    TComponent owner(nullptr);
    auto* label = new TUrlLabel(&owner);
    EXPECT_EQ(1, owner.ComponentCount());
    EXPECT_EQ(label, owner.Components(0));
    EXPECT_EQ(1, label->ComponentCount()) << "the label owns only its menu";
    // The owner's destructor frees the label, which frees the menu and its item (checked by the sanitizers).
}

// The label on a shown form, handled by the user's mouse.
class UrlLabelOnFormTest : public UrlLabelTest {
protected:
    // A fixture's constructor runs before SetUp, so the form and label are made and shown before
    // the recording services are installed; only what the label does later reaches them.
    UrlLabelOnFormTest() {
        form = std::make_unique<TForm>(nullptr);
        form->FinishCreation();
        form->SetBounds(0, 0, 300, 200);
        label = new TUrlLabel(form.get());
        label->SetParent(form.get());
        label->SetLeft(20);
        label->SetTop(30);
        label->SetCaption("www.example.org");
        label->SetURL("http://www.example.org");
        label->Font()->SetColor(clYellow);
        ShowForm(form.get());
    }

    // Destroyed after TearDown but before the recorders of the base class. It owns the label, so
    // the plain pointer below must not be deleted.
    std::unique_ptr<TForm> form;
    TUrlLabel* label = nullptr;
};

TEST_F(UrlLabelOnFormTest, PressTurnsActiveAndAReleaseOverTheLabelOpensTheLink) {
    // The press and the release below are at x 2 and 3, so the label must be wide enough to hold
    // both; its width is not set by the fixture.
    ASSERT_GT(label->Width(), 4);
    UserMouseDown(label, 2, 2);
    EXPECT_EQ(clPurple, label->Font()->Color());
    EXPECT_TRUE(shell.Calls().empty()) << "nothing opens before the release";
    UserMouseUp(label, 3, 2);
    EXPECT_EQ(clYellow, label->Font()->Color());
    ASSERT_EQ(1u, shell.Calls().size());
    EXPECT_EQ("http://www.example.org", shell.Calls()[0].File);
}

// A keyboard user reaches the link by Tab and opens it with Enter; a screen reader knows it as a
// link, which its press action opens.
TEST_F(UrlLabelOnFormTest, TabReachesTheLinkWhichEnterOrAScreenReaderOpens) {
    // The label is the only control the fixture puts on the form, so a single Tab is enough.
    UserKeyPressFocused(form.get(), VK_TAB);
    EXPECT_EQ(FocusedControl(form.get()), label);
    UserKeyPressFocused(form.get(), VK_RETURN);
    ASSERT_EQ(1u, shell.Calls().size());
    EXPECT_EQ("http://www.example.org", shell.Calls()[0].File);
    QAccessibleInterface* link = QAccessible::queryAccessibleInterface(TControlAccess::WidgetOf(label));
    EXPECT_EQ(link->role(), QAccessible::Link);
    EXPECT_EQ(link->text(QAccessible::Name).toStdString(), "www.example.org");
    // Enter has already opened the link once, so the press action must bring the count from one to
    // two.
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(2u, shell.Calls().size());
}

TEST_F(UrlLabelOnFormTest, DoubleClickOpensTheLinkOnceAndLeavesTheColour) {
    UserDoubleClick(label, 2, 2);
    EXPECT_EQ(clYellow, label->Font()->Color());
    ASSERT_EQ(1u, shell.Calls().size()) << "the second press of a double click is no click";
    EXPECT_EQ("http://www.example.org", shell.Calls()[0].File);
}

TEST_F(UrlLabelOnFormTest, ReleaseAwayFromTheLabelRestoresTheColourAndOpensNothing) {
    UserMouseDown(label, 2, 2);
    // The left button is held during the move, as in a real drag off the label.
    UserMouseMove(label, 250, 150, {ssLeft});
    UserMouseUp(label, 250, 150);
    EXPECT_EQ(clYellow, label->Font()->Color());
    EXPECT_TRUE(shell.Calls().empty());
}

TEST_F(UrlLabelOnFormTest, RightClickOffersCopyWithoutChangingTheColourOrOpening) {
    UserClick(label, 2, 2, mbRight);
    EXPECT_EQ(clYellow, label->Font()->Color());
    ASSERT_EQ(label->LinkMenu(), menus.OpenMenu());
    ASSERT_TRUE(menus.Choose("Copy"));
    EXPECT_EQ("www.example.org", clipboard.GetAsText());
    EXPECT_TRUE(shell.Calls().empty());
}

} // namespace
