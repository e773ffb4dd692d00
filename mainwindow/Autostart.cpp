/*
 * Turns starting hidden at login on or off by writing or deleting one desktop entry; both throw
 * EFCreateError when they cannot be done.
 */
#include "Autostart.h"

#include "CommandLine.h"
#include "SettingsLocation.h"
#include "StreamErrors.h"
#include "TextFile.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

// TryExec makes the desktop skip the entry when no nivara program is found, so one left behind
// does nothing.
std::string AutostartEntryText() {
    return std::string("[Desktop Entry]\n"
                       "Type=Application\n"
                       "Name=Nivara\n"
                       "Comment=Moon almanac in the notification area, started hidden\n") +
           "Exec=nivara " + kHiddenOption + "\n"
           "TryExec=nivara\n"
           "Icon=nivara\n"
           "Terminal=false\n";
}

void UpdateAutostartEntry(bool startHidden) {
    const std::string path = AutostartEntryPath();
    if (path.empty()) {
        if (startHidden)
            throw EFCreateError("Cannot create the autostart entry: neither XDG_CONFIG_HOME nor HOME names a "
                                "folder for it");
        // Without a path there is nothing to remove, so switching off succeeds.
        return;
    }
    if (startHidden) {
        CreateParentFolders(path);
        ReplaceFile(path, AutostartEntryText());
    } else if (std::remove(path.c_str()) != 0 && errno != ENOENT) {
        // An entry already gone (ENOENT) counts as removed; only other errors get here.
        throw EFCreateError("Cannot remove file \"" + path + "\": " + std::system_category().message(errno));
    }
}
