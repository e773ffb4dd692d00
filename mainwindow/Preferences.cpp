/*
 * Supplies the default preference lines, fills and repairs lines that were read, turns a saved
 * line into a list row and writes the preferences through a temporary copy.
 */
#include "Preferences.h"

#include "Exceptions.h"
#include "Numbers.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

const PreferenceLines& DefaultPreferenceLines() {
    static const PreferenceLines lines = {"59", "-18", "1", "12", "0", "0", "0", "00", "00", "0", "0", "0"};
    return lines;
}

void WritePreferenceFile(const std::string& path, const std::string& text) {
    const std::string temporary = path + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file)
        throw Exception("Cannot create " + temporary + ": " + std::strerror(errno));
    bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // Each call stands before written, so the file is closed even after a failed write. The rename
    // waits for fsync, so path holds either the old text or the whole new one.
    written = std::fflush(file) == 0 && written;
    written = ::fsync(fileno(file)) == 0 && written;
    written = std::fclose(file) == 0 && written;
    if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        // Kept first, because remove may change errno.
        const int error = errno;
        std::remove(temporary.c_str());
        throw Exception("Cannot write " + path + ": " + std::strerror(error));
    }
}

namespace {

bool IsWholeNumber(const std::string& text) {
    try {
        StrToInt(text);
        return true;
    } catch (const EConvertError&) {
        return false;
    }
}

} // namespace

PreferenceLines RepairPreferenceLines(PreferenceLines lines) {
    const PreferenceLines& defaults = DefaultPreferenceLines();
    for (std::size_t i = lines.size(); i < defaults.size(); ++i)
        lines.push_back(defaults[i]);
    for (int i : {0, 1, 2, 3, 4, 7, 8})
        if (!IsWholeNumber(lines[i]))
            lines[i] = defaults[i];
    return lines;
}

// With 100 rows, "-4" gives 0 and "250" gives 99; text that is no number raises EConvertError.
int RowFromLine(const std::string& line, int rowCount) {
    const int row = StrToInt(line);
    if (row < 0)
        return 0;
    return row >= rowCount ? rowCount - 1 : row;
}
