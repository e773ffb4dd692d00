#include "FmxUtils.h"

#include "Application.h"
#include "ShellService.h"

int ShellLaunch(const std::string& fileName, const std::string& parameters, const std::string& defaultDir,
                int showCommand) {
    TForm* mainForm = Application->MainForm();
    const HWND owner = mainForm ? mainForm->Handle() : nullptr;
    // No verb: the shell's default for the file.
    return ShellExecute(owner, "", fileName, parameters, defaultDir, showCommand);
}
