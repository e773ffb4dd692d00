#pragma once

// Where the days of a month lie in the 7 x 7 grid: row 0 holds the weekday headings, rows 1-6
// the weeks. Weekdays are numbered as DayOfWeek does (1 = Sunday ... 7 = Saturday); startOfWeek
// is the weekday of column 0 counted from 0 = Sunday to 6 = Saturday.

// DayOfWeek numbering of the weekday shown in column col (0..6).
int ColumnWeekday(int startOfWeek, int col);
// The day number shown in column 0 of row 1, -5..1, for a month whose 1st falls on firstWeekday.
int FirstDayOffset(int firstWeekday, int startOfWeek);
// The day number of cell (col, row) for row >= 1; outside 1..month length for the empty cells.
int CellDay(int firstDayOffset, int col, int row);
// The cell of day (1..31).
int DayColumn(int firstDayOffset, int day);
int DayRow(int firstDayOffset, int day);
