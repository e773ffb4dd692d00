/*
 * Finds the holiday or special-day code of a date by trying a fixed sequence of rules, and turns a
 * code into its German name. GermanHolidayCode works out Easter, Christmas and the fourth Advent
 * Sunday once, derives most movable days from them by day offsets and feeds its rules to a
 * DayMatcher, which keeps the last match. Moving a rule therefore changes its priority. The name
 * tables have to stay in step with the code numbers written in the rules.
 */
#include "Holidays.h"

#include "Easter.h"
#include "Exceptions.h"
#include "VelUtils.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace {

// Indexed by code 1..17.
const std::array<const char*, 17> HolidayNames = {
    "Neujahr",
    "Maifeiertag",
    "Tag der deutschen Einheit",
    "Allerheiligen",
    "1. Weihnachtstag",
    "2. Weihnachtstag",
    "Karfreitag",
    "Ostersonntag",
    "Ostermontag",
    "Christi Himmelfahrt",
    "Pfingstsonntag",
    "Pfingstmontag",
    "Fronleichnam",
    "Heilige 3 K\xF6nige",
    "Mari\xE4 Himmelfahrt",
    "Reformationstag",
    "Bu\xDF- und Bettag",
};

// Indexed by -code 1..26.
const std::array<const char*, 26> SpecialDayNames = {
    "Mari\xE4 Lichtme\xDF",
    "Valentinstag",
    "Weiberfastnacht",
    "Rosenmontag",
    "Fastnacht",
    "Aschermittwoch",
    "Mari\xE4 Verk\xFCndigung",
    "Palmsonntag",
    "Gr\xFCndonnerstag",
    "Muttertag",
    "Peter und Paul",
    "Mari\xE4 Geburt",
    "Erntedankfest",
    "Mari\xE4 Empf\xE4ngnis",
    "Silvester",
    "1. Advent",
    "2. Advent",
    "3. Advent",
    "4. Advent",
    "Heiligabend",
    "Fr\xFChlingsanfang",
    "Sommmeranfang",
    "Herbstanfang",
    "Winteranfang",
    "Totensonntag",
    "Volkstrauertag",
};

// DayOfWeek counts from Sunday as 1 to Saturday as 7.
constexpr int Sunday = 1;
constexpr int Monday = 2;

bool InStates(TGermanState state, std::initializer_list<TGermanState> states) {
    return std::find(states.begin(), states.end(), state) != states.end();
}

// Applies the rules one after another; a later match replaces an earlier code.
class DayMatcher {
public:
    DayMatcher(TDateTime date) : dayOfYear_(DayOfYear(date)) {}
    void Match(TDateTime x, int code) {
        if (DayOfYear(x) == dayOfYear_) {
            code_ = code;
        }
    }
    void MatchIf(bool condition, TDateTime x, int code) {
        if (condition) {
            Match(x, code);
        }
    }
    int DayNumber() const { return dayOfYear_; }
    int Code() const { return code_; }

private:
    int dayOfYear_;
    int code_ = 0;
};

} // namespace

int GermanHolidayCode(TGermanState state, TDateTime date, const TSeasonStarts& seasonStarts) {
    Word y, m, d;
    try {
        DecodeDate(date, y, m, d);
    } catch (const EConvertError&) {
        // A date that cannot be decoded counts as a day without a code instead of raising the
        // fault further.
        return 0;
    }
    DayMatcher day(date);

    // Winter sits at index 0 of seasonStarts, so spring to autumn take 1 to 3 and the last code
    // takes 0.
    day.Match(seasonStarts[1], -21);
    day.Match(seasonStarts[2], -22);
    day.Match(seasonStarts[3], -23);
    day.Match(seasonStarts[0], -24);
    if (y < 1900) {
        return day.Code();
    }

    // The year was just decoded, so every date of it below can be encoded.
    const TDateTime easter = EasterSunday(y);
    const TDateTime christmas = EncodeDate(y, 12, 25);
    // The fourth Sunday of Advent: the Sunday before Christmas Day.
    const TDateTime advent4 = christmas - (DayOfWeek(christmas) == Sunday ? 7 : DayOfWeek(christmas) - 1);

    day.Match(EncodeDate(y, 2, 2), -1);
    day.Match(EncodeDate(y, 2, 14), -2);
    // Easter minus 45 days is a Thursday, so the loop steps back three days to the Monday 48 days
    // before Easter: 31 March 2024 gives 12 February.
    TDateTime roseMonday = easter - 45;
    while (DayOfWeek(roseMonday) != Monday) {
        roseMonday -= 1;
    }
    day.Match(roseMonday - 4, -3);
    day.Match(roseMonday, -4);
    day.Match(roseMonday + 1, -5);
    day.Match(roseMonday + 2, -6);
    day.Match(EncodeDate(y, 3, 25), -7);
    day.Match(easter - 7, -8);
    day.Match(easter - 3, -9);
    // Second Sunday of May, a week earlier when Whit Sunday takes it.
    const TDateTime april30 = EncodeDate(y, 4, 30);
    // In 2024 30 April is a Tuesday, DayOfWeek 3, so the Sunday on or before it is the 28th, and
    // 14 days later is 12 May.
    TDateTime mothersDay = april30 - (DayOfWeek(april30) - 1) + 14;
    // Easter on 23 March 2008 puts Whit Sunday on 11 May, so Mother's Day moves to 4 May.
    if (mothersDay == easter + 49) {
        mothersDay -= 7;
    }
    day.Match(mothersDay, -10);
    day.Match(EncodeDate(y, 6, 29), -11);
    day.Match(EncodeDate(y, 9, 8), -12);
    // The first Sunday from 29 September on, hence 5 October at the latest.
    TDateTime harvest = EncodeDate(y, 9, 29);
    while (DayOfWeek(harvest) != Sunday) {
        harvest += 1;
    }
    day.Match(harvest, -13);
    day.Match(EncodeDate(y, 12, 8), -14);
    day.Match(EncodeDate(y, 12, 31), -15);
    // With Christmas on a Wednesday, as in 2024, advent4 is 22 December and the first Advent
    // Sunday 1 December.
    day.Match(advent4 - 21, -16);
    day.Match(advent4 - 14, -17);
    day.Match(advent4 - 7, -18);
    day.Match(advent4, -19);
    day.Match(christmas - 1, -20);
    day.Match(advent4 - 28, -25);
    day.Match(advent4 - 35, -26);

    // Day numbers in January do not depend on leap years, so the number is tested directly and
    // date is matched with itself.
    day.MatchIf(day.DayNumber() == 1, date, 1);
    day.Match(EncodeDate(y, 5, 1), 2);
    day.Match(EncodeDate(y, 10, 3), 3);
    day.MatchIf(InStates(state, {gsBaden_Wuerttemberg, gsBayern, gsNordrhein_Westfalen, gsRheinland_Pfalz,
                                 gsSaarland}),
                EncodeDate(y, 11, 1), 4);
    day.Match(christmas, 5);
    day.Match(christmas + 1, 6);
    day.Match(easter - 2, 7);
    day.Match(easter, 8);
    day.Match(easter + 1, 9);
    // Easter is a Sunday, so 39 days later is a Thursday; 49 and 50 give a Sunday and Monday, 60 a
    // Thursday again.
    day.Match(easter + 39, 10);
    day.Match(easter + 49, 11);
    day.Match(easter + 50, 12);
    day.MatchIf(InStates(state, {gsBaden_Wuerttemberg, gsBayern, gsHessen, gsNordrhein_Westfalen,
                                 gsRheinland_Pfalz, gsSaarland, gsThueringen}),
                easter + 60, 13);
    day.MatchIf(day.DayNumber() == 6 && InStates(state, {gsBaden_Wuerttemberg, gsBayern, gsSachsen_Anhalt}),
                date, 14);
    day.MatchIf(InStates(state, {gsBayern, gsSaarland}), EncodeDate(y, 8, 15), 15);
    day.MatchIf(
        InStates(state, {gsBrandenburg, gsMecklenburg_Vorpommern, gsSachsen, gsSachsen_Anhalt, gsThueringen}),
        EncodeDate(y, 10, 31), 16);
    // 32 days before a Sunday is a Wednesday: 22 December 2024 leads to 20 November.
    day.MatchIf(state == gsSachsen, advent4 - 32, 17);
    return day.Code();
}

std::string HolidayName(int code) {
    if (code >= 1 && code <= static_cast<int>(HolidayNames.size())) {
        return HolidayNames[code - 1];
    }
    if (code <= -1 && -code <= static_cast<int>(SpecialDayNames.size())) {
        return SpecialDayNames[-code - 1];
    }
    return {};
}
