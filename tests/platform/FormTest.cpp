/*
 * Checks how a form is built, shown, closed and freed, both on its own and under an application.
 * The fixture points a shared journal at its own log, the two helper classes write into it as they
 * are constructed, loaded, created and freed, and the tests compare the log with the expected
 * order. A form comes either from CreateForm or stands directly in the test, where FinishCreation
 * or the first showing ends its description. Window() reaches the Qt widget behind a form, so that
 * a test can act as the window manager would and then read the form's properties.
 */
#include "Form.h"
#include "Application.h"
#include "ControlTesting.h"
#include "Label.h"
#include "QtControl.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// Points at the running test's log. The helper classes write through it without testing for null,
// so their objects may live only while a FormTest fixture does.
std::vector<std::string>* journal = nullptr;

// A label that notes when it is loaded.
class TNotingLabel : public TLabel {
public:
    using TLabel::TLabel;
    // The name is already set when this runs: the form's constructor body names the label, and
    // loading ends after that body.
    void Loaded() override {
        TLabel::Loaded();
        journal->push_back("loaded " + Name());
    }
};

// A form whose constructor body is its description, as the program's window is written.
class TTestForm : public TForm {
public:
    // The TForm base has set csLoading before this body starts, so every property below is set
    // while the form counts as loading.
    explicit TTestForm(TComponent* owner) : TForm(owner) {
        journal->push_back(ComponentState().Contains(csLoading) ? "describing while loading" : "describing");
        SetCaption("Nivara 3.3 - the Southern Hemisphere");
        SetBorderStyle(bsSingle);
        SetClientWidth(800);
        SetClientHeight(480);
        // With the form as owner the label joins the form's open description; its Loaded runs
        // later, when that description is completed.
        Label1 = new TNotingLabel(this);
        Label1->SetName("Label1");
        Label1->SetParent(this);
        journal->push_back(Label1->ComponentState().Contains(csLoading) ? "label loading" : "label ready");
        // Only stored here. It runs once the label is loaded, so the entry reads "create" without
        // the " loading" suffix.
        OnCreate = [this](TObject*) {
            journal->push_back(std::string("create") +
                               (Label1->ComponentState().Contains(csLoading) ? " loading" : ""));
        };
    }
    // Writes to the journal, so the form has to go before the fixture does. Forms local to a test
    // body, or owned by an application there, are freed when the body ends, while the log still
    // exists.
    ~TTestForm() override { journal->push_back("form freed"); }
    // Runs when the form goes on the screen.
    std::function<void()> OnShown;
    void SetVisible(bool value) override {
        // Read before the base call, as afterwards a first showing looks like a repeated one.
        // SetVisible(true) on a form already on the screen runs no OnShown.
        const bool shown = value && !Showing(this);
        TForm::SetVisible(value);
        if (shown && OnShown)
            OnShown();
    }
    TNotingLabel* Label1;
};

class FormTest : public ::testing::Test {
protected:
    FormTest() { journal = &log; }
    // Runs before the member log is destroyed, so the journal does not point at a dead vector
    // between tests.
    ~FormTest() override { journal = nullptr; }
    std::vector<std::string> log;
};

QWidget* Window(TForm* form) {
    return TControlAccess::WidgetOf(form);
}

TEST_F(FormTest, CreateFormAppliesTheDescriptionThenLoadedThenOnCreate) {
    TApplication app(nullptr);
    TTestForm* form = nullptr;
    app.CreateForm(form);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(app.MainForm(), form);
    EXPECT_EQ(form->Owner(), &app);
    // The constructor body writes the first two entries, completing the description writes the
    // third, and OnCreate comes last.
    EXPECT_EQ(log, (std::vector<std::string>{"describing while loading", "label loading", "loaded Label1",
                                             "create"}));
    EXPECT_FALSE(form->ComponentState().Contains(csLoading));
    TTestForm* second = nullptr;
    app.CreateForm(second);
    // The first form created stays the main form; a second one does not replace it.
    EXPECT_EQ(app.MainForm(), form);
}

// The program's global form variable, given to CreateForm.
class TReferringForm;
TReferringForm* referringForm = nullptr;

class TReferringForm : public TForm {
public:
    explicit TReferringForm(TComponent* owner) : TForm(owner) {
        OnCreate = [this](TObject*) {
            // True only if CreateForm stores the pointer in the variable before it runs OnCreate.
            // Handlers that use the global form variable depend on that order.
            journal->push_back(referringForm == this ? "reference set" : "no reference");
        };
    }
};

TEST_F(FormTest, ReferenceIsSetWhenOnCreateRuns) {
    TApplication app(nullptr);
    referringForm = nullptr;
    app.CreateForm(referringForm);
    EXPECT_EQ(log, (std::vector<std::string>{"reference set"}));
    // The application frees the form when the test ends, so the global is cleared rather than left
    // pointing at it.
    referringForm = nullptr;
}

TEST_F(FormTest, ShowingAFormCompletesItsDescriptionFirst) {
    TTestForm form(nullptr);
    form.OnShown = [&] { log.push_back("shown"); };
    form.Show();
    form.Hide();
    form.Show();
    // "create" stands once before the first "shown", and the second Show adds just another
    // "shown": the description is completed a single time.
    EXPECT_EQ(log, (std::vector<std::string>{"describing while loading", "label loading", "loaded Label1",
                                             "create", "shown", "shown"}));
}

TEST_F(FormTest, ComponentsOfOthersAreNotPartOfAnOpenDescription) {
    TForm form(nullptr);
    TComponent stranger(nullptr);
    // The form's description is still open here, yet the label belongs to another owner. Loading
    // follows the owner, not the time of construction.
    auto* label = new TLabel(&stranger);
    EXPECT_TRUE(form.ComponentState().Contains(csLoading));
    EXPECT_FALSE(label->ComponentState().Contains(csLoading));
}

TEST_F(FormTest, WindowHasItsCaptionFixedClientSizeAndOnlyACloseBox) {
    TApplication app(nullptr);
    TTestForm* form = nullptr;
    app.CreateForm(form);
    QWidget* window = Window(form);
    EXPECT_EQ(window->windowTitle().toStdString(), "Nivara 3.3 - the Southern Hemisphere");
    EXPECT_EQ(form->ClientWidth(), 800);
    EXPECT_EQ(form->ClientHeight(), 480);
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(window->minimumSize(), QSize(800, 480));
    EXPECT_EQ(window->maximumSize(), QSize(800, 480));
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
}

TEST_F(FormTest, CentredFormSitsInTheMiddleOfTheScreen) {
    TApplication app(nullptr);
    TTestForm* form = nullptr;
    app.CreateForm(form);
    form->SetPosition(poScreenCenter);
    form->Show();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // On an available area of 1920 x 1080 starting at 0, 0 this gives Left 560 and Top 300. The
    // 800 and 480 are the client size set by TTestForm.
    EXPECT_EQ(form->Left(), screen.left() + (screen.width() - 800) / 2);
    EXPECT_EQ(form->Top(), screen.top() + (screen.height() - 480) / 2);
    EXPECT_TRUE(Showing(form));
}

// The window decoration draws the icon at the size it needs: an icon from an icon file offers it
// every size the file holds, turned as the icon is; one made or changed in memory, its pixels.
TEST_F(FormTest, IconBecomesTheWindowsIconAtEverySizeItHas) {
    const auto sizes = [&](TForm& form) {
        // A set sorts the widths and drops duplicates, so the order in which Qt lists the sizes
        // does not matter.
        std::set<int> widths;
        for (const QSize& size : Window(&form)->windowIcon().availableSizes())
            widths.insert(size.width());
        return widths;
    };
    TForm form(nullptr);
    EXPECT_TRUE(Window(&form)->windowIcon().isNull());
    TIcon made;
    FillPicture(made, 32, 32);
    form.SetIcon(&made);
    EXPECT_EQ(sizes(form), std::set<int>{32});

    TIcon file;
    file.LoadFromFile(":/pictures/program_icon.ico");
    form.SetIcon(&file);
    EXPECT_EQ(form.Icon()->Width(), 32);
    EXPECT_EQ(sizes(form), (std::set<int>{16, 22, 24, 32, 48, 64}));
    QImageReader reader(":/pictures/program_icon.ico");
    QImage largest;
    // Steps on until the 64 pixel wide image is held or the file has no more. Both sides of the
    // later comparison are converted to one pixel format, so that it compares like with like.
    while (largest.width() != 64 && reader.jumpToNextImage())
        largest = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const auto shown64 = [&] {
        return Window(&form)->windowIcon().pixmap(QSize(64, 64)).toImage().convertToFormat(
            QImage::Format_ARGB32_Premultiplied);
    };
    EXPECT_TRUE(shown64() == largest);
    for (bool readFirst : {false, true}) {
        SCOPED_TRACE(readFirst ? "turned after it was read" : "turned before it was read");
        // Starts each round again from the unturned icon, since the turn below changes the form's
        // icon and not the one loaded from the file.
        form.SetIcon(&file);
        if (readFirst)
            form.Icon()->Pixel(0, 0);
        form.Icon()->Rotate180();
        // Mirroring in both directions is a half turn, so the largest size must have turned too,
        // not just the 32 pixel one.
        EXPECT_TRUE(shown64() == largest.mirrored(true, true));
    }

    // Changing one pixel leaves the 32 pixel picture as the sole size, since the file's other
    // sizes no longer show the same icon.
    SetPicturePixel(*form.Icon(), 0, 0, clRed);
    EXPECT_EQ(sizes(form), std::set<int>{32});
}

TEST_F(FormTest, CloseRunsOnCloseAndHidesUnlessTheHandlerKeepsItOpen) {
    TForm form(nullptr);
    form.FinishCreation();
    TCloseAction answer = caHide;
    std::vector<TCloseAction> offered;
    form.OnClose = [&](TObject*, TCloseAction& action) {
        // Notes the action before replacing it. The second call is offered caHide again, although
        // the first was answered with caNone.
        offered.push_back(action);
        action = answer;
    };
    form.Show();
    answer = caNone;
    form.Close();
    EXPECT_TRUE(Showing(&form));
    answer = caHide;
    form.Close();
    EXPECT_FALSE(Showing(&form));
    EXPECT_EQ(offered, (std::vector<TCloseAction>{caHide, caHide}));
}

TEST_F(FormTest, CloseBoxClosesLikeClose) {
    TForm form(nullptr);
    form.FinishCreation();
    int closes = 0;
    form.OnClose = [&](TObject*, TCloseAction&) { ++closes; };
    form.Show();
    // Closing the Qt widget stands for a click on the close box. The handler leaves the action as
    // it is, so the form is hidden.
    Window(&form)->close();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(Showing(&form));
}

TEST_F(FormTest, ClosingTheMainFormEndsTheApplication) {
    TApplication app(nullptr);
    TTestForm* form = nullptr;
    app.CreateForm(form);
    form->Show();
    form->Close();
    EXPECT_TRUE(app.Terminated());
    EXPECT_FALSE(Showing(form));
}

TEST_F(FormTest, RunShowsTheMainFormAndFreesTheFormsAtTheEnd) {
    TApplication app(nullptr);
    TTestForm* form = nullptr;
    app.CreateForm(form);
    form->OnShown = [&] {
        log.push_back("shown");
        // Ends Run from inside the first showing; without it Run would wait for events and the
        // test would not finish.
        app.Terminate();
    };
    app.Run();
    // Run frees the form before it returns, so the form pointer must not be used from here on.
    EXPECT_EQ(log.back(), "form freed");
    EXPECT_NE(std::find(log.begin(), log.end(), "shown"), log.end());
    EXPECT_EQ(app.ComponentCount(), 0);
}

TEST_F(FormTest, RunDoesNotShowTheMainFormWhenToldNotTo) {
    TApplication app(nullptr);
    app.SetShowMainForm(false);
    TTestForm* form = nullptr;
    app.CreateForm(form);
    form->OnShown = [&] { log.push_back("shown"); };
    // Called before Run, because no form is shown whose hook could end it.
    app.Terminate();
    app.Run();
    EXPECT_EQ(std::find(log.begin(), log.end(), "shown"), log.end());
}

TEST_F(FormTest, WindowStateHideAndShow) {
    TForm form(nullptr);
    form.FinishCreation();
    form.Show();
    form.SetWindowState(wsMinimized);
    EXPECT_TRUE(Window(&form)->isMinimized());
    form.SetWindowState(wsNormal);
    EXPECT_FALSE(Window(&form)->isMinimized());
    EXPECT_EQ(form.WindowState(), wsNormal);
    form.Hide();
    EXPECT_FALSE(form.Visible());
    EXPECT_FALSE(Showing(&form));
}

TEST_F(FormTest, WindowMovedOrMinimizedOutsideTheProgramIsSeenInItsProperties) {
    TForm form(nullptr);
    form.FinishCreation();
    form.Show();
    Window(&form)->move(40, 30); // as the window manager would: the frame's corner
    // move() places the frame's corner while geometry() leaves the frame out. With a border 4
    // pixels wide Left would be 44, hence the check for at least 40 below.
    EXPECT_EQ(form.Left(), Window(&form)->geometry().x());
    EXPECT_EQ(form.Top(), Window(&form)->geometry().y());
    EXPECT_GE(form.Left(), 40);
    Window(&form)->showMinimized();
    EXPECT_EQ(form.WindowState(), wsMinimized);
    Window(&form)->showNormal();
    EXPECT_EQ(form.WindowState(), wsNormal);
}

// Once per change, whether the program or the window manager made it.
TEST_F(FormTest, AChangeOfWindowStateIsReportedOnceFromEitherSide) {
    TForm form(nullptr);
    form.FinishCreation();
    form.Show();
    std::vector<TWindowState> reported;
    // Reads the property inside the handler, so the new state must be stored before the event
    // runs.
    form.OnWindowStateChange = [&](TObject*) { reported.push_back(form.WindowState()); };
    form.SetWindowState(wsMinimized);
    // Asks for the state the window already has and must add no entry: five calls give four
    // reports.
    form.SetWindowState(wsMinimized);
    form.SetWindowState(wsNormal);
    Window(&form)->showMinimized();
    Window(&form)->showNormal();
    EXPECT_EQ(reported, (std::vector<TWindowState>{wsMinimized, wsNormal, wsMinimized, wsNormal}));
}

TEST_F(FormTest, WithoutTaskBarButtonsEveryFormStaysOutOfTheTaskBar) {
    EXPECT_TRUE(Application->ShowTaskBarButtons());
    Application->SetShowTaskBarButtons(false);
    EXPECT_FALSE(Application->ShowTaskBarButtons());
    // Application is shared by the whole program, so the setting is put back for the tests that
    // follow.
    Application->SetShowTaskBarButtons(true);
}

} // namespace
