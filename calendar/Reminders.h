#pragma once

#include "DateTime.h"
#include "PhaseInstants.h"
#include "ZoneRules.h"

#include <optional>
#include <string>
#include <vector>

// The reminders of coming phases and fishing days: plain data in, the reminder to give now and
// the instant of the next one out, so that a program needs one timer and no polling.
//
// A reminder belongs to a local date and is given at most once: at its time of day, or, when that
// time passed while the program did not run (or the computer slept), as soon as it runs again on
// that date. The date of the last reminder given is remembered between runs.

struct TReminderChoices {
    bool NewMoon = false, FirstQuarter = false, FullMoon = false, LastQuarter = false;
    bool FishingDays = false;  // the good fishing days of the mean cycle, as the calendar marks them
    bool DayBefore = false;    // remind a day before instead of on the day
    int MinuteOfDay = 18 * 60; // the local clock time of the reminder, 0 ... 1439

    bool Any() const { return NewMoon || FirstQuarter || FullMoon || LastQuarter || FishingDays; }
};

// The place whose moonrise the texts give: degrees, latitude north positive, longitude WEST positive.
struct TReminderPlace {
    double Latitude = 0;
    double Longitude = 0;
};

struct TReminder {
    TDateTime Day = 0;       // the local date it is given on (00:00): what is remembered
    TDateTime Universal = 0; // when it is due, UT
    // One line for each chosen event of the day reminded of, as
    // "Full moon tonight at 21:17 — 99 % lit, rises 15:42".
    std::vector<std::string> Lines;
};

struct TReminderPlan {
    std::optional<TReminder> Due;  // to give now (then remember its Day), or none
    std::optional<TReminder> Next; // the first one after now: set one timer to its instant
};

// The plan at a UT instant, given the date of the last reminder given (none when none was).
TReminderPlan PlanReminders(const TReminderChoices& choices, const TReminderPlace& place,
                            const ZoneRules& zone, TDateTime universal,
                            std::optional<TDateTime> lastGivenDay);

// The reminder given on a local date, if anything chosen falls on the date it reminds of.
std::optional<TReminder> ReminderOn(TDateTime day, const TReminderChoices& choices,
                                    const TReminderPlace& place, const ZoneRules& zone);
