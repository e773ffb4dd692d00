#include "FmxUtils.h"

#include "Application.h"
#include "ShellService.h"

int ShellLaunch(const std::string& fileName, const std::string& parameters, const std::string& defaultDir,
                int showCommand) {
    // No verb: the shell's default for the file.
    return ProgramServices().Shell().ShellExecute("", fileName, parameters, defaultDir, showCommand);
}
