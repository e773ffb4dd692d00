/*
 * Drives a calendar control with simulated keys and mouse clicks and checks which date ends up
 * selected. A fixture supplies a fixed time and a fixed UTC zone, builds the calendar, and turns
 * day numbers into cells to click. One table of arrow key cases serves two tests: the normal
 * calendar takes every step in it, while the read-only one takes just the steps marked as the
 * calendar's own. The click tests cover the order of events and the cells that refuse a selection.
 */
#include "VelCal.h"

#include "ControlTesting.h"
#include "FixedTimeZoneSource.h"
#include "ManualTime.h"
#include "TimeZoneSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class VelCalendarInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The zone source is in place before the calendar is built, and TearDown destroys the
        // calendar before taking the source away, so the calendar does not outlive it.
        SetTimeZoneSource(&utc_);
        calendar_ = std::make_unique<TVelCalendar>(nullptr);
        // The size leaves room for seven cells of 40 by 30 pixels, six lines between them and four
        // pixels for the borders.
        calendar_->SetBounds(0, 0, 7 * 40 + 6 + 4, 7 * 30 + 6 + 4);
    }
    void TearDown() override {
        calendar_.reset();
        SetTimeZoneSource(nullptr);
    }

    void Select(int year, int month, int day) {
        // Day 1 comes first because a date that does not exist is refused: going from 31 January
        // straight to February would keep January.
        calendar_->SetDay(1);
        calendar_->SetYear(year);
        calendar_->SetMonth(month);
        calendar_->SetDay(day);
    }
    // The selected date also carries a clock time, which would spoil a comparison with EncodeDate.
    TDateTime Shown() const { return DatePart(calendar_->SelectedDate()); }
    // A click in the middle of a cell.
    void ClickCell(int col, int row) {
        const TRect rect = calendar_->CellRect(col, row);
        UserClick(calendar_.get(), (rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2);
    }
    void ClickDay(int day) {
        // The offset is the day number that column 0 of row 1 would have. March 2024 starts on a
        // Friday, so it is -4, and day 20 gives 24: column 24 % 7 = 3, row 24 / 7 + 1 = 4.
        const int offset = calendar_->FirstDayOffset();
        ClickCell((day - offset) % 7, (day - offset) / 7 + 1);
    }

    ManualTime time_{EncodeDate(2024, 3, 15) + 0.5};
    FixedTimeZoneSource utc_{{0, 0, 0, TimeZoneState::Unknown}};
    std::unique_ptr<TVelCalendar> calendar_;
};

struct KeyCase {
    const char* what;
    TDayOfWeek startOfWeek;
    int year, month, day;
    Word key;
    int toYear, toMonth, toDay;
    // With coReadOnly set, a case still moves the date where this is true and leaves it alone
    // where it is false.
    bool ownStep; // the calendar's step at a month's edge or a row's end, not the grid's move
};

// March 2024 starts on a Friday: with Sunday first, 3 March opens row 2 and 31 March is alone in row 6.
const KeyCase keyCases[] = {
    {"Left on the 1st goes to the last day of the month before", dowSunday, 2024, 3, 1, VK_LEFT, 2024, 2, 29,
     true},
    {"Left on 1 January goes to 31 December", dowSunday, 2024, 1, 1, VK_LEFT, 2023, 12, 31, true},
    {"Left in column 0 goes to the end of the row above", dowSunday, 2024, 3, 3, VK_LEFT, 2024, 3, 2, true},
    {"Left inside a row", dowSunday, 2024, 3, 14, VK_LEFT, 2024, 3, 13, false},
    {"Right on the last day goes to the 1st of the next month", dowSunday, 2024, 3, 31, VK_RIGHT, 2024, 4, 1,
     true},
    {"Right on 31 December goes to 1 January", dowSunday, 2024, 12, 31, VK_RIGHT, 2025, 1, 1, true},
    {"Right on 29 February", dowSunday, 2024, 2, 29, VK_RIGHT, 2024, 3, 1, true},
    {"Right in column 6 goes to the start of the next row", dowSunday, 2024, 3, 2, VK_RIGHT, 2024, 3, 3,
     true},
    {"Right inside a row", dowSunday, 2024, 3, 14, VK_RIGHT, 2024, 3, 15, false},
    {"Up in row 1 goes to the last day of the month before", dowSunday, 2024, 3, 2, VK_UP, 2024, 2, 29, true},
    {"Up inside the month", dowSunday, 2024, 3, 10, VK_UP, 2024, 3, 3, false},
    {"Up onto an empty cell does nothing", dowSunday, 2024, 3, 4, VK_UP, 2024, 3, 4, false},
    {"Down in row 6 goes to the 1st of the next month", dowSunday, 2024, 3, 31, VK_DOWN, 2024, 4, 1, true},
    {"Down in row 5 onto an empty cell does nothing", dowSunday, 2024, 3, 25, VK_DOWN, 2024, 3, 25, false},
    {"Down inside the month", dowSunday, 2024, 3, 17, VK_DOWN, 2024, 3, 24, false},
    // With Monday first, 4 March opens row 2.
    {"Left in column 0 with Monday first", dowMonday, 2024, 3, 4, VK_LEFT, 2024, 3, 3, true},
    {"Right in column 6 with Monday first", dowMonday, 2024, 3, 3, VK_RIGHT, 2024, 3, 4, true},
};

TEST_F(VelCalendarInputTest, ArrowKeysStepAcrossRowsAndMonths) {
    for (const KeyCase& c : keyCases) {
        calendar_->SetStartOfWeek(c.startOfWeek);
        Select(c.year, c.month, c.day);
        UserKeyPress(calendar_.get(), c.key);
        EXPECT_EQ(EncodeDate(c.toYear, c.toMonth, c.toDay), Shown()) << c.what;
        // The grid's current cell has to follow the date, or the next arrow key would start from
        // the wrong cell.
        EXPECT_EQ(std::to_string(c.toDay), calendar_->GetCellText(calendar_->Col(), calendar_->Row()))
            << c.what;
    }
}

TEST_F(VelCalendarInputTest, ReadOnlyKeepsOnlyTheMonthSteps) {
    calendar_->SetCalendarOptions(calendar_->CalendarOptions() + TCalendarOptions{coReadOnly});
    for (const KeyCase& c : keyCases) {
        calendar_->SetStartOfWeek(c.startOfWeek);
        Select(c.year, c.month, c.day);
        UserKeyPress(calendar_.get(), c.key);
        // Left on 3 March still reaches 2 March, because the calendar makes that step itself, but
        // Left on 14 March stays on the 14th.
        const TDateTime expected =
            c.ownStep ? EncodeDate(c.toYear, c.toMonth, c.toDay) : EncodeDate(c.year, c.month, c.day);
        EXPECT_EQ(expected, Shown()) << c.what;
    }
}

TEST_F(VelCalendarInputTest, ClickRunsOnClickBeforeTheDayIsSet) {
    Select(2024, 3, 15);
    std::vector<std::string> log;
    // Both handlers read the day at the moment they run, so the log shows the old day in the click
    // and the new one in the change.
    calendar_->OnClick = [&](TObject*) { log.push_back("Click on " + std::to_string(calendar_->Day())); };
    calendar_->OnChange = [&](TObject*) { log.push_back("Change to " + std::to_string(calendar_->Day())); };
    ClickDay(20);
    EXPECT_EQ((std::vector<std::string>{"Click on 15", "Change to 20"}), log);
    EXPECT_EQ(EncodeDate(2024, 3, 20), Shown());
    // Choosing a day by hand ends the following of the current date.
    EXPECT_FALSE(calendar_->CalendarOptions().Contains(coUseCurrentDate));
}

TEST_F(VelCalendarInputTest, EmptyCellsAndHeadingsCannotBeSelected) {
    Select(2024, 3, 15);
    int clicks = 0;
    calendar_->OnClick = [&](TObject*) { ++clicks; };
    // By the offset of -4 this cell would be day -4, and the next one day -4 + 3 + 35 = 34.
    ClickCell(0, 1); // before 1 March
    ClickCell(3, 6); // after 31 March
    ClickCell(2, 0); // a heading
    EXPECT_EQ(0, clicks);
    EXPECT_EQ(EncodeDate(2024, 3, 15), Shown());
    // The current cell must not have moved either, even though the date is unchanged.
    EXPECT_EQ("15", calendar_->GetCellText(calendar_->Col(), calendar_->Row()));
}

TEST_F(VelCalendarInputTest, ReadOnlyRefusesClicksButNotDatePartsFromCode) {
    Select(2024, 3, 15);
    calendar_->SetCalendarOptions(calendar_->CalendarOptions() + TCalendarOptions{coReadOnly});
    int clicks = 0;
    calendar_->OnClick = [&](TObject*) { ++clicks; };
    ClickDay(20);
    EXPECT_EQ(0, clicks);
    EXPECT_EQ(EncodeDate(2024, 3, 15), Shown());
    // The option restrains the user and not the program, so a date part set from code is taken and
    // moves the current cell too.
    calendar_->SetDay(22);
    EXPECT_EQ(EncodeDate(2024, 3, 22), Shown());
    EXPECT_EQ("22", calendar_->GetCellText(calendar_->Col(), calendar_->Row()));
}

} // namespace
