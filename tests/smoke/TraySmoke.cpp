// The tray icon in a real notification area, set up as the program's main window sets it up: it
// starts hidden, both buttons open the menu "Open" / "-" / "Exit", and "Exit" ends the program.
// TraySmoke.sh drives it; every step it reaches is written to standard output.
#include "Application.h"
#include "Form.h"
#include "LiveServices.h"
#include "MenuItem.h"
#include "PopupMenu.h"
#include "TrayIcon.h"

#include <QMenu>

#include <cstdio>

namespace {

void Report(const char* step) {
    std::printf("%s\n", step);
    std::fflush(stdout);
}

class TSmokeForm : public TForm {
public:
    explicit TSmokeForm(TComponent* AOwner) : TForm(AOwner) {
        SetCaption("Nivara");
        SetClientWidth(320);
        SetClientHeight(120);
        Menu = new TPopupMenu(this);
        auto* open = new TMenuItem(Menu);
        open->SetCaption("Open");
        open->OnClick = [this](TObject*) {
            Tray->HideWindows();
            Tray->RestoreWindows();
            Report("open");
        };
        auto* line = new TMenuItem(Menu);
        line->SetCaption("-");
        auto* exit = new TMenuItem(Menu);
        exit->SetCaption("Exit");
        exit->OnClick = [this](TObject*) {
            Report("exit");
            Close();
        };
        Menu->Items()->Add(open);
        Menu->Items()->Add(line);
        Menu->Items()->Add(exit);
        QObject::connect(Menu->NativeMenu(), &QMenu::aboutToShow, [] { Report("popup"); });

        Tray = new TTrayIcon(this);
        Tray->Icon()->LoadFromFile(":/pictures/tray13.ico");
        Tray->SetHint("Nivara SH");
        Tray->SetShowHint(true);
        Tray->SetPopupMenu(Menu);
        Tray->SetLeftPopup(true);
        Tray->SetStartMinimized(true);
    }

    TPopupMenu* Menu;
    TTrayIcon* Tray;
};

} // namespace

int main() {
    LiveServices live;
    Application->Initialize(live.Services());
    Application->SetTitle("Nivara");
    TSmokeForm* form = nullptr;
    Application->CreateForm(form);
    // Accepted only when the icon is in the notification area.
    Report(form->Tray->ModifyTrayIcon() ? "icon shown" : "no notification area");
    Application->Run();
    return 0;
}
