/*
 * Turns the preference lines for zone, summer hour and half hour into list rows, row texts and
 * hours east of UT, and hours back into a line. Rows 0 to 24 are fixed offsets, worked out by
 * ZoneHours; the row after them takes its offset from the computer's zone rules through
 * ComputerZoneHours. The row from ZoneRowFromLine thus decides which of the two applies.
 */
#include "TimeZoneChoice.h"

#include "LocalDay.h"
#include "Numbers.h"
#include "Preferences.h"
#include "Translation.h"

#include <cmath>

namespace {

// The rows name the zones' places as the user's language names them; the offsets lead.
const char* const kZoneTexts[kZoneRows] = {
    QT_TRANSLATE_NOOP("TimeZones", "-12 Pacific Ocean nations "),
    QT_TRANSLATE_NOOP("TimeZones", "-11 Pacific Ocean nations "),
    QT_TRANSLATE_NOOP("TimeZones", "-10 Hawaii "),
    QT_TRANSLATE_NOOP("TimeZones", "-9  Alaska, Yukon "),
    QT_TRANSLATE_NOOP("TimeZones", "-8  PST, Pacific USA, British Columbia "),
    QT_TRANSLATE_NOOP("TimeZones", "-7  MST, Mountain USA, Alberta "),
    QT_TRANSLATE_NOOP("TimeZones", "-6  CST, Central USA, Saskat., Manitoba, Central America "),
    QT_TRANSLATE_NOOP("TimeZones", "-5  EST, Eastern USA, Ontario, Quebec "),
    QT_TRANSLATE_NOOP("TimeZones", "-4  Labrador, New Brunswick, Nova Scotia "),
    QT_TRANSLATE_NOOP("TimeZones", "-3  Greenland "),
    QT_TRANSLATE_NOOP("TimeZones", "-2  Cape Verde "),
    QT_TRANSLATE_NOOP("TimeZones", "-1  Atlantic Ocean "),
    QT_TRANSLATE_NOOP("TimeZones", "0   UTC, Britain, Ireland, Portugal, Western Africa "),
    QT_TRANSLATE_NOOP("TimeZones", "+1  CET, Western Europe, Algeria, Nigeria, Angola "),
    QT_TRANSLATE_NOOP("TimeZones", "+2  Eastern Europe, Balkans, Libya, Egypt, South Africa "),
    QT_TRANSLATE_NOOP("TimeZones", "+3  Moscow, Eastern Africa, Ethiopia, Kenya, Tanzania "),
    QT_TRANSLATE_NOOP("TimeZones", "+4  Samara (Russia) "),
    QT_TRANSLATE_NOOP("TimeZones", "+5  Yekaterinburg (Russia) "),
    QT_TRANSLATE_NOOP("TimeZones", "+6  Omsk (Russia), Bangladesh "),
    QT_TRANSLATE_NOOP("TimeZones", "+7  Krasnoyarsk (Russia), Western Indonesia "),
    QT_TRANSLATE_NOOP("TimeZones", "+8  China, Hong Kong, Irkutsk (Russia), Philippines, Central Indonesia, Western Australia "),
    QT_TRANSLATE_NOOP("TimeZones", "+9  Korea, Japan, Eastern Indonesia, Yakutsk (Russia)"),
    QT_TRANSLATE_NOOP("TimeZones", "+10 Papua New Guinea, Eastern Australia, Vladivostok (Russia), "),
    QT_TRANSLATE_NOOP("TimeZones", "+11 Magadan (Russia) "),
    QT_TRANSLATE_NOOP("TimeZones", "+12 Kamchatka (Russia), Fiji, New Zealand "),
};

} // namespace

// row must be 0 to 24; the computer-zone row has no entry here and gets its text from
// ComputerZoneRowText.
std::string ZoneRowText(int row) {
    return Translate("TimeZones", kZoneTexts[row]);
}

// The computer-zone row is tested first because RowFromLine would clamp 25 to 24, the last fixed
// row; "26" does end there.
int ZoneRowFromLine(const std::string& line) {
    return StrToInt(line) == kComputerZoneRow ? kComputerZoneRow : RowFromLine(line, kZoneRows);
}

std::string ComputerZoneRowText(const std::string& zoneName) {
    if (zoneName.empty())
        return Translate("TimeZones", "Computer's own time zone") + " ";
    //: The zone's name is that of the time-zone database ("Europe/Stockholm").
    return FormatText(Translate("TimeZones", "Computer's own time zone, %1"), {zoneName}) + " ";
}

double ComputerZoneHours(TDateTime shownDate) {
    const TLocalDay day = LocalDayOf(ComputerZone(), shownDate);
    return day.HoursAt(day.Noon());
}

// Row 9 (-3) with summer line "1" and half-hour line "0.5" gives 1 + (9 - 12) + 0.5 = -1.5. The
// half hour is added eastward for negative hours too, and any text but "0" adds it, even an empty
// one.
double ZoneHours(int row, const std::string& summerLine, const std::string& halfHourLine) {
    const double hours = StrToInt(summerLine) + (row - 12);
    return halfHourLine != "0" ? hours + 0.5 : hours;
}

// 5.5 becomes "5" and -0.5 becomes "0": the fraction, and with it the sign of a lone half hour, is
// not in the line.
std::string ZoneHoursLine(double hours) {
    return IntToStr(static_cast<long long>(std::trunc(hours)));
}
