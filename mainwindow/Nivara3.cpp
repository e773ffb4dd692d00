#include "Application.h"
#include "WindowStyle.h"
#include "nivara3Unit.h"

int main() {
    Application->Initialize();
    // A tool window has no task-bar button; the program lives in the notification area.
    SetWindowLongA(Application->Handle(), GWL_EXSTYLE,
                   GetWindowLongA(Application->Handle(), GWL_EXSTYLE) | WS_EX_TOOLWINDOW);
    Application->SetTitle(kProgramTitle);
    Application->CreateForm(Form1);
    Application->Run();
    return 0;
}
