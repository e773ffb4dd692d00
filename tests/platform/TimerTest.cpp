/*
 * Tests when timers fire, on a clock that moves only when a test advances it. AdvanceMs stops at
 * each due time on its way, so a handler sees the clock at its own tick and the expected times are
 * exact. A new TTimer is enabled with an interval of 1000 ms and counts from its creation, unless
 * a TReader is alive. The last tests take a timer from a freed manual service to a Qt one and
 * drive the clock without timers.
 */
#include "Timer.h"

#include "DateTime.h"
#include "LiveServices.h"
#include "ManualClock.h"
#include "ManualTime.h"
#include "Reader.h"
#include "TestServices.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

class TimerTest : public ManualTimeTest {
protected:
    // Records the elapsed milliseconds of every tick of the timer.
    std::vector<std::int64_t>& Record(TTimer& timer, const std::string& name = "") {
        // A reference into a std::map stays valid when other names are added, so the handler and
        // the caller can both keep it.
        auto& ticks = ticks_[name];
        timer.OnTimer = [this, &ticks, name](TObject*) {
            ticks.push_back(Time.Clock().ElapsedMs());
            order_.push_back(name);
        };
        return ticks;
    }
    std::map<std::string, std::vector<std::int64_t>> ticks_;
    // Shared by all recorded timers, to show how their ticks interleave.
    std::vector<std::string> order_;
};

TEST_F(TimerTest, FiresEveryIntervalWithTheClockStandingAtEachDueTime) {
    TTimer timer(nullptr);
    timer.SetInterval(100);
    std::vector<TDateTime> seen;
    timer.OnTimer = [&](TObject*) { seen.push_back(Now()); };
    // A TDateTime counts days, so a difference times 86400000 gives milliseconds. The ticks lie at
    // 100, 200 and 300; the last 50 ms show only in Now().
    const TDateTime start = Now();
    Time.AdvanceMs(350);
    ASSERT_EQ(seen.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR((seen[i] - start) * 86400000.0, 100.0 * (i + 1), 1e-3);
    EXPECT_NEAR((Now() - start) * 86400000.0, 350.0, 1e-3);
}

TEST_F(TimerTest, FourHourTimerFiresOnceAtItsDueTime) {
    TTimer timer(nullptr);
    timer.SetInterval(14400000);
    auto& ticks = Record(timer);
    Time.AdvanceMs(14399999);
    EXPECT_TRUE(ticks.empty());
    Time.AdvanceMs(1);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{14400000}));
}

TEST_F(TimerTest, DueTimersFireInTheOrderOfTheirDueTimes) {
    TTimer fast(nullptr), slow(nullptr), same(nullptr);
    fast.SetInterval(100);
    slow.SetInterval(300);
    same.SetInterval(300);
    // Recorded in another order than the intervals were set, which must not affect the order of
    // firing.
    Record(slow, "slow");
    Record(fast, "fast");
    Record(same, "same");
    Time.AdvanceMs(600);
    // At 300 and 600 all three are due: they fire in the order they were started.
    EXPECT_EQ(order_, (std::vector<std::string>{"fast", "fast", "fast", "slow", "same", "fast", "fast",
                                                "fast", "slow", "same"}));
}

TEST_F(TimerTest, EnablingARunningTimerKeepsItsCount) {
    TTimer timer(nullptr);
    auto& ticks = Record(timer);
    Time.AdvanceMs(600);
    // At 600 of 1000 ms: a restart here would move the tick from 1000 to 1600.
    timer.SetEnabled(true);
    Time.AdvanceMs(400);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{1000}));
}

TEST_F(TimerTest, NewIntervalRestartsTheCountAndTheSameIntervalDoesNot) {
    TTimer timer(nullptr);
    auto& ticks = Record(timer);
    Time.AdvanceMs(600);
    timer.SetInterval(1000);
    Time.AdvanceMs(400);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{1000}));
    Time.AdvanceMs(100);
    // Set at 1100, so the next tick comes at 1100 + 2000 = 3100.
    timer.SetInterval(2000);
    Time.AdvanceMs(2000);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{1000, 3100}));
}

TEST_F(TimerTest, DisablingStopsAndEnablingCountsAfresh) {
    TTimer timer(nullptr);
    timer.SetInterval(100);
    auto& ticks = Record(timer);
    Time.AdvanceMs(150);
    timer.SetEnabled(false);
    Time.AdvanceMs(500);
    // Enabled again at 650, so the tick comes at 750. Had the 50 ms from before the stop been
    // kept, it would come at 700.
    timer.SetEnabled(true);
    Time.AdvanceMs(150);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{100, 750}));
}

TEST_F(TimerTest, HandlerMayChangeItsOwnIntervalOrStopItself) {
    // Shown for one second, hidden for two, as a blinking marker does it.
    TTimer blink(nullptr);
    bool shown = false;
    std::vector<std::int64_t> ticks;
    blink.OnTimer = [&](TObject*) {
        ticks.push_back(Time.Clock().ElapsedMs());
        shown = !shown;
        // A new interval set inside the handler counts from the current tick: 1000 + 2000 = 3000,
        // then + 1000 = 4000, then + 2000 = 6000.
        blink.SetInterval(shown ? 2000 : 1000);
    };
    TTimer once(nullptr);
    once.SetInterval(100);
    int onceTicks = 0;
    once.OnTimer = [&](TObject*) {
        ++onceTicks;
        once.SetEnabled(false);
    };
    Time.AdvanceMs(7000);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{1000, 3000, 4000, 6000, 7000}));
    EXPECT_EQ(onceTicks, 1);
}

TEST_F(TimerTest, ZeroIntervalOrNoHandlerFiresNothing) {
    TTimer zero(nullptr);
    zero.SetInterval(0);
    // Has a handler, so it is the zero interval alone that keeps it from firing.
    auto& ticks = Record(zero);
    TTimer silent(nullptr);
    Time.AdvanceMs(5000);
    EXPECT_TRUE(ticks.empty());
    EXPECT_EQ(Time.Timers().Count(), 1); // only the silent one runs
}

TEST_F(TimerTest, FreedTimerStops) {
    auto* timer = new TTimer(nullptr);
    EXPECT_EQ(Time.Timers().Count(), 1);
    delete timer;
    EXPECT_EQ(Time.Timers().Count(), 0);
    // Runs past the freed timer's due time at 1000, where a leftover entry would call into it.
    Time.AdvanceMs(2000);
}

TEST_F(TimerTest, TimerOfADescriptionCountsFromLoaded) {
    TTimer* timer = nullptr;
    {
        // While the reader lives, a new timer doesn't run. The block ends at 400 and the count
        // starts there, so the tick comes at 400 + 500 = 900.
        TReader reader;
        timer = new TTimer(nullptr);
        timer->SetInterval(500);
        Time.AdvanceMs(400);
        EXPECT_EQ(Time.Timers().Count(), 0);
    }
    auto& ticks = Record(*timer);
    Time.AdvanceMs(500);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{900}));
    delete timer;
}

TEST(Timer, TimerOutlivingItsManualServiceStopsQuietly) {
    // On the heap, so that it can be freed before the timer that was started on it.
    auto time = std::make_unique<ManualTime>();
    TTimer timer(nullptr);
    int ticks = 0;
    timer.OnTimer = [&](TObject*) { ++ticks; };
    time->AdvanceMs(1000);
    time.reset();
    QtTimerService real;
    SetTimerService(&real);
    timer.SetInterval(500); // stops on the freed service, starts on the real one
    // real is declared after timer and so is destroyed first; the timer has to be stopped on it
    // before that.
    timer.SetEnabled(false);
    SetTimerService(nullptr);
    EXPECT_EQ(ticks, 1);
}

TEST(ManualClock, SettingTheTimeLeavesTheElapsedMillisecondsAlone) {
    ManualClock clock(EncodeDate(2000, 1, 6));
    clock.AdvanceMs(1500);
    clock.Set(EncodeDate(2010, 5, 5));
    EXPECT_EQ(clock.ElapsedMs(), 1500);
    EXPECT_DOUBLE_EQ(clock.Now(), EncodeDate(2010, 5, 5));
    // A negative step changes neither the elapsed count nor the date: one day later it is exactly
    // May 6.
    clock.AdvanceMs(-10);
    EXPECT_EQ(clock.ElapsedMs(), 1500);
    clock.AdvanceMs(86400000);
    EXPECT_DOUBLE_EQ(clock.Now(), EncodeDate(2010, 5, 6));
}

TEST(ManualClock, StopsAtEveryDueTimeOnItsWay) {
    ManualClock clock(EncodeDate(2000, 1, 1));
    std::vector<std::int64_t> dues = {30, 10, 20};
    std::vector<std::int64_t> steps;
    // Gives the earliest due time still ahead, or -1 when none is left. Times already reached are
    // skipped, or the clock would be sent to them again.
    const int source = clock.AddDueSource([&] {
        std::int64_t next = -1;
        for (auto due : dues)
            if (due > clock.ElapsedMs() && (next < 0 || due < next))
                next = due;
        return next;
    });
    const int listener = clock.AddListener([&](std::int64_t now) { steps.push_back(now); });
    clock.AdvanceMs(25);
    // 10 and 20 are due times, 25 is the end of the step; 30 lies beyond it.
    EXPECT_EQ(steps, (std::vector<std::int64_t>{10, 20, 25}));
    clock.RemoveListener(listener);
    clock.RemoveDueSource(source);
    // Passes 30, but with source and listener removed nothing is recorded.
    clock.AdvanceMs(25);
    EXPECT_EQ(steps.size(), 3u);
}

} // namespace
