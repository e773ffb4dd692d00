#include "TextFile.h"

#include "StreamErrors.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The system's words for an error number: "Permission denied".
std::string SystemMessage(int error) {
    return std::system_category().message(error);
}

// What an entry that is no regular file is, in words: "a folder", "a device".
std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    if (S_ISSOCK(mode))
        return "a socket";
    return "not a regular file";
}

// Where a save really goes: the end of a chain of symbolic links (which need not exist yet), or
// the path itself when it is no link. Empty for a loop.
std::string FinalTarget(const std::string& path) {
    fs::path current = path;
    // The system's own limit on links in one lookup.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat link {};
        if (lstat(current.c_str(), &link) != 0 || !S_ISLNK(link.st_mode))
            return current.string();
        std::error_code error;
        const fs::path target = fs::read_symlink(current, error);
        if (error)
            return std::string();
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    return std::string();
}

// A name mkstemp makes from "<base>.XXXXXX". Six lower-case letters are left alone: such a name
// (".backup", ".before") may be the user's own copy, and mkstemp makes one only once in 180 times.
bool IsTemporaryName(const std::string& name, const std::string& base) {
    if (name.size() != base.size() + 7 || name.compare(0, base.size(), base) != 0 || name[base.size()] != '.')
        return false;
    const std::string suffix = name.substr(base.size() + 1);
    const auto alphanumeric = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    };
    const auto lower = [](char c) { return c >= 'a' && c <= 'z'; };
    return std::all_of(suffix.begin(), suffix.end(), alphanumeric) &&
           !std::all_of(suffix.begin(), suffix.end(), lower);
}

// Removes the temporary files that earlier saves of target left when killed before their rename.
// A save in progress holds a lock on its temporary file, so another copy's file is left to it.
void RemoveLeftovers(const std::string& target) {
    const fs::path path = target;
    const std::string folder = path.has_parent_path() ? path.parent_path().string() : ".";
    const std::string base = path.filename().string();
    DIR* directory = opendir(folder.c_str());
    if (!directory)
        return;
    while (const dirent* entry = readdir(directory)) {
        const std::string name = entry->d_name;
        if (!IsTemporaryName(name, base))
            continue;
        const std::string leftover = folder + "/" + name;
        const int descriptor = open(leftover.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (descriptor < 0)
            continue;
        struct stat info {};
        if (fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode) && flock(descriptor, LOCK_EX | LOCK_NB) == 0)
            unlink(leftover.c_str());
        close(descriptor);
    }
    closedir(directory);
}

// The replacement keeps the permissions of the file it replaces; a new file gets what the umask allows.
mode_t ModeForReplacing(const std::string& fileName) {
    struct stat existing {};
    if (stat(fileName.c_str(), &existing) == 0)
        return existing.st_mode & 07777;
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

bool WriteAll(int descriptor, const std::string& content) {
    std::size_t written = 0;
    while (written < content.size()) {
        const ssize_t n = write(descriptor, content.data() + written, content.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO; // no progress and no reason given
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            line += c;
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

FileRead ReadWholeFile(const std::string& path, std::size_t maxBytes, std::string& content,
                       std::string* problem) {
    std::string why;
    // Not blocking: a pipe in the file's place must not hang the program.
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        if (errno == ENOENT)
            return FileRead::Missing;
        if (problem)
            *problem = SystemMessage(errno);
        return FileRead::Unreadable;
    }
    struct stat info {};
    FileRead result = FileRead::Read;
    std::string text;
    if (fstat(descriptor, &info) != 0) {
        result = FileRead::Unreadable;
        why = SystemMessage(errno);
    } else if (!S_ISREG(info.st_mode)) {
        result = FileRead::Unreadable;
        why = "it is " + KindOf(info.st_mode);
    } else if (static_cast<std::size_t>(info.st_size) > maxBytes) {
        result = FileRead::TooLarge;
    } else {
        // One byte more than the limit tells a file that grew meanwhile.
        text.resize(maxBytes + 1);
        std::size_t got = 0;
        while (got < text.size()) {
            const ssize_t n = read(descriptor, text.data() + got, text.size() - got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                result = FileRead::Unreadable;
                why = SystemMessage(errno);
                break;
            }
            if (n == 0)
                break;
            got += static_cast<std::size_t>(n);
        }
        if (result == FileRead::Read && got > maxBytes)
            result = FileRead::TooLarge;
        text.resize(got);
    }
    close(descriptor);
    if (result == FileRead::Read)
        content = std::move(text);
    if (result == FileRead::Unreadable && problem)
        *problem = why;
    return result;
}

void ReplaceFile(const std::string& path, const std::string& content) {
    const std::string error = "Cannot create file \"" + path + "\": ";
    const auto fail = [&](int code) { throw EFCreateError(error + SystemMessage(code)); };
    const std::string target = FinalTarget(path);
    if (target.empty())
        fail(ELOOP);
    // Only a regular file is replaced: a pipe or a device in its place was someone's on purpose.
    struct stat existing {};
    if (stat(target.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode))
        throw EFCreateError(error + (target == path ? "it is " : "it leads to \"" + target + "\", ") +
                            KindOf(existing.st_mode) + ", which was left as it is");
    RemoveLeftovers(target);
    if (target != path)
        RemoveLeftovers(path);
    // A file that exists but may not be written stays as it is, as writing into it would fail.
    if (access(target.c_str(), F_OK) == 0 && access(target.c_str(), W_OK) != 0)
        fail(errno);
    std::string temporary = target + ".XXXXXX";
    const int descriptor = mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0)
        fail(errno);
    // Held until the rename, so that another copy's save does not take this file for a leftover.
    const bool complete = flock(descriptor, LOCK_EX) == 0 && WriteAll(descriptor, content) &&
                          fchmod(descriptor, ModeForReplacing(target)) == 0 && fsync(descriptor) == 0 &&
                          std::rename(temporary.c_str(), target.c_str()) == 0;
    const int failure = complete ? 0 : errno;
    if (!complete)
        unlink(temporary.c_str());
    if (close(descriptor) != 0 && complete)
        fail(errno);
    if (!complete)
        fail(failure);
}

void CreateParentFolders(const std::string& path) {
    const fs::path folder = fs::path(path).parent_path();
    if (folder.empty())
        return;
    fs::path made;
    for (const fs::path& part : folder) {
        made /= part;
        struct stat info {};
        if (mkdir(made.c_str(), 0700) != 0 && (stat(made.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)))
            throw EFCreateError(
                "Cannot create folder \"" + made.string() +
                "\": " + (errno == EEXIST ? "a file of that name is in the way" : SystemMessage(errno)));
    }
}
