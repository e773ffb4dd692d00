/*
 * These tests drive controls the way a user and a window system would and check what comes back:
 * logged events, rendered pixels, focus and the state of the widgets. The fixture builds a shown
 * form holding one blue panel, and a test adds its controls with the form as owner and the panel,
 * the form or a nested panel as parent. Input goes in through helpers such as UserClick and
 * UserKeyPress, or as Qt events sent straight to a control's widget, and handlers write what they
 * receive into local vectors or counters. Tests of menus and errors put a recording service in
 * place of the current one and take it out again at their end, because the recorder is a local
 * while the service pointer outlives the test.
 */
#include "Application.h"
#include "ControlTesting.h"
#include "Exceptions.h"
#include "Form.h"
#include "Image.h"
#include "Label.h"
#include "ListBox.h"
#include "MessageBoxService.h"
#include "Panel.h"
#include "PopupMenu.h"
#include "PopupMenuService.h"
#include "QtControl.h"
#include "Screen.h"
#include "TestServices.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QToolTip>

#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// A form shown on the virtual screen, with a 200 x 100 panel at (10, 10).
class ControlTest : public ::testing::Test {
protected:
    // The form is shown last, after the panel has its place and colour, so a test starts with both
    // on the screen. The panel has no bevel, so pixels up to its edges show its colour or its
    // controls and no frame line.
    ControlTest() {
        form = std::make_unique<TForm>(nullptr);
        form->FinishCreation();
        form->SetBounds(0, 0, 300, 200);
        form->SetColor(clWhite);
        panel = new TPanel(form.get());
        panel->SetParent(form.get());
        panel->SetBounds(10, 10, 200, 100);
        panel->SetBevelOuter(bvNone);
        panel->SetColor(clBlue);
        ShowForm(form.get());
    }

    // A picture control painted in one colour, inside parent.
    TImage* Block(TWinControl* parent, int left, int top, int width, int height, TColor color) {
        // The form is the owner whichever parent is given: the parent decides where the picture
        // appears and what clips it, the owner when it is freed. Tests can therefore keep plain
        // pointers and drop them.
        auto* image = new TImage(form.get());
        image->SetParent(parent);
        image->SetBounds(left, top, width, height);
        // This bitmap ends with the call, so tests that read pixels later rely on Assign having
        // taken its contents over.
        TBitmap bitmap;
        FillPicture(bitmap, width, height, color);
        image->Picture()->Assign(&bitmap);
        return image;
    }
    // Owns the panel and the controls that tests create with it as owner. It outlives the locals
    // of a test body, so a local that a control still points to has to be detached before the body
    // ends.
    std::unique_ptr<TForm> form;
    TPanel* panel = nullptr;
};

// Collects the mouse events of one or more controls in a single list, so that a test checks the
// order across controls as well as the events themselves. The handlers keep a pointer to the log:
// it must not move and must live as long as mouse events can arrive.
struct MouseLog {
    std::vector<std::string> Entries;
    // Replaces the four mouse handlers of the control. An entry is the name, the event, the button
    // number and the position, as in "image down 0 5,6"; a press also notes Shift and a move notes
    // a held left button, while a release notes no keys.
    void Attach(TControl* control, const std::string& name) {
        control->OnClick = [this, name](TObject*) { Entries.push_back(name + " click"); };
        control->OnMouseDown = [this, name](TObject*, TMouseButton b, TShiftState s, int x, int y) {
            Entries.push_back(name + " down " + std::to_string(b) + " " + std::to_string(x) + "," +
                              std::to_string(y) + (s.Contains(ssShift) ? " shift" : ""));
        };
        control->OnMouseUp = [this, name](TObject*, TMouseButton b, TShiftState, int x, int y) {
            Entries.push_back(name + " up " + std::to_string(b) + " " + std::to_string(x) + "," +
                              std::to_string(y));
        };
        control->OnMouseMove = [this, name](TObject*, TShiftState s, int x, int y) {
            Entries.push_back(name + " move " + std::to_string(x) + "," + std::to_string(y) +
                              (s.Contains(ssLeft) ? " left" : ""));
        };
    }
};

TEST_F(ControlTest, BoundsAreKeptAndClientRectStartsAtZero) {
    auto* label = new TPanel(form.get());
    label->SetParent(panel);
    label->SetBounds(5, 6, 70, 20);
    // Bounds takes a width and a height, Rect takes edges: left 5 and width 70 give right edge 75,
    // top 6 and height 20 give bottom edge 26.
    EXPECT_EQ(Bounds(label->Left(), label->Top(), label->Width(), label->Height()), Rect(5, 6, 75, 26));
    EXPECT_EQ(label->ClientRect(), Rect(0, 0, 70, 20));
    label->SetLeft(8);
    label->SetWidth(-3); // a size is never negative
    // Width -3 is kept as 0, so the right edge falls on the left one at 8. The height stays 20.
    EXPECT_EQ(Bounds(label->Left(), label->Top(), label->Width(), label->Height()), Rect(8, 6, 8, 26));
    // Subtracting the two screen positions cancels the place of the window, which leaves the
    // offset inside the panel.
    EXPECT_EQ(label->ClientToScreen(TPoint{0, 0}).X - panel->ClientToScreen(TPoint{0, 0}).X, 8);
}

TEST_F(ControlTest, ShowingNeedsTheControlAndAllItsParentsVisible) {
    auto* image = Block(panel, 0, 0, 10, 10, clRed);
    EXPECT_TRUE(Showing(image));
    panel->Hide();
    // Visible is the control's own flag and stays true while its parent is hidden. Showing also
    // asks the parents.
    EXPECT_TRUE(image->Visible());
    EXPECT_FALSE(Showing(image));
    panel->Show();
    image->SetVisible(false);
    EXPECT_FALSE(Showing(image));
    // Without a parent a control is nowhere on the screen, so it is not showing although its own
    // flag is set.
    auto* orphan = new TLabel(form.get());
    EXPECT_TRUE(orphan->Visible());
    EXPECT_FALSE(Showing(orphan));
}

TEST_F(ControlTest, ClickNeedsPressAndReleaseOverTheControl) {
    auto* image = Block(panel, 20, 20, 50, 30, clRed);
    MouseLog log;
    log.Attach(image, "image");
    UserClick(image, 5, 6);
    // The click comes between the press and the release, not after the release. Handlers that
    // count on this order would break if it were turned round.
    EXPECT_EQ(log.Entries, (std::vector<std::string>{"image down 0 5,6", "image click", "image up 0 5,6"}));
}

TEST_F(ControlTest, ReleaseOutsideGoesToThePressedControlWithoutClick) {
    auto* image = Block(panel, 20, 20, 50, 30, clRed);
    auto* other = Block(panel, 100, 20, 50, 30, clGreen);
    MouseLog log;
    log.Attach(image, "image");
    log.Attach(other, "other");
    UserMouseDown(image, 10, 10, mbLeft, TShiftState{ssShift});
    // Position 90,12 in the image is 110,32 in the panel, which lies inside the other picture (100
    // to 150 across, 20 to 50 down). The log must still name only the image, since the pressed
    // control keeps the mouse until the release, and its coordinates may run past its own width of
    // 50.
    UserMouseMove(image, 90, 12, TShiftState{ssLeft});
    UserMouseUp(image, 90, 12);
    EXPECT_EQ(log.Entries, (std::vector<std::string>{"image down 0 10,10 shift", "image move 90,12 left",
                                                     "image up 0 90,12"}));
}

TEST_F(ControlTest, RightAndMiddleButtonsRaiseNoClick) {
    auto* image = Block(panel, 20, 20, 50, 30, clRed);
    MouseLog log;
    log.Attach(image, "image");
    // The buttons are logged by number: 0 is left, 1 is right and 2 is middle. Both get their
    // press and release with no click between them.
    UserClick(image, 1, 2, mbRight);
    UserClick(image, 3, 4, mbMiddle);
    EXPECT_EQ(log.Entries, (std::vector<std::string>{"image down 1 1,2", "image up 1 1,2", "image down 2 3,4",
                                                     "image up 2 3,4"}));
}

TEST_F(ControlTest, DoubleClickRaisesNoSecondClick) {
    auto* image = Block(panel, 20, 20, 50, 30, clRed);
    MouseLog log;
    log.Attach(image, "image");
    UserDoubleClick(image, 5, 6);
    // The second press of a double click is reported as an ordinary press and release, but the
    // click is raised for the first press alone.
    EXPECT_EQ(log.Entries, (std::vector<std::string>{"image down 0 5,6", "image click", "image up 0 5,6",
                                                     "image down 0 5,6", "image up 0 5,6"}));
}

TEST_F(ControlTest, MouseCoordinatesOfABorderedControlAreInsideItsBorder) {
    auto* list = new TListBox(form.get());
    list->SetParent(panel);
    list->SetBounds(20, 20, 80, 60);
    MouseLog log;
    log.Attach(list, "list");
    // Attach has also set a click handler. It is removed because this test is about coordinates
    // and should not depend on whether a list clicks.
    list->OnClick = nullptr;
    UserMouseDown(list, 0, 0);
    UserMouseUp(list, 0, 0);
    EXPECT_EQ(log.Entries, (std::vector<std::string>{"list down 0 0,0", "list up 0 0,0"}));
    // The list stands at 20 and its border is 2 pixels wide, so its client area begins at 22. The
    // click at 0,0 above is counted from there too.
    EXPECT_EQ(list->ClientToScreen(TPoint{0, 0}).X - panel->ClientToScreen(TPoint{0, 0}).X, 22);
}

TEST_F(ControlTest, KeysReachTheFocusedControlAsKeyDown) {
    auto* list = new TListBox(form.get());
    list->SetParent(panel);
    std::vector<std::string> keys;
    list->OnKeyDown = [&](TObject*, Word& key, TShiftState shift) {
        // The handler gets the key code and not the typed character: 'A' arrives as 65 although
        // the character sent is 'a', and Home arrives as 36.
        keys.push_back("down " + std::to_string(key) + (shift.Contains(ssCtrl) ? " ctrl" : ""));
    };
    UserKeyPress(list, 'A', {}, 'a');
    UserKeyPress(list, VK_HOME, TShiftState{ssCtrl});
    EXPECT_EQ(keys, (std::vector<std::string>{"down 65", "down 36 ctrl"}));
}

// The window system may build each key event in the same place as the one before; every press
// still reaches the control once, and only a control's parents see a key it left.
TEST_F(ControlTest, KeyEventsBuiltInTheSamePlaceEachReachTheControl) {
    auto* list = new TListBox(form.get());
    list->SetParent(panel);
    int downs = 0, panelDowns = 0;
    list->OnKeyDown = [&](TObject*, Word&, TShiftState) { ++downs; };
    panel->OnKeyDown = [&](TObject*, Word&, TShiftState) { ++panelDowns; };
    // Emplacing into an optional destroys the old event and builds the next one in the same
    // storage, so all six events have the same address. A control that told events apart by
    // address would take a later press for one it had already handled.
    std::optional<QKeyEvent> event;
    for (int press = 0; press < 3; ++press)
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            event.emplace(type, Qt::Key_F5, Qt::NoModifier);
            QApplication::sendEvent(TControlAccess::WidgetOf(list), &*event);
        }
    // Three presses and three releases were sent, and only the presses count as key down. The
    // panel's count of 0 shows that a key handled by the list is not passed up to its parent.
    EXPECT_EQ(downs, 3);
    EXPECT_EQ(panelDowns, 0);
}

TEST_F(ControlTest, PointerMovesReachTheControlUnderThePointer) {
    auto* image = Block(panel, 20, 20, 50, 30, clRed);
    MouseLog log;
    log.Attach(image, "image");
    UserMouseMove(image, 7, 8);
    // The move is logged without " left", as no button is held during it.
    EXPECT_EQ(log.Entries, (std::vector<std::string>{"image move 7,8"}));
}

TEST_F(ControlTest, LaterControlIsDrawnAboveAndReceivesTheMouse) {
    auto* below = Block(panel, 0, 0, 60, 60, clRed);
    auto* above = Block(panel, 30, 30, 60, 60, clLime);
    MouseLog log;
    log.Attach(below, "below");
    log.Attach(above, "above");
    // The upper picture starts at 30,30, so the point 40,40 of the lower one is 10,10 in the upper
    // one, and that is the position logged.
    UserClick(below, 40, 40); // inside both: the later one is on top
    EXPECT_EQ(log.Entries.at(0), "above down 0 10,10");
    auto picture = RenderControl(panel);
    EXPECT_EQ(picture->Pixel(40, 40), clLime);
    EXPECT_EQ(picture->Pixel(10, 10), clRed);
}

TEST_F(ControlTest, ContainerClipsItsControls) {
    // The block covers 180 to 240 across and 80 to 140 down, while the panel ends at 200 and 100.
    // Of the three points read, 190,90 lies inside both, 205,90 is past the right edge and 190,105
    // is past the bottom. The added 10 turns panel coordinates into form coordinates.
    Block(panel, 180, 80, 60, 60, clRed); // reaches beyond the panel's right and bottom edges
    auto picture = RenderControl(form.get());
    EXPECT_EQ(picture->Pixel(10 + 190, 10 + 90), clRed);
    EXPECT_EQ(picture->Pixel(10 + 205, 10 + 90), clWhite);
    EXPECT_EQ(picture->Pixel(10 + 190, 10 + 105), clWhite);
}

TEST_F(ControlTest, HiddenControlIsNotDrawnAndGetsNoMouse) {
    auto* below = Block(panel, 0, 0, 60, 60, clRed);
    // Both pictures have the same bounds, so whatever the lower one shows or receives proves that
    // the hidden one is out of the way.
    auto* above = Block(panel, 0, 0, 60, 60, clLime);
    above->Hide();
    MouseLog log;
    log.Attach(below, "below");
    log.Attach(above, "above");
    UserClick(below, 5, 5);
    EXPECT_EQ(log.Entries.at(0), "below down 0 5,5");
    EXPECT_EQ(RenderControl(panel)->Pixel(5, 5), clRed);
}

// A control draws nothing outside its bounds.
TEST_F(ControlTest, APictureLargerThanItsControlIsCutAtTheControlsEdge) {
    Block(panel, 0, 0, 100, 100, clRed);
    auto* image = Block(panel, 10, 10, 10, 10, clLime);
    TBitmap large;
    FillPicture(large, 30, 30, clLime);
    // The picture is now 30 x 30 in a control of 10 x 10 at 10,10. Uncut it would reach 40 both
    // ways and cover the points 25,15 and 15,25, which must stay red.
    image->Picture()->Assign(&large);
    const auto picture = RenderControl(panel);
    EXPECT_EQ(picture->Pixel(15, 15), clLime);
    EXPECT_EQ(picture->Pixel(25, 15), clRed);
    EXPECT_EQ(picture->Pixel(15, 25), clRed);
}

// The mouse passes through a control that lets it through to the control beneath, also when the
// control was told so before its widget was made, and no longer once it is told otherwise.
TEST_F(ControlTest, AControlLettingTheMouseThroughPassesItToTheOneBeneath) {
    auto* below = Block(panel, 0, 0, 60, 60, clRed);
    auto* mark = Block(panel, 10, 10, 10, 10, clLime);
    mark->Hide();
    mark->SetMouseThrough(true);
    mark->Show();
    MouseLog log;
    log.Attach(below, "below");
    log.Attach(mark, "mark");
    UserClick(mark, 5, 5);
    // The mark stands at 10,10, so its point 5,5 reaches the control beneath as 15,15. The mark
    // itself logs nothing, not even the press.
    EXPECT_EQ(log.Entries, (std::vector<std::string>{"below down 0 15,15", "below click", "below up 0 15,15"}));
    log.Entries.clear();
    mark->SetMouseThrough(false);
    UserClick(mark, 5, 5);
    EXPECT_EQ(log.Entries, (std::vector<std::string>{"mark down 0 5,5", "mark click", "mark up 0 5,5"}));
}

TEST_F(ControlTest, DisabledControlGetsNoMouse) {
    auto* image = Block(panel, 0, 0, 60, 60, clRed);
    image->SetEnabled(false);
    MouseLog log;
    log.Attach(image, "image");
    UserClick(image, 5, 5);
    EXPECT_TRUE(log.Entries.empty());
}

// A disabled control looks unavailable: its text turns grey whatever its font's colour.
TEST_F(ControlTest, ADisabledControlsTextIsGrey) {
    auto* label = new TLabel(form.get());
    label->SetParent(panel);
    label->SetBounds(0, 0, 80, 20);
    label->SetCaption("WWWW");
    label->Font()->SetColor(clWhite);
    // Counts the pixels that have exactly this colour. How many a text fills depends on the font,
    // so the results are compared with zero and not with a fixed number.
    const auto count = [&](TColor color) {
        const auto picture = RenderControl(label);
        int n = 0;
        for (int y = 0; y < picture->Height(); ++y)
            for (int x = 0; x < picture->Width(); ++x)
                n += picture->Pixel(x, y) == color ? 1 : 0;
        return n;
    };
    EXPECT_GT(count(clWhite), 0);
    label->SetEnabled(false);
    EXPECT_EQ(count(clWhite), 0);
    // clGrayText names a system colour, and a pixel holds a real one, so the name is resolved
    // before the comparison.
    EXPECT_GT(count(ColorToRGB(clGrayText)), 0);
    label->SetEnabled(true);
    EXPECT_GT(count(clWhite), 0);
}

TEST_F(ControlTest, RightClickPopsUpTheControlsMenuAtThePointer) {
    RecordingPopupMenuService menus;
    // The recorder notes which menu would pop up and where, so no real menu opens and waits for a
    // choice.
    SetPopupMenuService(&menus);
    auto* image = Block(panel, 20, 20, 50, 30, clRed);
    TPopupMenu menu(nullptr);
    image->SetPopupMenu(&menu);
    UserClick(image, 4, 5, mbRight);
    ASSERT_EQ(menus.Popups().size(), 1u);
    EXPECT_EQ(menus.Popups()[0].Menu, &menu);
    // The menu is asked for at a screen position, while the click was given in the image's own
    // coordinates.
    EXPECT_EQ(menus.Popups()[0].At, image->ClientToScreen(TPoint{4, 5}));
    EXPECT_EQ(menu.PopupComponent(), image);
    // With automatic popup off the same click must add nothing, so the number of popups stays at
    // 1.
    menu.SetAutoPopup(false);
    UserClick(image, 4, 5, mbRight);
    EXPECT_EQ(menus.Popups().size(), 1u);
    // The menu is a local and the image lives on in the form, so the link is cut before the menu
    // goes.
    image->SetPopupMenu(nullptr);
    SetPopupMenuService(nullptr);
}

TEST_F(ControlTest, ErrorEscapingAHandlerIsShownAndTheProgramGoesOn) {
    RecordingMessageBoxService boxes;
    SetMessageBoxService(&boxes);
    auto* image = Block(panel, 20, 20, 50, 30, clRed);
    int clicks = 0;
    image->OnClick = [&](TObject*) {
        // Only the first click throws. The second one has to reach the handler again, which shows
        // that the error neither ended the program nor cut the control off from its input.
        if (++clicks == 1)
            throw EConvertError("'x' is not a valid integer value");
    };
    UserClick(image, 5, 5);
    UserClick(image, 5, 5);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"'x' is not a valid integer value"}));
    SetMessageBoxService(nullptr);
}

// A box whose modal loop lets another error happen, as a ticking timer would.
class ReenteringMessageBoxService : public RecordingMessageBoxService {
public:
    // Recording comes first, so the count is 1 only during the first box. That raises the second
    // error while the first box is still open, and it also keeps later calls from raising further
    // ones.
    void Show(const std::string& text, bool error) override {
        RecordingMessageBoxService::Show(text, error);
        if (Texts().size() == 1)
            Application->ShowException(EConvertError("again"));
    }
};

TEST_F(ControlTest, ErrorWhileAnErrorBoxIsOpenIsNotShownOnTop) {
    ReenteringMessageBoxService boxes;
    SetMessageBoxService(&boxes);
    Application->ShowException(EConvertError("first"));
    Application->ShowException(EConvertError("second"));
    // "again" is missing because it arose while "first" was open. "second" is there because the
    // first box had closed by then, so the suppression must end with the box.
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"first", "second"}));
    SetMessageBoxService(nullptr);
}

// A control whose painting fails.
class TFailingPaint : public TControl {
public:
    using TControl::TControl;

protected:
    // Throws at every paint, so the number of messages shown cannot be explained by the number of
    // failures.
    void Paint() override { throw EConvertError("paint failed"); }
};

TEST_F(ControlTest, ErrorInPaintingIsShownOnceAfterThePaint) {
    RecordingMessageBoxService boxes;
    SetMessageBoxService(&boxes);
    auto* failing = new TFailingPaint(form.get());
    failing->SetParent(panel);
    failing->SetBounds(0, 0, 20, 20);
    RenderControl(panel);
    RenderControl(panel);
    // Two paints have failed and nothing is shown yet: a box opened in the middle of painting
    // would start a modal loop there. The message waits for the event loop, and the two failures
    // give one box.
    EXPECT_TRUE(boxes.Texts().empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"paint failed"}));
    // The control is hidden and the waiting events are run while the recorder is still in place,
    // so no later paint of it can report an error after the service has been removed.
    failing->Hide();
    QCoreApplication::processEvents();
    SetMessageBoxService(nullptr);
}

TEST_F(ControlTest, HintCursorAndColourAreKept) {
    // This label gets no parent, so the values have to be kept by the control itself and not by a
    // place on the screen.
    auto* label = new TLabel(form.get());
    label->SetHint("1");
    label->SetShowHint(false);
    label->SetCursor(crCross);
    label->SetColor(clAqua);
    EXPECT_EQ(label->Hint(), "1");
    EXPECT_FALSE(label->ShowHint());
    EXPECT_EQ(label->Cursor(), crCross);
    EXPECT_EQ(label->Color(), clAqua);
}

TEST_F(ControlTest, HintIsShownOnRestingOnlyWhenShowHintIsSetAndTheHintNotEmpty) {
    // One row for each way to a tip or to none. In the second row the hint holds the degree sign
    // as the single byte B0, while the expected text is UTF-8, so the control has to convert the
    // hint and not pass its bytes on. The hex escape ends before N, which is not a hex digit.
    const struct {
        std::string Hint;
        bool ShowHint;
        const char* Shown; // nullptr: no tip
    } cases[] = {
        {"Nivara SH", true, "Nivara SH"},
        {"59\xB0N", true, "59\u00B0N"},
        {"Nivara SH", false, nullptr},
        {"", true, nullptr},
    };
    for (const auto& c : cases) {
        // A tip left from the row before would make the visibility check pass or fail for the
        // wrong reason, so it is cleared first.
        QToolTip::hideText();
        QCoreApplication::processEvents();
        auto* label = new TLabel(form.get());
        label->SetParent(panel);
        label->SetBounds(5, 5, 60, 20);
        label->SetHint(c.Hint);
        label->SetShowHint(c.ShowHint);
        QCoreApplication::processEvents();
        QWidget* widget = TControlAccess::WidgetOf(label);
        // Qt sends this event when the pointer has rested on a widget. Sending it directly spares
        // the wait, and it needs the same point in widget and in screen coordinates.
        QHelpEvent rest(QEvent::ToolTip, QPoint(3, 3), widget->mapToGlobal(QPoint(3, 3)));
        QCoreApplication::sendEvent(widget, &rest);
        if (c.Shown) {
            EXPECT_TRUE(QToolTip::isVisible()) << c.Hint;
            EXPECT_EQ(QToolTip::text(), QString::fromUtf8(c.Shown)) << c.Hint;
        } else {
            EXPECT_FALSE(QToolTip::isVisible()) << c.Hint << " " << c.ShowHint;
        }
        delete label;
    }
    QToolTip::hideText();
}

TEST_F(ControlTest, CursorComesFromTheScreensTable) {
    auto* label = new TLabel(form.get());
    label->SetParent(panel);
    label->SetCursor(crCross);
    EXPECT_EQ(TControlAccess::WidgetOf(label)->cursor().shape(), Qt::CrossCursor);
    // Entries of the table can be set by the program: number 5 becomes a picture with its hot spot
    // at 5,0, and a control that asks for cursor 5 must show both.
    Screen->Cursors[5] = LoadCursor(":/pictures/cursor_hand.png", Point(5, 0));
    label->SetCursor(5);
    const QCursor cursor = TControlAccess::WidgetOf(label)->cursor();
    EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
    EXPECT_EQ(cursor.hotSpot(), QPoint(5, 0));
    label->SetCursor(crDefault);
    // Qt keeps this attribute set while a widget has a cursor of its own. The default must remove
    // that cursor, so that the parent's applies, and not just set an arrow.
    EXPECT_FALSE(TControlAccess::WidgetOf(label)->testAttribute(Qt::WA_SetCursor));
    // The table belongs to the global screen and not to the form, so the entry is emptied for the
    // tests that follow.
    Screen->Cursors[5] = nullptr;
}

TEST_F(ControlTest, ResizeRunsOnlyWhenTheSizeChanges) {
    struct Sized : TControl {
        using TControl::TControl;
        int Resized = 0;
        // Moving to left 5 must not count. The new width is the first change, and SetBounds
        // repeats left and width but alters the height, which is the second.
        void Resize() override { ++Resized; }
    };
    auto* image = new Sized(form.get());
    image->SetParent(panel);
    int& resized = image->Resized;
    image->SetLeft(5);
    EXPECT_EQ(resized, 0);
    image->SetWidth(20);
    image->SetBounds(5, 0, 20, 30);
    EXPECT_EQ(resized, 2);
}

// Three focusable lists in panel and form.
// The widgets made in a parent so far: a control gets its widget when it first shows.
std::size_t WidgetsIn(const TWinControl* parent) {
    // Counts direct children only, so widgets inside a nested control do not add to the number.
    return TControlAccess::WidgetOf(parent)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size();
}

// A control made hidden has no widget until it first shows, and then it looks as one shown from the
// start: between the controls put before and after it, with its colour, font, caption, bounds,
// cursor and hint.
TEST_F(ControlTest, AControlShownLateLooksAsOneShownFromTheStart) {
    // A late control is hidden before it gets its parent. In the other order it would be showing
    // in a visible parent for a moment and would get its widget at once, and the late case would
    // no longer be tested.
    const auto dress = [](TControl* control, TWinControl* parent, bool late) {
        if (late)
            control->Hide();
        control->SetParent(parent);
        control->SetColor(clYellow);
        control->SetCursor(crCross);
        control->SetHint("rises");
        control->SetShowHint(true);
    };
    const std::function<TControl*(TWinControl*, bool)> kinds[] = {
        [&](TWinControl* parent, bool late) {
            auto* label = new TLabel(form.get());
            dress(label, parent, late);
            label->Font()->SetColor(clBlue);
            label->Font()->SetHeight(-13);
            label->Font()->SetStyle(TFontStyles{fsBold});
            label->SetCaption("Moon Rise:");
            label->SetLeft(20);
            label->SetTop(10);
            return static_cast<TControl*>(label);
        },
        [&](TWinControl* parent, bool late) {
            auto* image = new TImage(form.get());
            dress(image, parent, late);
            image->SetBounds(20, 10, 70, 20);
            FillPicture(*image->Picture(), 70, 20, clYellow);
            return static_cast<TControl*>(image);
        },
    };
    // What is noted about one control, copied out of its widget so that the early and the late one
    // can be compared after both have been built.
    struct Seen {
        std::size_t WidgetsBeforeShown = 0;
        std::unique_ptr<TBitmap> Picture;
        TRect Bounds;
        QRect Geometry;
        Qt::CursorShape Cursor = Qt::ArrowCursor;
        QString Tip, Text;
        QColor Background, Foreground;
        int PixelSize = 0;
        bool Bold = false;
    };
    for (std::size_t kind = 0; kind < std::size(kinds); ++kind) {
        Seen seen[2];
        // The flag is also the index into seen: 0 for the control shown from the start, 1 for the
        // late one.
        for (bool late : {false, true}) {
            auto* ground = new TPanel(form.get());
            ground->SetParent(panel);
            ground->SetBounds(0, 0, 200, 100);
            ground->SetBevelOuter(bvNone);
            ground->SetColor(clWhite);
            Block(ground, 0, 0, 60, 40, clRed);
            TControl* control = kinds[kind](ground, late);
            // The red block is added before the tested control and the lime one after it, and the
            // bounds overlap. The order of drawing can therefore be read from single pixels.
            Block(ground, 50, 0, 30, 40, clLime);
            Seen& s = seen[late];
            // Counted before Show: the early control has a widget beside those of the two blocks,
            // which makes 3, and the late one has none, which leaves 2.
            s.WidgetsBeforeShown = WidgetsIn(ground);
            control->Show();
            s.Picture = RenderControl(ground);
            s.Bounds = Bounds(control->Left(), control->Top(), control->Width(), control->Height());
            const QWidget* widget = TControlAccess::WidgetOf(control);
            s.Geometry = widget->geometry();
            s.Cursor = widget->cursor().shape();
            s.Tip = widget->toolTip();
            if (const auto* label = qobject_cast<const QLabel*>(widget))
                s.Text = label->text();
            s.Background = widget->palette().color(QPalette::Window);
            s.Foreground = widget->palette().color(QPalette::WindowText);
            s.PixelSize = widget->font().pixelSize();
            s.Bold = widget->font().bold();
            ground->Hide();
        }
        const Seen &early = seen[false], &late = seen[true];
        EXPECT_EQ(early.WidgetsBeforeShown, 3u) << kind;
        EXPECT_EQ(late.WidgetsBeforeShown, 2u) << kind;
        // Equal pictures alone would also result if both were wrong in the same way. The pixels
        // that follow fix the order itself: at 55,15 lime lies over the control, and in the
        // control's lower left corner its yellow lies over the red.
        EXPECT_EQ(late.Picture->Data().Image, early.Picture->Data().Image) << kind;
        EXPECT_EQ(late.Picture->Pixel(5, 5), clRed) << kind;
        EXPECT_EQ(late.Picture->Pixel(55, 15), clLime) << kind;
        EXPECT_EQ(late.Picture->Pixel(late.Bounds.Left, late.Bounds.Bottom - 1), clYellow) << kind;
        EXPECT_EQ(late.Bounds, early.Bounds) << kind;
        EXPECT_EQ(late.Geometry, ToQRect(late.Bounds)) << kind;
        EXPECT_EQ(late.Cursor, Qt::CrossCursor) << kind;
        EXPECT_EQ(late.Tip, "rises") << kind;
        EXPECT_EQ(late.Text, early.Text) << kind;
        EXPECT_EQ(late.Background, early.Background) << kind;
        EXPECT_EQ(late.Foreground, early.Foreground) << kind;
        EXPECT_EQ(late.PixelSize, early.PixelSize) << kind;
        EXPECT_EQ(late.Bold, early.Bold) << kind;
    }
}

// A label not shown measures its text only when its bounds are asked for, and then has the bounds
// of a shown one, which measured at every change: asked after every change or only at the end,
// hidden or in a hidden parent.
TEST_F(ControlTest, AHiddenLabelHasTheBoundsOfAShownOne) {
    // The steps run in this order on all three labels, and each starts from the bounds the last
    // one left, so a label that puts off measuring must still end where step by step measuring
    // would. The step that adds 7 to Left reads the bounds itself, so it forces a measurement even
    // in the pass that otherwise asks only at the end.
    const std::function<void(TLabel*)> changes[] = {
        [](TLabel* label) { label->SetCaption("Last Quarter:"); },
        [](TLabel* label) { label->Font()->SetHeight(-16); },
        [](TLabel* label) { label->SetAlignment(taRightJustify); },
        [](TLabel* label) { label->SetCaption("28"); },
        [](TLabel* label) { label->SetLeft(label->Left() + 7); },
        [](TLabel* label) { label->Font()->SetStyle(TFontStyles{fsBold}); },
        [](TLabel* label) { label->SetBounds(30, 12, 150, 20); },
        [](TLabel* label) { label->SetAlignment(taLeftJustify); },
        [](TLabel* label) { label->SetCaption("New Moon:"); },
        [](TLabel* label) { label->SetAlignment(taRightJustify); },
        [](TLabel* label) { label->SetCaption("6"); },
    };
    const auto bounds = [](const TLabel* label) {
        return Bounds(label->Left(), label->Top(), label->Width(), label->Height());
    };
    for (bool askEveryTime : {true, false}) {
        auto* hidden = new TPanel(form.get());
        hidden->Hide();
        hidden->SetParent(panel);
        TLabel* labels[3];
        for (int i = 0; i < 3; ++i) {
            // Label 0 is shown and serves as the model, label 1 is hidden itself, and label 2 is
            // visible but sits in the hidden panel. All three start with the same bounds.
            labels[i] = new TLabel(form.get());
            labels[i]->SetVisible(i != 1);
            labels[i]->SetParent(i == 2 ? hidden : panel);
            labels[i]->SetBounds(10, 10, 300, 20);
        }
        for (std::size_t step = 0; step < std::size(changes); ++step) {
            for (TLabel* label : labels)
                changes[step](label);
            if (askEveryTime) {
                for (const TLabel* label : {labels[1], labels[2]})
                    EXPECT_EQ(bounds(label), bounds(labels[0])) << step;
            }
        }
        // Asking for the bounds must not have made a widget, or the saving for hidden labels would
        // be lost.
        EXPECT_EQ(WidgetsIn(hidden), 0u);
        for (const TLabel* label : {labels[1], labels[2]})
            EXPECT_EQ(bounds(label), bounds(labels[0])) << askEveryTime;
        hidden->Show();
        // Once the panel shows, the widget made for the label must take the bounds worked out
        // without it.
        EXPECT_EQ(TControlAccess::WidgetOf(labels[2])->geometry(), ToQRect(bounds(labels[0])));
        delete hidden;
    }
}

TEST_F(ControlTest, AControlFreedBeforeItsWidgetWasMadeLeavesNothingBehind) {
    auto* hidden = new TPanel(form.get());
    hidden->Hide();
    hidden->SetParent(panel);
    hidden->SetBounds(0, 0, 100, 50);
    hidden->SetBevelOuter(bvNone);
    auto* label = new TLabel(form.get());
    label->SetParent(hidden);
    label->SetCaption("gone");
    Block(hidden, 0, 0, 10, 10, clRed);
    Block(hidden, 20, 0, 10, 10, clBlue);
    // This one lies exactly over the red block and has a cursor and a hint waiting for its widget.
    // If anything of it survived the delete, the pixel at 5,5 would not be red or the count of
    // widgets would be above 2.
    auto* dressed = Block(hidden, 0, 0, 10, 10, clYellow);
    dressed->SetCursor(crCross);
    dressed->SetHint("x");
    dressed->SetShowHint(true);
    // The shortest life of a control: no parent, never shown, freed at once.
    delete new TImage(form.get());
    delete label;
    delete dressed;
    hidden->Show();
    const auto picture = RenderControl(hidden);
    EXPECT_EQ(picture->Pixel(5, 5), clRed);
    EXPECT_EQ(picture->Pixel(25, 5), clBlue);
    EXPECT_EQ(WidgetsIn(hidden), 2u) << "the red and blue blocks";
}

// A widget made while its parent was hidden (for its place on the screen) keeps its place among the
// widgets of its siblings made when the parent shows.
TEST_F(ControlTest, AParentShownAfterOneOfItsControlsWasMadeShowsThemInOrder) {
    auto* box = new TPanel(form.get());
    box->Hide();
    box->SetParent(panel);
    box->SetBounds(0, 0, 100, 50);
    box->SetBevelOuter(bvNone);
    box->SetColor(clWhite);
    Block(box, 0, 0, 40, 20, clRed);
    Block(box, 20, 0, 40, 20, clLime);
    auto* top = Block(box, 40, 0, 40, 20, clBlue);
    // A place on the screen can only be told by a widget, so this call makes one for the last
    // block while its siblings have none. Qt puts a newer child above the older ones, so without
    // reordering the blue block would end up beneath the other two.
    const TPoint place = top->ClientToScreen(TPoint{0, 0});
    EXPECT_EQ(WidgetsIn(box), 1u) << "the blue block";
    box->Show();
    EXPECT_EQ(top->ClientToScreen(TPoint{0, 0}).X - box->ClientToScreen(TPoint{0, 0}).X, 40);
    EXPECT_EQ(top->ClientToScreen(TPoint{0, 0}).X, place.X);
    const auto picture = RenderControl(box);
    // The blocks start at 0, 20 and 40 and are 40 wide, so each covers half of the one before. At
    // 30 lime must hide red and at 45 blue must hide lime; 90 is past them all and shows the box.
    EXPECT_EQ(picture->Pixel(10, 10), clRed);
    EXPECT_EQ(picture->Pixel(30, 15), clLime);
    EXPECT_EQ(picture->Pixel(45, 15), clBlue);
    EXPECT_EQ(picture->Pixel(90, 15), clWhite);
}

// Adds short lists that can take the focus. A top of 120 or more in the form places them below the
// panel, which ends at 110.
class FocusTest : public ControlTest {
protected:
    TListBox* List(TWinControl* parent, int top) {
        auto* list = new TListBox(form.get());
        list->SetParent(parent);
        list->SetBounds(0, top, 50, 30);
        return list;
    }
};

TEST_F(FocusTest, TabMovesThroughTheControlsInTheFormsOrder) {
    TListBox* a = List(form.get(), 120);
    TListBox* b = List(form.get(), 150);
    TListBox* inPanel = List(panel, 0);
    // The order given differs from the order of creation and goes from the form into the panel and
    // back, so neither creation nor parentage can produce it by chance. At the end Tab goes round
    // from the last to the first, and Shift with Tab goes back the same way.
    form->SetTabOrder({b, inPanel, a});
    GiveFocus(b);
    EXPECT_TRUE(b->Focused());
    EXPECT_EQ(FocusedControl(form.get()), b);
    UserKeyPressFocused(form.get(), VK_TAB);
    EXPECT_EQ(FocusedControl(form.get()), inPanel);
    UserKeyPressFocused(form.get(), VK_TAB);
    EXPECT_EQ(FocusedControl(form.get()), a);
    UserKeyPressFocused(form.get(), VK_TAB);
    EXPECT_EQ(FocusedControl(form.get()), b);
    UserKeyPressFocused(form.get(), VK_TAB, TShiftState{ssShift});
    EXPECT_EQ(FocusedControl(form.get()), a);
}

TEST_F(FocusTest, TabSkipsHiddenDisabledAndNonStopControls) {
    TListBox* a = List(form.get(), 120);
    TListBox* hidden = List(form.get(), 130);
    TListBox* disabled = List(form.get(), 140);
    TListBox* noStop = List(form.get(), 150);
    TListBox* last = List(form.get(), 160);
    hidden->Hide();
    disabled->SetEnabled(false);
    noStop->SetTabStop(false);
    GiveFocus(a);
    // A single Tab has to pass three controls in a row, each left out for a different reason. The
    // lists overlap, which does not matter as only keys are used.
    UserKeyPressFocused(form.get(), VK_TAB);
    EXPECT_EQ(FocusedControl(form.get()), last);
}

// A painted control or a label that Tab reaches: a keyboard user's button or link.
TEST_F(FocusTest, TabReachesAPaintedStopWhichSpaceAndEnterPressOncePerPress) {
    TListBox* first = List(form.get(), 120);
    TImage* button = Block(form.get(), 100, 120, 40, 20, clGray);
    auto* link = new TLabel(form.get());
    link->SetParent(form.get());
    link->SetBounds(150, 120, 40, 15);
    link->SetCaption("link");
    TListBox* last = List(form.get(), 150);
    for (TControl* stop : std::initializer_list<TControl*>{button, link})
        stop->SetTabStop(true);
    form->SetTabOrder({first, button, link, last});
    std::vector<std::string> events;
    button->OnClick = [&](TObject*) { events.push_back("button click"); };
    link->OnClick = [&](TObject*) { events.push_back("link click"); };
    // The key is passed by reference, and setting it to 0 marks it as used up. The down arrow is
    // logged but causes nothing more: the focus is still on the button when Tab is pressed later.
    button->OnKeyDown = [&](TObject*, Word& key, TShiftState) {
        events.push_back("button key " + std::to_string(key));
        if (key == VK_DOWN)
            key = 0;
    };

    // A click does not take the focus from the list.
    GiveFocus(first);
    UserClick(button, 5, 5);
    EXPECT_EQ(FocusedControl(form.get()), first);
    UserKeyPressFocused(form.get(), VK_TAB);
    EXPECT_EQ(FocusedControl(form.get()), button);
    EXPECT_TRUE(button->Focused());
    // The mouse click above was logged as well, so the list is emptied before the keys are tested.
    events.clear();
    UserKeyPressFocused(form.get(), VK_SPACE, {}, ' ');
    UserKeyPressFocused(form.get(), VK_RETURN);
    UserKeyPressFocused(form.get(), VK_DOWN);
    // Held down, Enter repeats its press; the control is pressed once.
    for (const bool repeated : {false, true, true}) {
        // The last argument is Qt's mark for a key repeated by holding it down. All three events
        // reach the key handler, but only the first, which is not a repeat, raises a click. That
        // gives the four closing entries of the expected list.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), repeated);
        QApplication::sendEvent(TControlAccess::WidgetOf(button), &press);
    }
    EXPECT_EQ(events, (std::vector<std::string>{"button key 32", "button click", "button key 13", "button click",
                                                "button key 40", "button key 13", "button click", "button key 13",
                                                "button key 13"}));

    UserKeyPressFocused(form.get(), VK_TAB);
    EXPECT_EQ(FocusedControl(form.get()), link);
    UserKeyPressFocused(form.get(), VK_RETURN);
    EXPECT_EQ(events.back(), "link click");
    UserKeyPressFocused(form.get(), VK_TAB);
    EXPECT_EQ(FocusedControl(form.get()), last);
    UserKeyPressFocused(form.get(), VK_TAB, TShiftState{ssShift});
    EXPECT_EQ(FocusedControl(form.get()), link);
}

// The focus mark: a white line outside a black one around the control, above every panel, so that
// a control filling its panel is framed too.
TEST_F(FocusTest, TheFocusedControlIsFramedInWhiteAndBlack) {
    // The form is white in the other tests, and the white line of the mark could not be told from
    // it.
    form->SetColor(clNavy);
    TListBox* list = List(form.get(), 120);
    list->SetLeft(100);
    TImage* filling = Block(panel, 0, 0, 200, 100, clGreen);
    filling->SetTabStop(true);
    GiveFocus(list);
    auto window = RenderControl(form.get());
    // right is the last column inside the list: left 100 and width 50 give 149. The black line is
    // then expected at 99 and the white one at 98 on the left, and white again at 151 on the
    // right.
    const int left = list->Left(), top = list->Top(), right = left + list->Width() - 1;
    EXPECT_EQ(window->Pixel(left - 2, top + 10), clWhite);
    EXPECT_EQ(window->Pixel(left - 1, top + 10), clBlack);
    EXPECT_EQ(window->Pixel(right + 2, top + 10), clWhite);
    EXPECT_EQ(window->Pixel(left + 10, top - 2), clWhite);
    EXPECT_EQ(window->Pixel(left - 3, top + 10), clNavy) << "two pixels wide";

    GiveFocus(filling);
    window = RenderControl(form.get());
    EXPECT_EQ(window->Pixel(left - 2, top + 10), clNavy) << "the mark follows the focus";
    const int inLeft = panel->Left(), inTop = panel->Top();
    // The picture fills the panel, so its mark falls outside the panel and would be clipped if it
    // were drawn there. The panel's last row is 109, so black follows at 110 and white at 111,
    // which is inTop + 101.
    EXPECT_EQ(window->Pixel(inLeft - 2, inTop + 50), clWhite);
    EXPECT_EQ(window->Pixel(inLeft - 1, inTop + 50), clBlack);
    EXPECT_EQ(window->Pixel(inLeft, inTop + 50), clGreen);
    EXPECT_EQ(window->Pixel(inLeft + 50, inTop + 101), clWhite);
}

TEST_F(FocusTest, TheDesktopsKeysForCommandsRunTheirHandlersWhereverTheFocusIs) {
    TListBox* list = List(form.get(), 120);
    std::vector<std::string> run;
    form->SetShortcut(skHelpContents, [&](TObject*) { run.push_back("help"); });
    form->SetShortcut(skSave, [&](TObject*) { run.push_back("first save"); });
    // A second handler for the same command replaces the first, so "first save" must not turn up
    // in the result.
    form->SetShortcut(skSave, [&](TObject*) { run.push_back("save"); });
    form->SetShortcut(skQuit, [&](TObject*) { run.push_back("quit"); });
    form->SetShortcut(skCancel, [&](TObject*) { run.push_back("cancel"); });
    GiveFocus(list);
    UserKeyPressFocused(form.get(), VK_F1);
    UserKeyPressFocused(form.get(), 'S', TShiftState{ssCtrl});
    UserKeyPressFocused(form.get(), 'Q', TShiftState{ssCtrl});
    UserKeyPressFocused(form.get(), VK_ESCAPE);
    // The letter without Ctrl is ordinary typing for the list and must not run the command: "save"
    // is expected once.
    UserKeyPressFocused(form.get(), 'S', {}, 's');
    EXPECT_EQ(run, (std::vector<std::string>{"help", "save", "quit", "cancel"}));
}

TEST_F(FocusTest, ClickingAListGivesItTheFocus) {
    TListBox* a = List(form.get(), 120);
    a->Items()->Add("row");
    TListBox* b = List(form.get(), 150);
    // The focus starts on the other list, so finding it on the clicked one afterwards is the work
    // of the click.
    GiveFocus(b);
    UserClick(a, 3, 3);
    EXPECT_EQ(FocusedControl(form.get()), a);
}

} // namespace
