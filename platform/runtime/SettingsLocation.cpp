/*
 * Works out where the preferences and autostart files belong, creating nothing. Both public
 * functions build on ConfigurationFolder, whose empty result means that no absolute folder was
 * found: the preferences then fall back to the bare file name, while the autostart path stays
 * empty.
 */
#include "SettingsLocation.h"

#include <cstdlib>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const kPreferenceFileName = "mfpref.ini";

bool IsAbsolute(const char* path) {
    return path && path[0] == '/';
}

// $XDG_CONFIG_HOME, or ~/.config; a relative value is ignored, as the desktop's rules ask.
std::string ConfigurationFolder() {
    const char* configured = std::getenv("XDG_CONFIG_HOME");
    if (IsAbsolute(configured))
        return configured;
    const char* home = std::getenv("HOME");
    if (!IsAbsolute(home)) {
        // The account database steps in when HOME is unset, empty or relative; getpwuid returns
        // null if the user has no entry.
        const passwd* user = getpwuid(getuid());
        home = user ? user->pw_dir : nullptr;
    }
    return IsAbsolute(home) ? std::string(home) + "/.config" : std::string();
}

} // namespace

std::string PreferenceFilePath() {
    struct stat here {};
    // lstat does not follow links, so even a dangling link counts as present.
    if (lstat(kPreferenceFileName, &here) == 0)
        return kPreferenceFileName;
    const std::string folder = ConfigurationFolder();
    return folder.empty() ? kPreferenceFileName : folder + "/nivara/" + kPreferenceFileName;
}

std::string AutostartEntryPath() {
    const std::string folder = ConfigurationFolder();
    return folder.empty() ? std::string() : folder + "/autostart/nivara.desktop";
}
