#include "Application.h"
#include "CommandLine.h"
#include "LiveServices.h"
#include "StartupSky.h"
#include "nivara3Unit.h"

#include <optional>

int main(int argc, char** argv) {
    StartWindow = StartWindowFromArguments({argv + 1, argv + argc});
    // Before the window system starts, which takes longer than the start's astronomy.
    std::optional<TStartupSky> startupSky(std::in_place);
    // The one place where the program meets the outside world; tests hand in doubles instead.
    LiveServices live;
    Application->Initialize(live.Services());
    // Whether the program has task-bar buttons is the form's to decide, once it knows whether the
    // notification area shows its icon.
    Application->SetTitle(kProgramTitle);
    Application->CreateForm(Form1);
    // The start has asked for everything it shows.
    startupSky.reset();
    Application->Run();
    return 0;
}
