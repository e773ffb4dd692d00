#include "Application.h"
#include "CommandLine.h"
#include "LiveServices.h"
#include "SingleInstance.h"
#include "StartupSky.h"
#include "Translation.h"
#include "nivara3Unit.h"

#include <iostream>
#include <optional>

int main(int argc, char** argv) {
    // Answered before the window system starts, so they work where there is no display.
    const TCommandLine commandLine = ParseCommandLine({argv + 1, argv + argc});
    if (!commandLine.Error.empty()) {
        std::cerr << "nivara: " << commandLine.Error << '\n' << UsageText();
        return 2;
    }
    if (commandLine.Help || commandLine.Version) {
        std::cout << (commandLine.Help ? HelpText() : VersionText());
        return 0;
    }
    StartWindow = commandLine.Window;
    // Before the window system starts, which takes longer than the start's astronomy.
    std::optional<TStartupSky> startupSky(std::in_place);
    // The one place where the program meets the outside world; tests hand in doubles instead.
    LiveServices live;
    Application->Initialize(live.Services());
    switch (ClaimOrHandOver(live.Instance, StartWindow)) {
    case TInstanceStart::HandedOver:
        return 0;
    case TInstanceStart::NotAnswering:
        std::cerr << "nivara: the copy already running does not answer; this one runs beside it\n";
        break;
    case TInstanceStart::Run:
        break;
    }
    // Whether the program has task-bar buttons is the form's to decide, once it knows whether the
    // notification area shows its icon.
    Application->SetTitle(Translate("MainWindow", kProgramTitle));
    Application->CreateForm(Form1);
    // The start has asked for everything it shows.
    startupSky.reset();
    Application->Run();
    return 0;
}
