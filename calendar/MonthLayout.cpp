/*
 * Converts between day numbers and grid cells. For a Monday-first grid (1) and a 1st on Wednesday
 * (4), the offset is -1, so day 1 lands in column 2.
 */
#include "MonthLayout.h"

int ColumnWeekday(int startOfWeek, int col) {
    return (startOfWeek + col) % 7 + 1;
}

int FirstDayOffset(int firstWeekday, int startOfWeek) {
    return 1 - (firstWeekday - startOfWeek + 6) % 7;
}

int CellDay(int firstDayOffset, int col, int row) {
    return col + firstDayOffset + 7 * (row - 1);
}

int DayColumn(int firstDayOffset, int day) {
    return (day - firstDayOffset) % 7;
}

int DayRow(int firstDayOffset, int day) {
    return (day - firstDayOffset) / 7 + 1;
}
