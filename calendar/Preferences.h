#pragma once

#include "SkyMethod.h"
#include "Translation.h"

#include <cstddef>
#include <string>
#include <vector>

// The preference lines of "mfpref.ini": one value per line, numbered from 0. Lines 0, 1, 3, 7
// and 8 are list rows, line 2 the zone hours truncated toward zero, line 4 the summer hour;
// the flag lines 5, 6, 9, 10 and 11 are compared as exact texts.
using PreferenceLines = std::vector<std::string>;

// The twelve lines as designed: "59", "-18", "1", "12", "0", "0", "0", "00", "00", "0", "0", "0".
const PreferenceLines& DefaultPreferenceLines();

// Makes loaded lines safe to read: a missing line gets its default, and a line read as a whole
// number that is none, or one outside its list's rows or beyond ±14 zone hours, is replaced by its
// default; the summer-hour and half-hour lines become "0" unless they hold the ticked values "1"
// and "0.5". Extra lines are kept.
PreferenceLines RepairPreferenceLines(PreferenceLines lines);

// The row a line selects in a list of rowCount rows, clamped to the nearest row.
int RowFromLine(const std::string& line, int rowCount);

// A preferences file larger than this is neither read nor written, so that what a save writes is
// read back: the program's own lines take less than a hundred bytes.
inline constexpr std::size_t kPreferenceFileLimit = 64 * 1024;

// How loading went: Read whole and sound; Repaired (some lines were missing or damaged and were
// repaired); Missing (no file); Unreadable (not a readable file, or over the size limit, which is
// left untouched until a save replaces it).
enum class PreferenceFileState { Read, Repaired, Missing, Unreadable };

struct PreferenceFile {
    PreferenceLines Lines; // always safe to read: repaired, or the defaults when nothing was read
    PreferenceFileState State = PreferenceFileState::Missing;
    std::vector<int> RepairedLines; // Repaired: the lines (numbered from 0) repaired or added
    std::string Problem;            // Unreadable: why, for the user ("it is a folder")
};

// Loads and repairs the preference lines of the file at path.
PreferenceFile LoadPreferenceFile(const std::string& path);

// The first line of the message that a load which went wrong gives.
inline constexpr const char* kPreferenceLoadError =
    QT_TRANSLATE_NOOP("Preferences", "An error occurred while loading preferences");
// What went wrong, for the user, naming the file and counting lines from 1 as an editor does:
// "<path>: line 3 set to its default", "<path>: lines 3 and 10 to 12 set to their defaults",
// "<path>: not read (it is a folder)". Empty when the file was read whole or is missing.
std::string PreferenceLoadProblem(const std::string& path, const PreferenceFile& loaded);

// Writes the lines to path, making its folder when missing; all or nothing (see ReplaceFile).
// Raises EFCreateError, and leaves the file as it was, when the file cannot be written or the lines
// would make a file over kPreferenceFileLimit.
void SavePreferenceFile(const std::string& path, const PreferenceLines& lines);

// The line after the twelve: "1" shows the Classic method, anything else (or no such line, as in
// files written before it existed) the Precise one.
inline constexpr int kSkyMethodLine = 12;
TSkyMethod SkyMethodFromLine(const std::string& line);
std::string SkyMethodLine(TSkyMethod method);

// The default of line index: the designed twelve, then "0" for the method line, "" beyond it.
std::string DefaultPreferenceLine(int index);

// The place and zone that repaired lines select, as the window computes them at start.
struct SavedPlace {
    float latitude;  // degrees, north positive, never zero
    float longitude; // degrees, WEST positive, never zero
    double zoneHours; // hours east of UT: the row's zone with the summer and half hours when either
                      // is ticked, else the truncated hours of line 2
    bool computerZone; // the row of the computer's own zone rules, whose hours follow the date
                       // (ComputerZoneHours); zoneHours is then unused
};
SavedPlace SavedPlaceOf(const PreferenceLines& repairedLines);
