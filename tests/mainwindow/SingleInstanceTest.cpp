#include "MainWindowFixture.h"

#include "ControlTesting.h"
#include "SingleInstance.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TOtherCopy = RecordingInstanceService::TOtherCopy;

TEST(SingleInstance, AStartRunsOrHandsOverToTheCopyAlreadyRunning) {
    const struct {
        TOtherCopy Other;
        TStartWindow Window;
        TInstanceStart Outcome;
        std::vector<std::string> Calls;
    } cases[] = {
        {TOtherCopy::None, TStartWindow::Saved, TInstanceStart::Run, {"claim"}},
        {TOtherCopy::None, TStartWindow::Hidden, TInstanceStart::Run, {"claim"}},
        {TOtherCopy::Answering, TStartWindow::Saved, TInstanceStart::HandedOver, {"claim", "activate"}},
        {TOtherCopy::Answering, TStartWindow::Shown, TInstanceStart::HandedOver, {"claim", "activate"}},
        // The session's autostart while the program runs already: nothing to show.
        {TOtherCopy::Answering, TStartWindow::Hidden, TInstanceStart::HandedOver, {"claim"}},
        // The running copy ended between being found and being asked: this start takes its place.
        {TOtherCopy::Ending, TStartWindow::Saved, TInstanceStart::Run, {"claim", "activate", "claim"}},
        // A copy that never answers does not keep the user from a window, after a second try.
        {TOtherCopy::Silent, TStartWindow::Saved, TInstanceStart::NotAnswering,
         {"claim", "activate", "claim", "activate"}},
    };
    for (const auto& c : cases) {
        RecordingInstanceService instance;
        instance.SetOtherCopy(c.Other);
        EXPECT_EQ(ClaimOrHandOver(instance, c.Window), c.Outcome) << static_cast<int>(c.Other);
        EXPECT_EQ(instance.Calls(), c.Calls) << static_cast<int>(c.Other);
    }
}

// Another start shows the window wherever it is: hidden in the notification area, minimised
// where there is none, or already shown; and it goes on as the window "Open" shows.
TEST_F(MainWindow, AnotherStartShowsTheWindowWhereverItIs) {
    Start();
    ShowForm(form);
    clock.AdvanceMs(1000);
    ASSERT_TRUE(instance.OnActivate);

    form->Button2Click(form); // into the notification area
    ASSERT_FALSE(Showing(form));
    instance.OnActivate();
    EXPECT_TRUE(Showing(form));
    EXPECT_EQ(HiddenToTray, 0);
    EXPECT_EQ(form->WindowState(), wsNormal);
    EXPECT_TRUE(form->Timer4->Enabled()); // the marker blinks again

    instance.OnActivate(); // shown already: stays shown
    EXPECT_TRUE(Showing(form));
    EXPECT_EQ(form->WindowState(), wsNormal);

    notify.SetAreaPresent(false);
    form->Button2Click(form); // minimised, as there is no notification area
    ASSERT_EQ(form->WindowState(), wsMinimized);
    instance.OnActivate();
    EXPECT_EQ(form->WindowState(), wsNormal);
    EXPECT_TRUE(Showing(form));
    notify.SetAreaPresent(true);

    Stop();
    EXPECT_FALSE(instance.OnActivate); // nothing to call into once the window is gone
}

// The copy that the four-hourly relaunch starts must find no running copy to hand over to: this
// one lets go before starting it. When it cannot be started, this one stays the running copy.
TEST_F(MainWindow, TheRelaunchLetsGoOfTheRunningCopyBeforeStartingTheNewOne) {
    ASSERT_TRUE(instance.Claim()); // as the program's start does
    Start();
    ShowForm(form);
    std::vector<std::size_t> startedWhenReleased;
    instance.WhenReleased = [&] { startedWhenReleased.push_back(shell.Programs().size()); };

    shell.SetResult(SE_ERR_FNF);
    clock.AdvanceMs(4LL * 3600 * 1000);
    EXPECT_EQ(startedWhenReleased, std::vector<std::size_t>{0});
    EXPECT_EQ(shell.Programs().size(), 1u);
    EXPECT_TRUE(instance.Claimed());
    EXPECT_TRUE(Showing(form));

    shell.SetResult(SHELL_EXECUTE_SUCCESS);
    clock.AdvanceMs(4LL * 3600 * 1000);
    EXPECT_EQ(startedWhenReleased, (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(shell.Programs().size(), 2u);
    EXPECT_FALSE(instance.Claimed());
    EXPECT_TRUE(closed);
    EXPECT_EQ(instance.Calls(), (std::vector<std::string>{"claim", "release", "claim", "release"}));
}

} // namespace
