#include "Preferences.h"

#include "Exceptions.h"
#include "Location.h"
#include "Numbers.h"
#include "StreamErrors.h"
#include "TextFile.h"
#include "TimeZoneChoice.h"
#include "Translation.h"

const PreferenceLines& DefaultPreferenceLines() {
    static const PreferenceLines lines = {"59", "-18", "1", "12", "0", "0", "0", "00", "00", "0", "0", "0"};
    return lines;
}

namespace {

// The whole numbers that a numeric line may hold: the rows of its list, or the zone's hours.
struct NumberLine {
    int line, lowest, highest;
};
constexpr NumberLine kNumberLines[] = {
    {0, 0, kLatitudeRows - 1}, {1, 0, kLongitudeRows - 1},  {2, -kMaxZoneHours, kMaxZoneHours},
    {3, 0, kComputerZoneRow},  {7, 0, kHundredthsRows - 1}, {8, 0, kHundredthsRows - 1},
};

bool HoldsNumberWithin(const std::string& text, int lowest, int highest) {
    int value = 0;
    return TryStrToInt(text, value) && value >= lowest && value <= highest;
}

// "3", "3 and 5", "3, 5 and 10 to 12": the numbers, runs of three or more as ranges.
std::string NumberList(const std::vector<int>& numbers) {
    std::vector<std::string> parts;
    for (std::size_t i = 0; i < numbers.size();) {
        std::size_t end = i;
        while (end + 1 < numbers.size() && numbers[end + 1] == numbers[end] + 1)
            ++end;
        if (end - i >= 2) {
            //: A range of line numbers: "3 to 7".
            parts.push_back(FormatText(Translate("Preferences", "%1 to %2"), {IntToStr(numbers[i]), IntToStr(numbers[end])}));
        } else {
            for (std::size_t k = i; k <= end; ++k)
                parts.push_back(IntToStr(numbers[k]));
        }
        i = end + 1;
    }
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i)
        text += (i == 0 ? "" : i + 1 == parts.size() ? Translate("Preferences", " and ") : ", ") + parts[i];
    return text;
}

} // namespace

PreferenceLines RepairPreferenceLines(PreferenceLines lines) {
    const PreferenceLines& defaults = DefaultPreferenceLines();
    for (std::size_t i = lines.size(); i < defaults.size(); ++i)
        lines.push_back(defaults[i]);
    // A default that lies outside its list ("-18") stays: reading its row brings it into range.
    for (const NumberLine& number : kNumberLines)
        if (!HoldsNumberWithin(lines[number.line], number.lowest, number.highest))
            lines[number.line] = defaults[number.line];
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
    std::string text, problem;
    switch (ReadWholeFile(path, kPreferenceFileLimit, text, &problem)) {
    case FileRead::Read:
        break;
    case FileRead::Missing:
        return {DefaultPreferenceLines(), PreferenceFileState::Missing, {}, {}};
    case FileRead::TooLarge:
        return {DefaultPreferenceLines(), PreferenceFileState::Unreadable, {},
                FormatText(Translate("Preferences", "it is larger than %1 bytes"), {IntToStr(kPreferenceFileLimit)})};
    case FileRead::Unreadable:
        return {DefaultPreferenceLines(), PreferenceFileState::Unreadable, {}, problem};
    }
    const PreferenceLines lines = SplitLines(text);
    PreferenceFile loaded{RepairPreferenceLines(lines), PreferenceFileState::Read, {}, {}};
    for (std::size_t i = 0; i < loaded.Lines.size(); ++i)
        if (i >= lines.size() || loaded.Lines[i] != lines[i])
            loaded.RepairedLines.push_back(static_cast<int>(i));
    if (!loaded.RepairedLines.empty())
        loaded.State = PreferenceFileState::Repaired;
    return loaded;
}

std::string PreferenceLoadProblem(const std::string& path, const PreferenceFile& loaded) {
    switch (loaded.State) {
    case PreferenceFileState::Read:
    case PreferenceFileState::Missing:
        break;
    case PreferenceFileState::Repaired: {
        std::vector<int> numbers;
        for (int line : loaded.RepairedLines)
            numbers.push_back(line + 1);
        // One line, or several: each language here has these two forms.
        //: %1: the file; %2: the number of its line.
        return FormatText(numbers.size() == 1 ? Translate("Preferences", "%1: line %2 set to its default")
                                              //: %1: the file; %2: the numbers of its lines ("3, 5 and 12").
                                              : Translate("Preferences", "%1: lines %2 set to their defaults"),
                          {path, NumberList(numbers)});
    }
    case PreferenceFileState::Unreadable:
        //: %1: the file; %2: why it was not read.
        return FormatText(Translate("Preferences", "%1: not read (%2)"), {path, loaded.Problem});
    }
    return "";
}

void SavePreferenceFile(const std::string& path, const PreferenceLines& lines) {
    const std::string text = JoinLines(lines);
    if (text.size() > kPreferenceFileLimit)
        throw EFCreateError(FormatText(Translate("Preferences", "Cannot create file \"%1\": its lines would take %2 "
                                                                "bytes, more than the %3 that are read back, and the "
                                                                "file was left as it was"),
                                       {path, IntToStr(text.size()), IntToStr(kPreferenceFileLimit)}));
    CreateParentFolders(path);
    ReplaceFile(path, text);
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
