#include "Strings.h"

#include "StreamErrors.h"

#include <cstdio>
#include <fstream>
#include <iterator>

namespace {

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

} // namespace

const std::string& TStrings::Strings(int index) const {
    if (index < 0 || index >= Count())
        throw EStringListError("List index out of bounds (" + std::to_string(index) + ")");
    return lines_[static_cast<std::size_t>(index)];
}

void TStrings::SetStrings(int index, const std::string& value) {
    if (index < 0 || index >= Count())
        throw EStringListError("List index out of bounds (" + std::to_string(index) + ")");
    lines_[static_cast<std::size_t>(index)] = value;
    Changed();
}

int TStrings::Add(const std::string& value) {
    lines_.push_back(value);
    Changed();
    return Count() - 1;
}

void TStrings::Insert(int index, const std::string& value) {
    if (index < 0 || index > Count())
        throw EStringListError("List index out of bounds (" + std::to_string(index) + ")");
    lines_.insert(lines_.begin() + index, value);
    Changed();
}

void TStrings::Delete(int index) {
    if (index < 0 || index >= Count())
        throw EStringListError("List index out of bounds (" + std::to_string(index) + ")");
    lines_.erase(lines_.begin() + index);
    Changed();
}

void TStrings::Clear() {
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

void TStrings::SaveToFile(const std::string& fileName) const {
    std::ofstream file(fileName, std::ios::binary | std::ios::trunc);
    if (!file)
        throw EFCreateError("Cannot create file \"" + fileName + "\"");
    const std::string text = Text();
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    file.close();
    if (!file)
        throw EFCreateError("Cannot create file \"" + fileName + "\"");
}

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
