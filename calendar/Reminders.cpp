/*
 * Works out which reminder to give now and which comes next. PlanReminders walks the local dates
 * from today and asks ReminderOn about each; ReminderOn gathers the chosen phases and the fishing
 * day of the date reminded of and words a line for each. Dates are local while due instants are
 * UT, so the zone rules stand between the two. Nothing is kept between calls: the caller supplies
 * the last day given.
 */
#include "Reminders.h"

#include "LocalDay.h"
#include "MeanCycle.h"
#include "MoonTimes.h"
#include "TimeFunc.h"

#include <cctype>
#include <cmath>

namespace {

// The longest wait for a chosen event: a full moon alone comes once in 29.5 days.
constexpr int kSearchDays = 62;
// From this hour the evening's event is "tonight".
constexpr int kEveningHour = 17;

bool Chosen(const TReminderChoices& choices, TMoonQuarter quarter) {
    switch (quarter) {
    case TMoonQuarter::NewMoon:
        return choices.NewMoon;
    case TMoonQuarter::FirstQuarter:
        return choices.FirstQuarter;
    case TMoonQuarter::FullMoon:
        return choices.FullMoon;
    case TMoonQuarter::LastQuarter:
        return choices.LastQuarter;
    }
    return false;
}

bool IsFishingDay(TDateTime date) {
    Word y, m, d;
    DecodeDate(date, y, m, d);
    return IsGoodFishingDay(ScanMonth(y, m), d);
}

std::string Capitalised(std::string text) {
    text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

int Percent(TDateTime universal) {
    return static_cast<int>(std::lround(MoonIlluminatedFraction(universal) * 100));
}

// " — 99 % lit, rises 15:42": the Moon of the date reminded of.
std::string Details(int percent, const std::optional<TDateTime>& riseLocal) {
    std::string text = " \u2014 " + std::to_string(percent) + " % lit";
    if (riseLocal)
        text += ", rises " + MinuteText(*riseLocal);
    return text;
}

} // namespace

std::optional<TReminder> ReminderOn(TDateTime day, const TReminderChoices& choices,
                                    const TReminderPlace& place, const ZoneRules& zone) {
    day = DatePart(day);
    // The day reminded of, not the day of giving: with DayBefore, a reminder given on the 5th
    // tells the events of the 6th.
    const TDateTime subject = choices.DayBefore ? day + 1 : day;
    const TLocalDay local = LocalDayOf(zone, subject);
    std::vector<TPhaseInstant> phases = PhaseInstantsBetween(local.Start, local.End, zone);
    std::erase_if(phases, [&](const TPhaseInstant& p) {
        return !Chosen(choices, p.Quarter) || !local.Holds(p.Universal);
    });
    const bool fishing = choices.FishingDays && IsFishingDay(subject);
    if (phases.empty() && !fishing)
        return std::nullopt;

    TReminder reminder;
    reminder.Day = day;
    // 1080 minutes / 1440 = 0.75 of a day, 18:00 on the zone's clock, then turned into UT.
    reminder.Universal = UniversalTimeOf(zone, day + choices.MinuteOfDay / 1440.0);
    std::optional<TDateTime> rise = FirstMoonRise(local.Start, local.End, place.Latitude, place.Longitude);
    if (rise)
        rise = LocalDateTimeOf(zone, *rise);
    for (const TPhaseInstant& phase : phases) {
        // The hour of the phase itself decides the wording: 21:17 floors to 21 and is "tonight",
        // 16:59 to 16 and is "today".
        const bool evening = std::floor((phase.Local - DatePart(phase.Local)) * 24) >= kEveningHour;
        const char* when = choices.DayBefore ? (evening ? " tomorrow night at " : " tomorrow at ")
                                             : (evening ? " tonight at " : " today at ");
        reminder.Lines.push_back(Capitalised(QuarterName(phase.Quarter)) + when + MinuteText(phase.Local) +
                                 Details(Percent(phase.Universal), rise));
    }
    if (fishing) {
        std::string line = choices.DayBefore ? "Good fishing day tomorrow" : "Good fishing day today";
        // Alone, the line tells the Moon of the day, at its noon.
        if (phases.empty())
            line += Details(Percent(local.Noon()), rise);
        reminder.Lines.push_back(line);
    }
    return reminder;
}

TReminderPlan PlanReminders(const TReminderChoices& choices, const TReminderPlace& place,
                            const ZoneRules& zone, TDateTime universal,
                            std::optional<TDateTime> lastGivenDay) {
    TReminderPlan plan;
    if (!choices.Any())
        return plan;
    const TDateTime today = DatePart(LocalDateTimeOf(zone, universal));
    // Dates up to the remembered one count as given, so a clock set back to the 9th after a
    // reminder on the 10th repeats neither.
    const auto given = [&](TDateTime day) { return lastGivenDay && DatePart(*lastGivenDay) >= day; };
    for (int i = 0; i < kSearchDays && !plan.Next; ++i) {
        const TDateTime day = today + i;
        if (given(day))
            continue;
        std::optional<TReminder> reminder = ReminderOn(day, choices, place, zone);
        if (!reminder)
            continue;
        // A reminder whose instant has come is due only for today (i is 0), and the search then
        // goes on for Next. With 18:00 chosen, a plan made at 19:00 has today's as Due, one made
        // at 17:00 has it as Next and no Due.
        if (reminder->Universal > universal)
            plan.Next = std::move(reminder);
        else if (i == 0)
            plan.Due = std::move(reminder);
    }
    return plan;
}
