#include "Application.h"
#include "CommandLine.h"
#include "LiveServices.h"
#include "nivara3Unit.h"

int main(int argc, char** argv) {
    StartWindow = StartWindowFromArguments({argv + 1, argv + argc});
    // The one place where the program meets the outside world; tests hand in doubles instead.
    LiveServices live;
    Application->Initialize(live.Services());
    // Whether the program has task-bar buttons is the form's to decide, once it knows whether the
    // notification area shows its icon.
    Application->SetTitle(kProgramTitle);
    Application->CreateForm(Form1);
    Application->Run();
    return 0;
}
