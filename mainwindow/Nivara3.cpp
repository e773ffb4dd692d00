#include "Application.h"
#include "LiveServices.h"
#include "nivara3Unit.h"

int main() {
    // The one place where the program meets the outside world; tests hand in doubles instead.
    LiveServices live;
    Application->Initialize(live.Services());
    // No window of the program has a task-bar button; it lives in the notification area.
    Application->SetShowTaskBarButtons(false);
    Application->SetTitle(kProgramTitle);
    Application->CreateForm(Form1);
    Application->Run();
    return 0;
}
