/*
 * Holds a list of lines in one vector, where each edit ends in Changed, so OnChange sees the list
 * already in its new state. Indexes are checked before an edit, so a bad one raises with the list
 * untouched and nothing reported. Text leaves through JoinLines and comes in through SplitLines,
 * so a last line without an end gains CR LF on a round trip.
 */
#include "Strings.h"

#include "StreamErrors.h"
#include "TextFile.h"

#include <fstream>
#include <iterator>

namespace {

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
    // With three lines, index 3 is end() and the value becomes the fourth line; index 4 has
    // already raised.
    lines_.insert(lines_.begin() + index, value);
    Changed();
}

void TStrings::Delete(int index) {
    CheckIndex(index, Count());
    lines_.erase(lines_.begin() + index);
    Changed();
}

void TStrings::Clear() {
    // Emptying an empty list is no change, so OnChange does not run.
    if (lines_.empty())
        return;
    lines_.clear();
    Changed();
}

int TStrings::IndexOf(const std::string& value) const {
    for (int i = 0; i < Count(); ++i)
        if (lines_[static_cast<std::size_t>(i)] == value)
            return i;
    return -1;
}

std::string TStrings::Text() const {
    return JoinLines(lines_);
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
    // The content was gathered in a local string, so a read that failed has raised before the old
    // lines are touched.
    SetText(content);
}

void TStrings::SaveToFile(const std::string& fileName) const {
    ReplaceFile(fileName, Text());
}

void TStrings::Assign(const TPersistent* Source) {
    // A null Source or one of another class gives null here and goes to the base class.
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
