/*
 * Turns one day's computed sky data into the strings that the almanac labels and their hints show.
 * AlmanacDay runs the whole path: it computes the data once, formats fraction, distance and times
 * from it, and takes the quarter days and picture slot from the date's month. The same method must
 * reach both the computation and TimeTextsOf, because Classic marks a missing crossing by equal
 * times, while Precise uses the Has flags, AllDay and the event lists. Hints grow in layers:
 * EventText starts one, AddHint extends it, and an all-day hint replaces it.
 */
#include "Almanac.h"

#include "Locale.h"
#include "MeanCycle.h"
#include "Numbers.h"
#include "PhaseInstants.h"
#include "Translation.h"
#include "VelUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

// Hints over a "-", indexed by body (0 Moon, 1 Sun).
constexpr const char* kNoRise[2] = {QT_TRANSLATE_NOOP("Almanac", "The Moon does not rise on this day"),
                                    QT_TRANSLATE_NOOP("Almanac", "The Sun does not rise on this day")};
constexpr const char* kNoSet[2] = {QT_TRANSLATE_NOOP("Almanac", "The Moon does not set on this day"),
                                   QT_TRANSLATE_NOOP("Almanac", "The Sun does not set on this day")};
constexpr const char* kNoTransit[2] = {QT_TRANSLATE_NOOP("Almanac", "The Moon does not cross the meridian on this day"),
                                       QT_TRANSLATE_NOOP("Almanac", "The Sun does not cross the meridian on this day")};
constexpr const char* kUpAllDay[2] = {QT_TRANSLATE_NOOP("Almanac", "The Moon is up all day"),
                                      QT_TRANSLATE_NOOP("Almanac", "The Sun is up all day")};
constexpr const char* kDownAllDay[2] = {QT_TRANSLATE_NOOP("Almanac", "The Moon is down all day"),
                                        QT_TRANSLATE_NOOP("Almanac", "The Sun is down all day")};

// A text of the tables above in the user's language.
std::string Tr(const char* text) {
    return Translate("Almanac", text);
}

// A missing event's time is 0 and would print as a real clock time, so time is read only when has
// is true.
TTimeText EventText(bool has, TDateTime time, const char* hint) {
    return has ? TTimeText{TimeToStr(time), ""} : TTimeText{"-", Tr(hint)};
}

// Hints over a time the day has more of, by body.
// %1: the times, "01:02:03, 23:40:00".
constexpr const char* kRisesAgain[2] = {QT_TRANSLATE_NOOP("Almanac", "The Moon rises again at %1"),
                                        QT_TRANSLATE_NOOP("Almanac", "The Sun rises again at %1")};
constexpr const char* kSetsAgain[2] = {QT_TRANSLATE_NOOP("Almanac", "The Moon sets again at %1"),
                                       QT_TRANSLATE_NOOP("Almanac", "The Sun sets again at %1")};
constexpr const char* kTransitsAgain[2] = {QT_TRANSLATE_NOOP("Almanac", "The Moon crosses the meridian again at %1"),
                                           QT_TRANSLATE_NOOP("Almanac", "The Sun crosses the meridian again at %1")};

// "+01:00", "-03:30": hours east of UT to the minute.
std::string OffsetText(double hours) {
    // Rounding to whole minutes comes before the split, so the minutes part cannot reach 60. For
    // -3.5 hours, minutes is -210 and size 210, which gives "-", 210 / 60 = 3 and 210 % 60 = 30:
    // "-03:30". The sign comes from the rounded value, so an offset that rounds to zero reads
    // "+00:00".
    const long minutes = std::lround(hours * 60), size = std::labs(minutes);
    const auto two = [](long value) { return (value < 10 ? "0" : "") + std::to_string(value); };
    return (minutes < 0 ? "-" : "+") + two(size / 60) + ":" + two(size % 60);
}

// A shown time's hint: on a day the clocks change, the offset of its clock time; and the
// day's further events of the kind.
void AddHint(TTimeText& text, const TZoneTimes& times, bool clocksChange, const char* again) {
    // An empty list belongs to a label showing "-", whose hint already says why. Returning here
    // keeps that hint and protects the front() call below.
    if (times.empty())
        return;
    if (clocksChange)
        //: The offset from Universal Time of the clock that shows the time: "At UTC+02:00".
        text.Hint = FormatText(Translate("Almanac", "At UTC%1"), {OffsetText(times.front().Hours)});
    std::string others;
    // Starts at 1 because the label itself already shows the first event.
    for (std::size_t i = 1; i < times.size(); ++i) {
        std::string time = TimeToStr(times[i].Time);
        if (clocksChange)
            time += " (UTC" + OffsetText(times[i].Hours) + ")";
        others += (others.empty() ? "" : ", ") + time;
    }
    // Both parts may be present: "At UTC+02:00" followed by a repeat becomes "At UTC+02:00. The
    // Moon rises again at 23:58:40".
    if (!others.empty())
        text.Hint += (text.Hint.empty() ? "" : ". ") + FormatText(Tr(again), {others});
}

// A template because TMoonData and TSunData are separate types with the same field names. body
// picks the row of every hint table, so it must be 0 for the Moon and 1 for the Sun.
template <class Data>
void PreciseTexts(const Data& data, int body, bool clocksChange, TTimeText& rise, TTimeText& transit,
                  TTimeText& set) {
    rise = EventText(data.HasRise, data.RiseTime, kNoRise[body]);
    set = EventText(data.HasSet, data.SetTime, kNoSet[body]);
    transit = EventText(data.HasTransit, data.TransitTime, kNoTransit[body]);
    // AddHint must run after EventText, which assigns the whole label and would wipe out anything
    // added before it.
    AddHint(rise, data.Rises, clocksChange, kRisesAgain[body]);
    AddHint(set, data.Sets, clocksChange, kSetsAgain[body]);
    AddHint(transit, data.Transits, clocksChange, kTransitsAgain[body]);
    // TakeEvents leaves AllDay set only when the day has neither rise nor set, so this replaces
    // just the two "does not" hints. The transit keeps its own hint, since a body can cross the
    // meridian without crossing the horizon.
    if (data.AllDay != TAllDay::None) {
        rise.Hint = set.Hint = Tr(data.AllDay == TAllDay::UpAllDay ? kUpAllDay[body] : kDownAllDay[body]);
    }
}

// The one-step method gives equal rise and set when the body does not cross the horizon.
template <class Data>
void ClassicTexts(const Data& data, bool dashTransit, TTimeText& rise, TTimeText& transit, TTimeText& set) {
    rise = {TimeToStr(data.RiseTime), ""};
    set = {TimeToStr(data.SetTime), ""};
    transit = {TimeToStr(data.TransitTime), ""};
    // Compares the texts rather than the times, so a rise and set that differ by less than the
    // display shows also count as no crossing.
    if (rise.Text == set.Text) {
        rise.Text = set.Text = "-";
        // Only the Moon's caller passes true; the Sun's transit time stays visible on a day
        // without sunrise and sunset.
        if (dashTransit)
            transit.Text = "-";
    }
}

void Append(std::string& text, int day) {
    text += text.empty() ? IntToStr(day) : ", " + IntToStr(day);
}

} // namespace

TTimeTexts TimeTextsOf(const TSkyData& sky, TSkyMethod method) {
    TTimeTexts t;
    if (method == TSkyMethod::Classic) {
        ClassicTexts(sky.Moon, true, t.MoonRise, t.MoonTransit, t.MoonSet);
        ClassicTexts(sky.Sun, false, t.SunRise, t.SunTransit, t.SunSet);
    } else {
        // The day's events at more than one offset: the clocks change on it.
        std::vector<double> offsets;
        // Offsets of both bodies go into one list, so a difference in either makes the times of
        // both carry their offset. If no neighbouring pair differs, all are equal: 1, 1, 2 sets
        // the flag, while 1, 1, 1 or an empty list does not.
        for (const TZoneTimes* times : {&sky.Moon.Rises, &sky.Moon.Sets, &sky.Moon.Transits, &sky.Sun.Rises,
                                        &sky.Sun.Sets, &sky.Sun.Transits})
            for (const TZoneTime& time : *times)
                offsets.push_back(time.Hours);
        const bool clocksChange = std::adjacent_find(offsets.begin(), offsets.end(), std::not_equal_to<>()) !=
                                  offsets.end();
        PreciseTexts(sky.Moon, 0, clocksChange, t.MoonRise, t.MoonTransit, t.MoonSet);
        PreciseTexts(sky.Sun, 1, clocksChange, t.SunRise, t.SunTransit, t.SunSet);
    }
    return t;
}

TQuarterTexts QuarterTextsOf(int year, int month, const ZoneRules& zone, TSkyMethod method) {
    if (method == TSkyMethod::Classic) {
        // The zone plays no part in this branch.
        const MonthScanResult scan = ScanMonth(year, month);
        return {scan.newMoon, scan.firstQuarter, scan.fullMoon, scan.lastQuarter};
    }
    TQuarterTexts q;
    // The order must match the numeric values of phase.Quarter, which index this array below.
    std::string* texts[4] = {&q.NewMoon, &q.FirstQuarter, &q.FullMoon, &q.LastQuarter};
    for (const TPhaseInstant& phase : MonthPhaseInstants(year, month, zone)) {
        Word y, m, day;
        DecodeDate(phase.Local, y, m, day);
        // A quarter that falls twice in the month collects both days, as in "2, 31"; one that does
        // not occur stays empty.
        Append(*texts[static_cast<int>(phase.Quarter)], day);
    }
    return q;
}

TQuarterTexts QuarterTextsOf(int year, int month, long double timeZone, TSkyMethod method) {
    return QuarterTextsOf(year, month, FixedZoneRules(static_cast<double>(timeZone)), method);
}

std::string ReadoutHint(TSkyMethod method) {
    // Classic takes its fraction and distance at other moments than noon, so it gets no hint.
    return method == TSkyMethod::Precise ? Translate("Almanac", "At noon of the day on the zone's clock") : "";
}

std::string PercentText(long double fraction) {
    return IntToStr(Round(fraction * 100)) + "%";
}

std::string DistanceText(long double km) {
    return IntToStr(Round(km)) + " km";
}

TAlmanacDay AlmanacDay(TDateTime date, long double latitude, long double longitude, long double timeZone,
                       TSkyMethod method) {
    TAlmanacDay day;
    // The zone is a fixed number of hours here, so all events share one offset and no label gets
    // an "At UTC" hint.
    day.Sky =
        ComputeSkyData(date, timeZone, static_cast<float>(latitude), static_cast<float>(longitude), method);
    day.MoonPhase = PercentText(day.Sky.Moon.Fraction);
    day.MoonDistance = DistanceText(day.Sky.Moon.DistanceKm);
    day.Times = TimeTextsOf(day.Sky, method);
    Word year, month, dayOfMonth;
    DecodeDate(date, year, month, dayOfMonth);
    day.Quarters = QuarterTextsOf(year, month, timeZone, method);
    // On the last day of a month the second call gets a day past its end, such as 32 for January,
    // so PhaseValue has to accept that. The slot depends on the calendar date alone, not on zone
    // or method.
    day.PhaseSlot =
        TargetSlotFor(PhaseValue(year, month, dayOfMonth), PhaseValue(year, month, dayOfMonth + 1));
    return day;
}
