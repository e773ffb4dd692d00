/*
 * Checks how a calendar day of a place becomes a span of universal time, and which instants belong
 * to it. Times count days, so an hour is 1/24 and local time minus its offset gives universal
 * time. The tests on real places first set the process's zone with a ProcessZone and then ask
 * ComputerZone(), so that object must be made before the question and outlive it; fixed offsets
 * and the made-up zone are handed over directly.
 */
#include "LocalDay.h"
#include "LocalDaysTable.h"
#include "ProcessZone.h"
#include "ZoneRules.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kMillisecond = 1.0 / 86400000;

// Midnight is the default here, so At(2025, 3, 9) stands for a date as well as for the first
// instant of it.
TDateTime At(Word year, Word month, Word day, Word hour = 0, Word minute = 0) {
    return EncodeDate(year, month, day) + EncodeTime(hour, minute, 0, 0);
}

// The computer's rules set to each zone of the independent table (summer-time change days of nine
// zones among them: Lord Howe's half hour, Troll's two hours, Santiago's skipped midnight): every
// day's span and changes, and the instants of its local midnights.
TEST(LocalDayOf, GivesEveryDayOfTheReferenceTableItsSpanAndChanges) {
    const std::vector<LocalDayRow> rows = ReadLocalDaysTable(NIVARA_TESTDATA_DIR "/real-sky-local-days.tsv");
    ASSERT_EQ(rows.size(), 600u);
    for (const LocalDayRow& row : rows) {
        SCOPED_TRACE(testing::Message() << "case " << row.number << " " << row.zone);
        ProcessZone zone(row.zone);
        // 0.7 of a day is 16:48: a time inside the day must lead to the same day as its midnight.
        const TLocalDay day = LocalDayOf(ComputerZone(), row.date + 0.7);
        EXPECT_EQ(day.Date, row.date);
        EXPECT_NEAR(day.Start, row.start.universal, kMillisecond);
        EXPECT_EQ(day.StartHours, row.start.hours);
        EXPECT_NEAR(day.End, row.end.universal, kMillisecond);
        // The loop below indexes both lists by i, so a difference in length has to end the test
        // here.
        ASSERT_EQ(day.Changes.size(), row.changes.size());
        for (std::size_t i = 0; i < row.changes.size(); ++i) {
            EXPECT_NEAR(day.Changes[i].At, row.changes[i].universal, kMillisecond);
            EXPECT_EQ(day.Changes[i].Hours, row.changes[i].hours);
        }
        EXPECT_NEAR(UniversalTimeOf(ComputerZone(), row.date), row.start.universal, kMillisecond);
        // St John's set its clock back across midnight before 2011: its day ends after the next
        // one's midnight.
        if (row.zone != "America/St_Johns" || row.date >= EncodeDate(2011, 1, 1)) {
            EXPECT_NEAR(UniversalTimeOf(ComputerZone(), row.date + 1), row.end.universal, kMillisecond);
        }
    }
}

TEST(LocalDayOf, KeepsAFixedOffsetTo24HoursFromTheZonesMidnight) {
    for (const double hours : {0.0, 1.0, -3.5, 5.75, 12.75, 14.0, -11.0}) {
        SCOPED_TRACE(hours);
        const TLocalDay day = FixedLocalDay(At(2025, 3, 9, 15, 30), hours);
        EXPECT_EQ(day.Date, At(2025, 3, 9));
        // Dividing by 24 is inexact in binary, so the expected start is worked out in long double
        // and rounded once, which allows an exact comparison. For -3.5 hours the day starts at
        // 03:30 UT.
        EXPECT_EQ(day.Start, static_cast<TDateTime>(At(2025, 3, 9) - static_cast<long double>(hours) / 24));
        EXPECT_NEAR(day.End - day.Start, 1, 1e-9);
        EXPECT_TRUE(day.Changes.empty());
        EXPECT_NEAR(day.Noon(), day.Start + 0.5, 1e-9);
        // The span is half open: its start belongs to the day, its end no longer does.
        EXPECT_TRUE(day.Holds(day.Start));
        EXPECT_FALSE(day.Holds(day.End));
        EXPECT_FALSE(day.Holds(day.Start - kMillisecond));
    }
}

// St John's set its clocks back at 00:01 until 2011: on 30 October 2005 the clock read 00:00 to
// 00:01 of the 30th, then 23:01 of the 29th again for an hour.
TEST(LocalDay, AnInstantBelongsToTheDateTheClockShowsThen) {
    ProcessZone zone("America/St_Johns");
    const TLocalDay day29 = LocalDayOf(ComputerZone(), At(2005, 10, 29));
    const TLocalDay day30 = LocalDayOf(ComputerZone(), At(2005, 10, 30));
    // 00:01 at -2:30 is 02:31 UT; from then on the offset is -3:30 and the clock reads 23:01.
    const TDateTime change = At(2005, 10, 30, 2, 31); // UT
    const struct {
        const char* what;
        TDateTime universal;
        bool on29, on30;
    } cases[] = {
        {"23:59 of the 29th before the change", At(2005, 10, 30, 2, 29), true, false},
        {"00:00:30 of the 30th, before the clock goes back", At(2005, 10, 30, 2, 30) + 30 * kMillisecond * 1000, false,
         true},
        {"23:01 of the 29th again", change, true, false},
        {"23:59 of the 29th again", At(2005, 10, 30, 3, 29), true, false},
        {"00:00 of the 30th for good", At(2005, 10, 30, 3, 30), false, true},
    };
    // The two days interleave: the 29th runs to 02:30 UT, the 30th has the minute up to 02:31,
    // then the 29th is back until 03:30. Comparing with one start and one end could not give these
    // answers.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(day29.Holds(c.universal), c.on29);
        EXPECT_EQ(day30.Holds(c.universal), c.on30);
    }
    // Noon of the 29th still has -2:30, noon of the 30th has -3:30, so they lie 25 hours apart.
    EXPECT_NEAR(day29.Noon(), At(2005, 10, 29, 14, 30), 1e-9);
    EXPECT_NEAR(day30.Noon(), At(2005, 10, 30, 15, 30), 1e-9);
}

// A clock that jumps over noon, and one that skips a whole date.
class JumpingZone : public ZoneRules {
public:
    JumpingZone(TDateTime change, double before, double after) : change_(change), before_(before), after_(after) {}
    // The instant of the change already has the new offset.
    double HoursAt(TDateTime universal) const override { return universal < change_ ? before_ : after_; }

private:
    TDateTime change_;
    double before_, after_;
};

TEST(LocalDay, ASkippedNoonIsTakenAtTheChangeAndASkippedDateIsEmpty) {
    const JumpingZone overNoon(At(2030, 6, 1, 11, 30), 0, 1); // 11:30 becomes 12:30
    const TLocalDay day = LocalDayOf(overNoon, At(2030, 6, 1));
    // The clock never shows 12:00 on this day, so the instant of the jump stands for noon. The day
    // runs from 00:00 to 23:00 UT, because its end already has +1.
    EXPECT_NEAR(day.Noon(), At(2030, 6, 1, 11, 30), 1e-9);
    EXPECT_NEAR(day.End - day.Start, 23.0 / 24, 1e-9);

    ProcessZone samoa("Pacific/Apia"); // 29 December 2011 23:59:59 -10:00 was followed by 31 December 00:00 +14:00
    const TLocalDay skipped = LocalDayOf(ComputerZone(), At(2011, 12, 30));
    // The 29th ends at 24:00 -10:00 and the 31st begins at 00:00 +14:00, both 10:00 UT on the
    // 30th. The skipped date has no length and so does not hold even its own start.
    EXPECT_EQ(skipped.Start, skipped.End);
    EXPECT_NEAR(skipped.Start, At(2011, 12, 30, 10), 1e-9);
    EXPECT_FALSE(skipped.Holds(skipped.Start));
    const TLocalDay after = LocalDayOf(ComputerZone(), At(2011, 12, 31));
    EXPECT_NEAR(after.Start, skipped.Start, 1e-9);
}

TEST(LocalDateTimeOf, AddsTheOffsetInForceAtTheInstant) {
    ProcessZone zone("America/New_York");
    // At 07:00 UT the offset goes from -5 to -4, so one minute takes the clock from 01:59 to
    // 03:00.
    EXPECT_NEAR(LocalDateTimeOf(ComputerZone(), At(2025, 3, 9, 6, 59)), At(2025, 3, 9, 1, 59), 1e-9);
    EXPECT_NEAR(LocalDateTimeOf(ComputerZone(), At(2025, 3, 9, 7, 0)), At(2025, 3, 9, 3, 0), 1e-9);
}

TEST(DatabaseZone, NamesAZoneFileOfTheDatabaseAndNothingElse) {
    const struct {
        const char* name;
        bool found;
    } cases[] = {
        {"Europe/Stockholm", true}, {"UTC", true},          {"America/Argentina/Buenos_Aires", true},
        {"Etc/GMT-14", true},       {"Europe/Stockholmx", false}, {"Europe", false}, // a folder
        {"", false},                {"/etc/passwd", false},  {"../zoneinfo/UTC", false},
        {"Europe/../UTC", false},   {"Europe/Stock holm", false}, {"zone1970.tab", false},
    };
    // Leading to an existing file is not enough: "Europe/../UTC" is refused although it would
    // resolve to UTC's file, and zone1970.tab is a table of the database, not a zone.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsDatabaseZone(c.name), c.found);
    }
}

} // namespace
