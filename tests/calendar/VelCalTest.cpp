/*
 * Drives TVelCalendar by its setters, with no window, and checks the dates, the computed Sun,
 * Moon, season and holiday data, the cell texts and the order of events. The fixture installs a
 * settable clock and a fixed time zone as global sources before it creates the calendar, and takes
 * them away after destroying it. Event handlers and the overridden UpdateCalendar write into one
 * shared log, so a test can compare a whole sequence at once. Many tests first bring the calendar
 * to a known date with Select or SelectNow, which empty the log, then take one step and compare.
 */
#include "VelCal.h"

#include "Clock.h"
#include "DeltaT.h"
#include "Exceptions.h"
#include "FixedTimeZoneSource.h"
#include "ManualClock.h"
#include "Locale.h"
#include "TimeFunc.h"
#include "TimeZoneSource.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Events = std::vector<std::string>;

// Opens the protected operations and logs UpdateCalendar among the events.
class CalendarUnderTest : public TVelCalendar {
public:
    // The base constructor runs before log_ is bound. This is harmless to the log, because a
    // virtual call made during base construction does not reach the override below.
    explicit CalendarUnderTest(Events& log) : TVelCalendar(nullptr), log_(log) {}

    void UpdateCalendar(long double TimeZone) override {
        // The entry is written before the base computes, so an update that ends in an exception is
        // logged too.
        log_.push_back("Update");
        TVelCalendar::UpdateCalendar(TimeZone);
    }
    using TVelCalendar::ChangeMonth;
    using TVelCalendar::KeyDown;
    using TVelCalendar::SelectCell;
    using TVelCalendar::SetSelectedDate;

private:
    // Refers to the fixture's log, which must outlive the calendar.
    Events& log_;
};

// The fixture is built anew for each test, so dates, marks and options do not carry over from one
// test to another.
class VelCalendarTest : public ::testing::Test {
protected:
    // The sources must be in place before the calendar is created, since its constructor already
    // takes the selected date from the clock. The handlers are attached afterwards and so do not
    // see the construction.
    void SetUp() override {
        SetClock(&clock_);
        SetTimeZoneSource(&utc_);
        calendar_ = std::make_unique<CalendarUnderTest>(log_);
        calendar_->OnBeforeChange = [this](TObject*) { log_.push_back("BeforeChange"); };
        calendar_->OnChange = [this](TObject*) { log_.push_back("Change"); };
        calendar_->OnMonthChange = [this](TObject*) { log_.push_back("MonthChange"); };
        calendar_->OnYearChange = [this](TObject*) { log_.push_back("YearChange"); };
        log_.clear();
    }
    // The calendar goes first, while its clock and zone still exist. Resetting the sources then
    // leaves no global pointer to members of a fixture about to be destroyed.
    void TearDown() override {
        calendar_.reset();
        SetTimeZoneSource(nullptr);
        SetClock(nullptr);
    }

    // Selects a date the way the main window does, then forgets the events.
    void Select(int year, int month, int day) {
        // Day 1 exists in every month, so the year and month steps cannot form an impossible date.
        // From 31 January, setting April directly would keep the old date; by way of 1 January and
        // 1 April, 30 April is reached.
        calendar_->SetDay(1);
        calendar_->SetYear(year);
        calendar_->SetMonth(month);
        calendar_->SetDay(day);
        // A failed ASSERT leaves only this helper, not the calling test, and the log is then not
        // cleared.
        ASSERT_EQ(EncodeDate(year, month, day), DatePart(calendar_->SelectedDate()));
        log_.clear();
    }

    // Lets the calendar follow a clock set to the date at 14:30, then forgets the events.
    void SelectNow(int year, int month, int day) {
        // Dates are counted in days, so 14.5 / 24 is the fraction of a day for 14:30.
        clock_.Set(EncodeDate(year, month, day) + 14.5 / 24);
        // Writing unchanged options does nothing, so the option is taken out first; only putting
        // it back makes the calendar read the clock.
        calendar_->SetCalendarOptions(calendar_->CalendarOptions() - TCalendarOptions{coUseCurrentDate});
        calendar_->SetCalendarOptions(calendar_->CalendarOptions() + TCalendarOptions{coUseCurrentDate});
        ASSERT_EQ(clock_.Now(), calendar_->SelectedDate());
        log_.clear();
    }

    // Wednesday 31 January 2024, 14:30.
    ManualClock clock_{EncodeDate(2024, 1, 31) + 14.5 / 24};
    FixedTimeZoneSource utc_{{0, 0, 0, TimeZoneState::Unknown}};
    // Declared before calendar_, because members are destroyed in reverse order and the calendar
    // holds a reference to this log.
    Events log_;
    std::unique_ptr<CalendarUnderTest> calendar_;
};

TEST_F(VelCalendarTest, StartsOnNowWithTheDefaultSettings) {
    // The comparison is exact: the selected date holds the clock's time of day, 14:30, as well as
    // the date.
    EXPECT_EQ(clock_.Now(), calendar_->SelectedDate());
    EXPECT_EQ(gsNordrhein_Westfalen, calendar_->GermanState());
    EXPECT_FLOAT_EQ(51.6f, calendar_->Latitude());
    // East longitudes are negative here; Stockholm, about 18 degrees east, is entered as -18.07
    // further down.
    EXPECT_FLOAT_EQ(-7.5f, calendar_->Longitude());
    EXPECT_EQ(cdsColorGrid, calendar_->DrawStyle());
    EXPECT_EQ(dowSunday, calendar_->StartOfWeek());
    // coReadOnly is not among the defaults, so a new calendar lets the user choose.
    const TCalendarOptions all = {coAutoDeleteMarks, coCalcAstroData, coCalcHolidays,  coGridLines,
                                  coFrameSelection,  coShowMarks,     coUseCurrentDate};
    EXPECT_EQ(all, calendar_->CalendarOptions());
    // Seven columns for the weekdays; the seven rows are one fixed heading row and six rows of
    // weeks.
    EXPECT_EQ(7, calendar_->ColCount());
    EXPECT_EQ(7, calendar_->RowCount());
    EXPECT_EQ(0, calendar_->FixedCols());
    EXPECT_EQ(1, calendar_->FixedRows());
    EXPECT_EQ(192, calendar_->Width());
    EXPECT_EQ(115, calendar_->Height());
    EXPECT_EQ(clBtnFace, calendar_->BackgroundColors().Headers);
    EXPECT_EQ(clAqua, calendar_->BackgroundColors().Marked);
    EXPECT_EQ(clHighlight, calendar_->BackgroundColors().Selected);
    EXPECT_EQ(clRed, calendar_->TextColors().Holiday);
    EXPECT_EQ(clBlue, calendar_->TextColors().Today);
    EXPECT_EQ(clMaroon, calendar_->TextColors().Weekend);
    EXPECT_FALSE(calendar_->Updating());
    // The data of 31 January 2024 are ready.
    EXPECT_EQ(31, calendar_->SelectedDayOfYear());
    // 1 January 2024 was a Monday, so the fifth week runs from 29 January to 4 February and holds
    // the 31st.
    EXPECT_EQ(5, calendar_->SelectedWeekOfYear());
    EXPECT_EQ(31, calendar_->MonthLength());
    // Winter is 0; the season test below meets spring as 1 and summer as 2.
    EXPECT_EQ(0, calendar_->Season());
    EXPECT_EQ(0, calendar_->ZodiacSign());
    // The precise distance is that of the day's noon.
    EXPECT_EQ(MoonDistance(static_cast<TDateTime>(TerrestrialTime(EncodeDate(2024, 1, 31) + 0.5))),
              calendar_->MoonDistanceKm());
    const TSeasonStarts starts2024 = SeasonStartsOfYear(2024);
    EXPECT_EQ(starts2024, calendar_->SeasonStart());
}

// The index picks the part: 1 is the year, 2 the month, 3 the day. Another index gives -1 instead
// of raising an exception.
TEST_F(VelCalendarTest, GetDatePartDecodesTheSelectedDate) {
    EXPECT_EQ(2024, calendar_->GetDatePart(1));
    EXPECT_EQ(1, calendar_->GetDatePart(2));
    EXPECT_EQ(31, calendar_->GetDatePart(3));
    EXPECT_EQ(-1, calendar_->GetDatePart(0));
    EXPECT_EQ(-1, calendar_->GetDatePart(4));
    EXPECT_EQ(2024, calendar_->Year());
    EXPECT_EQ(1, calendar_->Month());
    EXPECT_EQ(31, calendar_->Day());
}

// SetDatePart takes the same indexes as GetDatePart. OnBeforeChange comes before the update and
// the others after it, so their handlers already read the new data.
TEST_F(VelCalendarTest, EventsComeInOrderAfterEachKindOfDateChange) {
    struct Case {
        const char* what;
        int index, value;
        Events events;
        TDateTime date;
    };
    // The month case goes to March because it too has a day 31; February would make an impossible
    // date. A new year also fires OnMonthChange although the month number stays 1, since another
    // month is then shown.
    const Case cases[] = {
        {"day", 3, 15, {"BeforeChange", "Update", "Change"}, EncodeDate(2024, 1, 15)},
        {"month", 2, 3, {"BeforeChange", "Update", "Change", "MonthChange"}, EncodeDate(2024, 3, 31)},
        {"year",
         1,
         2025,
         {"BeforeChange", "Update", "Change", "MonthChange", "YearChange"},
         EncodeDate(2025, 1, 31)},
    };
    // Selecting the start date again keeps one case's result out of the next and empties the log.
    for (const Case& c : cases) {
        Select(2024, 1, 31);
        calendar_->SetDatePart(c.index, c.value);
        EXPECT_EQ(c.events, log_) << c.what;
        EXPECT_EQ(c.date, DatePart(calendar_->SelectedDate())) << c.what;
        // The new date carries the clock time of the change.
        EXPECT_NEAR(14.5 / 24, TimePart(calendar_->SelectedDate()), 1e-9) << c.what;
    }
}

// Refused values fire at most OnBeforeChange and leave coUseCurrentDate alone; a valid part that
// makes an impossible date keeps the old date but notifies and switches coUseCurrentDate off.
TEST_F(VelCalendarTest, DatePartsThatCannotBeTakenKeepTheDate) {
    // The four lists are the possible outcomes: stopped after OnBeforeChange, stopped before any
    // event, and the full sequences for a month and for a year.
    const Events before = {"BeforeChange"};
    const Events none = {};
    const Events monthEvents = {"BeforeChange", "Update", "Change", "MonthChange"};
    const Events yearEvents = {"BeforeChange", "Update", "Change", "MonthChange", "YearChange"};
    struct Case {
        const char* what;
        int year, month, day;
        int index, value;
        // A reference to one of the lists above, which live as long as the table.
        const Events& events;
        bool currentDateStays;
    };
    // Writing the value already held, an unknown index or a part too large for its month still
    // fires OnBeforeChange, while zero or a negative value fires nothing. In the last case 65536 +
    // 2023 = 67559, which cut to 16 bits would be the valid year 2023.
    const Case cases[] = {
        {"day 31 of a 30-day month", 2024, 4, 30, 3, 31, before, true},
        {"month 13", 2024, 4, 30, 2, 13, before, true},
        {"the same day", 2024, 4, 30, 3, 30, before, true},
        {"the same month", 2024, 4, 30, 2, 4, before, true},
        {"the same year", 2024, 4, 30, 1, 2024, before, true},
        {"another index", 2024, 4, 30, 4, 5, before, true},
        {"index 0", 2024, 4, 30, 0, 5, before, true},
        {"year 0", 2024, 4, 30, 1, 0, none, true},
        {"a negative day", 2024, 4, 30, 3, -1, none, true},
        {"31 January to February", 2024, 1, 31, 2, 2, monthEvents, false},
        {"31 March to April", 2024, 3, 31, 2, 4, monthEvents, false},
        {"29 February to a common year", 2024, 2, 29, 1, 2023, yearEvents, false},
        {"a year beyond 9999", 2024, 5, 5, 1, 10000, yearEvents, false},
        // Must not wrap round to 2023.
        {"a year beyond 16 bits", 2024, 5, 5, 1, 65536 + 2023, yearEvents, false},
    };
    for (const Case& c : cases) {
        // SelectNow rather than Select, because Select leaves coUseCurrentDate off and its
        // switching off could not be seen.
        SelectNow(c.year, c.month, c.day);
        const TDateTime date = calendar_->SelectedDate();
        calendar_->SetDatePart(c.index, c.value);
        EXPECT_EQ(c.events, log_) << c.what;
        // Compares the time of day too: a refused value does not even refresh the clock time.
        EXPECT_EQ(date, calendar_->SelectedDate()) << c.what;
        EXPECT_EQ(c.currentDateStays, calendar_->CalendarOptions().Contains(coUseCurrentDate)) << c.what;
    }
}

// The calendar itself accepts years up to 9999, but the season computation raises an exception for
// 3001. The new date is kept, and the exception comes before OnYearChange, which is therefore
// absent from the log.
TEST_F(VelCalendarTest, YearOutsideTheSeasonAlgorithmReachesTheCallerAfterTheDateEvents) {
    Select(2024, 5, 5);
    EXPECT_THROW(calendar_->SetDatePart(1, 3001), E_OutOfAlgorithRange);
    EXPECT_EQ((Events{"BeforeChange", "Update", "Change", "MonthChange"}), log_);
    EXPECT_EQ(EncodeDate(3001, 5, 5), DatePart(calendar_->SelectedDate()));
    EXPECT_FALSE(calendar_->Updating());
}

TEST_F(VelCalendarTest, SeasonIsRightAtOnceAfterAChangeOfYear) {
    // 20 June is spring in 2023 (solstice on 21 June) and summer in 2024 (solstice on 20 June).
    Select(2023, 6, 20);
    EXPECT_EQ(1, calendar_->Season());
    // Neither start value equals the expected result, so the test also fails if the handler is not
    // called.
    int seasonInOnChange = -1;
    int codeInOnChange = 0;
    // Replaces the fixture's logging handler. What it reads shows that season and holiday code
    // already belong to the new year when OnChange fires, not only after the setter returns.
    calendar_->OnChange = [&](TObject*) {
        seasonInOnChange = calendar_->Season();
        codeInOnChange = calendar_->HolidayCode();
    };
    calendar_->SetYear(2024);
    // The date remains 20 June; only the year's season starts turn spring into summer.
    EXPECT_EQ(2, seasonInOnChange);
    EXPECT_EQ(-22, codeInOnChange);
    EXPECT_EQ(2, calendar_->Season());
    EXPECT_EQ(SeasonStartsOfYear(2024), calendar_->SeasonStart());
}

TEST_F(VelCalendarTest, SetSelectedDateIgnoresAnotherClockTimeOfTheSameDay) {
    const TDateTime before = calendar_->SelectedDate();
    // 0.1 of a day is 02:24, while the selected time is 14:30. Only the day counts for a change,
    // so the old time stays.
    calendar_->SetSelectedDate(DatePart(before) + 0.1);
    EXPECT_TRUE(log_.empty());
    EXPECT_EQ(before, calendar_->SelectedDate());
}

// Unlike a date part, a whole date brings its own time of day, here 0.25 for 06:00, and leaves
// coUseCurrentDate on. OnMonthChange depends on the month number alone, so January 2024 to January
// 2023 fires only OnYearChange, where SetYear would fire both.
TEST_F(VelCalendarTest, SetSelectedDateNotifiesLikeADatePart) {
    struct Case {
        TDateTime value;
        Events events;
    };
    const Case cases[] = {
        {EncodeDate(2024, 1, 5) + 0.25, {"BeforeChange", "Update", "Change"}},
        {EncodeDate(2024, 2, 5) + 0.25, {"BeforeChange", "Update", "Change", "MonthChange"}},
        // The same month number in another year is no change of month.
        {EncodeDate(2023, 1, 5) + 0.25, {"BeforeChange", "Update", "Change", "YearChange"}},
        {EncodeDate(2025, 2, 5) + 0.25, {"BeforeChange", "Update", "Change", "MonthChange", "YearChange"}},
    };
    for (const Case& c : cases) {
        SelectNow(2024, 1, 31);
        calendar_->SetSelectedDate(c.value);
        EXPECT_EQ(c.events, log_);
        EXPECT_EQ(c.value, calendar_->SelectedDate());
        EXPECT_TRUE(calendar_->CalendarOptions().Contains(coUseCurrentDate));
    }
}

TEST_F(VelCalendarTest, SetSelectedDateRefusesADateOutsideTheCalendar) {
    const TDateTime before = calendar_->SelectedDate();
    // The day after 31 December 9999 falls in year 10000. It is dropped without an exception and
    // before OnBeforeChange.
    calendar_->SetSelectedDate(EncodeDate(9999, 12, 31) + 1);
    EXPECT_TRUE(log_.empty());
    EXPECT_EQ(before, calendar_->SelectedDate());
}

// A day the target month lacks becomes that month's last day: 31 January plus one month gives 29
// February 2024. This differs from SetMonth, which keeps the old date in that case.
TEST_F(VelCalendarTest, ChangeMonthKeepsTheDayWhereTheMonthHasIt) {
    // ChangeMonth's own OnBeforeChange and OnMonthChange enclose those of the new date.
    const Events sameYear = {"BeforeChange", "BeforeChange", "Update",
                             "Change",       "MonthChange",  "MonthChange"};
    // OnYearChange appears once, from the new date; only OnBeforeChange and OnMonthChange are
    // doubled by ChangeMonth.
    const Events newYear = {"BeforeChange", "BeforeChange", "Update",     "Change",
                            "MonthChange",  "YearChange",   "MonthChange"};
    struct Case {
        int year, month, day, delta;
        TDateTime expected;
        const Events& events;
    };
    const Case cases[] = {
        {2024, 1, 31, +1, EncodeDate(2024, 2, 29), sameYear},
        {2024, 3, 31, -1, EncodeDate(2024, 2, 29), sameYear},
        {2024, 5, 15, +1, EncodeDate(2024, 6, 15), sameYear},
        {2024, 12, 31, +1, EncodeDate(2025, 1, 31), newYear},
        {2024, 1, 1, -1, EncodeDate(2023, 12, 1), newYear},
    };
    for (const Case& c : cases) {
        Select(c.year, c.month, c.day);
        calendar_->ChangeMonth(c.delta);
        EXPECT_EQ(c.expected, DatePart(calendar_->SelectedDate()))
            << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(c.events, log_) << c.year << "-" << c.month << "-" << c.day;
    }
}

// Year 1 is the first year. The step back from January fires ChangeMonth's own OnBeforeChange and
// then stops, with no exception and no closing OnMonthChange.
TEST_F(VelCalendarTest, ChangeMonthBeforeYearOneEndsSilently) {
    Select(1, 1, 15);
    calendar_->ChangeMonth(-1);
    EXPECT_EQ((Events{"BeforeChange"}), log_);
    EXPECT_EQ(EncodeDate(1, 1, 15), DatePart(calendar_->SelectedDate()));
}

TEST_F(VelCalendarTest, MarksAreClearedByAMonthChangeOnlyWithAutoDelete) {
    Select(2024, 5, 10);
    calendar_->SetMark(3, true);
    // June has no day 31, yet its mark can still be asked for after the change and must be gone as
    // well.
    calendar_->SetMark(31, true);
    calendar_->SetMonth(6);
    EXPECT_FALSE(calendar_->Marks(3));
    EXPECT_FALSE(calendar_->Marks(31));

    // Marks belong to day numbers, not to dates. Without the option, the mark set on 3 June shows
    // on 3 July.
    calendar_->SetCalendarOptions(calendar_->CalendarOptions() - TCalendarOptions{coAutoDeleteMarks});
    calendar_->SetMark(3, true);
    calendar_->SetMonth(7);
    EXPECT_TRUE(calendar_->Marks(3));
    calendar_->SetDay(4);
    EXPECT_TRUE(calendar_->Marks(3));
    calendar_->SetMark(3, false);
    EXPECT_FALSE(calendar_->Marks(3));
}

TEST_F(VelCalendarTest, EveryWayOfChangingTheMonthClearsTheMarksWithAutoDelete) {
    struct Case {
        const char* what;
        // Takes the derived class because SetSelectedDate and ChangeMonth are protected in the
        // base.
        std::function<void(CalendarUnderTest&)> step;
        bool monthChanges;
    };
    // What clears the marks is the change of month as the events report it. Another year therefore
    // counts, though May stays May, and so does an impossible day that leaves the date where it
    // was.
    const Case cases[] = {
        {"another day", [](CalendarUnderTest& c) { c.SetDay(20); }, false},
        {"another clock time",
         [](CalendarUnderTest& c) { c.SetSelectedDate(DatePart(c.SelectedDate()) + 0.9); }, false},
        {"a day of the same month", [](CalendarUnderTest& c) { c.SetSelectedDate(EncodeDate(2024, 5, 2)); },
         false},
        {"another month", [](CalendarUnderTest& c) { c.SetMonth(8); }, true},
        {"another year", [](CalendarUnderTest& c) { c.SetYear(2025); }, true},
        {"a date in another month", [](CalendarUnderTest& c) { c.SetSelectedDate(EncodeDate(2024, 6, 2)); },
         true},
        {"the month after", [](CalendarUnderTest& c) { c.ChangeMonth(+1); }, true},
        {"the month before", [](CalendarUnderTest& c) { c.ChangeMonth(-1); }, true},
        {"an impossible day of another month",
         [](CalendarUnderTest& c) {
             // Day 31 exists in May but not in June, so the next call keeps 31 May and still
             // clears the marks.
             c.SetDay(31);
             c.SetMonth(6);
         },
         true},
    };
    for (bool autoDelete : {true, false}) {
        TCalendarOptions options = calendar_->CalendarOptions();
        if (autoDelete) {
            options << coAutoDeleteMarks;
        } else {
            options >> coAutoDeleteMarks;
        }
        calendar_->SetCalendarOptions(options);
        for (const Case& c : cases) {
            // Must come before the marks are set, since Select itself passes through other months
            // and would clear them.
            Select(2024, 5, 10);
            calendar_->SetMark(3, true);
            calendar_->SetMark(31, true);
            c.step(*calendar_);
            const bool kept = !(autoDelete && c.monthChanges);
            EXPECT_EQ(kept, calendar_->Marks(3)) << c.what << (autoDelete ? " with" : " without");
            EXPECT_EQ(kept, calendar_->Marks(31)) << c.what << (autoDelete ? " with" : " without");
            // Without automatic deletion the marks survive the step, so they are removed by hand
            // before the next case.
            calendar_->SetMark(3, false);
            calendar_->SetMark(31, false);
        }
    }
}

// The offset is the day number that would stand in the top left day cell. A day is found in column
// (day - offset) % 7 and row (day - offset) / 7 + 1.
TEST_F(VelCalendarTest, MonthLayoutFollowsTheFirstWeekdayAndTheStartOfWeek) {
    // September 2024 starts on a Sunday.
    Select(2024, 9, 1);
    // The 1st is in the first cell, so the offset is 1. For the 30th, 30 - 1 = 29 gives column 1,
    // row 5, and the cells after it are empty.
    EXPECT_EQ(1, calendar_->FirstDayOffset());
    EXPECT_EQ("1", calendar_->GetCellText(0, 1));
    EXPECT_EQ("30", calendar_->GetCellText(1, 5));
    EXPECT_EQ("", calendar_->GetCellText(2, 5));
    EXPECT_EQ("", calendar_->GetCellText(0, 6));
    EXPECT_EQ(0, calendar_->Col());
    EXPECT_EQ(1, calendar_->Row());

    // March 2025 starts on a Saturday: day 31 is in row 6, column 1.
    Select(2025, 3, 31);
    // For the 31st, 31 + 5 = 36 gives column 1 and row 6, the last row there is. Such a month is
    // why six week rows are needed.
    EXPECT_EQ(-5, calendar_->FirstDayOffset());
    EXPECT_EQ("", calendar_->GetCellText(5, 1));
    EXPECT_EQ("1", calendar_->GetCellText(6, 1));
    EXPECT_EQ("31", calendar_->GetCellText(1, 6));
    EXPECT_EQ("", calendar_->GetCellText(2, 6));
    EXPECT_EQ(1, calendar_->Col());
    EXPECT_EQ(6, calendar_->Row());
}

// May 2024 begins on a Wednesday, which the shift by one cell depends on. In a month beginning on
// a Sunday, the 1st would instead move from column 0 to column 6.
TEST_F(VelCalendarTest, MondayStartMovesEveryDayOneCellLeftWithoutOnChange) {
    Select(2024, 5, 15);
    std::vector<std::string> sundayCells;
    // Collected row by row, so the text of a cell is at index row * 7 + col.
    for (int row = 0; row < 7; ++row) {
        for (int col = 0; col < 7; ++col) {
            sundayCells.push_back(calendar_->GetCellText(col, row));
        }
    }
    calendar_->SetStartOfWeek(dowMonday);
    EXPECT_EQ((Events{"Update"}), log_);
    // The headings turn one column left round the week; the days one cell left in reading order.
    for (int col = 0; col < 7; ++col) {
        // The remainder lets the last column take the former first one, Sunday.
        EXPECT_EQ(sundayCells[(col + 1) % 7], calendar_->GetCellText(col, 0)) << col;
    }
    // Starts at 7 to skip the headings and ends at 47, because each cell is compared with the
    // former cell one further on, and 48 is the last.
    for (int cell = 7; cell + 1 < 49; ++cell) {
        EXPECT_EQ(sundayCells[cell + 1], calendar_->GetCellText(cell % 7, cell / 7)) << cell;
    }
    // Wednesday is column 2 when Monday comes first, and 1 - 2 = -1; with Sunday first it was
    // column 3 and the offset -2.
    EXPECT_EQ(-1, calendar_->FirstDayOffset());
    EXPECT_EQ("15", calendar_->GetCellText(calendar_->Col(), calendar_->Row()));
}

// Whatever weekday starts the week, the heading above each day names that day's weekday, and the
// month begins in row 1.
TEST_F(VelCalendarTest, EveryStartOfWeekPutsEachDayUnderItsWeekdayName) {
    const auto names = ShortDayNames();
    // The layout alone; the Moon's and Sun's data would only slow the many date changes down.
    calendar_->SetCalendarOptions(calendar_->CalendarOptions() - TCalendarOptions{coCalcAstroData});
    for (int start = dowSunday; start <= dowSaturday; ++start) {
        calendar_->SetStartOfWeek(static_cast<TDayOfWeek>(start));
        for (int month = 1; month <= 12; ++month) {
            Select(2024, month, 1);
            // The 1st can stand in columns 0 to 6 of the first week row, so the offset, 1 minus
            // that column, runs from 1 down to -5.
            EXPECT_GE(calendar_->FirstDayOffset(), -5);
            EXPECT_LE(calendar_->FirstDayOffset(), 1);
            EXPECT_EQ(1, calendar_->Row()) << start << " " << month;
            for (int day = 1; day <= calendar_->DaysInMonth(); ++day) {
                calendar_->SetDay(day);
                const int col = calendar_->Col();
                EXPECT_EQ(std::to_string(day), calendar_->GetCellText(col, calendar_->Row()));
                // DayOfWeek counts from 1 for Sunday while the names are indexed from 0, hence the
                // minus 1.
                EXPECT_EQ(names[DayOfWeek(EncodeDate(2024, month, day)) - 1], calendar_->GetCellText(col, 0))
                    << "start " << start << ", " << month << "/" << day;
            }
        }
    }
}

// A property written with the value it has changes nothing and recomputes nothing.
TEST_F(VelCalendarTest, SettersGivenTheCurrentValueDoNothing) {
    struct Case {
        const char* what;
        std::function<void(TVelCalendar&)> write;
    };
    const Case cases[] = {
        {"CalendarOptions", [](TVelCalendar& c) { c.SetCalendarOptions(c.CalendarOptions()); }},
        {"StartOfWeek", [](TVelCalendar& c) { c.SetStartOfWeek(c.StartOfWeek()); }},
        {"GermanState", [](TVelCalendar& c) { c.SetGermanState(c.GermanState()); }},
        {"Latitude", [](TVelCalendar& c) { c.SetLatitude(c.Latitude()); }},
        {"Longitude", [](TVelCalendar& c) { c.SetLongitude(c.Longitude()); }},
    };
    for (const Case& c : cases) {
        SelectNow(2024, 5, 15);
        // The clock moves on after the date was selected. A setter that recomputed without need
        // would, with coUseCurrentDate on, take the calendar to 20 June.
        clock_.Set(EncodeDate(2024, 6, 20) + 0.5);
        // The mark is a second witness: a change of month would clear it, as automatic deletion is
        // on.
        calendar_->SetMark(3, true);
        c.write(*calendar_);
        EXPECT_TRUE(log_.empty()) << c.what;
        // coUseCurrentDate stays on, yet the calendar does not jump to the new clock.
        EXPECT_EQ(EncodeDate(2024, 5, 15), DatePart(calendar_->SelectedDate())) << c.what;
        EXPECT_TRUE(calendar_->Marks(3)) << c.what;
    }
}

// Legal holidays have positive codes, special days such as Christmas Eve negative ones, and an
// ordinary day has 0 with an empty name.
TEST_F(VelCalendarTest, HolidayCodeAndNameOfTheSelectedDate) {
    Select(2024, 12, 25);
    EXPECT_EQ(5, calendar_->HolidayCode());
    EXPECT_EQ("1. Weihnachtstag", calendar_->HolidayName());
    calendar_->SetDay(24);
    EXPECT_EQ(-20, calendar_->HolidayCode());
    EXPECT_EQ("Heiligabend", calendar_->HolidayName());
    calendar_->SetDay(27);
    EXPECT_EQ(0, calendar_->HolidayCode());
    EXPECT_EQ("", calendar_->HolidayName());
    // North Rhine-Westphalia keeps All Saints' Day; without a state it is an ordinary day.
    Select(2024, 11, 1);
    EXPECT_EQ(4, calendar_->HolidayCode());
    // The code follows the state at once, with no change of date needed.
    calendar_->SetGermanState(gsNone);
    EXPECT_EQ(0, calendar_->HolidayCode());
}

// The name and GetHolidayCode obey the option at the time of the call, while HolidayCode returns a
// stored result. Code that switches holidays off must not take a nonzero HolidayCode as current.
TEST_F(VelCalendarTest, WithoutHolidaysEveryCodeIsZeroAndTheNameEmpty) {
    Select(2024, 12, 25);
    calendar_->SetCalendarOptions(calendar_->CalendarOptions() - TCalendarOptions{coCalcHolidays});
    EXPECT_EQ("", calendar_->HolidayName());
    EXPECT_EQ(0, calendar_->GetHolidayCode(gsBayern, EncodeDate(2024, 12, 25)));
    // The field keeps its last value.
    EXPECT_EQ(5, calendar_->HolidayCode());
}

TEST_F(VelCalendarTest, GermanStateMovesThePlace) {
    calendar_->SetGermanState(gsBayern);
    // Three updates run between a single OnBeforeChange and a single OnChange, although the date
    // stays the same. Choosing the same state again does nothing.
    EXPECT_EQ((Events{"BeforeChange", "Update", "Update", "Update", "Change"}), log_);
    EXPECT_FLOAT_EQ(48.8f, calendar_->Latitude());
    EXPECT_FLOAT_EQ(-11.5f, calendar_->Longitude());
    log_.clear();
    calendar_->SetGermanState(gsBayern);
    EXPECT_TRUE(log_.empty());
    calendar_->SetGermanState(gsNone);
    // Without a state both coordinates become -1; the last state's place is not kept.
    EXPECT_FLOAT_EQ(-1.0f, calendar_->Latitude());
    EXPECT_FLOAT_EQ(-1.0f, calendar_->Longitude());
    EXPECT_EQ(gsNone, calendar_->GermanState());
}

TEST_F(VelCalendarTest, PlaceSettersRecomputeOnlyOnChange) {
    calendar_->SetLatitude(60.0f);
    // This is the default longitude, so only the latitude above causes an update.
    calendar_->SetLongitude(-7.5f);
    EXPECT_EQ((Events{"Update"}), log_);
    EXPECT_FLOAT_EQ(60.0f, calendar_->Latitude());
    // Zone 0 and the precise method match the fixture's time zone and the calendar's default, so
    // the results can be compared exactly.
    const TSkyData expected = ComputeSkyData(calendar_->SelectedDate(), 0, 60.0f, -7.5f, TSkyMethod::Precise);
    EXPECT_EQ(expected.Sun.RiseTime, calendar_->SunRiseTime());
    EXPECT_EQ(expected.Moon.SetTime, calendar_->MoonSetTime());
}

// Both coordinates at once end as the two setters do, with one update, and none without a change.
TEST_F(VelCalendarTest, SetPlaceUpdatesOnceWhenEitherCoordinateChanges) {
    const struct {
        float latitude, longitude;
        int updates;
    } steps[] = {
        {60.0f, -7.5f, 1}, {60.0f, -7.5f, 0}, {61.0f, -7.5f, 1}, {61.0f, 18.0f, 1}, {-33.9f, -151.2f, 1}};
    for (const auto& step : steps) {
        SCOPED_TRACE(testing::Message() << step.latitude << ", " << step.longitude);
        log_.clear();
        calendar_->SetPlace(step.latitude, step.longitude);
        // Builds a list of that many "Update" entries; for 0 it is empty, which means no update at
        // all.
        EXPECT_EQ(Events(step.updates, "Update"), log_);
        EXPECT_EQ(step.latitude, calendar_->Latitude());
        EXPECT_EQ(step.longitude, calendar_->Longitude());
        const TSkyData expected =
            ComputeSkyData(calendar_->SelectedDate(), 0, step.latitude, step.longitude, TSkyMethod::Precise);
        EXPECT_EQ(expected.Sun.RiseTime, calendar_->SunRiseTime());
        EXPECT_EQ(expected.Moon.SetTime, calendar_->MoonSetTime());
        EXPECT_EQ(expected.Moon.DistanceKm, calendar_->MoonDistanceKm());
    }
}

TEST_F(VelCalendarTest, TheMethodSetterRecomputesOnlyOnChange) {
    EXPECT_EQ(TSkyMethod::Precise, calendar_->SkyMethod());
    // Changing the method recomputes at once, so the times below come from the one-step functions
    // for the same date and place.
    calendar_->SetSkyMethod(TSkyMethod::Classic);
    EXPECT_EQ((Events{"Update"}), log_);
    const TDateTime date = calendar_->SelectedDate();
    EXPECT_EQ(SunRise(date, 51.6f, -7.5f), calendar_->SunRiseTime());
    EXPECT_EQ(MoonSet(date, 51.6f, -7.5f), calendar_->MoonSetTime());
    EXPECT_EQ(SeasonStartsOfYear(calendar_->Year()), calendar_->SeasonStart());
    log_.clear();
    calendar_->SetSkyMethod(TSkyMethod::Classic);
    EXPECT_TRUE(log_.empty());
}

// The day of UTC+2 runs from 22:00 UT on 20 June to 22:00 UT on 21 June. It therefore takes in the
// moonset at 23:45:57 UT, which is 01:45:57 in the zone.
TEST_F(VelCalendarTest, PreciseTimesAreThoseOfTheDayInTheZone) {
    // Stockholm, 21 June 2024: the Moon sets at 20 June 23:45:57 UT and 22 June 00:23:24 UT, so the
    // UT day has no moonset while the day of UTC+2 has that morning's, at 01:45:57.
    Select(2024, 6, 21);
    calendar_->SetLatitude(59.33f);
    calendar_->SetLongitude(-18.07f);
    calendar_->UpdateCalendar(0);
    EXPECT_FALSE(calendar_->MoonData().HasSet);
    EXPECT_TRUE(calendar_->MoonData().HasRise);
    calendar_->UpdateCalendar(2);
    // Whether there is a moonset must be asked before its time is used, since a day may have none.
    ASSERT_TRUE(calendar_->MoonData().HasSet);
    // The tolerance is 10 seconds, written as a fraction of a day.
    EXPECT_NEAR(calendar_->MoonSetTime(), EncodeDate(2024, 6, 21) + EncodeTime(1, 45, 57, 0), 10.0 / 86400);
}

TEST_F(VelCalendarTest, UpdatingIsResetWhenTheAstronomyRaises) {
    // A latitude of 90 degrees divides by zero in the one-step rise and set computation.
    calendar_->SetSkyMethod(TSkyMethod::Classic);
    EXPECT_THROW(calendar_->SetLatitude(90.0f), EZeroDivide);
    EXPECT_FALSE(calendar_->Updating());
    // The second exception shows that the latitude of 90 was kept although its setter raised one.
    // Updating is reset on both ways out.
    EXPECT_THROW(calendar_->UpdateCalendar(0), EZeroDivide);
    EXPECT_FALSE(calendar_->Updating());
}

// Day, month and year all change here, yet only the update is logged. Code that relies on OnChange
// does not hear of this jump.
TEST_F(VelCalendarTest, UseCurrentDateJumpsToNowWithoutDateEvents) {
    Select(2023, 6, 20);
    clock_.Set(EncodeDate(2024, 12, 25) + 0.75);
    calendar_->SetCalendarOptions(calendar_->CalendarOptions() + TCalendarOptions{coUseCurrentDate});
    EXPECT_EQ((Events{"Update"}), log_);
    EXPECT_EQ(clock_.Now(), calendar_->SelectedDate());
    // The new year's season starts serve the holiday code of the day.
    EXPECT_EQ(SeasonStartsOfYear(2024), calendar_->SeasonStart());
    EXPECT_EQ(5, calendar_->HolidayCode());
}

// A calendar that still shows today moves with the clock into the next day, with the events of a
// date change; once a date part was chosen it stays where the user put it.
TEST_F(VelCalendarTest, FollowTodayMovesOnAtMidnightOnlyWhileShowingToday) {
    SelectNow(2024, 12, 31);
    EXPECT_FALSE(calendar_->FollowToday()); // still the same day
    EXPECT_EQ((Events{}), log_);
    // 0.0001 of a day is about 9 seconds past midnight.
    clock_.Set(EncodeDate(2025, 1, 1) + 0.0001);
    // True means that the calendar moved. It takes the clock's exact time and keeps
    // coUseCurrentDate on, so it can follow the next midnight as well.
    EXPECT_TRUE(calendar_->FollowToday());
    EXPECT_EQ((Events{"BeforeChange", "Update", "Change", "MonthChange", "YearChange"}), log_);
    EXPECT_EQ(clock_.Now(), calendar_->SelectedDate());
    EXPECT_TRUE(calendar_->CalendarOptions().Contains(coUseCurrentDate));

    // Choosing a day switches coUseCurrentDate off, so the following midnight leaves the calendar
    // on 5 January.
    calendar_->SetDay(5);
    log_.clear();
    clock_.Set(EncodeDate(2025, 1, 2) + 0.0001);
    EXPECT_FALSE(calendar_->FollowToday());
    EXPECT_EQ((Events{}), log_);
    EXPECT_EQ(EncodeDate(2025, 1, 5), DatePart(calendar_->SelectedDate()));
}

// Only the lines between the day cells follow the option; the vertical lines of the fixed heading
// row stay.
TEST_F(VelCalendarTest, GridLinesOptionSwitchesTheInnerLines) {
    calendar_->SetCalendarOptions(calendar_->CalendarOptions() - TCalendarOptions{coGridLines});
    EXPECT_FALSE(calendar_->Options().Contains(goVertLine));
    EXPECT_FALSE(calendar_->Options().Contains(goHorzLine));
    EXPECT_TRUE(calendar_->Options().Contains(goFixedVertLine));
    calendar_->SetCalendarOptions(calendar_->CalendarOptions() + TCalendarOptions{coGridLines});
    EXPECT_TRUE(calendar_->Options().Contains(goVertLine));
    EXPECT_TRUE(calendar_->Options().Contains(goHorzLine));
}

TEST_F(VelCalendarTest, DrawStyleSwitchesTheGridsDefaultDrawingOnlyForButtons) {
    calendar_->SetDrawStyle(cdsButtons);
    EXPECT_FALSE(calendar_->DefaultDrawing());
    calendar_->SetDrawStyle(cdsMonoGrid);
    EXPECT_TRUE(calendar_->DefaultDrawing());
    calendar_->SetDrawStyle(cdsColorGrid);
    EXPECT_TRUE(calendar_->DefaultDrawing());
}

TEST_F(VelCalendarTest, ColourSetsAreCopied) {
    TCalendarColors colors;
    // Starting from the calendar's present colours keeps the other entries, such as Headers, when
    // the set is written back.
    colors.Assign(&calendar_->BackgroundColors());
    colors.Marked = clLime;
    calendar_->SetBackgroundColors(colors);
    // Changed after it was handed over; the calendar still has lime because it holds its own copy.
    colors.Marked = clYellow;
    EXPECT_EQ(clLime, calendar_->BackgroundColors().Marked);
    EXPECT_EQ(clBtnFace, calendar_->BackgroundColors().Headers);
    calendar_->SetTextColors(colors);
    EXPECT_EQ(clYellow, calendar_->TextColors().Marked);
    // Only another colour set can be copied.
    const TPersistent other;
    // The refused Assign leaves the target as it was.
    EXPECT_THROW(colors.Assign(&other), EConvertError);
    EXPECT_EQ(clYellow, colors.Marked);
}

// The counterpart of the classic method, which raises EZeroDivide at this latitude.
TEST_F(VelCalendarTest, ThePoleComputesWithThePreciseMethod) {
    EXPECT_NO_THROW(calendar_->SetLatitude(90.0f));
    EXPECT_FALSE(calendar_->Updating());
}

TEST_F(VelCalendarTest, TheZoneShiftsTheSixClassicTimesAndTheFraction) {
    // The one-step method computes the UT day and moves its times into the zone.
    calendar_->SetSkyMethod(TSkyMethod::Classic);
    Select(2024, 6, 14);
    calendar_->UpdateCalendar(0);
    // Both arrays list the times in the same order, so one index compares the same event in both
    // zones.
    const TDateTime times0[] = {calendar_->MoonRiseTime(),    calendar_->MoonSetTime(),
                                calendar_->MoonTransitTime(), calendar_->SunRiseTime(),
                                calendar_->SunSetTime(),      calendar_->SunTransitTime()};
    const TDateTime date = calendar_->SelectedDate();
    EXPECT_EQ(MoonRise(date, 51.6f, -7.5f), times0[0]);
    EXPECT_EQ(SunTransit(date, 51.6f, -7.5f), times0[5]);
    EXPECT_EQ(MoonIlluminatedFraction(DatePart(date)), calendar_->MoonFraction());

    calendar_->UpdateCalendar(2);
    const TDateTime times2[] = {calendar_->MoonRiseTime(),    calendar_->MoonSetTime(),
                                calendar_->MoonTransitTime(), calendar_->SunRiseTime(),
                                calendar_->SunSetTime(),      calendar_->SunTransitTime()};
    for (int i = 0; i < 6; ++i) {
        // The sum is rounded in floating point, so the times are compared to within 1e-9 of a day,
        // less than a tenth of a millisecond.
        EXPECT_NEAR(times0[i] + 2.0 / 24, times2[i], 1e-9) << i;
    }
    // The fraction is taken for midnight of the selected day plus the zone's two hours, not for
    // the selected time of day.
    EXPECT_EQ(MoonIlluminatedFraction(DatePart(date) + 2.0 / 24), calendar_->MoonFraction());
}

// Switching the option off freezes the Sun and Moon fields at their last values instead of
// clearing them. After the move to 20 June, the sunrise is still that of 14 June.
TEST_F(VelCalendarTest, WithoutAstroDataTheMoonAndSunFieldsStay) {
    Select(2024, 6, 14);
    calendar_->UpdateCalendar(0);
    const TDateTime rise = calendar_->SunRiseTime();
    calendar_->SetCalendarOptions(calendar_->CalendarOptions() - TCalendarOptions{coCalcAstroData});
    calendar_->SetDay(20);
    EXPECT_EQ(rise, calendar_->SunRiseTime());
    // The day of the year does not depend on the option: 152 days to the end of May plus 20.
    EXPECT_EQ(172, calendar_->SelectedDayOfYear());
}

// Day number zero lies at the end of 1899, so these dates are negative numbers, and day counts and
// layout must hold for them too. 1850 is a common year: 31 + 28 + 15 = 74.
TEST_F(VelCalendarTest, WorksBefore1900) {
    Select(1850, 3, 15);
    EXPECT_EQ(74, calendar_->SelectedDayOfYear());
    EXPECT_EQ(31, calendar_->MonthLength());
    EXPECT_EQ("15", calendar_->GetCellText(calendar_->Col(), calendar_->Row()));
    // 1 March 1850 was a Friday.
    EXPECT_EQ(-4, calendar_->FirstDayOffset());
    EXPECT_EQ(0, calendar_->HolidayCode());
}

// Six pixels are set aside before the client area is divided by seven. The division drops the
// remainder: a client width of 261 would give 255 / 7 = 36, with 3 pixels left over.
TEST_F(VelCalendarTest, ResizeSharesTheClientAreaAmongTheCells) {
    calendar_->SetBounds(0, 0, 265, 129);
    EXPECT_EQ((calendar_->ClientWidth() - 6) / 7, calendar_->DefaultColWidth());
    EXPECT_EQ((calendar_->ClientHeight() - 6) / 7, calendar_->DefaultRowHeight());
}

} // namespace
