// Each kind of click on the real window, offscreen, from the press to the finished repaint:
// a day, a month, a year, a place on the map and a time zone. Prints median and worst per kind.
#include "Application.h"
#include "ControlTesting.h"
#include "LiveServices.h"
#include "Timing.h"
#include "nivara3Unit.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Runs the message loop for a while, so that timers fire and the window settles.
void Settle(int milliseconds) {
    const auto end = Clock::now() + std::chrono::milliseconds(milliseconds);
    while (Clock::now() < end) {
        QCoreApplication::processEvents();
        usleep(1000);
    }
}

// The middle of a row of a list, clicking between two neighbouring rows in turn.
TPoint RowPoint(TListBox* list, int round) {
    const int row = list->ItemIndex() + (round % 2 ? -1 : 1);
    const TRect r = list->ItemRect(row);
    return Point((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
}

// Day after day through the month, as one browses.
TPoint DayPoint(TVelCalendar* calendar, int round) {
    const int day = 2 + round % 26;
    const int offset = calendar->FirstDayOffset();
    const TRect cell = calendar->CellRect((day - offset) % 7, (day - offset) / 7 + 1);
    return Point((cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2);
}

struct Kind {
    const char* name;
    std::function<void(int round)> click;
};

} // namespace

int main() {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const auto folder = std::filesystem::temp_directory_path() / ("nivara-click-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::filesystem::current_path(folder);
    // Stockholm, UT+1 with summer time.
    std::ofstream("mfpref.ini", std::ios::binary)
        << "30\r\n199\r\n2\r\n13\r\n1\r\n1\r\n0\r\n33\r\n07\r\n1\r\n0\r\n0\r\n";

    LiveServices live;
    Application->Initialize(live.Services());
    Application->SetTitle(kProgramTitle);
    Application->CreateForm(Form1);
    ShowForm(Form1);
    Settle(1500); // past the first tick of Timer4, which ends the start-up

    TForm1* form = Form1;
    const std::vector<Kind> kinds = {
        {"day", [&](int round) {
             const TPoint p = DayPoint(form->VelCalendar, round);
             UserClick(form->VelCalendar, p.X, p.Y);
         }},
        {"month", [&](int round) {
             const TPoint p = RowPoint(form->ListBox2, round);
             UserClick(form->ListBox2, p.X, p.Y);
         }},
        {"year", [&](int round) {
             const TPoint p = RowPoint(form->ListBox1, round);
             UserClick(form->ListBox1, p.X, p.Y);
         }},
        {"map", [&](int round) {
             const int x = round % 2 ? 198 : 230, y = round % 2 ? 31 : 60;
             UserMouseMove(form->map, x, y);
             UserClick(form->map, x, y);
         }},
        {"zone", [&](int round) {
             const TPoint p = RowPoint(form->ListBox3, round);
             UserClick(form->ListBox3, p.X, p.Y);
         }},
    };
    constexpr int kRounds = 40;
    std::vector<double> all;
    for (const Kind& kind : kinds) {
        std::vector<double> samples;
        for (int round = 0; round < kRounds; ++round) {
            Settle(20);
            const auto start = Clock::now();
            kind.click(round);
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            samples.push_back(MicrosecondsSince(start) / 1000);
        }
        all.insert(all.end(), samples.begin(), samples.end());
        std::printf("click %s: median %.2f ms, worst %.2f ms\n", kind.name, Median(samples), Worst(samples));
    }
    std::printf("click all: median %.2f ms, worst %.2f ms\n", Median(all), Worst(all));
    Application->Terminate();
    Application->Run();
    std::filesystem::current_path("/");
    std::filesystem::remove_all(folder);
    return 0;
}
