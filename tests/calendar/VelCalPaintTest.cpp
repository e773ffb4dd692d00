/*
 * Renders a calendar control into a bitmap and checks the colours and boldness of its cells. A
 * recording subclass notes the brush and font that each cell's drawing leaves on the canvas, and
 * the fixture also reads pixels from the bitmap, so that both the chosen colours and the visible
 * result are tested. A test sets today, the selection and any marks, renders, and then looks at
 * single cells. The three drawing styles, the order of the colour rules and the holiday codes
 * refreshed by painting are covered.
 */
#include "VelCal.h"

#include "ControlTesting.h"
#include "FixedTimeZoneSource.h"
#include "ManualTime.h"
#include "TimeZoneSource.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

namespace {

// What a cell was painted with: the fill and the text's colour and boldness.
struct CellPaint {
    // clNone stays in place until a cell has been recorded, so it differs from the colours that
    // the tests expect.
    TColor Brush = clNone;
    TColor Text = clNone;
    bool Bold = false;
};

// Notes the canvas each cell leaves behind, which is what its text was drawn with.
class RecordingCalendar : public TVelCalendar {
public:
    RecordingCalendar() : TVelCalendar(nullptr) {}
    std::map<std::pair<int, int>, CellPaint> Painted;

protected:
    void DrawCell(int ACol, int ARow, TRect ARect, TGridDrawState AState) override {
        // The base class has to draw first: read before that, the canvas would still hold the
        // colours of the cell painted earlier.
        TVelCalendar::DrawCell(ACol, ARow, ARect, AState);
        Painted[{ACol, ARow}] = {Canvas()->Brush()->Color(), Canvas()->Font()->Color(),
                                 Canvas()->Font()->Style().Contains(fsBold)};
    }
};

// Colours that tell every rule apart on the screen.
const TCalendarColors Fills(clBtnFace, RGB(255, 200, 200), clAqua, RGB(0, 0, 160), clWhite, clYellow,
                            RGB(200, 255, 200));
const TCalendarColors Texts(clBtnText, clRed, clPurple, clWhite, clBlack, clBlue, clMaroon);

class VelCalendarPaintTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetTimeZoneSource(&utc_);
        calendar_ = std::make_unique<RecordingCalendar>();
        calendar_->SetBounds(0, 0, 7 * 40 + 6 + 4, 7 * 30 + 6 + 4);
        calendar_->SetBackgroundColors(Fills);
        calendar_->SetTextColors(Texts);
        // Without a state, a day kept in some states alone counts as ordinary, while 25 and 26
        // December remain legal holidays.
        calendar_->SetGermanState(gsNone);
    }
    void TearDown() override {
        // The calendar goes before the zone source it was built with is taken away.
        calendar_.reset();
        SetTimeZoneSource(nullptr);
    }

    // Today is the given day at noon; the calendar shows the selected day of December 2024.
    void Show(int year, int month, int today, int selected) {
        // Today comes from the clock and the selection from the date parts, so the two can be
        // placed on different days.
        time_.Clock().Set(EncodeDate(year, month, today) + 0.5);
        // The year and month are set while the old day is still selected, so that day must exist
        // in the new month. Otherwise the date would be refused and the old month kept.
        calendar_->SetYear(year);
        calendar_->SetMonth(month);
        calendar_->SetDay(selected);
    }
    void Render() {
        // Records of an earlier rendering are dropped, so a cell that is not painted this time is
        // missing from the map instead of showing old colours.
        calendar_->Painted.clear();
        bitmap_ = RenderControl(calendar_.get());
    }
    // Where a day lies in the grid.
    std::pair<int, int> CellOf(int day) const {
        // December 2024 starts on a Sunday, so the offset is 1. Day 17 gives 16: column 16 % 7 =
        // 2, row 16 / 7 + 1 = 3.
        const int offset = calendar_->FirstDayOffset();
        return {(day - offset) % 7, (day - offset) / 7 + 1};
    }
    // The map's at() throws for a cell that was not painted, which fails the test instead of
    // comparing default values.
    const CellPaint& PaintOf(int day) const { return calendar_->Painted.at(CellOf(day)); }
    // A pixel of the bitmap, in the cell's own coordinates.
    TColor PixelIn(std::pair<int, int> cell, int x, int y) const {
        // CellRect counts from the client area but the bitmap includes the border, which is taken
        // as equally wide on both sides and at the top.
        const int border = (calendar_->Width() - calendar_->ClientWidth()) / 2;
        const TRect rect = calendar_->CellRect(cell.first, cell.second);
        return bitmap_->Pixel(border + rect.Left + x, border + rect.Top + y);
    }
    // The fill seen near the cell's top-left corner, clear of the text and of any frame.
    TColor FillOf(std::pair<int, int> cell) const { return PixelIn(cell, 5, 5); }
    TColor FillOfDay(int day) const { return FillOf(CellOf(day)); }

    ManualTime time_;
    FixedTimeZoneSource utc_{{0, 0, 0, TimeZoneState::Unknown}};
    std::unique_ptr<RecordingCalendar> calendar_;
    std::unique_ptr<TBitmap> bitmap_;
};

TEST_F(VelCalendarPaintTest, ColourGridPrecedenceForDayCells) {
    // December 2024 starts on a Sunday; 25 and 26 are legal holidays, 22 (4th Advent) and 24 only
    // special days.
    struct Case {
        const char* what;
        int today, selected;
        std::set<int> marks;
        int day;
        TColor fill, text;
        bool bold;
    };
    // The colours follow an order of rank: marked, then holiday, then today, then the weekday.
    // Boldness is decided apart from them by today and holiday, so a marked 25 December has the
    // marked colours and is still bold. Day 3 is selected throughout, to keep the selection away
    // from the days examined.
    const Case cases[] = {
        {"a standard day", 10, 3, {}, 17, Fills.Standard, Texts.Standard, false},
        {"a Sunday", 10, 3, {}, 15, Fills.Weekend, Texts.Weekend, false},
        {"a special day is painted as its weekday", 10, 3, {}, 24, Fills.Standard, Texts.Standard, false},
        {"a special Sunday", 10, 3, {}, 22, Fills.Weekend, Texts.Weekend, false},
        {"today", 10, 3, {}, 10, Fills.Today, Texts.Today, true},
        {"today over Sunday", 15, 3, {}, 15, Fills.Today, Texts.Today, true},
        {"holiday", 10, 3, {}, 26, Fills.Holiday, Texts.Holiday, true},
        {"holiday over today", 25, 3, {}, 25, Fills.Holiday, Texts.Holiday, true},
        {"marked", 10, 3, {12}, 12, Fills.Marked, Texts.Marked, false},
        {"marked over Sunday", 10, 3, {29}, 29, Fills.Marked, Texts.Marked, false},
        {"marked over today", 10, 3, {10}, 10, Fills.Marked, Texts.Marked, true},
        {"marked over holiday", 10, 3, {25}, 25, Fills.Marked, Texts.Marked, true},
    };
    for (const Case& c : cases) {
        Show(2024, 12, c.today, c.selected);
        // The marks are set after Show, since a change of month inside it could clear them.
        for (int day : c.marks) {
            calendar_->SetMark(day, true);
        }
        Render();
        EXPECT_EQ(c.fill, PaintOf(c.day).Brush) << c.what;
        EXPECT_EQ(c.text, PaintOf(c.day).Text) << c.what;
        EXPECT_EQ(c.bold, PaintOf(c.day).Bold) << c.what;
        // The constants may be system colours, while a bitmap pixel is a plain RGB value, so the
        // expected colour is converted first.
        EXPECT_EQ(ColorToRGB(c.fill), FillOfDay(c.day)) << c.what;
        // Every case shows the same month, so nothing else would clear these marks before the next
        // one.
        for (int day : c.marks) {
            calendar_->SetMark(day, false);
        }
    }
}

TEST_F(VelCalendarPaintTest, MarkedSundayHolidayShowsMarkedColoursInBold) {
    // Easter Sunday, 31 March 2024, with the default colours.
    calendar_->SetBackgroundColors(TVelCalendar(nullptr).BackgroundColors());
    // The temporary calendar lives to the end of the statement, and the setter copies its colours,
    // so nothing refers to it later.
    calendar_->SetTextColors(TVelCalendar(nullptr).TextColors());
    // Today is the 5th and the 4th is selected, which leaves the 31st with just its Sunday, its
    // holiday and the mark.
    Show(2024, 3, 5, 4);
    calendar_->SetMark(31, true);
    Render();
    EXPECT_EQ(clAqua, PaintOf(31).Brush);
    EXPECT_EQ(clWindowText, PaintOf(31).Text);
    EXPECT_TRUE(PaintOf(31).Bold);
    EXPECT_EQ(ColorToRGB(clAqua), FillOfDay(31));
}

TEST_F(VelCalendarPaintTest, MarksAreHiddenWithoutShowMarks) {
    Show(2024, 12, 10, 3);
    calendar_->SetMark(12, true);
    // The mark itself stays set. The option decides whether painting takes notice of it.
    calendar_->SetCalendarOptions(calendar_->CalendarOptions() - TCalendarOptions{coShowMarks});
    Render();
    EXPECT_EQ(ColorToRGB(Fills.Standard), FillOfDay(12));
}

TEST_F(VelCalendarPaintTest, SelectedDayWithoutFrameOverridesEverythingButBold) {
    // With the frame switched off, the selection is shown by its own fill and text colour instead.
    calendar_->SetCalendarOptions(calendar_->CalendarOptions() - TCalendarOptions{coFrameSelection});
    // 25 December: today, a holiday and marked, and selected.
    Show(2024, 12, 25, 25);
    calendar_->SetMark(25, true);
    Render();
    EXPECT_EQ(Fills.Selected, PaintOf(25).Brush);
    EXPECT_EQ(Texts.Selected, PaintOf(25).Text);
    // The bold text comes from today and the holiday, which the selection does not override.
    EXPECT_TRUE(PaintOf(25).Bold);
    EXPECT_EQ(ColorToRGB(Fills.Selected), FillOfDay(25));
    // A selected standard day is regular.
    calendar_->SetDay(17);
    Render();
    EXPECT_EQ(ColorToRGB(Fills.Selected), FillOfDay(17));
    // The 17th is neither today nor a holiday, so being selected alone does not make it bold.
    EXPECT_FALSE(PaintOf(17).Bold);
}

TEST_F(VelCalendarPaintTest, FrameSelectionDrawsTwoPixelsAroundTheLaterRulesFill) {
    // The selected day is today.
    Show(2024, 12, 10, 10);
    Render();
    const auto cell = CellOf(10);
    const TColor frame = ColorToRGB(Fills.Selected);
    // Two pixels of frame on every side of the cell, then the fill.
    const TRect rect = calendar_->CellRect(cell.first, cell.second);
    // These are the last pixels inside the cell. In a cell 40 pixels wide, right is 39, so pixels
    // 38 and 39 belong to the frame and 37 to the fill.
    const int right = rect.Width() - 1, bottom = rect.Height() - 1;
    struct Probe {
        int x, y;
        TColor colour;
    };
    // The four sides are probed at 15 down or 20 across, away from the corners, where two sides of
    // the frame would meet.
    const Probe probes[] = {
        {0, 15, frame},      {1, 15, frame},          {2, 15, ColorToRGB(Fills.Today)},
        {20, 0, frame},      {20, 1, frame},          {20, 2, ColorToRGB(Fills.Today)},
        {right, 15, frame},  {right - 1, 15, frame},  {right - 2, 15, ColorToRGB(Fills.Today)},
        {20, bottom, frame}, {20, bottom - 1, frame}, {20, bottom - 2, ColorToRGB(Fills.Today)},
    };
    for (const Probe& p : probes) {
        EXPECT_EQ(p.colour, PixelIn(cell, p.x, p.y)) << p.x << "," << p.y;
    }
    // Drawing the frame must leave the brush and font as the rule for today set them, since the
    // cell is recorded afterwards.
    EXPECT_EQ(Fills.Today, PaintOf(10).Brush);
    EXPECT_EQ(Texts.Today, PaintOf(10).Text);
    EXPECT_TRUE(PaintOf(10).Bold);
}

TEST_F(VelCalendarPaintTest, HeadingsAndEmptyCellsInTheColourGrid) {
    Show(2024, 12, 10, 3);
    Render();
    for (int col = 0; col < 7; ++col) {
        const CellPaint& heading = calendar_->Painted.at({col, 0});
        EXPECT_TRUE(heading.Bold) << col;
        EXPECT_EQ(Fills.Headers, heading.Brush) << col;
        // The week starts on Sunday here, so column 0 is the one heading in the weekend colour.
        EXPECT_EQ(col == 0 ? Texts.Weekend : Texts.Headers, heading.Text) << col;
    }
    // December 2024 ends on Tuesday 31 in row 5; the rest of the grid is empty and Standard.
    EXPECT_EQ(ColorToRGB(Fills.Standard), FillOf({3, 5}));
    // The last row would begin with day 1 + 35 = 36, so none of its cells holds a day.
    EXPECT_EQ(ColorToRGB(Fills.Standard), FillOf({0, 6}));
    EXPECT_EQ(ColorToRGB(Fills.Standard), FillOf({6, 6}));
    EXPECT_FALSE(calendar_->Painted.at({6, 6}).Bold);
}

TEST_F(VelCalendarPaintTest, SaturdayAsSundayPaintsSaturdaysAsSundays) {
    Show(2024, 12, 10, 3);
    Render();
    // The 14th is a Saturday, in column 6 of row 2, and by default it is painted like a working
    // day.
    EXPECT_EQ(ColorToRGB(Fills.Standard), FillOfDay(14));
    calendar_->SetSaturdayAsSunday(true);
    Render();
    EXPECT_EQ(ColorToRGB(Fills.Weekend), FillOfDay(14));
    EXPECT_EQ(Texts.Weekend, PaintOf(14).Text);
    // The heading above the Saturdays changes colour together with the days.
    EXPECT_EQ(Texts.Weekend, calendar_->Painted.at({6, 0}).Text);
}

TEST_F(VelCalendarPaintTest, PaintingRefreshesTheDaysHolidayCodes) {
    Show(2024, 12, 10, 3);
    Render();
    // Codes above zero are legal holidays, codes below zero are special days that keep the colours
    // of their weekday, and zero is an ordinary day.
    EXPECT_EQ(5, calendar_->DayHolidayCodes(25));
    EXPECT_EQ(6, calendar_->DayHolidayCodes(26));
    EXPECT_EQ(-20, calendar_->DayHolidayCodes(24));
    EXPECT_EQ(-19, calendar_->DayHolidayCodes(22));
    EXPECT_EQ(0, calendar_->DayHolidayCodes(17));
    // A change of month clears them until the next painting.
    calendar_->SetMonth(11);
    // The codes are stored by day number alone, so December's code for the 25th would otherwise be
    // taken for 25 November.
    EXPECT_EQ(0, calendar_->DayHolidayCodes(25));
}

TEST_F(VelCalendarPaintTest, WithoutHolidaysNoDayGetsACodeOrTheHolidayColour) {
    calendar_->SetCalendarOptions(calendar_->CalendarOptions() - TCalendarOptions{coCalcHolidays});
    Show(2024, 12, 10, 3);
    Render();
    // Every day is checked, because the codes of special days, such as the 24th, have to vanish
    // along with those of the legal holidays.
    for (int day = 1; day <= 31; ++day) {
        EXPECT_EQ(0, calendar_->DayHolidayCodes(day)) << day;
    }
    EXPECT_EQ(ColorToRGB(Fills.Standard), FillOfDay(25));
    EXPECT_EQ(Texts.Standard, PaintOf(25).Text);
    // 25 December is a Wednesday, and without its holiday code it is painted as one.
    EXPECT_FALSE(PaintOf(25).Bold);
}

TEST_F(VelCalendarPaintTest, ButtonsStyleMakesEveryCellAButton) {
    calendar_->SetDrawStyle(cdsButtons);
    // 25 December is a holiday and today; 12 is marked; 3 is selected.
    Show(2024, 12, 25, 3);
    calendar_->SetMark(12, true);
    Render();
    const TColor face = ColorToRGB(clBtnFace);
    struct Case {
        const char* what;
        std::pair<int, int> cell;
        TColor text;
        bool bold;
    };
    // In this style the fill is the same for every cell. The text takes the weekend colour on
    // Sundays and the headings' colour elsewhere, and today and holidays show by boldness alone.
    const Case cases[] = {
        {"a standard day", CellOf(17), Texts.Headers, false},
        {"a Sunday", CellOf(15), Texts.Weekend, false},
        {"a marked day shows no mark", CellOf(12), Texts.Headers, false},
        {"today and a holiday", CellOf(25), Texts.Headers, true},
        {"a holiday", CellOf(26), Texts.Headers, true},
        {"an empty cell", {4, 5}, Texts.Headers, false},
        {"a heading", {1, 0}, Texts.Headers, true},
        {"a Sunday heading", {0, 0}, Texts.Weekend, true},
    };
    for (const Case& c : cases) {
        const CellPaint& paint = calendar_->Painted.at(c.cell);
        EXPECT_EQ(Fills.Headers, paint.Brush) << c.what;
        EXPECT_EQ(c.text, paint.Text) << c.what;
        EXPECT_EQ(c.bold, paint.Bold) << c.what;
        // A button's face, lit at the top-left edge.
        EXPECT_EQ(face, FillOf(c.cell)) << c.what;
        // The corner pixel belongs to the button's edge, which must differ from the face or the
        // button would look flat.
        EXPECT_NE(face, PixelIn(c.cell, 0, 0)) << c.what;
    }
    // The selected day's button is pushed and outlined in the selection colour.
    const auto selected = CellOf(3);
    EXPECT_EQ(ColorToRGB(Fills.Selected), PixelIn(selected, 1, 15));
    EXPECT_EQ(ColorToRGB(Fills.Selected), PixelIn(selected, 20, 1));
    // The outline is narrow: five pixels in from the corner the face shows again.
    EXPECT_EQ(face, PixelIn(selected, 5, 5));
    // A pushed button has another edge than a raised one, here compared with the 17th.
    EXPECT_NE(PixelIn(CellOf(17), 0, 0), PixelIn(selected, 0, 0));
}

TEST_F(VelCalendarPaintTest, MonoGridUsesNoCalendarColourAndRegularText) {
    calendar_->SetDrawStyle(cdsMonoGrid);
    Show(2024, 12, 25, 3);
    calendar_->SetMark(12, true);
    Render();
    // The colours for headings and standard days are left out, because the grid's own painting may
    // use the same ones: button face is the fill of its headings too.
    const std::set<TColor> calendarColours = {ColorToRGB(Fills.Holiday), ColorToRGB(Fills.Marked),
                                              ColorToRGB(Fills.Today), ColorToRGB(Fills.Weekend),
                                              ColorToRGB(Fills.Selected)};
    // The loop runs over the cells that were recorded, headings and empty cells included.
    for (const auto& [cell, paint] : calendar_->Painted) {
        EXPECT_FALSE(paint.Bold) << cell.first << "," << cell.second;
        EXPECT_EQ(0u, calendarColours.count(FillOf(cell))) << cell.first << "," << cell.second;
    }
    // The grid's own painting: its colour, the highlight for the current cell, button face above.
    EXPECT_EQ(ColorToRGB(calendar_->Color()), FillOfDay(25));
    EXPECT_EQ(ColorToRGB(clHighlight), FillOfDay(3));
    EXPECT_EQ(ColorToRGB(clBtnFace), FillOf({2, 0}));
    EXPECT_EQ(clHighlightText, PaintOf(3).Text);
    // Painting in this style gives the days no holiday codes, even though 25 December is a
    // holiday.
    EXPECT_EQ(0, calendar_->DayHolidayCodes(25));
}

} // namespace
