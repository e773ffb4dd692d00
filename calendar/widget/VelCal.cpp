/*
 * Keeps one selected date-time and lays its month out on a grid of weekday headings and six week
 * rows. Date changes store the new date and go through DateChanged, which recomputes and then
 * raises the change, month and year hooks in that order. UpdateCalendar is the central step: it
 * refreshes season, holiday, zodiac and sky data, then moves the grid's current cell to the
 * selected day without a click. User input travels the other way, from the grid's SelectCell and
 * Click or from KeyDown back into the date setters. Painting, cell text and screen reader texts
 * derive the day of a cell from firstDayOffset_, so that field has to match the selected month
 * before any of them runs.
 */
#include "VelCal.h"

#include "Exceptions.h"
#include "Holidays.h"
#include "Locale.h"
#include "MonthLayout.h"
#include "Numbers.h"
#include "ReadAloud.h"
#include "TimeFunc.h"
#include "VelUtils.h"
#include "Zodiac.h"

#include <algorithm>

namespace {

// Weekdays count from 1 on Sunday to 7 on Saturday here, while TDayOfWeek starts at 0. DrawCell
// compares these with the result of ColumnWeekday.
constexpr int SundayNumber = 1;
constexpr int SaturdayNumber = 7;

// A date part as the 16-bit field it is encoded into; values beyond it stay impossible dates
// instead of wrapping round to a real one.
Word DatePartWord(int value) {
    // A bare cast would turn year 65537 into year 1. Clamped to 65535 it is still beyond 9999, so
    // EncodeDate rejects it and SetDatePart keeps the old date.
    return static_cast<Word>(std::min(value, 0xFFFF));
}

// A property setter's store: false, and nothing written, when the value is unchanged.
template <class T> bool Store(T& field, T value) {
    if (field == value) {
        return false;
    }
    field = value;
    return true;
}

} // namespace

// Colour sets in the order Headers, Holiday, Marked, Selected, Standard, Today, Weekend.
TVelCalendar::TVelCalendar(TComponent* AOwner)
    : TCustomGrid(AOwner), backgroundColors_(std::make_unique<TCalendarColors>(
                               clBtnFace, clWindow, clAqua, clHighlight, clWindow, clWindow, clWindow)),
      textColors_(std::make_unique<TCalendarColors>(clBtnText, clRed, clWindowText, clHighlightText,
                                                    clWindowText, clBlue, clMaroon)) {
    SetColCount(7);
    SetGridLineWidth(1);
    // No column is fixed, because all seven hold selectable days; only the heading row is, which
    // keeps the current cell out of it.
    SetFixedCols(0);
    SetFixedRows(1);
    calendarOptions_ = {coAutoDeleteMarks, coCalcAstroData, coCalcHolidays,  coGridLines,
                        coFrameSelection,  coShowMarks,     coUseCurrentDate};
    SetDefaultDrawing(true);
    SetHeight(115);
    SetOptions({goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goDrawFocusSelected});
    SetRowCount(7);
    SetWidth(192);
    // The date has to be set before YearChange, which reads its year for the season starts, and
    // before UpdateCalendar, which lays out its month.
    selectedDate_ = Now();
    // Computes the season starts of the year.
    YearChange();
    UpdateCalendar(0);
}

TVelCalendar::~TVelCalendar() = default;

// ---- Properties ----

void TVelCalendar::SetBackgroundColors(const TCalendarColors& value) {
    if (value == *backgroundColors_) {
        return;
    }
    backgroundColors_->Assign(&value);
    Invalidate();
}

void TVelCalendar::SetTextColors(const TCalendarColors& value) {
    if (value == *textColors_) {
        return;
    }
    textColors_->Assign(&value);
    Invalidate();
}

// Holidays depend on the state and sky data on its place, so both change together. BeforeChange
// and Change are raised although the selected date stays the same.
void TVelCalendar::SetGermanState(TGermanState value) {
    if (value == germanState_) {
        return;
    }
    BeforeChange();
    germanState_ = value;
    if (value == gsNone) {
        SetLatitude(-1.0f);
        SetLongitude(-1.0f);
    } else {
        SetLatitude(static_cast<float>(StateLatitudes[value]));
        SetLongitude(static_cast<float>(StateLongitudes[value]));
    }
    // The coordinate setters update only when their value differs. This call covers a state whose
    // coordinates equal the current ones, where the holiday would otherwise stay that of the old
    // state.
    UpdateCalendar(0);
    Change();
}

// The old set stays in calendarOptions_ until both comparisons are done, since they detect which
// options are being switched. It must be replaced before UpdateCalendar, which reads the new
// options.
void TVelCalendar::SetCalendarOptions(TCalendarOptions value) {
    if (value == calendarOptions_) {
        return;
    }
    if (value.Contains(coUseCurrentDate) && !calendarOptions_.Contains(coUseCurrentDate)) {
        const int oldYear = GetDatePart(1);
        selectedDate_ = Now();
        if (GetDatePart(1) != oldYear) {
            PrepareNewYear();
        }
    }
    if (value.Contains(coGridLines) != calendarOptions_.Contains(coGridLines)) {
        // Starts from the grid's current options so that only the inner lines change; the heading
        // lines and goDrawFocusSelected are kept.
        TGridOptions options = Options();
        if (value.Contains(coGridLines)) {
            options << goVertLine << goHorzLine;
        } else {
            options >> goVertLine >> goHorzLine;
        }
        SetOptions(options);
    }
    calendarOptions_ = value;
    UpdateCalendar(0);
    Repaint();
}

void TVelCalendar::SetDrawStyle(TCalendarDrawStyle value) {
    if (Store(drawStyle_, value)) {
        // Button cells paint their whole surface in DrawCell, so the grid's own fill, raised edges
        // and focus frame are turned off for that style.
        SetDefaultDrawing(value != cdsButtons);
        Invalidate();
    }
}

void TVelCalendar::SetLatitude(float value) {
    if (Store(latitude_, value)) {
        UpdateCalendar(0);
    }
}

void TVelCalendar::SetLongitude(float value) {
    if (Store(longitude_, value)) {
        UpdateCalendar(0);
    }
}

void TVelCalendar::SetPlace(float latitude, float longitude) {
    // Both stores must run before the one update. The latitude is stored in its own statement and
    // the longitude stands left of the ||, so short-circuiting cannot skip either.
    const bool latitudeChanged = Store(latitude_, latitude);
    if (Store(longitude_, longitude) || latitudeChanged) {
        UpdateCalendar(0);
    }
}

void TVelCalendar::SetSkyMethod(TSkyMethod value) {
    if (Store(skyMethod_, value)) {
        PrepareNewYear();
        UpdateCalendar(0);
    }
}

void TVelCalendar::SetSaturdayAsSunday(bool value) {
    if (Store(saturdayAsSunday_, value)) {
        // Only the colours chosen in DrawCell depend on this setting, so a repaint is enough and
        // nothing is recomputed.
        Invalidate();
    }
}

void TVelCalendar::SetStartOfWeek(TDayOfWeek value) {
    if (Store(startOfWeek_, value)) {
        UpdateCalendar(0);
    }
}

// ---- Date operations ----

int TVelCalendar::GetDatePart(int Index) const {
    Word y, m, d;
    DecodeDate(selectedDate_, y, m, d);
    switch (Index) {
    case 1:
        return y;
    case 2:
        return m;
    case 3:
        return d;
    default:
        return -1;
    }
}

void TVelCalendar::SetDatePart(int Index, int Value) {
    if (Value <= 0) {
        return;
    }
    // The hook runs before the value is checked, so it is also raised for a part that turns out to
    // be unchanged or out of range. Only values of 0 or less return without it.
    BeforeChange();
    Word year, month, day;
    DecodeDate(selectedDate_, year, month, day);
    int y = year, m = month, d = day;
    bool monthChanged = false;
    bool yearChanged = false;
    switch (Index) {
    case 1:
        if (Value == y) {
            return;
        }
        y = Value;
        // A new year also counts as a new month, because the days on show are different ones and
        // marks are kept by day number alone.
        monthChanged = yearChanged = true;
        break;
    case 2:
        if (Value > 12 || Value == m) {
            return;
        }
        m = Value;
        monthChanged = true;
        break;
    case 3:
        if (Value > DaysInMonth() || Value == d) {
            return;
        }
        d = Value;
        break;
    default:
        return;
    }
    try {
        // The current clock time is added, so the selected date-time is the chosen day at this
        // time of day.
        selectedDate_ = EncodeDate(DatePartWord(y), DatePartWord(m), DatePartWord(d)) + Time();
    } catch (const EConvertError&) {
        // An impossible date (29 February, day 31 after a month change, year > 9999) keeps the old one.
    }
    // Picking a date part ends following today; otherwise the next FollowToday would move the
    // selection back.
    calendarOptions_ >> coUseCurrentDate;
    DateChanged(monthChanged, yearChanged);
}

void TVelCalendar::SetSelectedDate(TDateTime Value) {
    if (DatePart(Value) == DatePart(selectedDate_)) {
        return;
    }
    Word y, m, d;
    try {
        DecodeDate(Value, y, m, d);
    } catch (const EConvertError&) {
        // A value outside the calendar would leave nothing to show.
        return;
    }
    BeforeChange();
    // Both comparisons read the old selectedDate_, so they must come before the store.
    const bool monthChanged = m != GetDatePart(2);
    const bool yearChanged = y != GetDatePart(1);
    selectedDate_ = Value;
    DateChanged(monthChanged, yearChanged);
}

// Handlers run after the update and therefore see results that belong to the new date. YearChange
// comes last because it can throw for a year the season routines do not cover, and by then the
// other hooks have run.
void TVelCalendar::DateChanged(bool monthChanged, bool yearChanged) {
    if (yearChanged) {
        PrepareNewYear();
    }
    UpdateCalendar(0);
    Change();
    if (monthChanged) {
        MonthChange();
    }
    if (yearChanged) {
        YearChange();
    }
}

void TVelCalendar::ChangeMonth(int Delta) {
    BeforeChange();
    try {
        Word y, m, d;
        DecodeDate(selectedDate_, y, m, d);
        const int saved = d;
        // Delta is added as days to the edge of the month, so +1 from the last day or -1 from the
        // first lands in the neighbouring month whatever its length. From 31 January 2023, 31
        // January + 1 is 1 February; that month has 28 days, so the saved day 31 becomes 28.
        const TDateTime start =
            Delta > 0 ? EncodeDate(y, m, static_cast<Word>(DaysPerMonth(y, m))) : EncodeDate(y, m, 1);
        DecodeDate(start + Delta, y, m, d);
        const int length = DaysPerMonth(y, m);
        const int day = saved < length ? saved : length;
        SetSelectedDate(EncodeDate(y, m, static_cast<Word>(day)) + Time());
        MonthChange();
    } catch (const EConvertError&) {
        // Before year 1 or after 9999: no step.
    }
}

bool TVelCalendar::FollowToday() {
    if (!calendarOptions_.Contains(coUseCurrentDate) || DatePart(Now()) == DatePart(selectedDate_)) {
        return false;
    }
    // Goes through SetSelectedDate and not SetDatePart, which would clear coUseCurrentDate and
    // stop the following after one step.
    SetSelectedDate(Now());
    return true;
}

void TVelCalendar::SetMark(int Day, bool Marked) {
    marks_[Day] = Marked;
    Invalidate();
}

int TVelCalendar::DaysInMonth() const {
    return DaysPerMonth(GetDatePart(1), GetDatePart(2));
}

// ---- Computation ----

void TVelCalendar::UpdateCalendar(long double TimeZone) {
    UpdateCalendar(FixedZoneRules(static_cast<double>(TimeZone)));
}

void TVelCalendar::UpdateCalendar(const ZoneRules& zone) {
    // The destructor clears the flag even when an astronomy routine throws. While it is set,
    // SelectCell lets the move to the selected day through although coReadOnly is on.
    struct UpdatingScope {
        bool& flag;
        explicit UpdatingScope(bool& f) : flag(f) { flag = true; }
        ~UpdatingScope() { flag = false; }
    } scope(updating_);

    Word y, m, d;
    DecodeDate(selectedDate_, y, m, d);
    selectedDayOfYear_ = static_cast<Word>(DayOfYear(selectedDate_));
    selectedWeekOfYear_ = static_cast<Word>(WeekOfYear(selectedDate_) & 0xFF);
    monthLength_ = static_cast<Word>(DaysInMonth());
    // The computer's zone is recognised by address, so a caller has to pass the ComputerZone()
    // object itself. For other rules only the offset is kept, because the zone may be a temporary,
    // as in the overload taking hours, and is gone when ComputeSeasonStarts runs later.
    seasonZoneIsComputers_ = &zone == &ComputerZone();
    seasonZoneHours_ = seasonZoneIsComputers_ ? 0 : zone.HoursAt(selectedDate_);
    // Needs the zone fields set just above, and must precede the season and the holiday code,
    // which both read seasonStart_.
    PrepareNewYear();
    season_ = static_cast<std::uint8_t>(SeasonOfDay(selectedDate_, seasonStart_));
    if (calendarOptions_.Contains(coCalcHolidays)) {
        holidayCodes_[0] = GetHolidayCode(germanState_, selectedDate_);
        holidayName_ = ::HolidayName(holidayCodes_[0]);
    } else {
        holidayName_.clear();
    }
    zodiacSign_ = static_cast<std::uint8_t>(ZodiacSignOfDay(selectedDate_));
    if (calendarOptions_.Contains(coCalcAstroData)) {
        // Without coCalcAstroData, moon_ and sun_ keep the values of the last computation.
        const TSkyData sky =
            astroData_.SkyData(selectedDate_, LocalDayOf(zone, selectedDate_), latitude_, longitude_, skyMethod_);
        moon_ = sky.Moon;
        sun_ = sky.Sun;
    }
    // The offset is the day number that falls in column 0 of row 1. When the week starts on Sunday
    // and the 1st is a Wednesday, the 1st is in column 3 and the offset is 1 - 3 = -2; values
    // below 1 are the empty cells before the 1st.
    firstDayOffset_ = ::FirstDayOffset(DayOfWeek(EncodeDate(y, m, 1)), startOfWeek_);
    // Must follow the new offset, since the move asks SelectCell, which refuses cells whose text
    // is empty. MoveColRow raises no Click, so the update does not come back through SetDatePart.
    MoveColRow(DayColumn(firstDayOffset_, d), DayRow(firstDayOffset_, d), false, false);
    Invalidate();
}

void TVelCalendar::ComputeSeasonStarts() {
    const FixedZoneRules fixed(seasonZoneHours_);
    const ZoneRules& zone = seasonZoneIsComputers_ ? ComputerZone() : static_cast<const ZoneRules&>(fixed);
    // When the computation throws, the assignment does not happen and the previous starts remain.
    // The local fixed rules outlive the call, so the reference to them stays valid.
    seasonStart_ = SeasonStartsOfYear(GetDatePart(1), skyMethod_, zone);
}

void TVelCalendar::PrepareNewYear() {
    try {
        ComputeSeasonStarts();
    } catch (const E_OutOfAlgorithRange&) {
        // YearChange computes them again and reports the year to the caller.
    }
}

int TVelCalendar::GetHolidayCode(TGermanState State, TDateTime Date) const {
    if (!calendarOptions_.Contains(coCalcHolidays)) {
        return 0;
    }
    // The season starts passed on are those of the selected year, so Date should lie in that year,
    // as the selected date and the shown days do.
    return GermanHolidayCode(State, Date, seasonStart_);
}

std::string TVelCalendar::GetCellText(int ACol, int ARow) const {
    if (ARow == 0) {
        return ShortDayNames()[ColumnWeekday(startOfWeek_, ACol) - 1];
    }
    // Cells before the 1st give numbers below 1 and cells after the month's end give numbers above
    // its length. Their empty text also tells SelectCell and Click that there is no day to choose.
    const int n = CellDay(firstDayOffset_, ACol, ARow);
    if (n < 1 || n > DaysInMonth()) {
        return {};
    }
    return IntToStr(n);
}

TDateTime TVelCalendar::DateOfShownDay(int Day) const {
    return EncodeDate(static_cast<Word>(GetDatePart(1)), static_cast<Word>(GetDatePart(2)),
                      static_cast<Word>(Day));
}

// ---- Hooks ----

void TVelCalendar::BeforeChange() {
    if (OnBeforeChange) {
        OnBeforeChange(this);
    }
}

void TVelCalendar::Change() {
    if (OnChange) {
        OnChange(this);
    }
}

void TVelCalendar::MonthChange() {
    if (calendarOptions_.Contains(coCalcHolidays)) {
        // Element 0 is skipped because UpdateCalendar has already set it for the new date. The
        // codes of the shown days are filled in again as DrawCell paints them.
        std::fill(holidayCodes_.begin() + 1, holidayCodes_.end(), 0);
    }
    if (calendarOptions_.Contains(coAutoDeleteMarks)) {
        // Marks are cleared before OnMonthChange, so a handler can set those of the new month. Day
        // notes are not cleared here.
        marks_.fill(false);
    }
    monthLength_ = static_cast<Word>(DaysInMonth());
    if (OnMonthChange) {
        OnMonthChange(this);
    }
}

void TVelCalendar::YearChange() {
    // Unlike PrepareNewYear this lets E_OutOfAlgorithRange through, in which case OnYearChange is
    // not raised.
    ComputeSeasonStarts();
    if (OnYearChange) {
        OnYearChange(this);
    }
}

// ---- Grid ----

bool TVelCalendar::SelectCell(int ACol, int ARow) {
    if (!updating_ && calendarOptions_.Contains(coReadOnly)) {
        return false;
    }
    if (GetCellText(ACol, ARow).empty()) {
        return false;
    }
    return TCustomGrid::SelectCell(ACol, ARow);
}

// The grid has already made the clicked cell current. SetDatePart ignores the day if it is already
// selected; otherwise its update moves the grid to the same cell, without another Click.
void TVelCalendar::Click() {
    TCustomGrid::Click();
    const std::string text = GetCellText(Col(), Row());
    if (text.empty()) {
        return;
    }
    try {
        SetDatePart(3, StrToInt(text));
    } catch (const EConvertError&) {
        // Not a day number: nothing to select.
    }
}

// Handles only the moves that cross an edge of the month or of a week row; the rest go to the
// grid. Each handled key is set to 0, so neither the later tests nor the inherited KeyDown moves a
// second time.
void TVelCalendar::KeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_LEFT) {
        if (Day() == 1) {
            ChangeMonth(-1);
            // ChangeMonth keeps day 1, so the last day is selected in a second step: from 1 March
            // 2023 to 1 February, then to 28 February.
            SetDatePart(3, DaysInMonth());
            Key = 0;
        } else if (Col() == 0 && Row() > 1) {
            SetDatePart(3, Day() - 1);
            Key = 0;
        }
    }
    if (Key == VK_RIGHT) {
        if (Day() == DaysInMonth()) {
            // Going to day 1 first means ChangeMonth has a day that exists in every month and
            // arrives on the 1st of the next.
            SetDatePart(3, 1);
            ChangeMonth(+1);
            Key = 0;
        } else if (Col() == 6 && Row() < 6) {
            SetDatePart(3, Day() + 1);
            Key = 0;
        }
    }
    if (Key == VK_UP && Row() == 1) {
        ChangeMonth(-1);
        SetDatePart(3, DaysInMonth());
        Key = 0;
    }
    if (Key == VK_DOWN && Row() == 6) {
        ChangeMonth(+1);
        SetDatePart(3, 1);
        Key = 0;
    }
    TCustomGrid::KeyDown(Key, Shift);
}

void TVelCalendar::Resize() {
    TCustomGrid::Resize();
    // Seven cells have six lines between them, and rounding down keeps the last one inside the
    // client area. A client width of 190 gives (190 - 6) / 7 = 26, and 7 * 26 + 6 = 188 pixels are
    // used.
    SetDefaultColWidth((ClientWidth() - 6 * GridLineWidth()) / 7);
    SetDefaultRowHeight((ClientHeight() - 6 * GridLineWidth()) / 7);
}

TWinControl::TAccessibleCell TVelCalendar::AccessibleCell(int ACol, int ARow) {
    TAccessibleCell cell = TCustomGrid::AccessibleCell(ACol, ARow);
    if (ARow == 0) {
        cell.Name = WeekdayName(ColumnWeekday(startOfWeek_, ACol));
        return cell;
    }
    const int n = CellDay(firstDayOffset_, ACol, ARow);
    if (n < 1 || n > DaysInMonth()) {
        return cell;
    }
    const TDateTime date = DateOfShownDay(n);
    TDayMarks marks;
    // As painted: legal holidays, not the special days.
    if (const int holiday = GetHolidayCode(germanState_, date); holiday > 0) {
        marks.Holiday = ::HolidayName(holiday);
    }
    if (calendarOptions_.Contains(coShowMarks) && marks_[n]) {
        marks.Mark = markName_;
    }
    marks.Note = dayNotes_[n];
    marks.Today = DatePart(date) == DatePart(Now());
    marks.Selected = ACol == Col() && ARow == Row();
    cell.Name = DayDescription(date, marks);
    return cell;
}

// ---- Painting ----

void TVelCalendar::DrawButtonFrame(TRect ARect, bool Pushed) {
    Canvas()->ButtonFrame(ARect, Pushed);
}

void TVelCalendar::DrawCell(int ACol, int ARow, TRect ARect, TGridDrawState /*AState*/) {
    TCanvas* canvas = Canvas();
    const std::string s = GetCellText(ACol, ARow);
    canvas->Font()->SetStyle({});
    // The mono style skips all colouring and only writes the text over what the grid has painted.
    if (drawStyle_ != cdsMonoGrid) {
        const int w = ColumnWeekday(startOfWeek_, ACol);
        const bool sunday = w == SundayNumber || (w == SaturdayNumber && saturdayAsSunday_);
        const bool current = ACol == Col() && ARow == Row();
        int n = 0;
        TDateTime cellDate = 0.0;
        if (!s.empty() && ARow > 0) {
            try {
                n = StrToInt(s);
                if (n > 0) {
                    cellDate = DateOfShownDay(n);
                }
            } catch (const EConvertError&) {
                // Leaves the cell without a date.
            }
        }
        // Headings and empty cells keep date 0, which is 30 December 1899, so they do not match
        // today.
        const bool today = DatePart(cellDate) == DatePart(Now());
        TFontStyles style;
        canvas->Brush()->SetColor(backgroundColors_->Standard);
        canvas->Font()->SetColor(textColors_->Standard);
        // While this is true, later tests overwrite earlier colours, so the order below is the
        // priority: weekend, today, holiday, then marked as the strongest. Buttons, headings and a
        // solidly coloured selection clear it to keep their own colours; bold type is still added.
        bool colorsFree = true;
        if (drawStyle_ == cdsButtons || ARow == 0) {
            canvas->Font()->SetColor(sunday ? textColors_->Weekend : textColors_->Headers);
            canvas->Brush()->SetColor(backgroundColors_->Headers);
            if (ARow == 0 || today) {
                style << fsBold;
            }
            // Extends the button by one pixel over the grid line below it.
            ARect.Bottom += 1;
            const bool pushed = ARow > 0 && current;
            DrawButtonFrame(ARect, pushed);
            if (pushed) {
                canvas->Pen()->SetColor(backgroundColors_->Selected);
                InflateRect(ARect, -1, -1);
                canvas->Rectangle(ARect);
            }
            colorsFree = false;
        }
        if (colorsFree && current) {
            if (calendarOptions_.Contains(coFrameSelection)) {
                canvas->Font()->SetColor(textColors_->Standard);
                canvas->Brush()->SetColor(backgroundColors_->Standard);
                canvas->Pen()->SetWidth(2);
                canvas->Pen()->SetColor(backgroundColors_->Selected);
                // The frame takes the cell's two outermost pixels; the platform's pen lies inside
                // the rectangle, so the rectangle is the whole cell.
                canvas->Rectangle(ARect);
                // Shrinking the rectangle keeps the later FillRect off the frame, so a selected
                // holiday or marked day shows its own colour inside it.
                InflateRect(ARect, -2, -2);
            } else {
                canvas->Font()->SetColor(textColors_->Selected);
                canvas->Brush()->SetColor(backgroundColors_->Selected);
                colorsFree = false;
            }
        }
        if (sunday && colorsFree && n > 0) {
            canvas->Font()->SetColor(textColors_->Weekend);
            canvas->Brush()->SetColor(backgroundColors_->Weekend);
        }
        if (today) {
            style << fsBold;
            if (colorsFree) {
                canvas->Font()->SetColor(textColors_->Today);
                canvas->Brush()->SetColor(backgroundColors_->Today);
            }
        }
        if (n > 0) {
            // Painting is what refreshes the code that DayHolidayCodes returns. Negative codes are
            // special days and get no holiday colours.
            holidayCodes_[n] = GetHolidayCode(germanState_, cellDate);
            if (holidayCodes_[n] > 0) {
                style << fsBold;
                if (colorsFree) {
                    canvas->Font()->SetColor(textColors_->Holiday);
                    canvas->Brush()->SetColor(backgroundColors_->Holiday);
                }
            }
            if (colorsFree && calendarOptions_.Contains(coShowMarks) && marks_[n]) {
                canvas->Font()->SetColor(textColors_->Marked);
                canvas->Brush()->SetColor(backgroundColors_->Marked);
            }
        }
        canvas->Font()->SetStyle(style);
        // Buttons and headings already have their surface from DrawButtonFrame, and a fill here
        // would cover it.
        if (drawStyle_ != cdsButtons && ARow > 0) {
            canvas->FillRect(ARect);
        }
    }
    canvas->TextCentred(ARect, s);
}
