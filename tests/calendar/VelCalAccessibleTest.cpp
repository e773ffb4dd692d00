// The calendar as a screen reader finds it: a table of the month under the weekday headings, each
// day saying its date and marks.
#include "VelCal.h"

#include "ControlTesting.h"
#include "FixedTimeZoneSource.h"
#include "ManualTime.h"
#include "QtControl.h"
#include "TimeZoneSource.h"

#include <gtest/gtest.h>

#include <QAccessible>

#include <memory>
#include <string>
#include <vector>

namespace {

class VelCalendarAccessibleTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetTimeZoneSource(&utc_);
        form_ = std::make_unique<TForm>(nullptr);
        form_->FinishCreation();
        form_->SetBounds(0, 0, 300, 250);
        calendar_ = new TVelCalendar(form_.get());
        calendar_->SetParent(form_.get());
        calendar_->SetBounds(0, 0, 7 * 40 + 6 + 4, 7 * 30 + 6 + 4);
        // The window's options: no holidays.
        calendar_->SetCalendarOptions(calendar_->CalendarOptions() >> coCalcHolidays);
        ShowForm(form_.get());
    }
    void TearDown() override {
        form_.reset();
        SetTimeZoneSource(nullptr);
    }

    QAccessibleTableInterface* Table() const {
        return QAccessible::queryAccessibleInterface(TControlAccess::WidgetOf(calendar_))->tableInterface();
    }
    // What the cell of a day says, found where a screen reader finds it.
    std::string DaySays(int day) const {
        const int offset = calendar_->FirstDayOffset();
        return Cell((day - offset) % 7, (day - offset) / 7 + 1)->text(QAccessible::Name).toStdString();
    }
    // The cell in grid row row (1..6 for the weeks), a table row below the headings.
    QAccessibleInterface* Cell(int col, int row) const { return Table()->cellAt(row - 1, col); }

    // Thursday 6 January 2000 at noon.
    ManualTime time_{EncodeDate(2000, 1, 6) + 0.5};
    FixedTimeZoneSource utc_{{0, 0, 0, TimeZoneState::Unknown}};
    std::unique_ptr<TForm> form_;
    TVelCalendar* calendar_ = nullptr;
};

TEST_F(VelCalendarAccessibleTest, TheMonthIsATableOfWeeksUnderTheWeekdays) {
    QAccessibleTableInterface* table = Table();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->columnCount(), 7);
    EXPECT_EQ(table->rowCount(), 6);
    EXPECT_EQ(table->columnDescription(0).toStdString(), "Sunday");
    EXPECT_EQ(table->columnDescription(4).toStdString(), "Thursday");
    calendar_->SetStartOfWeek(dowMonday);
    EXPECT_EQ(table->columnDescription(0).toStdString(), "Monday");
    EXPECT_EQ(table->columnDescription(6).toStdString(), "Sunday");

    // January 2000 begins on a Saturday: with Monday first, 1 January is in column 5.
    EXPECT_EQ(Cell(5, 1)->text(QAccessible::Name).toStdString(), "Saturday 1 January 2000");
    EXPECT_EQ(Cell(0, 1)->text(QAccessible::Name).toStdString(), "") << "before the 1st";
    EXPECT_FALSE(Cell(0, 1)->state().selectable);
    EXPECT_TRUE(Cell(5, 1)->state().selectable);
    EXPECT_EQ(DaySays(31), "Monday 31 January 2000");
    ASSERT_EQ(Cell(5, 1)->tableCellInterface()->columnHeaderCells().size(), 1);
    EXPECT_EQ(Cell(5, 1)->tableCellInterface()->columnHeaderCells()[0]->text(QAccessible::Name).toStdString(),
              "Saturday");
}

TEST_F(VelCalendarAccessibleTest, ADaySaysItsHolidayNoteMarkTodayAndSelection) {
    calendar_->SetMarkName("good fishing day");
    calendar_->SetMark(6, true);
    calendar_->SetMark(8, true);
    calendar_->SetDayNote(6, "new moon");
    EXPECT_EQ(DaySays(6), "Thursday 6 January 2000, new moon, good fishing day, today, selected");
    EXPECT_EQ(DaySays(8), "Saturday 8 January 2000, good fishing day");
    calendar_->SetDay(8);
    EXPECT_EQ(DaySays(6), "Thursday 6 January 2000, new moon, good fishing day, today");
    EXPECT_EQ(DaySays(8), "Saturday 8 January 2000, good fishing day, selected");
    // Marks are said as they are shown.
    TCalendarOptions options = calendar_->CalendarOptions();
    calendar_->SetCalendarOptions(options >> coShowMarks);
    EXPECT_EQ(DaySays(8), "Saturday 8 January 2000, selected");
    // Legal holidays, as painted; the special days are not.
    calendar_->SetCalendarOptions(options << coCalcHolidays);
    calendar_->SetGermanState(gsBayern);
    EXPECT_EQ(DaySays(1), "Saturday 1 January 2000, Neujahr");
    calendar_->SetMonth(5);
    ASSERT_LT(calendar_->GetHolidayCode(gsBayern, EncodeDate(2000, 5, 14)), 0) << "Mother's Day";
    EXPECT_EQ(DaySays(14), "Sunday 14 May 2000");
}

TEST_F(VelCalendarAccessibleTest, AScreenReadersChoiceOfADayIsAClickOnIt) {
    std::vector<std::string> events;
    calendar_->OnClick = [&](TObject*) { events.push_back("click on " + std::to_string(calendar_->Day())); };
    calendar_->OnChange = [&](TObject*) { events.push_back("change to " + std::to_string(calendar_->Day())); };
    const int offset = calendar_->FirstDayOffset();
    QAccessibleInterface* day20 = Cell((20 - offset) % 7, (20 - offset) / 7 + 1);
    day20->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(events, (std::vector<std::string>{"click on 6", "change to 20"}));
    EXPECT_TRUE(day20->state().selected);
    EXPECT_EQ(Table()->selectedCells().value(0), day20);

    // Read-only, the user cannot choose.
    calendar_->SetCalendarOptions(calendar_->CalendarOptions() << coReadOnly);
    EXPECT_FALSE(Cell((21 - offset) % 7, (21 - offset) / 7 + 1)->state().selectable);
    EXPECT_TRUE(Cell((21 - offset) % 7, (21 - offset) / 7 + 1)->actionInterface()->actionNames().isEmpty());
}

} // namespace
