/*
 * Turns the lines of the preferences file into usable values and back. Loading goes from
 * ReadWholeFile through SplitLines to RepairPreferenceLines, and SavedPlaceOf then reads the
 * repaired lines by index. It does not check them again, so lines that skipped the repair can
 * raise EConvertError or be too few.
 */
#include "Preferences.h"

#include "Exceptions.h"
#include "Location.h"
#include "Numbers.h"
#include "TextFile.h"
#include "TimeZoneChoice.h"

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
    // The missing lines come first, so that the indexes used below exist even for an empty vector.
    for (std::size_t i = lines.size(); i < defaults.size(); ++i)
        lines.push_back(defaults[i]);
    // These are the lines that SavedPlaceOf and ZoneHours pass to StrToInt.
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

// With 25 rows, "-3" gives row 0 and "40" gives row 24; text that is no whole number raises
// EConvertError.
int RowFromLine(const std::string& line, int rowCount) {
    const int row = StrToInt(line);
    if (row < 0)
        return 0;
    return row >= rowCount ? rowCount - 1 : row;
}

PreferenceFile LoadPreferenceFile(const std::string& path) {
    std::string text;
    switch (ReadWholeFile(path, kPreferenceFileLimit, text)) {
    case FileRead::Read:
        break;
    case FileRead::Missing:
        return {DefaultPreferenceLines(), PreferenceFileState::Missing};
    case FileRead::TooLarge:
    case FileRead::Unreadable:
        return {DefaultPreferenceLines(), PreferenceFileState::Unreadable};
    }
    const PreferenceLines lines = SplitLines(text);
    PreferenceLines repaired = RepairPreferenceLines(lines);
    // The comparison covers added lines as well as replaced ones, so a shorter file counts as
    // Repaired even if its own lines were sound.
    const PreferenceFileState state = repaired == lines ? PreferenceFileState::Read : PreferenceFileState::Repaired;
    return {std::move(repaired), state};
}

void SavePreferenceFile(const std::string& path, const PreferenceLines& lines) {
    // The folder has to exist before ReplaceFile can write into it.
    CreateParentFolders(path);
    ReplaceFile(path, JoinLines(lines));
}

TSkyMethod SkyMethodFromLine(const std::string& line) {
    return line == "1" ? TSkyMethod::Classic : TSkyMethod::Precise;
}

std::string SkyMethodLine(TSkyMethod method) {
    return method == TSkyMethod::Classic ? "1" : "0";
}

std::string DefaultPreferenceLine(int index) {
    const PreferenceLines& defaults = DefaultPreferenceLines();
    if (index >= 0 && index < static_cast<int>(defaults.size()))
        return defaults[static_cast<std::size_t>(index)];
    // Index 12 lies just past the designed lines and has its default here, so
    // RepairPreferenceLines never appends it.
    return index == kSkyMethodLine ? SkyMethodLine(TSkyMethod::Precise) : "";
}

SavedPlace SavedPlaceOf(const PreferenceLines& lines) {
    const int latitudeRow = RowFromLine(lines[0], kLatitudeRows);
    const int longitudeRow = RowFromLine(lines[1], kLongitudeRows);
    SavedPlace place{};
    place.latitude = CalendarLatitude(latitudeRow, LatitudeFromRow(latitudeRow),
                                      RowFromLine(lines[7], kHundredthsRows));
    place.longitude = CalendarLongitude(longitudeRow, LongitudeFromRow(longitudeRow),
                                        RowFromLine(lines[8], kHundredthsRows));
    // The computer's zone takes no boxes. For a fixed row a ticked box reruns the zone list's
    // handler at start; otherwise line 2 stands.
    const int zoneRow = ZoneRowFromLine(lines[3]);
    place.computerZone = zoneRow == kComputerZoneRow;
    if (place.computerZone)
        place.zoneHours = 0;
    else if (lines[4] == "1" || lines[6] == "0.5")
        place.zoneHours = ZoneHours(zoneRow, lines[4], lines[6]);
    else
        place.zoneHours = StrToInt(lines[2]);
    return place;
}
