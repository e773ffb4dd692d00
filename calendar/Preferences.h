#pragma once

#include <string>
#include <vector>

// The preference lines of "mfpref.ini": one value per line, numbered from 0. Lines 0, 1, 3, 7
// and 8 are list rows, line 2 the zone hours truncated toward zero, line 4 the summer hour;
// the flag lines 5, 6, 9, 10 and 11 are compared as exact texts.
using PreferenceLines = std::vector<std::string>;

// The twelve lines as designed: "59", "-18", "1", "12", "0", "0", "0", "00", "00", "0", "0", "0".
const PreferenceLines& DefaultPreferenceLines();

// Makes loaded lines safe to read: a missing line gets its default, and a line read as a whole
// number that is not one is replaced by its default; the summer-hour and half-hour lines become
// "0" unless they hold the ticked values "1" and "0.5". Extra lines are kept.
PreferenceLines RepairPreferenceLines(PreferenceLines lines);

// The row a line selects in a list of rowCount rows, clamped to the nearest row.
int RowFromLine(const std::string& line, int rowCount);
