#include "Reminders.h"

#include "ProcessZone.h"

#include <gtest/gtest.h>

namespace {

TDateTime At(int y, int m, int d, double hours = 0) {
    return EncodeDate(static_cast<Word>(y), static_cast<Word>(m), static_cast<Word>(d)) + hours / 24;
}

// Tokyo (UTC+9): the full moon of 22 January 2027 is at 21:17, the Moon rising at 16:35.
const TReminderPlace kTokyo{35.68, -139.69};
const FixedZoneRules kTokyoZone(9);
// A Tokyo clock reading as UT.
TDateTime Tokyo(int d, double hours, int m = 1) {
    return At(2027, m, d, hours - 9);
}

TReminderChoices FullMoonAt18() {
    TReminderChoices choices;
    choices.FullMoon = true;
    return choices;
}

const char* const kFullMoonLine = "Full moon tonight at 21:17 \u2014 100 % lit, rises 16:35";

// The program's life on a full-moon day: what it gives (Due) and when its one timer is set (Next).
TEST(Reminders, GivenOnceOnTheDayAtItsTimeOrAtTheNextStartThatDay) {
    struct Case {
        const char* what;
        TDateTime now;
        std::optional<TDateTime> lastGiven;
        bool due;
        TDateTime next; // when the timer is set
    } cases[] = {
        {"17:59: nothing yet, the timer at 18:00", Tokyo(22, 17 + 59 / 60.0), At(2026, 12, 24), false,
         Tokyo(22, 18)},
        {"18:01: due", Tokyo(22, 18 + 1 / 60.0), At(2026, 12, 24), true, Tokyo(21, 18, 2)},
        {"restart the same evening: none", Tokyo(22, 18.5), At(2027, 1, 22), false, Tokyo(21, 18, 2)},
        {"start at 19:00 after being off: one", Tokyo(22, 19), At(2026, 12, 24), true, Tokyo(21, 18, 2)},
        {"first start ever, at 19:00: one", Tokyo(22, 19), std::nullopt, true, Tokyo(21, 18, 2)},
        {"the next morning: yesterday's is gone", Tokyo(23, 8), At(2026, 12, 24), false, Tokyo(21, 18, 2)},
        {"just after midnight", Tokyo(22, 0.01), At(2026, 12, 24), false, Tokyo(22, 18)},
    };
    for (const Case& c : cases) {
        const TReminderPlan plan = PlanReminders(FullMoonAt18(), kTokyo, kTokyoZone, c.now, c.lastGiven);
        ASSERT_EQ(plan.Due.has_value(), c.due) << c.what;
        if (c.due) {
            EXPECT_EQ(plan.Due->Day, At(2027, 1, 22)) << c.what;
            EXPECT_EQ(plan.Due->Lines, std::vector<std::string>{kFullMoonLine}) << c.what;
        }
        ASSERT_TRUE(plan.Next) << c.what;
        EXPECT_NEAR(plan.Next->Universal, c.next, 1e-9) << c.what;
    }
}

// Moving the time of day after the day's reminder was given does not give it again.
TEST(Reminders, ALaterTimeOfDayDoesNotRepeatTheDaysReminder) {
    TReminderChoices later = FullMoonAt18();
    later.MinuteOfDay = 20 * 60;
    const TReminderPlan plan = PlanReminders(later, kTokyo, kTokyoZone, Tokyo(22, 19), At(2027, 1, 22));
    EXPECT_FALSE(plan.Due);
    ASSERT_TRUE(plan.Next);
    EXPECT_EQ(plan.Next->Day, At(2027, 2, 21));
}

TEST(Reminders, TheTextsOfEachKindOnTheDayAndADayBefore) {
    struct Case {
        const char* what;
        TReminderChoices choices;
        TDateTime day;
        std::vector<std::string> lines;
    };
    TReminderChoices newMoon, quarters, fishing, fullBefore, fullAndFishingBefore;
    newMoon.NewMoon = true;
    quarters.FirstQuarter = quarters.LastQuarter = true;
    fishing.FishingDays = true;
    fullBefore.FullMoon = fullBefore.DayBefore = true;
    fullAndFishingBefore = fullBefore;
    fullAndFishingBefore.FishingDays = true;
    const Case cases[] = {
        {"new moon in the morning",
         newMoon,
         At(2027, 1, 8),
         {"New moon today at 05:25 \u2014 0 % lit, rises 07:11"}},
        {"first quarter",
         quarters,
         At(2027, 1, 16),
         {"First quarter today at 05:35 \u2014 50 % lit, rises 10:53"}},
        {"last quarter in the evening",
         quarters,
         At(2027, 1, 29),
         {"Last quarter tonight at 19:56 \u2014 50 % lit"}},
        {"a day before",
         fullBefore,
         At(2027, 1, 21),
         {"Full moon tomorrow night at 21:17 \u2014 100 % lit, rises 16:35"}},
        {"a fishing day alone",
         fishing,
         At(2027, 1, 20),
         {"Good fishing day today \u2014 91 % lit, rises 14:04"}},
        {"a fishing day with the full moon",
         fullAndFishingBefore,
         At(2027, 1, 21),
         {"Full moon tomorrow night at 21:17 \u2014 100 % lit, rises 16:35", "Good fishing day tomorrow"}},
    };
    for (const Case& c : cases) {
        const std::optional<TReminder> reminder = ReminderOn(c.day, c.choices, kTokyo, kTokyoZone);
        ASSERT_TRUE(reminder) << c.what;
        EXPECT_EQ(reminder->Lines, c.lines) << c.what;
    }
    // Nothing chosen falls on the 25th, nor a day before the 23rd.
    EXPECT_FALSE(ReminderOn(At(2027, 1, 25), FullMoonAt18(), kTokyo, kTokyoZone));
    EXPECT_FALSE(ReminderOn(At(2027, 1, 22), fullBefore, kTokyo, kTokyoZone));
}

// The good fishing days of the mean cycle, as the calendar marks them (January 2027: 3, 4, 7-12,
// 20-24; February: 1-3, ...): from the 17th on, a reminder each of those days at 18:00, the timer
// set to the next after each one given.
TEST(Reminders, FishingDaysFollowOneAnother) {
    TReminderChoices fishing;
    fishing.FishingDays = true;
    std::optional<TDateTime> given;
    std::vector<TDateTime> days;
    TDateTime now = Tokyo(17, 12);
    for (int i = 0; i < 7; ++i) {
        const TReminderPlan plan = PlanReminders(fishing, kTokyo, kTokyoZone, now, given);
        ASSERT_TRUE(plan.Next);
        ASSERT_FALSE(plan.Due);
        now = plan.Next->Universal; // the timer fires
        const TReminderPlan atTimer = PlanReminders(fishing, kTokyo, kTokyoZone, now, given);
        ASSERT_TRUE(atTimer.Due);
        given = atTimer.Due->Day;
        days.push_back(*given);
    }
    EXPECT_EQ(days,
              (std::vector<TDateTime>{At(2027, 1, 20), At(2027, 1, 21), At(2027, 1, 22), At(2027, 1, 23),
                                      At(2027, 1, 24), At(2027, 2, 1), At(2027, 2, 2)}));
}

// 18:00 stays 18:00 on the clock across a change to summer time: Berlin, full moon 22 March 2027
// (+1), the next 21 April (+2).
TEST(Reminders, TheTimeOfDayFollowsTheZonesRules) {
    ProcessZone berlin("Europe/Berlin");
    const ZoneRules& zone = ComputerZone();
    const TReminderPlace place{52.52, -13.40};
    const TReminderPlan march = PlanReminders(FullMoonAt18(), place, zone, At(2027, 3, 22, 12), std::nullopt);
    ASSERT_TRUE(march.Next);
    EXPECT_NEAR(march.Next->Universal, At(2027, 3, 22, 17), 1e-9);
    const TReminderPlan april =
        PlanReminders(FullMoonAt18(), place, zone, At(2027, 3, 22, 18), At(2027, 3, 22));
    ASSERT_TRUE(april.Next);
    EXPECT_EQ(april.Next->Day, At(2027, 4, 21));
    EXPECT_NEAR(april.Next->Universal, At(2027, 4, 21, 16), 1e-9);
}

// A clock set back across midnight shows the date before once more: a full moon then is reminded
// of on that date, as its clock shows it, and not on the next.
TEST(Reminders, APhaseWhileTheClockShowsTheDateAgainBelongsToThatDate) {
    // +12 until 12:05 UT on 22 January 2027 (00:05 of the 23rd), then +11 (23:05 of the 22nd again):
    // the full moon at 12:17 UT is at 23:17 of the 22nd.
    class SetBackAcrossMidnight final : public ZoneRules {
    public:
        double HoursAt(TDateTime universal) const override {
            return universal < At(2027, 1, 22, 12 + 5 / 60.0) ? 12 : 11;
        }
    } zone;
    const std::optional<TReminder> reminder = ReminderOn(At(2027, 1, 22), FullMoonAt18(), kTokyo, zone);
    ASSERT_TRUE(reminder);
    EXPECT_EQ(reminder->Lines,
              std::vector<std::string>{"Full moon tonight at 23:17 \u2014 100 % lit, rises 19:35"});
    EXPECT_FALSE(ReminderOn(At(2027, 1, 23), FullMoonAt18(), kTokyo, zone));
}

TEST(Reminders, NoneChosenNoneDue) {
    const TReminderPlan plan =
        PlanReminders(TReminderChoices{}, kTokyo, kTokyoZone, Tokyo(22, 19), std::nullopt);
    EXPECT_FALSE(plan.Due);
    EXPECT_FALSE(plan.Next);
}

} // namespace
