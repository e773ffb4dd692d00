#include "Preferences.h"

#include "Exceptions.h"
#include "Numbers.h"

const PreferenceLines& DefaultPreferenceLines() {
    static const PreferenceLines lines = {"59", "-18", "1", "12", "0", "0", "0", "00", "00", "0", "0", "0"};
    return lines;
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
    // The summer hour and the half hour are added to the zone as numbers but shown as ticks that
    // only "1" and "0.5" set: anything else would shift the zone behind an unticked box.
    if (lines[4] != "1")
        lines[4] = defaults[4];
    if (lines[6] != "0.5")
        lines[6] = defaults[6];
    return lines;
}

int RowFromLine(const std::string& line, int rowCount) {
    const int row = StrToInt(line);
    if (row < 0)
        return 0;
    return row >= rowCount ? rowCount - 1 : row;
}
