/*
 * Keeps a list of text lines, converts it to and from one text, and loads and saves it as a file.
 * Index-taking methods check the index before touching the list, so a bad one raises and changes
 * nothing. Each modification ends in Changed, which calls OnChange once the new content is in
 * place. Loading goes through SetText, so a whole file gives one notification, and a file that
 * cannot be opened leaves the lines as they were.
 */
#include "Strings.h"

#include "StreamErrors.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// CR, LF and CR LF each end one line, so "a\r\n\r\nb" gives "a", "" and "b". A terminator at the
// very end adds no empty line: "a\n" gives just "a", which lets SetText take back what Text wrote.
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

// Raises EStringListError unless 0 <= index < limit.
void CheckIndex(int index, int limit) {
    if (index < 0 || index >= limit)
        throw EStringListError("List index out of bounds (" + std::to_string(index) + ")");
}

} // namespace

const std::string& TStrings::Strings(int index) const {
    CheckIndex(index, Count());
    return lines_[static_cast<std::size_t>(index)];
}

void TStrings::SetStrings(int index, const std::string& value) {
    CheckIndex(index, Count());
    lines_[static_cast<std::size_t>(index)] = value;
    Changed();
}

int TStrings::Add(const std::string& value) {
    lines_.push_back(value);
    Changed();
    return Count() - 1;
}

void TStrings::Insert(int index, const std::string& value) {
    // Inserting may also append.
    CheckIndex(index, Count() + 1);
    lines_.insert(lines_.begin() + index, value);
    Changed();
}

void TStrings::Delete(int index) {
    CheckIndex(index, Count());
    lines_.erase(lines_.begin() + index);
    Changed();
}

// Clearing an empty list does not notify, whereas SetText notifies even when the lines stay equal.
void TStrings::Clear() {
    if (lines_.empty())
        return;
    lines_.clear();
    Changed();
}

// Compares exactly, case included; among duplicates the lowest index wins.
int TStrings::IndexOf(const std::string& value) const {
    for (int i = 0; i < Count(); ++i)
        if (lines_[static_cast<std::size_t>(i)] == value)
            return i;
    return -1;
}

std::string TStrings::Text() const {
    std::string text;
    for (const std::string& line : lines_)
        text += line + "\r\n";
    return text;
}

void TStrings::SetText(const std::string& value) {
    lines_ = SplitLines(value);
    Changed();
}

void TStrings::LoadFromFile(const std::string& fileName) {
    std::ifstream file(fileName, std::ios::binary);
    if (!file)
        throw EFOpenError("Cannot open file \"" + fileName + "\"");
    std::string content((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad())
        throw EFOpenError("Cannot open file \"" + fileName + "\"");
    SetText(content);
}

namespace {

// The replacement keeps the permissions of the file it replaces; a new file gets what the umask allows.
mode_t ModeForReplacing(const std::string& fileName) {
    struct stat existing {};
    if (stat(fileName.c_str(), &existing) == 0)
        return existing.st_mode & 07777;
    // The umask can only be read by setting it, so it is zeroed and put back at once. A mask of
    // 022 gives 0644.
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

} // namespace

void TStrings::SaveToFile(const std::string& fileName) const {
    const std::string error = "Cannot create file \"" + fileName + "\"";
    // A file that exists but may not be written stays as it is, as writing into it would fail.
    if (access(fileName.c_str(), F_OK) == 0 && access(fileName.c_str(), W_OK) != 0)
        throw EFCreateError(error);
    // Written beside the target and put in its place only when complete, so that a failed write
    // (a full disk) leaves the old file whole.
    std::string temporary = fileName + ".XXXXXX";
    // Being in the target's directory keeps the later rename within one file system. mkstemp
    // creates the file readable by its owner only, hence the fchmod below.
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0)
        throw EFCreateError(error);
    const std::string text = Text();
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = write(descriptor, text.data() + written, text.size() - written);
        if (n <= 0)
            break;
        written += static_cast<std::size_t>(n);
    }
    // The data is flushed to disk before the rename, so the target's name does not come to stand
    // for unwritten content.
    const bool complete = written == text.size() && fchmod(descriptor, ModeForReplacing(fileName)) == 0 &&
                          fsync(descriptor) == 0;
    // close comes first in the condition so that the descriptor is released even after a failed
    // write; rename is reached only when everything before it succeeded.
    if (close(descriptor) != 0 || !complete || std::rename(temporary.c_str(), fileName.c_str()) != 0) {
        std::remove(temporary.c_str());
        throw EFCreateError(error);
    }
}

// Copies the lines but not OnChange. A source that is no TStrings, null included, is left to the
// base class.
void TStrings::Assign(const TPersistent* Source) {
    const auto* other = dynamic_cast<const TStrings*>(Source);
    if (!other) {
        TPersistent::Assign(Source);
        return;
    }
    if (other == this)
        return;
    lines_ = other->lines_;
    Changed();
}

void TStrings::Changed() {
    if (OnChange)
        OnChange(this);
}
