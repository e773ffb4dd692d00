#include "MainWindowFixture.h"

#include "Almanac.h"
#include "Autostart.h"
#include "ControlTesting.h"
#include "Locale.h"

#include "CommandLine.h"
#include "Location.h"
#include "MeanCycle.h"
#include "Numbers.h"
#include "Preferences.h"
#include "Process.h"
#include "ProgramPath.h"
#include "TextFile.h"
#include "TimeFunc.h"
#include "TimeZoneChoice.h"
#include "ZoneTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>

#include <cmath>
#include <csignal>
#include <cstdlib>
#include <sys/stat.h>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

// ---------------------------------------------------------------- start-up and preferences

// A first start is no failure: without a file the window takes the computer's own zone and the
// place that the time-zone database gives for it, says nothing and writes nothing until "Save".
TEST_F(MainWindow, AFirstStartTakesTheComputersZoneAndItsPlaceWithoutAMessage) {
    const struct {
        const char* zone;
        double hours; // on 6 January 2000
        const char *latitude, *longitude;
        int latitudeHundredths, latitudeMinutes, longitudeHundredths, longitudeMinutes;
        bool north;
    } cases[] = {
        {"Europe/Stockholm", 1, "59\xB0N",
         "18\xB0"
         "E",
         33, 20, 5, 3, true},
        {"Australia/Sydney", 11, "33\xB0S",
         "151\xB0"
         "E",
         87, 52, 22, 13, false},
        {"America/New_York", -5, "40\xB0N", "74\xB0W", 71, 43, 1, 1, true},
        {"Asia/Calcutta", 5.5, "22\xB0N",
         "88\xB0"
         "E",
         53, 32, 37, 22, true}, // a link to Asia/Kolkata
        // No coordinates: the default place (row 59, and row 0 for the "-18" line).
        {"UTC", 0, "30\xB0N", "180\xB0W", 0, 0, 0, 0, true},
        {"CET-1CEST,M3.5.0,M10.5.0/3", 1, "30\xB0N", "180\xB0W", 0, 0, 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        ProcessZone::Use(c.zone);
        Start();
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{});
        EXPECT_EQ(SelectedText(form->ListLat1), c.latitude);
        EXPECT_EQ(SelectedText(form->ListLong1), c.longitude);
        EXPECT_EQ(form->ListLat2->ItemIndex(), c.latitudeHundredths);
        EXPECT_EQ(form->Listlatdeg->ItemIndex(), c.latitudeMinutes);
        EXPECT_EQ(form->ListLong2->ItemIndex(), c.longitudeHundredths);
        EXPECT_EQ(form->Listlongdeg->ItemIndex(), c.longitudeMinutes);
        EXPECT_EQ(PicturesTurned, c.north);
        // The zone row shown and the zone used agree.
        EXPECT_EQ(form->ListBox3->ItemIndex(), 25);
        EXPECT_EQ(SelectedText(form->ListBox3), "Computer's own time zone, " + ComputerZoneName() + " ");
        EXPECT_EQ(TimeZoneHours, c.hours);
        EXPECT_EQ(Lines()[3], "25");
        EXPECT_EQ(Lines()[2], ZoneHoursLine(c.hours));
        EXPECT_FALSE(form->Checksommar->Enabled());
        EXPECT_FALSE(form->Check05->Enabled());
        // The times shown are those of that zone.
        const std::string sunRise = form->soluppgang->Caption();
        form->VelCalendar->UpdateCalendar(c.hours);
        EXPECT_EQ(sunRise, TimeTextsOf({form->VelCalendar->MoonData(), form->VelCalendar->SunData()},
                                       form->VelCalendar->SkyMethod())
                               .SunRise.Text);

        for (TCheckBox* box : {form->Checksommar, form->Checkfiske, form->Check05, form->CheckStart})
            EXPECT_FALSE(box->Checked()) << box->Name();
        EXPECT_EQ(form->RadioGroup1->ItemIndex(), 0);
        EXPECT_FALSE(form->Listlatdeg->Visible());
        EXPECT_EQ(form->VelCalendar->StartOfWeek(), dowSunday);
        EXPECT_EQ(CalendarReady, 0);
        EXPECT_FALSE(fs::exists("mfpref.ini"));
        EXPECT_FALSE(fs::exists(config));
        Stop();
    }
}

// What "Save" writes after a first start is read back as the same choice.
TEST_F(MainWindow, TheFirstStartsChoiceIsSavedAndComesBack) {
    ProcessZone::Use("Europe/Stockholm");
    Start();
    form->ButtonSparaClick(form);
    const std::string twelve = "30\r\n199\r\n1\r\n25\r\n0\r\n0\r\n0\r\n33\r\n5\r\n0\r\n0\r\n0\r\n";
    EXPECT_EQ(ReadRaw(config / "nivara" / "mfpref.ini").substr(0, twelve.size()), twelve);
    Stop();
    Start(EncodeDate(2000, 7, 1));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{});
    EXPECT_EQ(form->ListBox3->ItemIndex(), 25);
    EXPECT_EQ(TimeZoneHours, 2); // the line said 1: the rules of the date shown count
    EXPECT_EQ(form->ListLat2->ItemIndex(), 33);
}

// Something in the settings file's place that cannot be read is no first start: the message
// shows once, naming the file and why, and the lines as designed stand.
TEST_F(MainWindow, APreferenceFileThatCannotBeReadIsReportedOnce) {
    ProcessZone::Use("Europe/Stockholm");
    for (const fs::path& file : {fs::path("mfpref.ini"), config / "nivara" / "mfpref.ini"}) {
        SCOPED_TRACE(file);
        fs::create_directories(file); // a folder by the file's name
        Start();
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{"An error occurred while loading preferences\n" +
                                                             file.string() + ": not read (it is a folder)"});
        EXPECT_EQ(form->ListBox3->ItemIndex(), 12);
        EXPECT_EQ(form->ListLat1->ItemIndex(), 59);
        Stop();
        fs::remove(file);
    }
}

TEST_F(MainWindow, RestoresTheZoneFromTheLinesAsTheBoxesRecomputeIt) {
    const struct {
        const char* name;
        std::vector<std::string> lines;
        double hours;
        const char* line2;
    } cases[] = {
        // Saved with zone row 13 and summer time: the box recomputes 1 + 1, not line 2 + 1.
        {"summer", {"59", "199", "2", "13", "1", "0", "0", "00", "00", "0", "0", "0"}, 2, "2"},
        // Zone row 8 (-4) with only the half hour.
        {"half", {"59", "199", "-3", "8", "0", "0", "0.5", "00", "00", "0", "0", "0"}, -3.5, "-3"},
        // Neither box: line 2 stands as it is, even when it disagrees with the row.
        {"plain", {"59", "199", "5", "12", "0", "0", "0", "00", "00", "0", "0", "0"}, 5, "5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(c.lines);
        Start();
        EXPECT_EQ(TimeZoneHours, c.hours);
        EXPECT_EQ(Lines()[2], c.line2);
        EXPECT_TRUE(messages.Texts().empty());
        Stop();
    }
}

TEST_F(MainWindow, FlagLinesCountOnlyWhenTheyAreExact) {
    WriteFile({"59", "199", "1", "12", "0", "0", "0", "00", "00", "x", "0", "2"});
    Start();
    EXPECT_EQ(form->VelCalendar->StartOfWeek(), dowMonday);
    EXPECT_EQ(form->RadioGroup1->ItemIndex(), 0);
    EXPECT_EQ(Lines()[11], "2"); // RadioGroup1Click did not run
    EXPECT_FALSE(form->CheckStart->Checked());
    EXPECT_EQ(StartHidden, 0);
}

// A zone line of 99999 hours shifted the times by as many hours under a list showing "+1 CET",
// without a word; a row beyond its list chose its last row.
TEST_F(MainWindow, ALineBeyondWhatItsControlShowsTakesItsDefaultAndIsNamed) {
    const struct {
        const char* name;
        std::vector<std::string> lines;
        const char* named;
        double hours;
        int latitudeRow, zoneRow;
    } cases[] = {
        {"zone 2147483647",
         {"30", "199", "2147483647", "13", "0", "0", "0", "33", "7", "0", "0", "0"},
         "line 3 set to its default",
         1,
         30,
         13},
        {"zone 10^7",
         {"30", "199", "10000000", "13", "0", "0", "0", "33", "7", "0", "0", "0"},
         "line 3 set to its default",
         1,
         30,
         13},
        {"zone 99999",
         {"30", "199", "99999", "20", "0", "0", "0", "33", "7", "0", "0", "0"},
         "line 3 set to its default",
         1,
         30,
         20},
        {"rows beyond their lists",
         {"180", "199", "-14", "26", "0", "0", "0", "100", "7", "0", "0", "0"},
         "lines 1, 4 and 8 set to their defaults",
         -14,
         59,
         12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(c.lines);
        Start();
        EXPECT_EQ(messages.Texts(),
                  std::vector<std::string>{
                      std::string("An error occurred while loading preferences\nmfpref.ini: ") + c.named});
        EXPECT_EQ(TimeZoneHours, c.hours);
        EXPECT_EQ(form->ListLat1->ItemIndex(), c.latitudeRow);
        EXPECT_EQ(form->ListBox3->ItemIndex(), c.zoneRow);
        // The times stay on their day: none lies 99,999 hours away.
        const TDateTime shown = EncodeDate(static_cast<Word>(form->VelCalendar->Year()),
                                           static_cast<Word>(form->VelCalendar->Month()),
                                           static_cast<Word>(form->VelCalendar->Day()));
        EXPECT_LT(std::fabs(form->VelCalendar->SunTransitTime() - shown), 1.0);
        Stop();
    }
}

TEST_F(MainWindow, ADamagedFileFallsBackLineByLineSaysSoOnceAndKeepsItsExtraLines) {
    WriteRaw("999\r\nabc\r\n1.5\r\n40\r\n");
    Start();
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"An error occurred while loading preferences\n"
                                                         "mfpref.ini: lines 1 to 12 set to their defaults"});
    EXPECT_EQ(form->ListLat1->ItemIndex(), 59);  // "999" lies beyond the list: default "59"
    EXPECT_EQ(form->ListLong1->ItemIndex(), 0);  // "abc" -> default "-18" -> clamped
    EXPECT_EQ(TimeZoneHours, 1);                 // "1.5" -> default "1"
    EXPECT_EQ(form->ListBox3->ItemIndex(), 12);  // "40" lies beyond the list: default "12"
    ASSERT_EQ(Lines().size(), 12u);
    EXPECT_EQ(Lines()[7], "0");
    Stop();

    WriteFile({"59", "199", "1", "12", "0", "0", "0", "00", "00", "0", "0", "0", "a note", "another"});
    Start();
    EXPECT_TRUE(messages.Texts().empty());
    form->ButtonSparaClick(form);
    EXPECT_EQ(ReadRaw(),
              "59\r\n199\r\n1\r\n12\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\na note\r\nanother\r\n");
}

TEST_F(MainWindow, SaveWritesTheLinesOnlyWhenAskedAndReportsIt) {
    WriteRaw("an older file, longer than the twelve lines that replace it, and never read right\r\n");
    Start();
    messages.Clear();
    form->ListBox3->SetItemIndex(14);
    form->ListBox3Click(form->ListBox3);
    EXPECT_EQ(ReadRaw().substr(0, 9), "an older ");
    form->ButtonSparaClick(form);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Settings saved"});
    EXPECT_EQ(ReadRaw(), "59\r\n0\r\n2\r\n14\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
    // Nothing but the file itself is left in the folder.
    std::vector<std::string> entries;
    for (const auto& entry : fs::directory_iterator("."))
        entries.push_back(entry.path().filename().string());
    EXPECT_EQ(entries, std::vector<std::string>{"mfpref.ini"});
}

// A full disk cuts the write short; a folder, a pipe or a device in the file's place is no file to
// replace (a pipe or a device was replaced by a plain file, with "Settings saved"); the lines of a
// file grown past the size that is read back would be lost at the next start.
TEST_F(MainWindow, AFailedSaveKeepsTheOldFileAndTheLinesAndSaysWhy) {
    const std::vector<std::string> saved = {"59", "199", "1", "12", "0", "0", "0", "00", "00", "0", "0", "0"};
    const std::function<void()> none = [] {};
    const struct {
        const char* name;
        std::function<void()> putInPlace; // after the start, before the save
        const char* why;
        std::function<bool()> leftAsItWas;
    } cases[] = {
        {"full disk", none, "", [] { return SplitLines(ReadRaw())[3] == "12"; }}, // the system's words
        {"a folder", [] { fs::remove("mfpref.ini"), fs::create_directory("mfpref.ini"); }, "it is a folder",
         [] { return fs::is_directory("mfpref.ini"); }},
        {"a named pipe", [] { fs::remove("mfpref.ini"), mkfifo("mfpref.ini", 0600); }, "it is a named pipe",
         [] { return fs::is_fifo("mfpref.ini"); }},
        {"a link to a pipe",
         [] { fs::remove("mfpref.ini"), mkfifo("pipe", 0600), fs::create_symlink("pipe", "mfpref.ini"); },
         "it leads to \"pipe\", a named pipe",
         [] { return fs::is_symlink("mfpref.ini") && fs::is_fifo("pipe"); }},
        {"lines past the size read back",
         [this] { form->Memospara->Lines()->Add(std::string(kPreferenceFileLimit, 'x')); },
         "bytes, more than the 65536", [] { return SplitLines(ReadRaw())[3] == "12"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* name : {"mfpref.ini", "pipe"})
            fs::remove_all(name);
        WriteFile(saved);
        Start();
        messages.Clear();
        form->ListBox3->SetItemIndex(3);
        form->ListBox3Click(form->ListBox3);
        c.putInPlace();
        const auto lines = Lines();
        if (std::string(c.name) == "full disk") {
            const FullDisk full;
            form->ButtonSparaClick(form);
        } else {
            form->ButtonSparaClick(form);
        }
        ASSERT_EQ(messages.Texts().size(), 1u);
        const std::string message = messages.Texts().front();
        EXPECT_EQ(
            message.rfind("An error occurred during saving settings\nCannot create file \"mfpref.ini\": ", 0),
            0u)
            << message;
        EXPECT_NE(message.find(c.why), std::string::npos) << message;
        EXPECT_TRUE(c.leftAsItWas());
        EXPECT_EQ(Lines(), lines);
        // No temporary file stays beside it.
        for (const auto& entry : fs::directory_iterator("."))
            EXPECT_TRUE(entry.path().filename() == "mfpref.ini" || entry.path().filename() == "pipe")
                << entry.path();
        Stop();
    }
}

// A file of hundreds of megabytes was read whole and written back at every save.
TEST_F(MainWindow, AFileOverTheSizeLimitIsNotReadAndStaysUntilASaveReplacesIt) {
    std::string big = "30\r\n199\r\n1\r\n12\r\n0\r\n0\r\n0\r\n00\r\n00\r\n0\r\n0\r\n0\r\n";
    big.resize(64 * 1024 + 1, 'x');
    WriteRaw(big);
    Start();
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"An error occurred while loading preferences\n"
                                       "mfpref.ini: not read (it is larger than 65536 bytes)"});
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{"59", "0", "1", "12", "0", "0", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(form->ListLat1->ItemIndex(), 59);
    EXPECT_EQ(ReadRaw(), big);
    messages.Clear();
    form->ButtonSparaClick(form);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Settings saved"});
    EXPECT_EQ(ReadRaw(), "59\r\n0\r\n1\r\n12\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
}

// Started from a menu the working folder is the home folder: the settings live in the user's
// configuration folder, made at the first save, unless the working folder has its own file.
TEST_F(MainWindow, SettingsLiveInTheConfigurationFolderUnlessTheWorkingFolderHasThem) {
    const fs::path saved = config / "nivara" / "mfpref.ini";
    Start();
    EXPECT_FALSE(fs::exists(config));
    form->ListBox3->SetItemIndex(14);
    form->ListBox3Click(form->ListBox3);
    form->ButtonSparaClick(form);
    ASSERT_TRUE(fs::exists(saved));
    EXPECT_FALSE(fs::exists("mfpref.ini"));
    EXPECT_EQ(fs::status(saved.parent_path()).permissions(), fs::perms::owner_all);
    Stop();
    Start();
    EXPECT_TRUE(messages.Texts().empty());
    EXPECT_EQ(form->ListBox3->ItemIndex(), 14);
    Stop();

    // Portable use: a file in the working folder wins, and a save goes there.
    WriteFile({"59", "199", "1", "3", "0", "0", "0", "00", "00", "0", "0", "0"});
    Start();
    EXPECT_EQ(form->ListBox3->ItemIndex(), 3);
    form->ListBox3->SetItemIndex(5);
    form->ListBox3Click(form->ListBox3);
    form->ButtonSparaClick(form);
    EXPECT_EQ(SplitLines(ReadRaw())[3], "5");
    EXPECT_EQ(SplitLines(ReadRaw(saved))[3], "14");
}

// The session starts the program hidden exactly while "Start Program Minimized" is saved ticked.
TEST_F(MainWindow, SavingStartMinimizedWritesTheAutostartEntryAndUntickedRemovesIt) {
    const fs::path entry = config / "autostart" / "nivara.desktop";
    Start();
    messages.Clear();
    form->ButtonSparaClick(form);
    EXPECT_FALSE(fs::exists(entry));
    form->CheckStart->SetChecked(true);
    EXPECT_FALSE(fs::exists(entry)); // only a save writes it
    form->ButtonSparaClick(form);
    EXPECT_EQ(ReadRaw(entry), AutostartEntryText());
    EXPECT_EQ(Lines()[10], "1");
    form->CheckStart->SetChecked(false);
    form->ButtonSparaClick(form);
    EXPECT_FALSE(fs::exists(entry));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>(3, "Settings saved"));
}

// With "Start Program Minimized" ticked and the entry impossible to write, the settings were saved
// and the box said that saving failed. The box names the part that failed; a failed settings file
// leaves the entry as it was.
TEST_F(MainWindow, ASaveSaysWhichOfItsTwoPartsFailedAndWhy) {
    const fs::path folder = config / "autostart";
    const fs::path entry = folder / "nivara.desktop";
    const fs::path settings = config / "nivara" / "mfpref.ini";
    const struct {
        const char* name;
        void (*putInPlace)(const fs::path& folder, const fs::path& entry, const fs::path& settings);
        bool ticked;
        std::string message;
        bool settingsSaved;
    } cases[] = {
        {"a file in the folder's place",
         [](const fs::path& f, const fs::path&, const fs::path&) {
             fs::create_directories(f.parent_path());
             std::ofstream(f) << "not a folder";
         },
         true,
         "Settings saved, but the autostart entry was not written:\nCannot create folder \"" +
             folder.string() + "\": a file of that name is in the way",
         true},
        {"a folder in the entry's place",
         [](const fs::path&, const fs::path& e, const fs::path&) { fs::create_directories(e / "x"); }, true,
         "Settings saved, but the autostart entry was not written:\nCannot create file \"" + entry.string() +
             "\": it is a folder, which was left as it is",
         true},
        {"an entry that cannot be removed",
         [](const fs::path&, const fs::path& e, const fs::path&) { fs::create_directories(e / "x"); }, false,
         "Settings saved, but the autostart entry was not removed:\nCannot remove file \"" + entry.string() +
             "\": ", // and the system's words, in the user's language
         true},
        {"settings that cannot be saved",
         [](const fs::path&, const fs::path&, const fs::path& s) { fs::create_directories(s); }, true,
         "An error occurred during saving settings\nCannot create file \"" + settings.string() +
             "\": it is a folder, which was left as it is",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(config);
        Start();
        form->CheckStart->SetChecked(c.ticked);
        messages.Clear();
        c.putInPlace(folder, entry, settings);
        form->ButtonSparaClick(form);
        ASSERT_EQ(messages.Texts().size(), 1u);
        EXPECT_EQ(messages.Texts().front().rfind(c.message, 0), 0u) << messages.Texts().front();
        if (c.settingsSaved)
            EXPECT_EQ(SplitLines(ReadRaw(settings)).at(10), c.ticked ? "1" : "0");
        else
            EXPECT_FALSE(fs::exists(folder)); // the entry was not touched
        Stop();
    }
}

TEST(Autostart, TheEntryStartsTheInstalledProgramHiddenWithTheSession) {
    const std::vector<std::string> lines = SplitLines(AutostartEntryText());
    const auto has = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    EXPECT_EQ(lines.front(), "[Desktop Entry]");
    for (const char* line : {"Type=Application", "Name=Nivara", "Exec=nivara --hidden", "TryExec=nivara"})
        EXPECT_TRUE(has(line)) << line;
    EXPECT_EQ(ParseCommandLine({"--hidden"}).Window, TStartWindow::Hidden); // what Exec hands the program
    if (std::system("command -v desktop-file-validate >/dev/null") != 0)
        GTEST_SKIP() << "desktop-file-validate is not installed";
    const fs::path entry =
        fs::temp_directory_path() / ("nivara-autostart-" + std::to_string(::getpid()) + ".desktop");
    std::ofstream(entry) << AutostartEntryText();
    EXPECT_EQ(std::system(("desktop-file-validate '" + entry.string() + "'").c_str()), 0);
    fs::remove(entry);
}

TEST_F(MainWindow, StartHiddenHidesTheWindowAfterOneSecondAndAnimatesOnlyThen) {
    WriteFile({"59", "199", "1", "12", "0", "0", "0", "00", "00", "0", "1", "0"});
    Start();
    EXPECT_TRUE(form->CheckStart->Checked());
    EXPECT_EQ(StartHidden, 1);
    clock.AdvanceMs(900);
    EXPECT_EQ(VisibleSlotPictures(), 0);
    EXPECT_EQ(HiddenToTray, 0);
    clock.AdvanceMs(100);
    EXPECT_EQ(StartHidden, 0);
    EXPECT_EQ(HiddenToTray, 1);
    EXPECT_EQ(CalendarReady, 1);
    EXPECT_FALSE(Showing(form));
    // 6 January 2000 is new moon.
    EXPECT_EQ(TargetSlot, 1);
    EXPECT_TRUE(SameIcon(form->Traymoon->Icon(), form->TrayIcons[SlotPicture(1)]->Icon()));
    clock.AdvanceMs(100);
    EXPECT_EQ(VisibleSlotPictures(), 1);
}

TEST_F(MainWindow, CheckStartWritesItsLineOnly) {
    Start();
    form->CheckStart->SetChecked(true);
    EXPECT_EQ(Lines()[10], "1");
    EXPECT_EQ(StartHidden, 0);
    form->CheckStart->SetChecked(false);
    EXPECT_EQ(Lines()[10], "0");
}

// ---------------------------------------------------------------- phase display

TEST_F(MainWindow, ShowsThePhaseOfTheCalendarsDate) {
    const struct { int day, slot; } cases[] = {{6, 1}, {21, 17}, {15, 10}};
    Start(EncodeDate(2000, 1, 6));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        form->VelCalendar->SetDay(c.day);
        EXPECT_EQ(TargetSlot, c.slot);
        // The true instants in UTC+1: 6 Jan 18:14, 14 Jan 13:34, 21 Jan 04:40, 28 Jan 07:57 UT.
        EXPECT_EQ(form->newmoon->Caption(), "6");
        EXPECT_EQ(form->firstq->Caption(), "14");
        EXPECT_EQ(form->fullmoon->Caption(), "21");
        EXPECT_EQ(form->lastq->Caption(), "28");
        EXPECT_EQ(form->ManFasVarde->Caption(),
                  IntToStr(Round(form->VelCalendar->MoonFraction() * 100)) + "%");
        EXPECT_EQ(form->mandistans->Caption(), IntToStr(Round(form->VelCalendar->MoonDistanceKm())) + " km");
    }
}

// The last day compares with the first of the next month, so a waxing Moon on it is not taken
// for a waning one (the month scan compares the last days with themselves instead).
TEST_F(MainWindow, TheLastDayOfAMonthComparesWithTheNextMonthsFirst) {
    // Slots of the last days of 2000 from their values and those of the next days.
    const int slots[12] = {28, 27, 28, 29, 30, 30, 1, 4, 4, 6, 6, 7};
    Start(EncodeDate(2000, 1, 1));
    clock.AdvanceMs(1000);
    messages.Clear();
    for (int month = 1; month <= 12; ++month) {
        SCOPED_TRACE(month);
        form->ListBox2->SetItemIndex(month - 1);
        form->ListBox2Click(form->ListBox2);
        form->VelCalendar->SetDay(form->VelCalendar->DaysInMonth());
        EXPECT_EQ(TargetSlot, slots[month - 1]);
    }
    EXPECT_TRUE(messages.Texts().empty());
}

// The year list shows the calendar's year wherever the list has it (2500 too); a year it has no
// row for selects none there rather than another year, and the month list still shows the month.
TEST_F(MainWindow, TheYearListShowsEveryYearItHasAndNoOtherOne) {
    Start(EncodeDate(2500, 6, 1));
    EXPECT_EQ(form->ListBox1->ItemIndex(), 2500 - 1600);
    Stop();

    Start(EncodeDate(1600, 1, 1));
    ShowForm(form);
    clock.AdvanceMs(1000);
    GiveFocus(form->VelCalendar);
    UserKeyPress(form->VelCalendar, VK_LEFT);
    EXPECT_EQ(form->VelCalendar->Year(), 1599);
    EXPECT_EQ(form->ListBox1->ItemIndex(), -1);
    EXPECT_EQ(SelectedText(form->ListBox2), "12");
    UserKeyPress(form->VelCalendar, VK_RIGHT);
    EXPECT_EQ(SelectedText(form->ListBox1), "1600");
    EXPECT_EQ(SelectedText(form->ListBox2), "1");
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{});
}

TEST_F(MainWindow, TheFishDaysBoxMarksJanuary2000ByTheFishRule) {
    Start(EncodeDate(2000, 1, 6));
    clock.AdvanceMs(1000);
    const std::set<int> fishDays = {1, 2, 3, 6, 7, 8, 9, 10, 11, 19, 20, 21, 22, 23, 31};
    for (int d = 1; d <= 31; ++d)
        EXPECT_FALSE(form->VelCalendar->Marks(d)) << d;
    form->Checkfiske->SetChecked(true);
    EXPECT_EQ(Lines()[5], "1");
    for (int d = 1; d <= 31; ++d)
        EXPECT_EQ(form->VelCalendar->Marks(d), fishDays.count(d) == 1) << d;
    form->Checkfiske->SetChecked(false);
    EXPECT_EQ(Lines()[5], "0");
    for (int d = 1; d <= 31; ++d)
        EXPECT_FALSE(form->VelCalendar->Marks(d)) << d;
}

TEST_F(MainWindow, AFishDaysLineChecksTheBoxAndMarksTheMonthAtStart) {
    WriteFile({"59", "199", "1", "12", "0", "1", "0", "00", "00", "0", "0", "0"});
    Start(EncodeDate(2000, 1, 6));
    EXPECT_TRUE(form->Checkfiske->Checked());
    EXPECT_EQ(Lines()[5], "1");
    EXPECT_EQ(CalendarReady, 0);
    const std::set<int> fishDays = {1, 2, 3, 6, 7, 8, 9, 10, 11, 19, 20, 21, 22, 23, 31};
    for (int d = 1; d <= 31; ++d)
        EXPECT_EQ(form->VelCalendar->Marks(d), fishDays.count(d) == 1) << d;
}

// 29 February is neither scanned nor marked, whatever its phase, and the day stays selected.
TEST_F(MainWindow, TheClassicTimesBoxShowsTheFirstMethodAndKeepsItAfterTheTwelveLines) {
    Start(EncodeDate(2000, 1, 6));
    clock.AdvanceMs(1000);
    ASSERT_EQ(Lines().size(), 12u); // no line of its own until it is used
    form->Checkmetod->SetChecked(true);
    EXPECT_EQ(Lines().size(), 13u);
    EXPECT_EQ(Lines()[kSkyMethodLine], "1");
    EXPECT_EQ(form->VelCalendar->SkyMethod(), TSkyMethod::Classic);
    EXPECT_EQ(form->firstq->Caption(), "13"); // the mean cycle's day
    TVelCalendar& calendar = *form->VelCalendar;
    EXPECT_EQ(form->uppgang->Caption(),
              TimeToStr(MoonRise(calendar.SelectedDate(), calendar.Latitude(), calendar.Longitude()) +
                        TimeZoneHours / 24));
    form->Checkmetod->SetChecked(false);
    EXPECT_EQ(Lines()[kSkyMethodLine], "0");
    EXPECT_EQ(form->firstq->Caption(), "14");
}

// The quarter days are those of the month, zone and method shown, however often a click shows them
// and whichever month was shown before.
TEST_F(MainWindow, TheQuarterDaysFollowTheMonthTheZoneAndTheMethod) {
    Start(EncodeDate(2000, 1, 6));
    clock.AdvanceMs(1000);
    const struct {
        int zoneRow, month;
        bool classic;
    } steps[] = {{0, 1, false}, {24, 1, false}, {0, 1, false}, {0, 2, false},
                 {0, 1, false}, {0, 1, true},   {0, 2, true},  {24, 2, false}};
    std::set<std::string> shown;
    for (const auto& step : steps) {
        form->ListBox3->SetItemIndex(step.zoneRow);
        form->ListBox3Click(form->ListBox3);
        form->ListBox2->SetItemIndex(step.month - 1);
        form->ListBox2Click(form->ListBox2);
        form->Checkmetod->SetChecked(step.classic);
        const TVelCalendar& calendar = *form->VelCalendar;
        SCOPED_TRACE(testing::Message() << "zone " << TimeZoneHours << ", month " << calendar.Month());
        const TQuarterTexts expected =
            QuarterTextsOf(calendar.Year(), calendar.Month(), TimeZoneHours, calendar.SkyMethod());
        EXPECT_EQ(form->newmoon->Caption(), expected.NewMoon);
        EXPECT_EQ(form->firstq->Caption(), expected.FirstQuarter);
        EXPECT_EQ(form->fullmoon->Caption(), expected.FullMoon);
        EXPECT_EQ(form->lastq->Caption(), expected.LastQuarter);
        shown.insert(expected.NewMoon + "/" + expected.FirstQuarter + "/" + expected.FullMoon + "/" +
                     expected.LastQuarter);
    }
    // A day apart, the zones and the months give quarter days of their own.
    EXPECT_GE(shown.size(), 4u);
}

TEST_F(MainWindow, TheMethodLineIsRestoredAtStart) {
    const struct {
        const char* line;
        TSkyMethod method;
    } cases[] = {{"1", TSkyMethod::Classic}, {"0", TSkyMethod::Precise}, {"x", TSkyMethod::Precise}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        WriteFile({"59", "199", "1", "12", "0", "0", "0", "00", "00", "0", "0", "0", c.line});
        Start();
        EXPECT_EQ(form->VelCalendar->SkyMethod(), c.method);
        EXPECT_EQ(form->Checkmetod->Checked(), c.method == TSkyMethod::Classic);
        EXPECT_EQ(Lines()[kSkyMethodLine], c.line);
    }
}

TEST_F(MainWindow, ADashSaysWhyOverIt) {
    // 80 deg N in June 2000: the Moon stays below the horizon on the 13th and above it on the 5th.
    Start(EncodeDate(2000, 6, 13));
    clock.AdvanceMs(1000);
    form->ListLat1->SetItemIndex(9);
    form->ListLat1Click(form->ListLat1);
    for (TLabel* label : {form->uppgang, form->nedgang}) {
        EXPECT_EQ(label->Caption(), "-");
        EXPECT_EQ(label->Hint(), "The Moon is down all day");
        EXPECT_TRUE(label->ShowHint());
    }
    EXPECT_EQ(form->Label11->Hint(), "The Moon is down all day"); // "Moon Rise:" above the dash
    EXPECT_NE(form->hogstupp->Caption(), "-");
    EXPECT_FALSE(form->hogstupp->ShowHint());
    form->VelCalendar->SetDay(5);
    EXPECT_EQ(form->uppgang->Hint(), "The Moon is up all day");
    EXPECT_EQ(form->soluppgang->Hint(), "The Sun is up all day");
}

TEST_F(MainWindow, TwentyNinthOfFebruaryIsNeverMarkedNorListedByTheMeanCycle) {
    WriteFile({"59", "199", "1", "12", "0", "1", "0", "00", "00", "0", "0", "0", "1"});
    Start(EncodeDate(2000, 2, 29));
    clock.AdvanceMs(1000);
    for (int year = 2000; year <= 2096; year += 4) {
        SCOPED_TRACE(year);
        form->ListBox1->SetItemIndex(year - 1600);
        form->ListBox1Click(form->ListBox1);
        ASSERT_EQ(form->VelCalendar->Day(), 29);
        EXPECT_FALSE(form->VelCalendar->Marks(29));
        for (TLabel* label : {form->newmoon, form->firstq, form->fullmoon, form->lastq})
            EXPECT_EQ(label->Caption().find("29"), std::string::npos) << label->Name();
    }
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(MainWindow, TheFishDaysBoxDuringTheFirstSecondActsAtTheFirstTick) {
    Start(EncodeDate(2000, 1, 6));
    form->Checkfiske->SetChecked(true);
    EXPECT_EQ(Lines()[5], "1");
    EXPECT_FALSE(form->VelCalendar->Marks(1));
    clock.AdvanceMs(1000);
    EXPECT_TRUE(form->VelCalendar->Marks(1));
}

TEST_F(MainWindow, TheAnimationStepsOneSlotPer100MsWithoutWrapping) {
    TDateTime slotTwoDay = EncodeDate(2000, 1, 1);
    for (;; slotTwoDay += 1) {
        Word y, m, d;
        DecodeDate(slotTwoDay, y, m, d);
        if (TargetSlotFor(PhaseValue(y, m, d), PhaseValue(y, m, d + 1)) == 2)
            break;
    }
    Start(slotTwoDay);
    clock.AdvanceMs(1000);
    ShownSlot = 30;
    form->Button1Click(form);
    ASSERT_EQ(TargetSlot, 2);
    std::vector<int> path;
    for (int tick = 0; tick < 40 && form->Timer1->Enabled(); ++tick) {
        clock.AdvanceMs(100);
        path.push_back(ShownSlot);
        ASSERT_EQ(VisibleSlotPictures(), 1);
        ASSERT_TRUE(PhaseSlots[ShownSlot]->Visible());
    }
    std::vector<int> expected;
    for (int slot = 29; slot >= 2; --slot)
        expected.push_back(slot);
    EXPECT_EQ(path, expected);
    EXPECT_FALSE(form->Timer1->Enabled());
}

TEST_F(MainWindow, TheTrayIconFollowsThePhaseOnlyAtStartAndWhileHidden) {
    Start(EncodeDate(2000, 1, 21));
    ASSERT_EQ(notify.Shown().size(), 1u);
    EXPECT_EQ(notify.Made(), 1); // the 28 phase-icon stores never reach the notification area
    EXPECT_TRUE(SameIcon(form->Traymoon->Icon(), form->TrayIcons[SlotPicture(17)]->Icon()));
    clock.AdvanceMs(1000);
    form->VelCalendar->SetDay(6);
    EXPECT_TRUE(SameIcon(form->Traymoon->Icon(), form->TrayIcons[SlotPicture(17)]->Icon()));
    form->Button2Click(form);
    form->VelCalendar->SetDay(15);
    EXPECT_TRUE(SameIcon(form->Traymoon->Icon(), form->TrayIcons[SlotPicture(10)]->Icon()));
}

// After midnight a calendar still on today moves on, and the tray icon with it, shown or hidden;
// a date the user chose stays.
TEST_F(MainWindow, TheNewDayMovesTheCalendarAndTheTrayIconWhileTheyShowToday) {
    const auto trayPhaseOf = [](int year, int month, int day) {
        return SlotPicture(TargetSlotFor(PhaseValue(year, month, day), PhaseValue(year, month, day + 1)));
    };
    ASSERT_NE(trayPhaseOf(2000, 1, 14), trayPhaseOf(2000, 1, 15));
    for (const bool hidden : {false, true}) {
        SCOPED_TRACE(hidden ? "hidden" : "shown");
        Start(EncodeDate(2000, 1, 14));
        clock.AdvanceMs(1000);
        if (hidden)
            form->Button2Click(form);
        clock.Set(EncodeDate(2000, 1, 14) + EncodeTime(23, 59, 30, 0));
        clock.AdvanceMs(120000);
        EXPECT_EQ(form->VelCalendar->Day(), 15);
        EXPECT_TRUE(SameIcon(form->Traymoon->Icon(), form->TrayIcons[trayPhaseOf(2000, 1, 15)]->Icon()));
        Stop();
    }
    Start(EncodeDate(2000, 1, 14));
    clock.AdvanceMs(1000);
    form->VelCalendar->SetDay(6);
    clock.Set(EncodeDate(2000, 1, 14) + EncodeTime(23, 59, 30, 0));
    clock.AdvanceMs(120000);
    EXPECT_EQ(form->VelCalendar->Day(), 6);
}

// ---------------------------------------------------------------- date coupling

// Everything the window shows for a date, checked against the date the calendar shows: the lists,
// the zone (the computer's, for that date), the times, the percentage and the distance, the
// photograph, the quarter days and the fish marks.
void ExpectShowsTheCalendarsDate(TForm1* form) {
    TVelCalendar* calendar = form->VelCalendar;
    const int year = calendar->Year(), month = calendar->Month(), day = calendar->Day();
    SCOPED_TRACE(testing::Message() << "shown " << day << "." << month << "." << year);
    EXPECT_EQ(form->ListBox1->Items()->Strings(form->ListBox1->ItemIndex()), IntToStr(year));
    EXPECT_EQ(form->ListBox2->Items()->Strings(form->ListBox2->ItemIndex()), IntToStr(month));
    EXPECT_EQ(TimeZoneHours, ComputerZoneHours(calendar->SelectedDate()));

    const TAlmanacDay expected = AlmanacDay(calendar->SelectedDate(), calendar->Latitude(),
                                            calendar->Longitude(), TimeZoneHours, calendar->SkyMethod());
    EXPECT_EQ(form->ManFasVarde->Caption(), expected.MoonPhase);
    EXPECT_EQ(form->mandistans->Caption(), expected.MoonDistance);
    const std::pair<const TLabel*, const TTimeText*> times[] = {
        {form->uppgang, &expected.Times.MoonRise},       {form->hogstupp, &expected.Times.MoonTransit},
        {form->nedgang, &expected.Times.MoonSet},        {form->soluppgang, &expected.Times.SunRise},
        {form->solhogstupp, &expected.Times.SunTransit}, {form->solnedgang, &expected.Times.SunSet}};
    for (const auto& [label, text] : times)
        EXPECT_EQ(label->Caption(), text->Text) << label->Name();

    const int slot = TargetSlotFor(PhaseValue(year, month, day), PhaseValue(year, month, day + 1));
    EXPECT_EQ(slot, expected.PhaseSlot);
    EXPECT_EQ(TargetSlot, slot);
    EXPECT_TRUE(PhaseSlots[slot]->Visible()); // the animation has arrived
    int shown = 0;
    for (int k = 1; k <= 28; ++k)
        shown += form->Images[k]->Visible() ? 1 : 0;
    EXPECT_EQ(shown, 1);

    EXPECT_EQ(form->newmoon->Caption(), expected.Quarters.NewMoon);
    EXPECT_EQ(form->firstq->Caption(), expected.Quarters.FirstQuarter);
    EXPECT_EQ(form->fullmoon->Caption(), expected.Quarters.FullMoon);
    EXPECT_EQ(form->lastq->Caption(), expected.Quarters.LastQuarter);
    const MonthScanResult scan = ScanMonth(year, month);
    for (int d = 1; d <= 31; ++d) {
        const FishMark mark = d <= scan.length ? scan.marks[d - 1] : FishMark::Cleared;
        if (mark != FishMark::Unchanged) {
            EXPECT_EQ(calendar->Marks(d), mark == FishMark::Marked) << "day " << d;
        }
    }
}

// Every way the date can move ends with the display on the date the calendar shows. The window
// starts in the summer of 2000 in Stockholm's own zone, with the fish days on and the week starting
// on Monday.
TEST_F(MainWindow, WhateverMovesTheDateTheDisplayBelongsToTheDateShown) {
    const auto cell = [](TVelCalendar* calendar, int day) {
        const int offset = calendar->FirstDayOffset();
        const TRect rect = calendar->CellRect((day - offset) % 7, (day - offset) / 7 + 1);
        return TPoint{(rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2};
    };
    const auto key = [this](Word k) {
        return [this, k] {
            GiveFocus(form->VelCalendar);
            UserKeyPress(form->VelCalendar, k);
        };
    };
    const auto pick = [this](TListBox* TForm1::*list, int row) {
        return [this, list, row] {
            (form->*list)->SetItemIndex(row);
            (form->*list)->OnClick(form->*list);
        };
    };
    const TDateTime june30 = EncodeDate(2000, 6, 30);
    const struct {
        const char* how;
        TDateTime start;
        std::function<void()> move;
        TDateTime shown;
    } moves[] = {
        {"Right on 30 June", june30, key(VK_RIGHT), EncodeDate(2000, 7, 1)},
        {"Left on 1 July", EncodeDate(2000, 7, 1), key(VK_LEFT), june30},
        {"Up in the first week", EncodeDate(2000, 7, 1), key(VK_UP), june30},
        {"Down in the last week", EncodeDate(2000, 7, 31), key(VK_DOWN), EncodeDate(2000, 8, 1)},
        {"Left within the month", june30, key(VK_LEFT), EncodeDate(2000, 6, 29)},
        {"Up within the month", june30, key(VK_UP), EncodeDate(2000, 6, 23)},
        {"a click on the 7th", june30,
         [&] {
             const TPoint at = cell(form->VelCalendar, 7);
             UserClick(form->VelCalendar, at.X, at.Y);
         },
         EncodeDate(2000, 6, 7)},
        {"the month list to 1", june30, pick(&TForm1::ListBox2, 0), EncodeDate(2000, 1, 30)},
        {"the month list to 2", june30, pick(&TForm1::ListBox2, 1), EncodeDate(2000, 2, 28)},
        {"the year list to 2025", june30, pick(&TForm1::ListBox1, 2025 - 1600), EncodeDate(2025, 6, 30)},
        {"the clock past midnight", june30,
         [this] {
             clock.Set(EncodeDate(2000, 6, 30) + EncodeTime(23, 59, 0, 0));
             clock.AdvanceMs(120000);
         },
         EncodeDate(2000, 7, 1)},
        {"a relaunch the next day", june30,
         [this] {
             clock.AdvanceMs(4 * 3600 * 1000);
             ASSERT_TRUE(closed);
             Start(EncodeDate(2000, 7, 1));
             ShowForm(form);
             clock.AdvanceMs(1000);
         },
         EncodeDate(2000, 7, 1)},
    };
    ProcessZone::Use("Europe/Stockholm");
    for (const auto& m : moves) {
        SCOPED_TRACE(m.how);
        WriteFile({"30", "199", "2", "25", "0", "1", "0", "33", "5", "1", "0", "0"});
        Start(m.start);
        ShowForm(form);
        clock.AdvanceMs(4000);
        ExpectShowsTheCalendarsDate(form);
        m.move();
        // Then the user keeps going: one more day with the keys.
        for (int step = 0; step < 2; ++step) {
            clock.AdvanceMs(4000); // the animation walks at most 30 slots
            EXPECT_EQ(DatePart(form->VelCalendar->SelectedDate()), step == 0 ? m.shown : m.shown + 1);
            ExpectShowsTheCalendarsDate(form);
            GiveFocus(form->VelCalendar);
            UserKeyPress(form->VelCalendar, VK_RIGHT);
        }
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{});
        Stop();
    }
}

// With the computer's own zone the offset is that of the date shown, through every season and
// before a zone kept summer time; the fixed rows and their boxes keep their own hours.
TEST_F(MainWindow, TheComputersZoneFollowsItsRulesForTheDateShown) {
    const struct {
        const char* zone;
        TDateTime start;
        double hours;
        int month; // then chosen in the month list
        double hoursThen;
    } cases[] = {
        {"Europe/Stockholm", EncodeDate(2025, 2, 15), 1, 6, 2},
        {"Europe/Stockholm", EncodeDate(1975, 6, 21), 1, 1, 1},
        {"America/New_York", EncodeDate(2025, 1, 15), -5, 7, -4},
        {"Australia/Sydney", EncodeDate(2025, 1, 15), 11, 7, 10},
        {"Asia/Kolkata", EncodeDate(2025, 1, 15), 5.5, 7, 5.5},
        {"Europe/Dublin", EncodeDate(2025, 12, 15), 0, 6, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.zone << " " << c.start);
        ProcessZone::Use(c.zone);
        WriteFile({"30", "199", "1", "25", "0", "0", "0", "33", "5", "0", "0", "0"});
        Start(c.start);
        clock.AdvanceMs(1000);
        TVelCalendar& calendar = *form->VelCalendar;
        for (const double hours : {c.hours, c.hoursThen}) {
            EXPECT_EQ(TimeZoneHours, hours);
            EXPECT_EQ(Lines()[2], ZoneHoursLine(hours));
            // The times shown are those of the zone at that offset.
            EXPECT_EQ(form->soluppgang->Caption(),
                      AlmanacDay(calendar.SelectedDate(), calendar.Latitude(), calendar.Longitude(), hours,
                                 calendar.SkyMethod())
                          .Times.SunRise.Text);
            form->ListBox2->SetItemIndex(c.month - 1);
            form->ListBox2Click(form->ListBox2);
        }
        EXPECT_EQ(Lines()[3], "25");
        Stop();
    }

    // A fixed row with the summer box adds the hour all year, as it always did.
    ProcessZone::Use("Europe/Stockholm");
    WriteFile({"30", "199", "1", "25", "1", "0", "0", "33", "5", "0", "0", "0"});
    Start(EncodeDate(2025, 2, 15));
    clock.AdvanceMs(1000);
    EXPECT_EQ(TimeZoneHours, 1); // the ticked box does not apply to the computer's zone
    form->ListBox3->SetItemIndex(13);
    form->ListBox3Click(form->ListBox3);
    EXPECT_TRUE(form->Checksommar->Enabled());
    EXPECT_EQ(TimeZoneHours, 2);
    form->ListBox2->SetItemIndex(5);
    form->ListBox2Click(form->ListBox2);
    EXPECT_EQ(TimeZoneHours, 2);
    form->ListBox3->SetItemIndex(25);
    form->ListBox3Click(form->ListBox3);
    EXPECT_FALSE(form->Checksommar->Enabled());
    EXPECT_EQ(TimeZoneHours, 2); // June in Stockholm
    EXPECT_EQ(Lines()[4], "1");  // the box keeps its choice for the fixed rows
}

TEST_F(MainWindow, ADayClickRecomputesThePhaseAndShowsTheTimesInTheZone) {
    Start(EncodeDate(2000, 1, 6));
    clock.AdvanceMs(1000);
    form->VelCalendar->SetDay(21);
    TVelCalendar& calendar = *form->VelCalendar;
    calendar.UpdateCalendar(TimeZoneHours);
    EXPECT_EQ(form->uppgang->Caption(), TimeToStr(calendar.MoonRiseTime()));
    EXPECT_EQ(form->nedgang->Caption(), TimeToStr(calendar.MoonSetTime()));
    EXPECT_EQ(form->hogstupp->Caption(), TimeToStr(calendar.MoonTransitTime()));
    EXPECT_EQ(form->soluppgang->Caption(), TimeToStr(calendar.SunRiseTime()));
    EXPECT_EQ(form->solnedgang->Caption(), TimeToStr(calendar.SunSetTime()));
    EXPECT_EQ(form->solhogstupp->Caption(), TimeToStr(calendar.SunTransitTime()));
    EXPECT_EQ(TargetSlot, 17);
}

TEST_F(MainWindow, TimesWithoutRiseOrSetShowDashes) {
    // 80 deg N in midsummer: the Sun neither rises nor sets. The zone is the designed lines' one.
    WriteFile(DefaultPreferenceLines());
    Start(EncodeDate(2000, 6, 21));
    clock.AdvanceMs(1000);
    form->ListLat1->SetItemIndex(9);
    form->ListLat1Click(form->ListLat1);
    EXPECT_EQ(form->soluppgang->Caption(), "-");
    EXPECT_EQ(form->solnedgang->Caption(), "-");
    EXPECT_NE(form->solhogstupp->Caption(), "-");

    // At 80 deg N the Moon stays up or down for days on end in every month.
    TVelCalendar* calendar = form->VelCalendar;
    int day = 1;
    for (; day <= 30; ++day) {
        calendar->SetDay(day);
        if (TimeToStr(calendar->MoonRiseTime()) == TimeToStr(calendar->MoonSetTime()))
            break;
    }
    ASSERT_LE(day, 30);
    EXPECT_EQ(form->uppgang->Caption(), "-");
    EXPECT_EQ(form->nedgang->Caption(), "-");
    EXPECT_EQ(form->hogstupp->Caption(), "-");
}

TEST_F(MainWindow, AMonthChoiceClampsTheDay) {
    const struct {
        TDateTime start;
        int month;
        int year, expectedMonth, day;
    } cases[] = {{EncodeDate(2001, 1, 31), 4, 2001, 4, 30},
                 {EncodeDate(2000, 1, 30), 2, 2000, 2, 28},
                 {EncodeDate(2000, 3, 29), 2, 2000, 2, 28},
                 {EncodeDate(2001, 3, 15), 7, 2001, 7, 15}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.month);
        Start(c.start);
        clock.AdvanceMs(1000);
        messages.Clear();
        form->ListBox2->SetItemIndex(c.month - 1);
        form->ListBox2Click(form->ListBox2);
        EXPECT_EQ(form->VelCalendar->Year(), c.year);
        EXPECT_EQ(form->VelCalendar->Month(), c.expectedMonth);
        EXPECT_EQ(form->VelCalendar->Day(), c.day);
        EXPECT_EQ(TargetSlot, TargetSlotFor(PhaseValue(c.year, c.expectedMonth, c.day),
                                            PhaseValue(c.year, c.expectedMonth, c.day + 1)));
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{});
        Stop();
    }
}

// The day moves first, while the calendar is still in the old month, then the month: each change
// shows the phase of the date the calendar shows at that moment, and the display ends on the
// listed month.
TEST_F(MainWindow, AMonthChoiceMovesTheDayFirstAndRefreshesThePhaseAtEachStep) {
    struct Shown {
        int day, month;
    };
    const struct {
        TDateTime start;
        int month;
        std::vector<Shown> changes;
    } cases[] = {
        {EncodeDate(2001, 1, 31), 4, {{30, 1}, {30, 4}}},
        {EncodeDate(2000, 3, 30), 2, {{28, 3}, {28, 2}}},
        {EncodeDate(2001, 3, 15), 7, {{15, 7}}},
        {EncodeDate(2001, 3, 15), 3, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.month);
        Start(c.start);
        clock.AdvanceMs(1000);
        TVelCalendar* calendar = form->VelCalendar;
        const int year = calendar->Year();
        const auto describe = [](int day, int month, int slot) {
            return IntToStr(day) + "." + IntToStr(month) + " slot " + IntToStr(slot);
        };
        std::vector<std::string> changes, expected;
        for (const Shown& shown : c.changes)
            expected.push_back(describe(shown.day, shown.month,
                                        TargetSlotFor(PhaseValue(year, shown.month, shown.day),
                                                      PhaseValue(year, shown.month, shown.day + 1))));
        const TNotifyEvent onChange = calendar->OnChange;
        calendar->OnChange = [&](TObject* Sender) {
            onChange(Sender);
            changes.push_back(describe(calendar->Day(), calendar->Month(), TargetSlot));
        };
        form->ListBox2->SetItemIndex(c.month - 1);
        form->ListBox2Click(form->ListBox2);
        EXPECT_EQ(changes, expected);
        EXPECT_EQ(SelectedText(form->ListBox2), IntToStr(c.month));
        EXPECT_EQ(TargetSlot,
                  TargetSlotFor(PhaseValue(calendar->Year(), calendar->Month(), calendar->Day()),
                                PhaseValue(calendar->Year(), calendar->Month(), calendar->Day() + 1)));
        Stop();
    }
}

// A list without a chosen row has no number to give: the handler reports the day error and the
// calendar keeps its date.
TEST_F(MainWindow, AListWithoutAChosenRowReportsTheDayError) {
    for (const bool yearList : {true, false}) {
        SCOPED_TRACE(yearList ? "year" : "month");
        Start(EncodeDate(2001, 1, 31));
        clock.AdvanceMs(1000);
        messages.Clear();
        TListBox* list = yearList ? form->ListBox1 : form->ListBox2;
        list->SetItemIndex(-1);
        if (yearList)
            form->ListBox1Click(list);
        else
            form->ListBox2Click(list);
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Day error, please choose day manually"});
        EXPECT_EQ(form->VelCalendar->Year(), 2001);
        EXPECT_EQ(form->VelCalendar->Month(), 1);
        EXPECT_EQ(form->VelCalendar->Day(), 31);
        Stop();
    }
}

TEST_F(MainWindow, AYearChoiceOn29FebruaryStepsToThe28th) {
    Start(EncodeDate(2000, 2, 29));
    clock.AdvanceMs(1000);
    messages.Clear();
    form->ListBox1->SetItemIndex(2001 - 1600);
    form->ListBox1Click(form->ListBox1);
    EXPECT_EQ(form->VelCalendar->Year(), 2001);
    EXPECT_EQ(form->VelCalendar->Month(), 2);
    EXPECT_EQ(form->VelCalendar->Day(), 28);
    // The display follows the calendar into the chosen year.
    EXPECT_EQ(SelectedText(form->ListBox1), "2001");
    EXPECT_EQ(TargetSlot, TargetSlotFor(PhaseValue(2001, 2, 28), PhaseValue(2001, 2, 29)));
    form->VelCalendar->UpdateCalendar(TimeZoneHours);
    EXPECT_EQ(form->uppgang->Caption(), TimeToStr(form->VelCalendar->MoonRiseTime()));
    form->ListBox1->SetItemIndex(2004 - 1600);
    form->ListBox1Click(form->ListBox1);
    EXPECT_EQ(form->VelCalendar->Year(), 2004);
    EXPECT_EQ(form->VelCalendar->Day(), 28);
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(MainWindow, TheStartOfWeekTogglesAndComesBack) {
    Start();
    form->ButtonweekClick(form);
    EXPECT_EQ(form->VelCalendar->StartOfWeek(), dowMonday);
    EXPECT_EQ(Lines()[9], "1");
    ShowForm(form);
    UserClick(form->Imagestrack2, 5, 3); // the small marker beside the phase value
    EXPECT_EQ(form->VelCalendar->StartOfWeek(), dowSunday);
    EXPECT_EQ(Lines()[9], "0");
    UserClick(form->Imagedstrack, 5, 3);
    EXPECT_EQ(form->VelCalendar->StartOfWeek(), dowMonday);
    UserClick(form->changeknapp, 50, 10);
    EXPECT_EQ(form->VelCalendar->StartOfWeek(), dowSunday);
}

TEST_F(MainWindow, TheMarkerBlinksOneSecondOnTwoSecondsOff) {
    Start();
    EXPECT_TRUE(form->prick->Visible());
    clock.AdvanceMs(1000);
    EXPECT_FALSE(form->prick->Visible());
    EXPECT_EQ(form->Timer4->Interval(), 2000);
    clock.AdvanceMs(2000);
    EXPECT_TRUE(form->prick->Visible());
    EXPECT_EQ(form->Timer4->Interval(), 1000);
    EXPECT_EQ(form->prickvanst->Left(), form->prick->Left() - 5);
}

// A new place puts the four dashes beside the dot; every 100 ms each moves a pixel outward.
TEST_F(MainWindow, TheDashesStartAtTheNewMarkerAndDriftOutward) {
    Start();
    clock.AdvanceMs(1000);
    form->mapMouseMove(form->map, {}, 198, 31);
    form->mapClick(form->map);
    const int left = form->prick->Left(), top = form->prick->Top();
    ASSERT_EQ(left, 196);
    ASSERT_EQ(top, 29);
    EXPECT_EQ(form->prickvanst->Left(), left - 5);
    EXPECT_EQ(form->prickhoger->Left(), left + 4);
    EXPECT_EQ(form->prickupp->Top(), top - 5);
    EXPECT_EQ(form->prickner->Top(), top + 4);
    for (int tick = 1; tick <= 9; ++tick) {
        clock.AdvanceMs(100);
        EXPECT_EQ(form->prickvanst->Left(), left - 5 - tick);
        EXPECT_EQ(form->prickhoger->Left(), left + 4 + tick);
        EXPECT_EQ(form->prickupp->Top(), top - 5 - tick);
        EXPECT_EQ(form->prickner->Top(), top + 4 + tick);
        for (TImage* dash : {form->prickvanst, form->prickhoger})
            EXPECT_EQ(dash->Top(), top + 1) << dash->Name();
        for (TImage* dash : {form->prickupp, form->prickner})
            EXPECT_EQ(dash->Left(), left + 1) << dash->Name();
    }
}

// ---------------------------------------------------------------- place and time zone

TEST_F(MainWindow, TheMapReadsAndAppliesThePlaceUnderThePointer) {
    const struct {
        int x, y;
        const char* readout;
        int latitudeRow, longitudeRow;
        float latitude, longitude;
    } cases[] = {
        {198, 31,
         "59\xB0N  18\xB0"
         "E",
         30, 199, 59.001f, -18.001f},
        {180, 90, "0\xB0  0\xB0", 90, 181, -0.001f, -0.001f},
        {0, 100, "10\xB0S  180\xB0W", 100, 0, -10.001f, 180.001f},
        {359, 179,
         "89\xB0S  179\xB0"
         "E",
         179, 360, -89.001f, -179.001f},
        {10, 0, "89\xB0N  170\xB0W", 0, 10, 89.001f, 170.001f}, // the top row is taken as 89 N
    };
    Start();
    clock.AdvanceMs(1000);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.readout);
        form->Timer4->SetInterval(2000);
        form->mapMouseMove(form->map, {}, c.x, c.y);
        EXPECT_EQ(form->latlongmap->Caption(), c.readout);
        EXPECT_TRUE(form->latlongmap->Visible());
        EXPECT_EQ(form->vansterhoger1->Top(), c.y - 5);
        EXPECT_EQ(form->uppner2->Left(), c.x + 5);
        form->mapClick(form->map);
        EXPECT_EQ(form->ListLat1->ItemIndex(), c.latitudeRow);
        EXPECT_EQ(form->ListLong1->ItemIndex(), c.longitudeRow);
        EXPECT_EQ(Lines()[0], IntToStr(c.latitudeRow));
        EXPECT_EQ(Lines()[1], IntToStr(c.longitudeRow));
        EXPECT_FLOAT_EQ(form->VelCalendar->Latitude(), c.latitude);
        EXPECT_FLOAT_EQ(form->VelCalendar->Longitude(), c.longitude);
        const int markerY = c.y == 0 ? 1 : c.y; // the top row is taken as 89 deg N
        EXPECT_EQ(form->prick->Left(), c.x - 2);
        EXPECT_EQ(form->prick->Top(), markerY - 2);
        EXPECT_TRUE(form->prick->Visible());
        EXPECT_EQ(form->Timer4->Interval(), 1000);
    }
}

// Dragged off the map's edge the read-out showed "185°N 269°E". It stays on the edge, with the
// cross-hair, and a release there chooses what it shows.
TEST_F(MainWindow, ADragBeyondTheMapStaysOnItsEdgeAndAReleaseThereChoosesIt) {
    const struct {
        int x, y;
        const char* readout;
        int column, row; // the cross-hair's pixel
        int latitudeRow, longitudeRow;
    } cases[] = {
        {449, -95,
         "89\xB0N  179\xB0"
         "E",
         359, 0, 0, 360},
        {-40, 90, "0\xB0  180\xB0W", 0, 90, 90, 0},
        {200, 500,
         "89\xB0S  20\xB0"
         "E",
         200, 179, 179, 201},
        {-1, -1, "89\xB0N  180\xB0W", 0, 0, 0, 0},
        {360, 180,
         "89\xB0S  179\xB0"
         "E",
         359, 179, 179, 360},
    };
    Start();
    ShowForm(form);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.readout);
        UserMouseDown(form->map, 100, 100);
        UserMouseMove(form->map, c.x, c.y, TShiftState{ssLeft});
        EXPECT_EQ(form->latlongmap->Caption(), c.readout);
        EXPECT_EQ(form->vansterhoger1->Top(), c.row - 5);
        EXPECT_EQ(form->uppner2->Left(), c.column + 5);
        UserMouseUp(form->map, c.x, c.y);
        EXPECT_EQ(form->ListLat1->ItemIndex(), c.latitudeRow);
        EXPECT_EQ(form->ListLong1->ItemIndex(), c.longitudeRow);
        EXPECT_EQ(Lines()[0], IntToStr(c.latitudeRow));
    }
    // Back over the map before the release: the place under the pointer, once.
    UserMouseDown(form->map, 100, 100);
    UserMouseMove(form->map, 400, 50, TShiftState{ssLeft});
    UserMouseMove(form->map, 198, 31, TShiftState{ssLeft});
    UserMouseUp(form->map, 198, 31);
    EXPECT_EQ(form->ListLat1->ItemIndex(), 30);
    EXPECT_EQ(form->ListLong1->ItemIndex(), 199);
    // The right button chooses nothing, on the map or beyond it.
    UserMouseDown(form->map, 100, 100, mbRight);
    UserMouseUp(form->map, 500, 50, mbRight);
    EXPECT_EQ(form->ListLong1->ItemIndex(), 199);
}

// The marks over the map never stop the pointer: a move onto a cross-hair line still moves the
// cross-hair, and a click on the dot picks the place under it.
TEST_F(MainWindow, ThePointerReachesTheMapThroughTheMarksAboveIt) {
    Start();
    ShowForm(form);
    UserMouseMove(form->map, 150, 60);
    UserClick(form->map, 150, 60);
    ASSERT_EQ(form->prick->Left(), 148);
    UserMouseMove(form->map, 100, 100);
    UserMouseMove(form->map, 105, 100); // onto the right-hand line
    EXPECT_EQ(form->uppner2->Left(), 110);
    form->Timer4->SetInterval(2000);
    UserMouseMove(form->map, 150, 60); // onto the dot
    UserClick(form->map, 150, 60);
    EXPECT_EQ(form->Timer4->Interval(), 1000); // the map placed the marker again
}

TEST_F(MainWindow, TheCrossHairHidesTenSecondsAfterItWasShown) {
    Start();
    clock.AdvanceMs(10000); // the first tick comes 10 s after start
    form->mapMouseMove(form->map, {}, 100, 100);
    clock.AdvanceMs(9900);
    EXPECT_TRUE(form->uppner1->Visible());
    clock.AdvanceMs(100);
    EXPECT_FALSE(form->uppner1->Visible());
    EXPECT_FALSE(form->latlongmap->Visible());
}

TEST_F(MainWindow, TheListsGiveThePlaceWithItsFraction) {
    const struct {
        int latitudeRow, latitudeHundredths, longitudeRow, longitudeHundredths;
        float latitude, longitude;
        int markerLeft, markerTop;
    } cases[] = {
        {89, 0, 181, 0, 0.001f, -0.001f, 178, 88},     // "00°N" sits on the pixel of "00°S"
        {90, 50, 180, 25, -0.501f, 0.251f, 178, 88},   // "00°S" and "00°W"
        {30, 33, 361, 7, 59.331f, -180.071f, 358, 29}, // "180°E" lies right of the last column
    };
    Start();
    for (const auto& c : cases) {
        form->ListLat1->SetItemIndex(c.latitudeRow);
        form->ListLat2->SetItemIndex(c.latitudeHundredths);
        form->ListLong1->SetItemIndex(c.longitudeRow);
        form->ListLong2->SetItemIndex(c.longitudeHundredths);
        form->ListLong2Click(form->ListLong2);
        EXPECT_FALSE(MapHover);
        EXPECT_FLOAT_EQ(form->VelCalendar->Latitude(), c.latitude);
        EXPECT_FLOAT_EQ(form->VelCalendar->Longitude(), c.longitude);
        EXPECT_EQ(form->prick->Left(), c.markerLeft);
        EXPECT_EQ(form->prick->Top(), c.markerTop);
        EXPECT_EQ(Lines()[7], IntToStr(c.latitudeHundredths));
        EXPECT_EQ(Lines()[8], IntToStr(c.longitudeHundredths));
    }
}

TEST_F(MainWindow, AMapClickKeepsTheFractionRows) {
    Start();
    form->ListLat2->SetItemIndex(33);
    form->ListLong2->SetItemIndex(7);
    form->mapMouseMove(form->map, {}, 198, 31);
    form->mapClick(form->map);
    EXPECT_EQ(form->latlongdec->Caption(), "59\xB0N.33  18\xB0"
                                           "E.07");
    EXPECT_EQ(form->latlongdeg->Caption(), "59\xB0N\xB0"
                                           "20  18\xB0"
                                           "E\xB0"
                                           "4");
    EXPECT_EQ(form->Listlatdeg->ItemIndex(), 20);
    EXPECT_EQ(form->Listlongdeg->ItemIndex(), 4);
    EXPECT_FLOAT_EQ(form->VelCalendar->Latitude(), 59.331f);
    EXPECT_FLOAT_EQ(form->VelCalendar->Longitude(), -18.071f);
}

TEST_F(MainWindow, TheMinutesListsSetTheHundredths) {
    Start();
    form->RadioGroup1->SetItemIndex(1);
    form->RadioGroup1Click(form->RadioGroup1);
    EXPECT_TRUE(form->Listlatdeg->Visible());
    EXPECT_EQ(form->latlongdeg->Font()->Color(), clWhite);
    EXPECT_EQ(form->latlongdec->Font()->Color(), clSilver);
    EXPECT_EQ(Lines()[11], "1");
    form->Listlatdeg->SetItemIndex(50);
    form->ListlatdegClick(form->Listlatdeg);
    EXPECT_EQ(form->ListLat2->ItemIndex(), 84);
    EXPECT_EQ(form->Listlatdeg->ItemIndex(), 50);
    form->Listlongdeg->SetItemIndex(59);
    form->ListlongdegClick(form->Listlongdeg);
    EXPECT_EQ(form->ListLong2->ItemIndex(), 99);
    EXPECT_EQ(form->Listlongdeg->ItemIndex(), 59);
    form->RadioGroup1->SetItemIndex(0);
    form->RadioGroup1Click(form->RadioGroup1);
    EXPECT_FALSE(form->Listlatdeg->Visible());
    EXPECT_EQ(form->latlongdec->Font()->Color(), clWhite);
    EXPECT_EQ(Lines()[11], "0");
}

// In degrees-and-minutes mode a click on the fraction lists' place lands on the minutes lists
// above them; back in decimal mode it reaches the hundredths again.
TEST_F(MainWindow, TheMinutesListsCoverTheHundredthsOnlyInTheirMode) {
    Start();
    ShowForm(form);
    clock.AdvanceMs(1000);
    UserClick(form->RadioGroup1, form->RadioGroup1->ItemRect(1).Left + 4,
              (form->RadioGroup1->ItemRect(1).Top + form->RadioGroup1->ItemRect(1).Bottom) / 2);
    ASSERT_EQ(form->RadioGroup1->ItemIndex(), 1);
    ASSERT_TRUE(form->Listlatdeg->Visible());
    const TPoint third = Point(10, 2 + 2 * 13 + 6); // the third row shown
    const int minutes = ListRowAt(form->Listlatdeg, third);
    ASSERT_GE(minutes, 0);
    UserClick(form->ListLat2, third.X, third.Y);
    EXPECT_EQ(form->Listlatdeg->ItemIndex(), minutes);
    EXPECT_EQ(form->ListLat2->ItemIndex(), HundredthsFromMinutes(minutes));
    EXPECT_EQ(Lines()[7], IntToStr(HundredthsFromMinutes(minutes)));

    UserClick(form->RadioGroup1, form->RadioGroup1->ItemRect(0).Left + 4,
              (form->RadioGroup1->ItemRect(0).Top + form->RadioGroup1->ItemRect(0).Bottom) / 2);
    ASSERT_EQ(form->RadioGroup1->ItemIndex(), 0);
    ASSERT_FALSE(form->Listlongdeg->Visible());
    const int hundredths = ListRowAt(form->ListLong2, third);
    UserClick(form->ListLong2, third.X, third.Y);
    EXPECT_EQ(form->ListLong2->ItemIndex(), hundredths);
    EXPECT_EQ(Lines()[8], IntToStr(hundredths));
    EXPECT_EQ(form->Listlongdeg->ItemIndex(), MinutesFromHundredths(hundredths));
}

TEST_F(MainWindow, TheRightAlignedReadoutKeepsItsRightEdge) {
    Start();
    const int right = form->latlongdeg->Left() + form->latlongdeg->Width();
    EXPECT_EQ(right, 671);
    form->ListLong1->SetItemIndex(0);
    form->ListLong1Click(form->ListLong1);
    EXPECT_EQ(form->latlongdeg->Left() + form->latlongdeg->Width(), 671);
}

TEST_F(MainWindow, TheZoneAddsTheSummerHourAndTheHalfHour) {
    const struct {
        int row;
        bool summer, half;
        double hours;
        const char* line2;
    } cases[] = {{7, true, true, -3.5, "-3"},
                 {24, true, false, 13, "13"},
                 {7, false, true, -4.5, "-4"},
                 {12, false, false, 0, "0"},
                 {17, false, true, 5.5, "5"}};
    Start();
    clock.AdvanceMs(1000);
    for (const auto& c : cases) {
        form->ListBox3->SetItemIndex(c.row);
        form->Checksommar->SetChecked(c.summer);
        form->Check05->SetChecked(c.half);
        form->ListBox3Click(form->ListBox3);
        EXPECT_EQ(TimeZoneHours, c.hours) << c.row;
        EXPECT_EQ(Lines()[2], c.line2);
        EXPECT_EQ(Lines()[3], IntToStr(c.row));
        EXPECT_EQ(Lines()[4], c.summer ? "1" : "0");
        EXPECT_EQ(Lines()[6], c.half ? "0.5" : "0");
        const TVelCalendar& calendar = *form->VelCalendar;
        const TSkyData expected = ComputeSkyData(calendar.SelectedDate(), c.hours, calendar.Latitude(),
                                                 calendar.Longitude(), calendar.SkyMethod());
        EXPECT_EQ(calendar.SunRiseTime(), expected.Sun.RiseTime);
    }
}

// Every picture that shows the Moon, as the window holds it and as supplied.
struct MoonPictures {
    std::vector<std::pair<const TGraphic*, std::string>> pictures;

    explicit MoonPictures(const TForm1* form) {
        for (int k = 1; k <= 28; ++k) {
            pictures.emplace_back(form->Images[k]->Picture(), NumberedResource("moon", k, ".png"));
            pictures.emplace_back(form->TrayIcons[k]->Icon(), NumberedResource("tray", k, ".ico"));
        }
        const std::pair<const TImage*, const char*> quarters[] = {{form->newimg, "quarter_new.png"},
                                                                  {form->firstimg, "quarter_first.png"},
                                                                  {form->fullimg, "quarter_full.png"},
                                                                  {form->lastimg, "quarter_last.png"}};
        for (const auto& [image, file] : quarters)
            pictures.emplace_back(image->Picture(), std::string(":/pictures/") + file);
    }

    static std::string NumberedResource(const char* prefix, int k, const char* suffix) {
        return std::string(":/pictures/") + prefix + (k < 10 ? "0" : "") + IntToStr(k) + suffix;
    }

    // The names of the pictures that are not the supplied ones turned (or not turned) as asked.
    std::vector<std::string> NotShownAs(bool turned) const {
        std::vector<std::string> wrong;
        for (const auto& [shown, file] : pictures) {
            TIcon supplied; // loads any picture; an icon keeps the transparent pixels as they are
            supplied.LoadFromFile(file);
            if (!SamePixels(shown, &supplied, turned))
                wrong.push_back(file);
        }
        return wrong;
    }
};

// The photographs are the southern view. A place restored north of the equator turns them, the
// four quarter icons and the tray icons by 180 degrees at start, pixel for pixel; one restored
// south keeps them as supplied.
TEST_F(MainWindow, TheRestoredPlaceChoosesTheViewAtStart) {
    const struct {
        const char* row;
        bool turned;
    } cases[] = {{"120", false}, {"90", false}, {"89", true}, {"0", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        WriteFile({c.row, "199", "1", "12", "0", "0", "0", "00", "00", "0", "0", "0"});
        Start();
        EXPECT_EQ(PicturesTurned, c.turned);
        EXPECT_EQ(MoonPictures(form).NotShownAs(c.turned), std::vector<std::string>{});
        EXPECT_TRUE(SameIcon(form->Traymoon->Icon(), form->TrayIcons[SlotPicture(TargetSlot)]->Icon()));
        Stop();
    }
}

// Every change of place that crosses the equator turns the pictures; one that stays on its side
// leaves them. A turned picture is never a mirrored one.
TEST_F(MainWindow, PhotographsShowTheViewOfTheChosenHemisphere) {
    Start(); // the restored row 59 is north
    TBitmap supplied;
    supplied.LoadFromFile(":/pictures/moon05.png");
    TBitmap mirrored;
    mirrored.Assign(&supplied);
    for (int y = 0; y < supplied.Height(); ++y)
        for (int x = 0; x < supplied.Width(); ++x)
            SetPicturePixel(mirrored, supplied.Width() - 1 - x, y, supplied.Pixel(x, y));
    ASSERT_FALSE(SamePixels(&mirrored, &supplied, true)); // the photograph is no symmetric test
    EXPECT_FALSE(SamePixels(form->Images[5]->Picture(), &mirrored, false));

    const auto listRow = [this](int row) {
        return [this, row] {
            form->ListLat1->SetItemIndex(row);
            form->ListLat1Click(form->ListLat1);
        };
    };
    const auto mapAt = [this](int x, int y) {
        return [this, x, y] {
            form->mapMouseMove(form->map, {}, x, y);
            form->mapClick(form->map);
        };
    };
    const struct {
        const char* how;
        std::function<void()> move;
        bool turned;
    } steps[] = {
        {"start at 30 N", [] {}, true},
        {"list 30 S", listRow(120), false},
        {"list 60 S, same side", listRow(150), false},
        {"map 70 N", mapAt(100, 20), true},
        {"list 00 N", listRow(89), true},
        {"map equator, 00 S", mapAt(180, 90), false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.how);
        step.move();
        EXPECT_EQ(PicturesTurned, step.turned);
        EXPECT_EQ(MoonPictures(form).NotShownAs(step.turned), std::vector<std::string>{});
        // The copy in the notification area turns with them.
        EXPECT_TRUE(SameIcon(form->Traymoon->Icon(), form->TrayIcons[SlotPicture(TargetSlot)]->Icon()));
    }
}

// ---------------------------------------------------------------- chrome, tray and restart

TEST_F(MainWindow, TheHelpButtonTogglesThePanel) {
    Start();
    EXPECT_FALSE(form->PanelHelp->Visible());
    form->helpknappClick(form->helpknapp);
    EXPECT_TRUE(form->PanelHelp->Visible());
    form->helpknappClick(form->helpknapp);
    EXPECT_FALSE(form->PanelHelp->Visible());
}

TEST_F(MainWindow, APictureButtonLightsPressesAndRunsItsCommand) {
    Start();
    ShowForm(form);
    TImage* hit = form->helpknapp;
    UserMouseMove(hit, 10, 5);
    EXPECT_TRUE(form->helpimg2->Visible());
    clock.AdvanceMs(300);
    EXPECT_FALSE(form->helpimg2->Visible());
    UserMouseMove(hit, 11, 5);
    EXPECT_TRUE(form->helpimg2->Visible());
    UserMouseDown(hit, 10, 5);
    EXPECT_FALSE(form->Helpimg->Visible());
    EXPECT_TRUE(form->helpimg2->Visible()); // dark only at the next tick
    clock.AdvanceMs(300);
    EXPECT_FALSE(form->helpimg2->Visible());
    UserMouseMove(hit, 12, 5); // while pressed the button does not light
    EXPECT_FALSE(form->helpimg2->Visible());
    UserMouseUp(hit, 12, 5);
    EXPECT_TRUE(form->Helpimg->Visible());
    EXPECT_TRUE(form->PanelHelp->Visible());
}

TEST_F(MainWindow, AReleaseOutsideAPictureButtonRunsNoCommand) {
    Start();
    ShowForm(form);
    TImage* hit = form->hideknapp;
    UserMouseMove(hit, 10, 5);
    UserMouseDown(hit, 10, 5);
    EXPECT_FALSE(form->hideimg->Visible());
    EXPECT_FALSE(form->hideimg2->Visible()); // the hide button darkens its twin at once
    UserMouseUp(hit, 10, 60);
    EXPECT_TRUE(form->hideimg->Visible());
    EXPECT_EQ(HiddenToTray, 0);
    EXPECT_TRUE(Showing(form));
}

TEST_F(MainWindow, TheTrayMenuOpensTheHiddenWindowAndEndsTheProgram) {
    Start();
    ShowForm(form);
    clock.AdvanceMs(1000);
    form->Button2Click(form);
    EXPECT_FALSE(Showing(form));
    EXPECT_EQ(HiddenToTray, 1);
    ASSERT_TRUE(notify.Activate(0, TTrayActivation::Click));
    ASSERT_TRUE(popups.Choose("Open"));
    EXPECT_TRUE(Showing(form));
    EXPECT_EQ(HiddenToTray, 0);
    EXPECT_EQ(form->WindowState(), wsNormal);

    // "Open" while the window is shown leaves it shown.
    // The right button: the notification area shows the menu it was handed.
    ASSERT_TRUE(notify.Activate(0, TTrayActivation::Context));
    ASSERT_TRUE(notify.Choose("Open"));
    EXPECT_TRUE(Showing(form));
    EXPECT_EQ(HiddenToTray, 0);

    form->Button2Click(form);
    ASSERT_TRUE(notify.Activate(0, TTrayActivation::Context));
    EXPECT_EQ(notify.ShownCaptions(), (std::vector<std::string>{"Open", "-", "Exit"}));
    ASSERT_TRUE(notify.Choose("Exit"));
    EXPECT_TRUE(closed);
    EXPECT_FALSE(Showing(form));
    EXPECT_TRUE(shell.Calls().empty());
    EXPECT_TRUE(shell.Programs().empty());
}

// A host that shows the icon's menu itself reports its left click as the icon's activation: it hides
// a shown window as MINIMIZE does and brings back a hidden or minimised one as "Open" does, and no
// menu of the program's pops up.
TEST_F(MainWindow, TheHostsLeftClickHidesTheShownWindowAndShowsItAgain) {
    Start();
    ShowForm(form);
    clock.AdvanceMs(1000);
    ASSERT_TRUE(notify.Activate(0, TTrayActivation::Activate));
    EXPECT_FALSE(Showing(form));
    EXPECT_EQ(HiddenToTray, 1);
    EXPECT_FALSE(form->Timer4->Enabled()) << "hidden as MINIMIZE hides it";

    ASSERT_TRUE(notify.Activate(0, TTrayActivation::Activate));
    EXPECT_TRUE(Showing(form));
    EXPECT_EQ(HiddenToTray, 0);
    EXPECT_TRUE(form->Timer4->Enabled()) << "shown as \"Open\" shows it";

    form->SetWindowState(wsMinimized);
    ASSERT_TRUE(notify.Activate(0, TTrayActivation::Activate));
    EXPECT_TRUE(Showing(form));
    EXPECT_EQ(form->WindowState(), wsNormal);
    EXPECT_EQ(HiddenToTray, 0);

    EXPECT_TRUE(popups.Popups().empty());
    EXPECT_EQ(notify.OpenMenu(), nullptr);
}

// The timers that only change what the window shows, by name, and whether each runs.
std::vector<std::pair<std::string, bool>> WindowTimers(const TForm1* form) {
    std::vector<std::pair<std::string, bool>> running;
    for (const TTimer* timer : {form->Timer1, form->Timer3, form->Timer4, form->Timer5,
                                form->Timerprickrorlig, form->Timerstartaom})
        running.emplace_back(timer->Name(), timer->Enabled());
    return running;
}

// Hidden, the program wakes only for the four-hourly restart: what the animation, the cross-hair
// and a lit twin would have come to is shown at once, and the marker rests.
TEST_F(MainWindow, WhileHiddenOnlyTheRestartTimerRunsAndTheWindowIsLeftAsItsTimersWouldLeaveIt) {
    Start(EncodeDate(2000, 1, 6));
    ShowForm(form);
    clock.AdvanceMs(1000);
    UserMouseMove(form->map, 198, 31);
    UserMouseMove(form->helpknapp, 10, 5);
    form->VelCalendar->SetDay(21); // the animation sets off towards slot 17
    ASSERT_TRUE(form->Timer1->Enabled());
    ASSERT_TRUE(form->latlongmap->Visible());
    ASSERT_TRUE(form->helpimg2->Visible());

    form->Button2Click(form);
    EXPECT_EQ(WindowTimers(form), (std::vector<std::pair<std::string, bool>>{{"Timer1", false},
                                                                             {"Timer3", false},
                                                                             {"Timer4", false},
                                                                             {"Timer5", false},
                                                                             {"Timerprickrorlig", false},
                                                                             {"Timerstartaom", true}}));
    EXPECT_EQ(ShownSlot, 17);
    EXPECT_TRUE(PhaseSlots[17]->Visible());
    EXPECT_EQ(VisibleSlotPictures(), 1);
    EXPECT_FALSE(form->latlongmap->Visible());
    EXPECT_FALSE(form->helpimg2->Visible());
    EXPECT_FALSE(Showing(form));

    // A new computation while hidden goes straight to its picture and keeps the window hidden.
    form->VelCalendar->SetDay(15);
    EXPECT_FALSE(form->Timer1->Enabled());
    EXPECT_EQ(ShownSlot, 10);
    EXPECT_EQ(VisibleSlotPictures(), 1);
    EXPECT_FALSE(Showing(form));

    const int left = form->prickvanst->Left();
    clock.AdvanceMs(60 * 1000);
    EXPECT_EQ(form->prickvanst->Left(), left);
}

TEST_F(MainWindow, OpenedAgainTheMarkerBlinksAndItsDashesDrift) {
    Start();
    ShowForm(form);
    clock.AdvanceMs(1000);
    form->Button2Click(form);
    ASSERT_TRUE(notify.Activate(0, TTrayActivation::Click));
    ASSERT_TRUE(popups.Choose("Open"));
    EXPECT_TRUE(form->Timer4->Enabled());
    EXPECT_TRUE(form->Timerprickrorlig->Enabled());
    const int left = form->prickvanst->Left();
    const bool shown = form->prick->Visible();
    clock.AdvanceMs(100);
    EXPECT_EQ(form->prickvanst->Left(), left - 1);
    clock.AdvanceMs(2000);
    EXPECT_NE(form->prick->Visible(), shown);
}

TEST_F(MainWindow, MinimisedTheWindowsTimersRestUntilItIsRestored) {
    Start();
    ShowForm(form);
    clock.AdvanceMs(1000);
    form->SetWindowState(wsMinimized);
    EXPECT_FALSE(form->Timer4->Enabled());
    EXPECT_FALSE(form->Timerprickrorlig->Enabled());
    EXPECT_TRUE(form->Timerstartaom->Enabled());
    form->SetWindowState(wsNormal);
    EXPECT_TRUE(form->Timer4->Enabled());
    EXPECT_TRUE(form->Timerprickrorlig->Enabled());
}

// The highlight timer runs only while a twin is lit, ticking 300 ms after the lighting.
TEST_F(MainWindow, TheHighlightTimerRunsOnlyWhileATwinIsLit) {
    Start();
    ShowForm(form);
    clock.AdvanceMs(1000);
    EXPECT_FALSE(form->Timer5->Enabled());
    UserMouseMove(form->saveknapp, 10, 5);
    EXPECT_TRUE(form->saveimg2->Visible());
    EXPECT_TRUE(form->Timer5->Enabled());
    clock.AdvanceMs(299);
    EXPECT_TRUE(form->saveimg2->Visible());
    clock.AdvanceMs(1);
    EXPECT_FALSE(form->saveimg2->Visible());
    EXPECT_FALSE(form->Timer5->Enabled());
}

// MINIMIZE hides the window only into a notification area that shows the icon now; without one
// the window goes to the task bar, where it keeps a button, so that it can always come back.
TEST_F(MainWindow, MinimizeHidesOnlyIntoANotificationAreaThatShowsTheIcon) {
    const struct {
        const char* Name;
        bool TrayAtStart;
        bool TrayAtMinimize;
        bool Hidden;
    } cases[] = {
        {"a notification area throughout", true, true, true},
        {"none at all", false, false, false},
        {"one that appeared after the start", false, true, true},
        {"one that went after the start", true, false, false},
    };
    for (const auto& c : cases) {
        notify.SetAreaPresent(c.TrayAtStart);
        Start();
        EXPECT_EQ(Application->ShowTaskBarButtons(), !c.TrayAtStart) << c.Name;
        clock.AdvanceMs(1000);
        notify.SetAreaPresent(c.TrayAtMinimize);
        UserClick(form->hideknapp, 10, 5);
        EXPECT_EQ(Showing(form), !c.Hidden) << c.Name;
        EXPECT_EQ(HiddenToTray, c.Hidden ? 1 : 0) << c.Name;
        EXPECT_EQ(form->WindowState(), c.Hidden ? wsNormal : wsMinimized) << c.Name;
        EXPECT_EQ(Application->ShowTaskBarButtons(), !c.Hidden) << c.Name;
        EXPECT_EQ(notify.Shown().size(), c.TrayAtStart || c.TrayAtMinimize ? 1u : 0u) << c.Name;
        // The end of the phase animation hides a window only when it is hidden to the tray.
        clock.AdvanceMs(5000);
        EXPECT_EQ(Showing(form), !c.Hidden) << c.Name;
        notify.SetAreaPresent(true);
        Stop();
    }
}

TEST_F(MainWindow, StartMinimizedWithoutANotificationAreaMinimisesAfterOneSecond) {
    WriteFile({"59", "199", "1", "12", "0", "0", "0", "00", "00", "0", "1", "0"});
    notify.SetAreaPresent(false);
    Start();
    EXPECT_TRUE(Application->ShowTaskBarButtons());
    clock.AdvanceMs(1000);
    EXPECT_EQ(StartHidden, 0);
    EXPECT_TRUE(Showing(form));
    EXPECT_EQ(form->WindowState(), wsMinimized);
    EXPECT_EQ(HiddenToTray, 0);
    clock.AdvanceMs(100);
    EXPECT_EQ(VisibleSlotPictures(), 1) << "the animation runs as after a hide";
}

// A user without a tray minimises, brings the window back from the task bar, starts a tray, and
// MINIMIZE then hides into it as usual; "Open" restores it.
TEST_F(MainWindow, ANotificationAreaThatAppearsLaterTakesTheWindowAtTheNextMinimize) {
    notify.SetAreaPresent(false);
    Start();
    ShowForm(form);
    clock.AdvanceMs(1000);
    UserClick(form->hideknapp, 10, 5);
    ASSERT_EQ(form->WindowState(), wsMinimized);
    form->SetWindowState(wsNormal); // the task-bar button
    notify.SetAreaPresent(true);
    EXPECT_TRUE(Application->ShowTaskBarButtons()) << "nothing changes before the next MINIMIZE";
    UserClick(form->hideknapp, 10, 5);
    EXPECT_FALSE(Showing(form));
    EXPECT_EQ(HiddenToTray, 1);
    EXPECT_FALSE(Application->ShowTaskBarButtons());
    ASSERT_TRUE(notify.Activate(0, TTrayActivation::Click));
    ASSERT_TRUE(popups.Choose("Open"));
    EXPECT_TRUE(Showing(form));
    EXPECT_EQ(form->WindowState(), wsNormal);
}

// The relaunched copy is told how the window was, and starts so whatever the saved choice.
TEST_F(MainWindow, TheRelaunchKeepsTheWindowHiddenOrShown) {
    const struct {
        const char* Name;
        bool Tray;
        bool Minimize;
        const char* Argument;
    } cases[] = {
        {"shown", true, false, "--shown"},
        {"hidden to the tray", true, true, "--hidden"},
        {"minimised without a tray", false, true, "--hidden"},
    };
    for (const auto& c : cases) {
        notify.SetAreaPresent(c.Tray);
        Start();
        clock.AdvanceMs(1000);
        if (c.Minimize)
            form->Button2Click(form);
        clock.AdvanceMs(4LL * 3600 * 1000 - 1000);
        ASSERT_TRUE(closed) << c.Name;
        ASSERT_EQ(shell.Programs().size(), 1u) << c.Name;
        EXPECT_EQ(shell.Programs()[0].Arguments, std::vector<std::string>{c.Argument}) << c.Name;
        notify.SetAreaPresent(true);
        Stop();
    }
}

TEST_F(MainWindow, TheCommandLineChoiceOverridesTheSavedStartHiddenChoice) {
    const struct {
        const char* Line10;
        TStartWindow Choice;
        bool Hidden;
    } cases[] = {
        {"0", TStartWindow::Saved, false}, {"1", TStartWindow::Saved, true},
        {"0", TStartWindow::Hidden, true}, {"1", TStartWindow::Hidden, true},
        {"0", TStartWindow::Shown, false}, {"1", TStartWindow::Shown, false},
    };
    for (const auto& c : cases) {
        WriteFile({"59", "199", "1", "12", "0", "0", "0", "00", "00", "0", c.Line10, "0"});
        StartWindow = c.Choice;
        Start();
        EXPECT_EQ(form->CheckStart->Checked(), std::string(c.Line10) == "1")
            << "the box shows the saved choice";
        clock.AdvanceMs(1000);
        EXPECT_EQ(Showing(form), !c.Hidden) << c.Line10 << " " << static_cast<int>(c.Choice);
        Stop();
    }
}

// The relaunch of a hidden window and the session's autostart pass "--hidden": the window does not
// show for the second before the start-up hides it.
TEST_F(MainWindow, StartedHiddenTheWindowNeverFlashesUp) {
    Start();
    const TPoint placed{form->Left(), form->Top()};
    Stop();
    for (const bool tray : {true, false}) {
        notify.SetAreaPresent(tray);
        StartWindow = TStartWindow::Hidden;
        Start();
        EXPECT_EQ(Showing(form), !tray) << tray;
        EXPECT_EQ(form->WindowState(), tray ? wsNormal : wsMinimized) << tray;
        clock.AdvanceMs(1000);
        EXPECT_EQ(Showing(form), !tray) << tray;
        EXPECT_EQ(form->WindowState(), tray ? wsNormal : wsMinimized) << tray;
        EXPECT_EQ(HiddenToTray, tray ? 1 : 0) << tray;
        if (tray) {
            ASSERT_TRUE(notify.Activate(0, TTrayActivation::Click));
            ASSERT_TRUE(popups.Choose("Open"));
            EXPECT_TRUE(Showing(form));
            EXPECT_EQ(form->Left(), placed.X) << "placed as at a normal start";
            EXPECT_EQ(form->Top(), placed.Y);
        }
        notify.SetAreaPresent(true);
        Stop();
    }
}

TEST_F(MainWindow, RelaunchesItsOwnFileByTheExactBytesOfItsPathAfterFourHoursOnce) {
    Start();
    ShowForm(form);
    messages.Clear();
    clock.AdvanceMs(4LL * 3600 * 1000 - 1);
    EXPECT_FALSE(RestartPending);
    clock.AdvanceMs(1);
    EXPECT_TRUE(RestartPending);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(Showing(form));
    EXPECT_TRUE(shell.Calls().empty()); // not through the shell's lookup and code page
    ASSERT_EQ(shell.Programs().size(), 1u);
    EXPECT_EQ(shell.Programs()[0].Path, fs::read_symlink("/proc/self/exe").native());
    EXPECT_EQ(shell.Programs()[0].Arguments, std::vector<std::string>{"--shown"});
    EXPECT_TRUE(messages.Texts().empty());
    form->Close();
    EXPECT_EQ(shell.Programs().size(), 1u);
    Stop(); // the end of the message loop frees the window and with it the icon
    EXPECT_TRUE(notify.Shown().empty());
}

// A failed relaunch ended the program for good, silently.
TEST_F(MainWindow, WhenItCannotRelaunchItSaysSoStaysOpenAndTriesAgainLater) {
    Start();
    ShowForm(form);
    messages.Clear();
    shell.SetResult(SE_ERR_FNF);
    clock.AdvanceMs(4LL * 3600 * 1000);
    EXPECT_EQ(shell.Programs().size(), 1u);
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"The program could not restart itself and stays open"});
    EXPECT_TRUE(Showing(form));
    EXPECT_FALSE(RestartPending);
    shell.SetResult(SHELL_EXECUTE_SUCCESS);
    clock.AdvanceMs(4LL * 3600 * 1000);
    EXPECT_EQ(shell.Programs().size(), 2u);
    EXPECT_FALSE(Showing(form));
    EXPECT_EQ(messages.Texts().size(), 1u);
}

TEST_F(MainWindow, AUserCloseAfterAFailedRelaunchEndsTheProgramWithoutOne) {
    Start();
    ShowForm(form);
    shell.SetResult(SE_ERR_FNF);
    clock.AdvanceMs(4LL * 3600 * 1000);
    ASSERT_TRUE(Showing(form));
    form->Close();
    EXPECT_FALSE(Showing(form));
    EXPECT_EQ(shell.Programs().size(), 1u);
}

// A folder with the program files a relaunch may meet.
class ProgramFolder : public ::testing::Test {
protected:
    void SetUp() override {
        std::string name = fs::temp_directory_path() / "nivara-program-XXXXXX";
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        root = name;
    }
    void TearDown() override { fs::remove_all(root); }
    // A copy of a real program, so that the system can run it.
    fs::path Install(const std::string& name) const {
        const fs::path path = root / name;
        fs::create_directories(path.parent_path());
        fs::copy_file("/bin/sleep", path, fs::copy_options::overwrite_existing);
        return path;
    }
    fs::path root;
};

TEST_F(ProgramFolder, ARunningProgramIsStartedAgainByItsPathAsItIs) {
    const std::string names[] = {
        "Nivara3 ", // the neighbour "Nivara3" must not be taken for it
        "\xD0\xB4\xD0\xBC\xD0\xB8\xD1\x82\xD1\x80\xD0\xB8\xD0\xB9/Nivara3",
        "odd (deleted)", // a name that merely looks like the system's mark
    };
    Install("Nivara3");
    for (const std::string& name : names) {
        const std::string path = Install(name).native();
        EXPECT_EQ(RelaunchPath(path), path);
    }
    EXPECT_EQ(RelaunchPath((root / "missing").native()), "");
}

// A package upgrade replaces the running file: /proc/<pid>/exe then reads "<path> (deleted)".
TEST_F(ProgramFolder, AfterAnUpgradeTheProgramAsInstalledIsStartedAndWithoutOneNothing) {
    const fs::path program = Install("bin/nivara");
    const int process = StartProgramFile(program.native(), {"30"});
    ASSERT_GT(process, 0);
    const fs::path link = "/proc/" + std::to_string(process) + "/exe";
    // Installed as dpkg does: the new file is renamed over the old one.
    const fs::path upgrade = Install("bin/nivara.dpkg-new");
    fs::rename(upgrade, program);
    const std::string text = fs::read_symlink(link).native();
    EXPECT_EQ(text, program.native() + " (deleted)");
    EXPECT_EQ(RelaunchPath(text), program.native());
    fs::remove(program); // removed, not upgraded
    EXPECT_EQ(RelaunchPath(text), "");
    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
}

TEST_F(MainWindow, AUserClickOnTheMapChoosesThePlace) {
    Start();
    ShowForm(form);
    UserMouseMove(form->map, 198, 31);
    UserClick(form->map, 198, 31);
    EXPECT_EQ(form->ListLat1->ItemIndex(), 30);
    EXPECT_EQ(form->ListLong1->ItemIndex(), 199);
}

// The whole window drawn offscreen, checked where a fault would show: the background, the shown
// photograph, the place marker on the map and a lit button.
TEST_F(MainWindow, TheRenderedWindowShowsBackgroundPhotoMarkerAndALitButton) {
    WriteFile({"30", "199", "1", "12", "0", "0", "0", "00", "00", "0", "0", "0"}); // 59 N, 18 E
    Start(EncodeDate(2000, 1, 21));
    ShowForm(form);
    for (int tick = 0; tick < 5; ++tick)
        clock.AdvanceMs(100); // the animation reaches slot 5 of 17 within the first second
    UserMouseMove(form->helpknapp, 50, 8);
    const auto window = RenderControl(form);
    ASSERT_EQ(window->Width(), 800);
    ASSERT_EQ(window->Height(), 480);

    const TBitmap* background = form->Image29->Picture();
    for (const TPoint p : {Point(3, 475), Point(150, 470), Point(685, 300)})
        EXPECT_EQ(window->Pixel(p.X, p.Y), background->Pixel(p.X, p.Y)) << p.X << "," << p.Y;

    TImage* photo = PhaseSlots[ShownSlot];
    ASSERT_TRUE(photo->Visible());
    // Photographs lie at (10, 10) of the photo panel, which starts at (0, -8).
    for (const TPoint p : {Point(150, 150), Point(60, 150), Point(240, 150)})
        EXPECT_EQ(window->Pixel(photo->Left() + p.X, photo->Top() - 8 + p.Y),
                  photo->Picture()->Pixel(p.X, p.Y))
            << p.X;

    ASSERT_TRUE(form->prick->Visible());
    const TColor dot = form->prick->Picture()->Pixel(1, 1);
    EXPECT_EQ(window->Pixel(311 + form->prick->Left() + 1, 235 + form->prick->Top() + 1), dot);
    EXPECT_NE(window->Pixel(311 + form->prick->Left() + 1, 235 + form->prick->Top() + 1),
              form->map->Picture()->Pixel(form->prick->Left() + 1, form->prick->Top() + 1));

    ASSERT_TRUE(form->helpimg2->Visible());
    const TColor lit = form->helpimg2->Picture()->Pixel(5, 8);
    EXPECT_EQ(window->Pixel(690 + 5, 130 + 8), lit);
    EXPECT_NE(lit, form->Helpimg->Picture()->Pixel(5, 8));
}

// The calendar raises its click first, for the day still selected, and then its change for the
// clicked one; the display ends on the clicked day.
TEST_F(MainWindow, AUserClickOnADayShowsThatDay) {
    Start(EncodeDate(2000, 1, 6));
    ShowForm(form);
    clock.AdvanceMs(1000);
    messages.Clear();
    TVelCalendar* calendar = form->VelCalendar;
    // Listen in on the two events the form is bound to, keeping its handlers.
    std::vector<std::string> events;
    const TNotifyEvent onClick = calendar->OnClick, onChange = calendar->OnChange;
    calendar->OnClick = [&](TObject* Sender) {
        events.push_back("click on " + IntToStr(calendar->Day()));
        onClick(Sender);
    };
    calendar->OnChange = [&](TObject* Sender) {
        events.push_back("change to " + IntToStr(calendar->Day()));
        onChange(Sender);
    };
    const int offset = calendar->FirstDayOffset();
    const TRect cell = calendar->CellRect((21 - offset) % 7, (21 - offset) / 7 + 1);
    UserClick(calendar, (cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2);
    EXPECT_EQ(events, (std::vector<std::string>{"click on 6", "change to 21"}));
    EXPECT_EQ(calendar->Day(), 21);
    EXPECT_EQ(TargetSlot, 17);
    EXPECT_EQ(form->fullmoon->Caption(), "21");
    calendar->UpdateCalendar(TimeZoneHours);
    EXPECT_EQ(form->uppgang->Caption(), TimeToStr(calendar->MoonRiseTime()));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{});
}

// ---------------------------------------------------------------- the window's layout

TControl* ControlNamed(const TForm1* form, const std::string& name) {
    auto* control = dynamic_cast<TControl*>(form->FindComponent(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
}

// Places, sizes, containers and visibility of the controls after start-up.
TEST_F(MainWindow, EveryControlLiesInItsPlaceWithItsSize) {
    Start();
    const struct {
        const char* name;
        const char* parent;
        int left, top, width, height;
        bool visible;
    } cases[] = {
        {"Image29", "Form1", 0, 0, 800, 480, true},
        {"Panel1", "Form1", 0, -8, 310, 310, true},
        {"Image23", "Panel1", 5, 5, 300, 300, false},
        {"Image28", "Panel1", 5, 2, 300, 300, false},
        {"Image1", "Panel1", 10, 10, 300, 300, false},
        {"Image15", "Panel1", 10, 10, 300, 300, false},
        {"PanelHelp", "Panel1", 0, 8, 307, 305, false},
        {"newimg", "Form1", 7, 312, 30, 30, true},
        {"firstimg", "Form1", 7, 352, 30, 30, true},
        {"fullimg", "Form1", 7, 392, 30, 30, true},
        {"lastimg", "Form1", 7, 432, 30, 30, true},
        {"Imagelat", "Form1", 166, 311, 9, 45, true},
        {"Imagelong", "Form1", 166, 359, 11, 56, true},
        {"ListLat1", "Form1", 179, 310, 73, 52, true},
        {"ListLat2", "Form1", 253, 310, 56, 52, true},
        {"Listlatdeg", "Form1", 253, 310, 56, 52, false},
        {"ListLong1", "Form1", 179, 362, 73, 52, true},
        {"ListLong2", "Form1", 253, 362, 56, 52, true},
        {"Listlongdeg", "Form1", 253, 362, 56, 52, false},
        {"RadioGroup1", "Form1", 176, 415, 133, 59, true},
        {"Check05", "Form1", 388, 8, 110, 14, true},
        {"Checksommar", "Form1", 516, 8, 100, 14, true},
        {"ListBox3", "Form1", 310, 24, 360, 61, true},
        {"CheckStart", "Form1", 516, 88, 156, 14, true},
        {"ListBox1", "Form1", 311, 104, 50, 129, true},
        {"ListBox2", "Form1", 363, 104, 41, 129, true},
        {"VelCalendar", "Form1", 406, 104, 265, 129, true},
        {"Checkfiske", "Form1", 518, 214, 153, 19, true},
        {"Panelmap", "Form1", 311, 235, 360, 180, true},
        {"map", "Panelmap", 0, 0, 360, 180, true},
        {"vansterhoger1", "Panelmap", 0, 32, 360, 1, false},
        {"uppner1", "Panelmap", 0, 0, 1, 180, false},
        {"exitimg", "Form1", 690, 16, 99, 16, true},
        {"exitimg2", "Form1", 690, 16, 99, 16, false},
        {"exitknapp", "Form1", 688, 15, 105, 19, true},
        {"hideimg", "Form1", 690, 45, 99, 16, true},
        {"hideimg2", "Form1", 690, 45, 99, 16, false},
        {"hideknapp", "Form1", 688, 44, 105, 19, true},
        {"saveimg", "Form1", 690, 74, 99, 16, true},
        {"saveimg2", "Form1", 690, 74, 99, 16, false},
        {"saveknapp", "Form1", 688, 72, 105, 20, true},
        {"changeimg", "Form1", 690, 101, 98, 18, true},
        {"changeimg2", "Form1", 690, 101, 98, 18, false},
        {"changeknapp", "Form1", 688, 100, 105, 20, true},
        {"Helpimg", "Form1", 690, 130, 99, 16, true},
        {"helpimg2", "Form1", 690, 130, 99, 16, false},
        {"helpknapp", "Form1", 688, 129, 105, 20, true},
        {"Imagestrack2", "Form1", 699, 281, 10, 7, true},
        {"Imagedstrack", "Form1", 699, 313, 10, 7, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TControl* control = ControlNamed(form, c.name);
        ASSERT_NE(control, nullptr);
        ASSERT_NE(control->Parent(), nullptr);
        EXPECT_EQ(control->Parent()->Name(), c.parent);
        EXPECT_EQ(control->Left(), c.left);
        EXPECT_EQ(control->Top(), c.top);
        EXPECT_EQ(control->Width(), c.width);
        EXPECT_EQ(control->Height(), c.height);
        EXPECT_EQ(control->Visible(), c.visible);
        // A picture shows its bitmap at its natural size; the hit areas carry none.
        if (const auto* image = dynamic_cast<const TImage*>(control)) {
            const TBitmap* bitmap = image->Picture();
            if (std::string(c.name).find("knapp") == std::string::npos) {
                EXPECT_EQ(bitmap->Width(), c.width);
                EXPECT_EQ(bitmap->Height(), c.height);
            } else {
                EXPECT_EQ(bitmap->Width(), 0);
            }
        }
    }
    EXPECT_EQ(form->ClientWidth(), 800);
    EXPECT_EQ(form->ClientHeight(), 480);

    // Only these pictures leave out the colour of their bottom-left pixel.
    const std::set<std::string> transparent = {"map",       "prick",        "Imagelat",
                                               "Imagelong", "Imagestrack2", "Imagedstrack"};
    int pictures = 0;
    for (int i = 0; i < form->ComponentCount(); ++i)
        if (const auto* image = dynamic_cast<const TImage*>(form->Components(i))) {
            ++pictures;
            EXPECT_EQ(image->Transparent(), transparent.count(image->Name()) == 1) << image->Name();
        }
    EXPECT_EQ(pictures, 1 + 28 + 4 + 2 + 10 + 15 + 2);
}

// Captions, colours and fonts of the panels, boxes, the radio group and the lists.
TEST_F(MainWindow, ThePanelsBoxesAndListsHaveTheirCaptionsAndColours) {
    Start();
    enum Weight { Bold, Normal };
    const struct {
        const char* name;
        const char* caption; // null: not checked
        TColor color, fontColor;
        Weight weight;
    } cases[] = {
        {"Panel1", nullptr, clBlack, clWindowText, Normal},
        {"PanelHelp", nullptr, clBlack, clWhite, Normal},
        {"Check05", "+0.5h (+30 min)", clBlack, clWhite, Bold},
        {"Checksommar", "Summer Time", clBlack, clWhite, Bold},
        {"CheckStart", "Start Program Minimized", clBlack, clWhite, Bold},
        {"Checkfiske", "Show Good Fish Days", clBlack, clWhite, Bold},
        {"RadioGroup1", "Show Lat. / Long.", clWhite, clBlack, Normal},
        {"ListBox3", nullptr, clWindow, clWindowText, Normal},
        {"ListLat1", nullptr, clWindow, clWindowText, Normal},
        {"Listlongdeg", nullptr, clWindow, clWindowText, Normal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TControl* control = ControlNamed(form, c.name);
        ASSERT_NE(control, nullptr);
        if (c.caption) {
            EXPECT_EQ(control->Caption(), c.caption);
        }
        EXPECT_EQ(control->Color(), c.color);
        EXPECT_EQ(control->Font()->Color(), c.fontColor);
        EXPECT_EQ(control->Font()->Style().Contains(fsBold), c.weight == Bold);
        EXPECT_EQ(control->Font()->Height(), -11);
    }
    for (const TPanel* panel : {form->Panel1, form->PanelHelp, form->Panelmap})
        EXPECT_EQ(panel->BevelOuter(), bvNone) << panel->Name();
    EXPECT_EQ(form->RadioGroup1->Items()->Count(), 2);
    EXPECT_EQ(form->RadioGroup1->Items()->Strings(0), "Decimal Degrees");
    EXPECT_EQ(form->RadioGroup1->Items()->Strings(1), "Degrees, Minutes");
    EXPECT_EQ(form->Caption(), "Nivara 3.3 - the Southern Hemisphere");
    EXPECT_EQ(form->Traymoon->Hint(), "Nivara SH");
}

// Where each label starts, in its font: bold white at height 11 unless the layout says otherwise.
TEST_F(MainWindow, EveryLabelHasItsPlaceFontAndColour) {
    Start();
    enum Weight { Bold, Normal };
    const struct {
        const char* name;
        int left, top; // the right edge instead for a right-aligned label
        TColor color;
        Weight weight;
        int height;
        bool underlined;
    } cases[] = {
        {"Label9", 2, 294, clWhite, Normal, -11, false},
        {"Label5", 40, 320, clWhite, Bold, -11, false},
        {"Label8", 40, 440, clWhite, Bold, -11, false},
        {"newmoon", 114, 320, clWhite, Bold, -11, false},
        {"lastq", 114, 440, clWhite, Bold, -11, false},
        {"Label17", 313, 7, clWhite, Bold, -11, false},
        {"Label1", 311, 87, clWhite, Bold, -11, false},
        {"Label2", 363, 87, clWhite, Bold, -11, false},
        {"Label4", 409, 87, clWhite, Bold, -11, false},
        {"latlongmap", 0, 160, clWhite, Bold, -16, false},
        {"latlongdec", 314, 415, clWhite, Bold, -13, false},
        {"latlongdeg", 671, 415, clSilver, Bold, -13, false},
        {"Labeldec", 314, 432, clWhite, Bold, -11, false},
        {"Labeldeg", 671, 432, clSilver, Bold, -11, false},
        {"Label10", 314, 448, clWhite, Bold, -11, false},
        {"Label3", 314, 461, clWhite, Normal, -11, false},
        {"UrlLabel1", -1, 461, clYellow, Normal, -11, true},
        {"UrlLabel3", -1, 461, clYellow, Normal, -11, true},
        {"Label15", 678, 454, clWhite, Normal, -11, false},
        {"UrlLabel2", -1, 454, clYellow, Normal, -11, true},
        {"Label11", 698, 169, clWhite, Bold, -11, false},
        {"uppgang", 698, 182, clWhite, Bold, -11, false},
        {"Label19", 698, 265, clWhite, Bold, -11, false},
        {"ManFasVarde", 711, 278, clWhite, Bold, -11, false},
        {"Label22", 698, 297, clWhite, Bold, -11, false},
        {"mandistans", 711, 310, clWhite, Bold, -11, false},
        {"Label16", 698, 343, clBlack, Bold, -11, false},
        {"soluppgang", 698, 356, clBlack, Bold, -11, false},
        {"Label21", 698, 374, clBlack, Bold, -11, false},
        {"solhogstupp", 698, 387, clBlack, Bold, -11, false},
        {"Label18", 698, 406, clBlack, Bold, -11, false},
        {"solnedgang", 698, 419, clBlack, Bold, -11, false},
        {"Label23", 8, 4, clWhite, Bold, -13, false},
        {"Label25", 8, 22, clWhite, Normal, -11, true},
        {"Label33", 10, 50, clWhite, Normal, -11, false},
        {"Label28", 21, 78, clWhite, Normal, -11, false},
        {"Label31", 20, 134, clWhite, Normal, -11, false},
        {"Label12", 8, 168, clWhite, Normal, -11, true},
        {"Label20", 8, 182, clWhite, Normal, -11, false},
        {"Label34", 8, 202, clWhite, Normal, -11, true},
        {"Label35", 8, 216, clWhite, Normal, -11, false},
        {"LabelKeys", 8, 236, clWhite, Normal, -11, true},
        {"LabelKeysMap", 8, 278, clWhite, Normal, -11, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* label = dynamic_cast<TLabel*>(ControlNamed(form, c.name));
        ASSERT_NE(label, nullptr);
        if (label->Alignment() == taRightJustify) {
            EXPECT_EQ(label->Left() + label->Width(), c.left);
        } else if (c.left >= 0) {
            EXPECT_EQ(label->Left(), c.left);
        }
        EXPECT_EQ(label->Top(), c.top);
        const TFont* font = label->Font();
        EXPECT_EQ(font->Color(), c.color);
        EXPECT_EQ(font->Style().Contains(fsBold), c.weight == Bold);
        EXPECT_EQ(font->Style().Contains(fsUnderline), c.underlined);
        EXPECT_EQ(font->Height(), c.height);
        // Only the map's read-out paints its background.
        EXPECT_EQ(label->Transparent(), label != form->latlongmap);
    }
    EXPECT_EQ(form->latlongmap->Color(), clBlack);
}

// The width a text takes in a control's font.
int TextWidthIn(const TControl* control, const std::string& text) {
    return TextWidth(*control->Font(), text);
}

// Each text keeps its last character inside its place: the help lines inside the panel, the
// captions of the boxes and the radio group inside their controls, the labels clear of their
// neighbours, the links over the texts they belong to.
TEST_F(MainWindow, EveryTextFitsItsPlace) {
    Start();
    // The help's lines lie one under the other within the part of the panel that shows.
    std::vector<const TControl*> lines;
    for (const TControl* line : ChildControls(form->PanelHelp)) {
        EXPECT_LE(line->Left() + line->Width(), form->PanelHelp->Width()) << line->Name();
        lines.push_back(line);
    }
    std::sort(lines.begin(), lines.end(), [](const TControl* a, const TControl* b) { return a->Top() < b->Top(); });
    for (std::size_t i = 1; i < lines.size(); ++i)
        EXPECT_LE(lines[i - 1]->Top() + lines[i - 1]->Height(), lines[i]->Top()) << lines[i]->Name();
    const int shownHeight =
        std::min(form->PanelHelp->Height(), form->Panel1->Height() - form->PanelHelp->Top());
    EXPECT_LE(lines.back()->Top() + lines.back()->Height(), shownHeight) << lines.back()->Name();
    for (const TCheckBox* box : {form->Check05, form->Checksommar, form->CheckStart, form->Checkfiske})
        EXPECT_LE(17 + TextWidthIn(box, box->Caption()), box->Width()) << box->Name();
    for (int i = 0; i < form->RadioGroup1->Items()->Count(); ++i)
        EXPECT_LE(form->RadioGroup1->ItemRect(i).Left + 17 +
                      TextWidthIn(form->RadioGroup1, form->RadioGroup1->Items()->Strings(i)),
                  form->RadioGroup1->ItemRect(i).Right)
            << i;

    const auto right = [](const TControl* c) { return c->Left() + c->Width(); };
    // Captions end before their values begin.
    for (const TLabel* caption : {form->Label5, form->Label6, form->Label7, form->Label8})
        EXPECT_LT(right(caption), form->newmoon->Left()) << caption->Name();
    EXPECT_LT(right(form->Label17), form->Check05->Left());
    EXPECT_LT(right(form->Label1), form->Label2->Left());
    EXPECT_LT(right(form->Label2), form->Label4->Left());
    EXPECT_LT(right(form->Label9), form->Panel1->Width());
    // Under the map: clear of the right column, the two read-outs of each other at their longest.
    for (const TLabel* label : {form->Label10, form->Label3, form->Labeldec})
        EXPECT_LE(right(label), 680) << label->Name();
    EXPECT_LT(right(form->Labeldec), form->Labeldeg->Left());
    EXPECT_LT(form->latlongdec->Left() + TextWidthIn(form->latlongdec, DecimalReadout(0, 99, 0, 99)),
              671 - TextWidthIn(form->latlongdeg, DegreesMinutesReadout(0, 99, 0, 99)));
    // The right column, inside the window.
    for (const TLabel* label : {form->Label11, form->Label14, form->Label13, form->Label19, form->Label22,
                                form->Label16, form->Label21, form->Label18})
        EXPECT_LE(right(label), 800) << label->Name();
    EXPECT_LE(right(form->UrlLabel2), 800);
    EXPECT_LE(right(form->mandistans), 800);
    // The links cover exactly the last parts of their lines.
    EXPECT_NEAR(right(form->UrlLabel2), right(form->Label15), 1);
    EXPECT_NEAR(right(form->UrlLabel3), right(form->Label3), 1);
    EXPECT_LT(right(form->UrlLabel1), form->UrlLabel3->Left());
    EXPECT_GT(form->UrlLabel1->Left(), form->Label3->Left());
}

// The help panel, drawn over the photo area, hides the photograph and its "+/- 1 day" label and
// leaves the quarter dates below free.
TEST_F(MainWindow, TheHelpPanelCoversThePhotoButNotTheQuarterDates) {
    Start(EncodeDate(2000, 1, 21)); // full moon: the photograph is bright in its middle
    ShowForm(form);
    for (int tick = 0; tick < 30; ++tick)
        clock.AdvanceMs(100);
    const auto before = RenderControl(form);
    form->ButtonHelpknappClick(form);
    const auto after = RenderControl(form);
    const TPoint photoMiddle = Point(160, 150), dayLabel = Point(2 + form->Label9->Width() / 2, 294 - 8 + 6);
    EXPECT_NE(before->Pixel(photoMiddle.X, photoMiddle.Y), clBlack);
    for (const TPoint p : {photoMiddle, dayLabel, Point(5, 300), Point(300, 20)})
        EXPECT_EQ(after->Pixel(p.X, p.Y), clBlack) << p.X << "," << p.Y;
    // The help text is drawn: some pixel of its first line is white.
    bool white = false;
    for (int x = 8; x < 40 && !white; ++x)
        for (int y = 8; y < 22 && !white; ++y)
            white = after->Pixel(x, y) == clWhite;
    EXPECT_TRUE(white);
    for (int y = 305; y < 480; y += 7)
        for (const int x : {20, 80, 150})
            EXPECT_EQ(after->Pixel(x, y), before->Pixel(x, y)) << x << "," << y;
}

} // namespace
