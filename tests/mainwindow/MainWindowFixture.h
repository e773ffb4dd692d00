#pragma once

#include "Application.h"
#include "Clock.h"
#include "DateTime.h"
#include "ManualClock.h"
#include "ProcessZone.h"
#include "TestServices.h"
#include "nivara3Unit.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

// Lets no file grow beyond a few bytes while it lives, as a full disk would.
class FullDisk {
public:
    FullDisk() : oldHandler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &previous);
        rlimit small = previous;
        small.rlim_cur = 8;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, oldHandler);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit previous{};
    void (*oldHandler)(int);
};

// Whether picture a is b pixel for pixel, or b turned by 180 degrees.
inline bool SamePixels(const TGraphic* a, const TGraphic* b, bool turned) {
    if (a->Width() != b->Width() || a->Height() != b->Height())
        return false;
    const int w = a->Width(), h = a->Height();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (a->Pixel(x, y) != (turned ? b->Pixel(w - 1 - x, h - 1 - y) : b->Pixel(x, y)))
                return false;
    return true;
}

// The window on the manual clock with every outside service replaced, started in a folder of
// its own with a configuration folder of its own, so that every file it reads or writes is the test's.
class MainWindow : public ::testing::Test {
protected:
    MainWindow() : clock(EncodeDate(2000, 1, 6) + EncodeTime(12, 0, 0, 0)), timers(clock) {}

    void SetUp() override {
        SetClock(&clock);
        SetTimerService(&timers);
        SetMessageBoxService(&messages);
        SetShellService(&shell);
        SetTrayService(&notify);
        SetPopupMenuService(&popups);
        SetCursorService(&cursor);
        SetInstanceService(&instance);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::temp_directory_path() /
                 ("nivara-window-" + std::to_string(::getpid()) + "-" + info->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        config = folder.string() + "-config";
        std::filesystem::remove_all(config);
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        previousFolder = std::filesystem::current_path();
        std::filesystem::current_path(folder);
    }

    void TearDown() override {
        Stop();
        StartWindow = TStartWindow::Saved;
        std::filesystem::current_path(previousFolder);
        std::filesystem::remove_all(folder);
        std::filesystem::remove_all(config);
        unsetenv("XDG_CONFIG_HOME");
        SetInstanceService(nullptr);
        SetCursorService(nullptr);
        SetPopupMenuService(nullptr);
        SetTrayService(nullptr);
        SetShellService(nullptr);
        SetMessageBoxService(nullptr);
        SetTimerService(nullptr);
        SetClock(nullptr);
    }

    // Creates the window as the program entry does, with the clock at noon of the given day.
    void Start(TDateTime day = EncodeDate(2000, 1, 6)) {
        Stop();
        clock.Set(day + EncodeTime(12, 0, 0, 0));
        closed = false;
        Application->CreateForm(Form1);
        form = Form1;
        form->OnClose = [this](TObject* Sender, TCloseAction& Action) {
            closed = true;
            form->FormClose(Sender, Action);
        };
    }

    // Frees the window as the end of the message loop does, which also forgets the main form.
    void Stop() {
        if (form) {
            Application->Terminate();
            Application->Run();
        }
        form = nullptr;
        Form1 = nullptr;
        messages.Clear();
        shell.Clear();
    }

    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (int i = 0; i < form->Memospara->Lines()->Count(); ++i)
            lines.push_back(form->Memospara->Lines()->Strings(i));
        return lines;
    }

    static void WriteRaw(const std::string& text) { std::ofstream("mfpref.ini", std::ios::binary) << text; }

    static void WriteFile(const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& line : lines)
            text += line + "\r\n";
        WriteRaw(text);
    }

    static std::string ReadRaw(const std::filesystem::path& file = "mfpref.ini") {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    static std::string SelectedText(const TListBox* list) {
        return list->Items()->Strings(list->ItemIndex());
    }

    // How many of the 28 photographs are shown.
    int VisibleSlotPictures() const {
        std::set<TImage*> shown;
        for (int slot = 1; slot <= 31; ++slot)
            if (PhaseSlots[slot]->Visible())
                shown.insert(PhaseSlots[slot]);
        return static_cast<int>(shown.size());
    }

    static bool SameIcon(const TGraphic* a, const TGraphic* b) { return SamePixels(a, b, false); }

    // The computer's zone, Greenwich unless a test names another (ProcessZone::Use); the zone the
    // tests found comes back at the end.
    ProcessZone zone{"UTC"};
    ManualClock clock;
    ManualTimerService timers;
    RecordingMessageBoxService messages;
    RecordingShellService shell;
    RecordingTrayService notify;
    RecordingPopupMenuService popups;
    ManualCursorService cursor;
    RecordingInstanceService instance;
    std::filesystem::path folder;
    std::filesystem::path config; // $XDG_CONFIG_HOME
    std::filesystem::path previousFolder;
    TForm1* form = nullptr;
    bool closed = false;
};
