#include "ProgramPath.h"

#include "Cp1252.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

std::string OwnExecutablePath() {
    std::error_code error;
    const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : ShellPathFromUtf8(path.string());
}

std::string ShellPathFromUtf8(const std::string& path) {
    const std::string converted = Utf8ToCp1252(path);
    // The conversion writes '?' for what it cannot carry: such a path would name another file.
    if (std::count(converted.begin(), converted.end(), '?') != std::count(path.begin(), path.end(), '?'))
        return std::string();
    return converted;
}
