// Random user input on the window for a long while: clicks, drags, wheel turns and keys anywhere,
// the tray's menu, saves and exits, on the manual clock across midnight and the four-hourly relaunch.
// A fault shows as a failed check below or as a sanitizer report.
//   NIVARA_MONKEY_EVENTS  how many events (default 2000)
//   NIVARA_MONKEY_SEED    the random sequence (default 1), printed so that a failure can be repeated
// A run of 3000 events or more prints the process's own memory (USS) after the first 2000 and how it
// grows over the rest, and so does the part of it the process allocated; measure it with the normal
// build.
#include "MainWindowFixture.h"

#include "ControlTesting.h"
#include "DateTime.h"
#include "Input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

long EnvironmentNumber(const char* name, long fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtol(text, nullptr, 10) : fallback;
}

// The process's own memory in kilobytes: its private pages (USS), and of those the ones it allocated
// (anonymous pages). The rest are file pages that no other process maps at the moment, such as those
// of a library no other program runs then, or of a file that was just written: they come and go
// with what else runs on the machine.
struct OwnMemory {
    long unique = 0, allocated = 0;
};
OwnMemory OwnKilobytes() {
    std::ifstream rollup("/proc/self/smaps_rollup");
    OwnMemory memory;
    for (std::string line; std::getline(rollup, line);) {
        const long kilobytes = std::strtol(line.c_str() + line.find(':') + 1, nullptr, 10);
        if (line.rfind("Private_Clean:", 0) == 0 || line.rfind("Private_Dirty:", 0) == 0)
            memory.unique += kilobytes;
        else if (line.rfind("Anonymous:", 0) == 0)
            memory.allocated += kilobytes;
    }
    return memory;
}

// How much a part of the memory grows over events, by the least-squares line through its samples:
// pictures decoded or given up, and library pages shared or not with other programs, move single
// samples by megabytes either way.
struct Sample {
    long event;
    OwnMemory memory;
};
long Trend(const std::vector<Sample>& samples, long OwnMemory::*part, long events) {
    double meanX = 0, meanY = 0;
    for (const Sample& s : samples)
        meanX += s.event, meanY += s.memory.*part;
    meanX /= samples.size(), meanY /= samples.size();
    double covariance = 0, variance = 0;
    for (const Sample& s : samples) {
        covariance += (s.event - meanX) * (s.memory.*part - meanY);
        variance += (s.event - meanX) * (s.event - meanX);
    }
    return std::lround(covariance / variance * events);
}

class Monkey : public MainWindow {
protected:
    // A new copy of the program on the running clock, as after an exit or a relaunch.
    void StartCopy() {
        const TDateTime now = Now();
        notify.Clear(); // the notification area's record of calls, which would grow with the run
        Stop();
        Start();
        clock.Set(now);
        ShowForm(form);
    }

    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
    bool Chance(int percent) { return Pick(1, 100) <= percent; }
    TMouseButton AnyButton() {
        const int n = Pick(1, 10);
        return n <= 7 ? mbLeft : n <= 9 ? mbRight : mbMiddle;
    }
    TShiftState AnyShift() {
        TShiftState shift;
        if (Chance(10))
            shift << ssShift;
        if (Chance(5))
            shift << ssCtrl;
        return shift;
    }

    void UseTrayMenu() {
        const bool left = Chance(50);
        if (!notify.Activate(0, left ? TTrayActivation::Click : TTrayActivation::Context))
            return;
        // The left button pops the menu up at the cursor; for the right one the area shows it.
        const auto choose = [&](const char* caption) { left ? popups.Choose(caption) : notify.Choose(caption); };
        // Mostly "Open"; now and then "Exit", or the menu dismissed.
        const int n = Pick(1, 50);
        if (n <= 40) {
            choose("Open");
        } else if (n == 41) {
            choose("Exit");
        } else {
            popups.Dismiss();
            notify.Choose("");
        }
    }

    void SendOneEvent() {
        const int x = Pick(0, 799);
        const int y = Pick(0, 479);
        const int kind = Pick(1, 100);
        if (!Showing(form) || kind <= 3) {
            UseTrayMenu(); // hidden in the tray, the icon is all the user can reach
        } else if (kind <= 38) {
            // The pointer gets there before it clicks, as a real one does.
            UserMouseMove(form, x, y);
            UserClick(form, x, y, AnyButton(), AnyShift());
        } else if (kind <= 50) {
            const TMouseButton button = AnyButton();
            UserMouseMove(form, x, y);
            UserMouseDown(form, x, y, button);
            int moveX = x;
            int moveY = y;
            for (int step = Pick(1, 6); step > 0; --step) {
                moveX += Pick(-60, 60);
                moveY += Pick(-40, 40);
                UserMouseMove(form, moveX, moveY);
            }
            UserMouseUp(form, moveX, moveY, button);
        } else if (kind <= 62) {
            UserMouseMove(form, x, y);
        } else if (kind <= 74) {
            UserWheel(form, x, y, Pick(-3, 3));
        } else {
            static const Word keys[] = {VK_LEFT, VK_RIGHT, VK_UP,     VK_DOWN,  VK_PRIOR,  VK_NEXT,
                                        VK_HOME, VK_END,   VK_TAB,    VK_SPACE, VK_RETURN, VK_ESCAPE,
                                        VK_BACK, VK_DELETE, 'A',      'S',      '3',       '0'};
            const Word key = keys[Pick(0, std::size(keys) - 1)];
            const char text = (key >= '0' && key <= 'Z') ? static_cast<char>(key) : 0;
            UserKeyPressFocused(form, key, AnyShift(), text);
        }
        ++events;
    }

    // What must hold whatever the user did.
    void CheckTheWindow() {
        ASSERT_GE(ShownSlot, 1);
        ASSERT_LE(ShownSlot, 31);
        ASSERT_GE(TargetSlot, 1);
        ASSERT_LE(TargetSlot, 31);
        ASSERT_GE(Lines().size(), 12u);
        for (const TListBox* list : {form->ListLat1, form->ListLong1, form->ListLat2, form->ListLong2, form->ListBox3}) {
            ASSERT_GE(list->ItemIndex(), 0) << list->Name();
            ASSERT_LT(list->ItemIndex(), list->Items()->Count()) << list->Name();
        }
        // By their first lines: the settings' messages name the file on the next.
        static const std::set<std::string> expected = {"An error occurred while loading preferences",
                                                       "Settings saved", "Day error, please choose day manually"};
        for (const std::string& text : messages.Texts())
            ASSERT_TRUE(expected.count(text.substr(0, text.find('\n')))) << text;
        messages.Clear();
    }

    std::mt19937 random{static_cast<std::uint32_t>(EnvironmentNumber("NIVARA_MONKEY_SEED", 1))};
    long events = 0;
};

TEST_F(Monkey, RandomInputAcrossMidnightAndARelaunchBreaksNothing) {
    const long total = EnvironmentNumber("NIVARA_MONKEY_EVENTS", 2000);
    std::cout << "seed " << EnvironmentNumber("NIVARA_MONKEY_SEED", 1) << ", " << total << " events\n";
    Start();
    clock.Set(EncodeDate(2000, 1, 6) + EncodeTime(23, 50, 0, 0)); // midnight comes within the run
    ShowForm(form);
    // The own memory from the time every path has been through its first use, sampled while the
    // window shows (a hidden one frees its pixels).
    constexpr long kWarmUp = 2000;
    std::vector<Sample> samples;
    int copies = 1;
    bool crossedMidnight = false;
    const TDateTime firstDay = static_cast<int>(Now());
    for (long i = 0; i < total; ++i) {
        if (i >= kWarmUp && i % 10 == 0 && !closed && Showing(form))
            samples.push_back({i, OwnKilobytes()});
        if (i == total / 2) {
            // The four-hourly relaunch: the old copy closes and starts the new one.
            const std::size_t before = shell.Programs().size();
            clock.AdvanceMs(4LL * 3600 * 1000);
            ASSERT_TRUE(closed || shell.Programs().size() > before);
        }
        if (closed) {
            StartCopy();
            ++copies;
        }
        SendOneEvent();
        ProcessQueuedEvents(); // as the program's event loop does before the next input
        // Mostly the pace of a user; now and then a pause of minutes.
        clock.AdvanceMs(Chance(1) ? Pick(60, 600) * 1000LL : Pick(0, 1500));
        crossedMidnight = crossedMidnight || static_cast<int>(Now()) > firstDay;
        if (!closed)
            CheckTheWindow();
        if (HasFatalFailure())
            return;
    }
    EXPECT_TRUE(crossedMidnight);
    EXPECT_GE(copies, 2);
    std::cout << events << " events, " << copies << " copies of the window\n";
    RecordProperty("events", static_cast<int>(events));
    if (samples.size() >= 100) {
        const long span = total - kWarmUp;
        const long unique = Trend(samples, &OwnMemory::unique, span);
        const long allocated = Trend(samples, &OwnMemory::allocated, span);
        std::cout << "own memory (USS) after " << kWarmUp << " events " << samples.front().memory.unique
                  << " kB, of it allocated " << samples.front().memory.allocated << " kB; over the next "
                  << span << " events USS " << std::showpos << unique << " kB, allocated " << allocated
                  << std::noshowpos << " kB\n";
        RecordProperty("uss_kb_after_warm_up", static_cast<int>(samples.front().memory.unique));
        RecordProperty("uss_trend_kb", static_cast<int>(unique));
        RecordProperty("allocated_trend_kb", static_cast<int>(allocated));
    }
}

} // namespace
