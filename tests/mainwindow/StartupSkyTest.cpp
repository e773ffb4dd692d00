/*
 * Compares a start of the main window that computes its sky data in place with one for which a
 * TStartupSky has computed ahead. WhatTheWindowShows takes a snapshot of the labels and the
 * numbers behind them, and ExpectSame compares two snapshots exactly. Equal snapshots alone would
 * not tell whether the data computed ahead was used, so the tests also read the Answered and
 * Unanswered counts. The preference file and the clock must be set before the TStartupSky is
 * built, and it must live through the start.
 */
#include "MainWindowFixture.h"

#include "StartupSky.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What the window shows: every label's text and hint, and the numbers behind them.
struct Shown {
    // Two entries for a label, its caption and its hint, each led by the label's name so that a
    // failed comparison tells which label differs.
    std::vector<std::string> texts;
    TSkyData sky;
    double zoneHours = 0;
    int slot = 0;
};

Shown WhatTheWindowShows(const TForm1& form) {
    Shown shown;
    for (int i = 0; i < form.ComponentCount(); ++i)
        if (const auto* label = dynamic_cast<const TLabel*>(form.Components(i))) {
            shown.texts.push_back(label->Name() + ": " + label->Caption());
            shown.texts.push_back(label->Name() + " hint: " + label->Hint());
        }
    shown.sky = {form.VelCalendar->MoonData(), form.VelCalendar->SunData()};
    // These two are not reached through the form, so the snapshot copies them before a later start
    // can set them again.
    shown.zoneHours = TimeZoneHours;
    shown.slot = TargetSlot;
    return shown;
}

void ExpectSame(const Shown& a, const Shown& b) {
    EXPECT_EQ(a.texts, b.texts);
    // A generic lambda, so that one list of checks serves both the moon's and the sun's data.
    // EXPECT_EQ on the floating-point fields is meant: a difference in the last bit is a failure.
    const auto same = [](const auto& x, const auto& y) {
        EXPECT_EQ(x.DistanceKm, y.DistanceKm);
        EXPECT_EQ(x.RiseTime, y.RiseTime);
        EXPECT_EQ(x.SetTime, y.SetTime);
        EXPECT_EQ(x.TransitTime, y.TransitTime);
        EXPECT_EQ(x.HasRise, y.HasRise);
        EXPECT_EQ(x.HasSet, y.HasSet);
        EXPECT_EQ(x.HasTransit, y.HasTransit);
        EXPECT_EQ(x.AllDay, y.AllDay);
    };
    same(a.sky.Moon, b.sky.Moon);
    same(a.sky.Sun, b.sky.Sun);
    EXPECT_EQ(a.sky.Moon.Fraction, b.sky.Moon.Fraction);
    EXPECT_EQ(a.sky.Moon.Trend, b.sky.Moon.Trend);
    EXPECT_EQ(a.zoneHours, b.zoneHours);
    EXPECT_EQ(a.slot, b.slot);
}

class StartupSky : public MainWindow {
protected:
    // What the start shows, before and after the first tick (which shows the day again).
    std::vector<Shown> StartAndShow(TDateTime day) {
        Start(day);
        std::vector<Shown> shown{WhatTheWindowShows(*form)};
        clock.AdvanceMs(1000);
        shown.push_back(WhatTheWindowShows(*form));
        // Ends this start, so that a test can call the method again for the start to compare with.
        Stop();
        return shown;
    }

    // The same with the start's sky data computed ahead from the clock at aheadAt.
    std::vector<Shown> StartAheadAndShow(TDateTime aheadAt, TDateTime day, int& answered, int& unanswered) {
        clock.Set(aheadAt);
        // Built after the clock is set and before the window starts. It is kept in this scope, not
        // inside StartAndShow, because its counts are read after the window has stopped.
        const TStartupSky ahead;
        std::vector<Shown> shown = StartAndShow(day);
        answered = ahead.Prefetch().Answered();
        unanswered = ahead.Prefetch().Unanswered();
        return shown;
    }
};

const TDateTime kDay = EncodeDate(2024, 6, 21);

TEST_F(StartupSky, ShowsBitForBitWhatAStartComputingInPlaceShows) {
    const struct {
        const char* name;
        std::vector<std::string> lines; // none: a first start
        const char* zone;
        bool allAhead; // every sky computation of the start done by the worker
    } cases[] = {
        {"Stockholm, summer time",
         {"30", "199", "2", "13", "1", "1", "0", "33", "07", "1", "0", "0"},
         "UTC",
         true},
        {"computer's zone",
         {"30", "199", "1", "25", "0", "0", "0", "33", "5", "0", "0", "0"},
         "Europe/Stockholm",
         true},
        {"south, half hour",
         {"123", "30", "-3", "8", "0", "0", "0.5", "87", "50", "0", "0", "1"},
         "UTC",
         true},
        {"classic", {"30", "199", "1", "13", "0", "0", "0", "33", "07", "0", "0", "0", "1"}, "UTC", false},
        {"first start", {}, "Europe/Stockholm", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProcessZone::Use(c.zone);
        // The file of the case before would otherwise remain, and the first start must find none.
        std::filesystem::remove("mfpref.ini");
        if (!c.lines.empty())
            WriteFile(c.lines);
        const std::vector<Shown> inPlace = StartAndShow(kDay);
        int answered = 0, unanswered = 0;
        // Ahead at another clock time of the day: the distances follow the start's own clock.
        const std::vector<Shown> ahead = StartAheadAndShow(kDay + 0.3, kDay, answered, unanswered);
        // An ASSERT, because the loop uses the same index in both vectors.
        ASSERT_EQ(ahead.size(), inPlace.size());
        for (std::size_t i = 0; i < ahead.size(); ++i)
            ExpectSame(ahead[i], inPlace[i]);
        // Without this the case would also pass if the start had ignored the data computed ahead.
        EXPECT_GT(answered, 0);
        if (c.allAhead)
            EXPECT_EQ(unanswered, 0);
        else
            EXPECT_GT(unanswered, 0);
    }
}

TEST_F(StartupSky, ADayThatHasChangedInBetweenIsComputedAfresh) {
    WriteFile({"30", "199", "2", "13", "1", "1", "0", "33", "07", "1", "0", "0"});
    const std::vector<Shown> inPlace = StartAndShow(kDay + 1);
    int answered = 0, unanswered = 0;
    // 0.999 of a day is about 23:58:34, so the data is computed ahead for kDay while the start
    // runs on the day after. None of it may be used.
    const std::vector<Shown> ahead = StartAheadAndShow(kDay + 0.999, kDay + 1, answered, unanswered);
    ASSERT_EQ(ahead.size(), inPlace.size());
    for (std::size_t i = 0; i < ahead.size(); ++i)
        ExpectSame(ahead[i], inPlace[i]);
    EXPECT_EQ(answered, 0);
    EXPECT_GT(unanswered, 0);
}

TEST_F(StartupSky, AnotherPlaceThanTheSavedOneIsComputedAfresh) {
    WriteFile({"30", "199", "2", "13", "1", "1", "0", "33", "07", "1", "0", "0"});
    clock.Set(kDay + 0.3);
    const TStartupSky ahead;
    // The file changes after the worker has read it.
    WriteFile({"120", "199", "2", "13", "1", "1", "0", "33", "07", "1", "0", "0"});
    // StartAheadAndShow does not fit here, since the file has to be rewritten between building the
    // TStartupSky and starting the window.
    const std::vector<Shown> shown = StartAndShow(kDay);
    // Both counts are taken now, so that they cover this start and not the reference start below.
    const int answeredByTheStart = ahead.Prefetch().Answered();
    const int unansweredByTheStart = ahead.Prefetch().Unanswered();
    EXPECT_EQ(unansweredByTheStart, 2); // the new place, in zone 0 and in the saved zone
    EXPECT_GT(answeredByTheStart, 0);
    // The TStartupSky is still alive, so it is detached here; the second start then computes in
    // place and can serve as the reference.
    TAstroDataCache::TakeAheadFrom(nullptr);
    const std::vector<Shown> inPlace = StartAndShow(kDay);
    ASSERT_EQ(shown.size(), inPlace.size());
    for (std::size_t i = 0; i < shown.size(); ++i)
        ExpectSame(shown[i], inPlace[i]);
}

} // namespace
