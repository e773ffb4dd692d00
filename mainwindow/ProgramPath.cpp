#include "ProgramPath.h"

#include <filesystem>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace {

bool IsExecutableFile(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

} // namespace

std::string OwnExecutablePath() {
    std::error_code error;
    const std::filesystem::path link = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : RelaunchPath(link.native());
}

std::string RelaunchPath(const std::string& link) {
    // A program may itself be named "... (deleted)": the text is taken as it is when it names a file.
    if (IsExecutableFile(link))
        return link;
    const std::string deleted = " (deleted)";
    if (link.size() > deleted.size() && link.compare(link.size() - deleted.size(), deleted.size(), deleted) == 0) {
        const std::string installed = link.substr(0, link.size() - deleted.size());
        if (IsExecutableFile(installed))
            return installed;
    }
    return std::string();
}
