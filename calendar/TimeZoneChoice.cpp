#include "TimeZoneChoice.h"

#include "LocalDay.h"
#include "Numbers.h"
#include "Preferences.h"

#include <cmath>

namespace {

const char* const kZoneTexts[kZoneRows] = {
    "-12 Pacific Ocean nations ",
    "-11 Pacific Ocean nations ",
    "-10 Hawaii ",
    "-9  Alaska, Yukon ",
    "-8  PST, Pacific USA, British Columbia ",
    "-7  MST, Mountain USA, Alberta ",
    "-6  CST, Central USA, Saskat., Manitoba, Central America ",
    "-5  EST, Eastern USA, Ontario, Quebec ",
    "-4  Labrador, New Brunswick, Nova Scotia ",
    "-3  Greenland ",
    "-2  Cape Verde ",
    "-1  Atlantic Ocean ",
    "0   UTC, Britain, Ireland, Portugal, Western Africa ",
    "+1  CET, Western Europe, Algeria, Nigeria, Angola ",
    "+2  Eastern Europe, Balkans, Libya, Egypt, South Africa ",
    "+3  Moscow, Eastern Africa, Ethiopia, Kenya, Tanzania ",
    "+4  Samara (Russia) ",
    "+5  Yekaterinburg (Russia) ",
    "+6  Omsk (Russia), Bangladesh ",
    "+7  Krasnoyarsk (Russia), Western Indonesia ",
    "+8  China, Hong Kong, Irkutsk (Russia), Philippines, Central Indonesia, Western Australia ",
    "+9  Korea, Japan, Eastern Indonesia, Yakutsk (Russia)",
    "+10 Papua New Guinea, Eastern Australia, Vladivostok (Russia), ",
    "+11 Magadan (Russia) ",
    "+12 Kamchatka (Russia), Fiji, New Zealand ",
};

} // namespace

std::string ZoneRowText(int row) {
    return kZoneTexts[row];
}

int ZoneRowFromLine(const std::string& line) {
    return StrToInt(line) == kComputerZoneRow ? kComputerZoneRow : RowFromLine(line, kZoneRows);
}

std::string ComputerZoneRowText(const std::string& zoneName) {
    std::string text = "Computer's own time zone";
    if (!zoneName.empty())
        text += ", " + zoneName;
    return text + " ";
}

double ComputerZoneHours(TDateTime shownDate) {
    const TLocalDay day = LocalDayOf(ComputerZone(), shownDate);
    return day.HoursAt(day.Noon());
}

double ZoneHours(int row, const std::string& summerLine, const std::string& halfHourLine) {
    const double hours = StrToInt(summerLine) + (row - 12);
    return halfHourLine != "0" ? hours + 0.5 : hours;
}

std::string ZoneHoursLine(double hours) {
    return IntToStr(static_cast<long long>(std::trunc(hours)));
}
