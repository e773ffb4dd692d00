#pragma once

#include "AstroData.h"
#include "AstroDataCache.h"
#include "CalendarColors.h"
#include "CustomGrid.h"
#include "DateTime.h"
#include "Events.h"
#include "GermanState.h"
#include "ZoneRules.h"
#include "Seasons.h"
#include "Set.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

enum TCalendarDrawStyle : std::uint8_t { cdsColorGrid, cdsMonoGrid, cdsButtons };

enum TCalendarOption : std::uint8_t {
    coAutoDeleteMarks, // a change of month clears the marks
    coCalcAstroData,   // UpdateCalendar computes the Moon's and Sun's data
    coCalcHolidays,    // holiday codes are computed (otherwise every code is 0)
    coGridLines,       // inner grid lines
    coReadOnly,        // the user cannot move the selection (programmatic changes still work)
    coFrameSelection,  // the selected day gets a frame instead of the selection colours
    coShowMarks,       // marked days are painted in the Marked colours
    coUseCurrentDate,  // the calendar follows today until a date part is set
};
using TCalendarOptions = TSet<TCalendarOption>;

// The weekday of column 0.
enum TDayOfWeek : std::uint8_t {
    dowSunday,
    dowMonday,
    dowTuesday,
    dowWednesday,
    dowThursday,
    dowFriday,
    dowSaturday
};

// The month calendar: a 7 x 7 grid, row 0 the weekday headings, rows 1-6 the weeks of the month of
// the selected date. It keeps one selected date-time, the day marks and a place, and recomputes
// for the selected date its day numbers, season, holiday, zodiac sign and the Moon's and Sun's data.
//
// Date-times: SelectedDate is a date-time whose whole day is the shown day; the astronomy reads it
// as Universal Time. The six rise/transit/set results are in the zone given to the last
// UpdateCalendar (hours east of UT; the calendar's own updates pass 0, so UT).
class TVelCalendar : public TCustomGrid {
public:
    explicit TVelCalendar(TComponent* AOwner);
    ~TVelCalendar() override;

    // ---- Properties ----
    const TCalendarColors& BackgroundColors() const { return *backgroundColors_; }
    void SetBackgroundColors(const TCalendarColors& value);
    const TCalendarColors& TextColors() const { return *textColors_; }
    void SetTextColors(const TCalendarColors& value);
    TGermanState GermanState() const { return germanState_; }
    // A state also moves the place to the state's; gsNone sets both coordinates to -1.
    void SetGermanState(TGermanState value);
    TCalendarOptions CalendarOptions() const { return calendarOptions_; }
    void SetCalendarOptions(TCalendarOptions value);
    TCalendarDrawStyle DrawStyle() const { return drawStyle_; }
    void SetDrawStyle(TCalendarDrawStyle value);
    // Degrees, north positive.
    float Latitude() const { return latitude_; }
    void SetLatitude(float value);
    // Degrees, WEST positive (east negative).
    float Longitude() const { return longitude_; }
    void SetLongitude(float value);
    // Both at once: SetLatitude then SetLongitude without the update for the place between them.
    void SetPlace(float latitude, float longitude);
    // How rise, set and transit and the season starts are computed (Precise by default); a change
    // recomputes like a change of place.
    TSkyMethod SkyMethod() const { return skyMethod_; }
    void SetSkyMethod(TSkyMethod value);
    bool SaturdayAsSunday() const { return saturdayAsSunday_; }
    void SetSaturdayAsSunday(bool value);
    TDayOfWeek StartOfWeek() const { return startOfWeek_; }
    // Re-lays the month; raises no OnChange.
    void SetStartOfWeek(TDayOfWeek value);
    int Year() const { return GetDatePart(1); }
    void SetYear(int value) { SetDatePart(1, value); }
    int Month() const { return GetDatePart(2); }
    void SetMonth(int value) { SetDatePart(2, value); }
    int Day() const { return GetDatePart(3); }
    void SetDay(int value) { SetDatePart(3, value); }

    // ---- Operations ----
    // 1 year, 2 month, 3 day of SelectedDate; -1 for any other index.
    int GetDatePart(int Index) const;
    // Sets one part; values <= 0, months > 12, days beyond the month and an unchanged part are
    // ignored, an impossible date keeps the old one. Clears coUseCurrentDate.
    void SetDatePart(int Index, int Value);
    // While the calendar follows today (coUseCurrentDate), selects today once the clock has passed
    // into another day, with the events of a date change; true when it moved.
    bool FollowToday();
    // Day 1..31 of the shown month.
    void SetMark(int Day, bool Marked);
    bool Marks(int Day) const { return marks_[Day]; }
    // What a mark means to screen readers ("good fishing day"); "marked" until set.
    void SetMarkName(const std::string& value) { markName_ = value; }
    // The few words screen readers add to day 1..31 of the shown month ("first quarter"); "" for
    // none. Kept by day number, as the owner sets them.
    void SetDayNote(int Day, const std::string& value) { dayNotes_[Day] = value; }
    virtual int DaysInMonth() const;
    // Recomputes the data of the selected date and lays out the month. TimeZone: hours east of UT
    // added to the six rise/transit/set times and to the moment of MoonFraction. Errors of the
    // astronomy routines travel to the caller.
    virtual void UpdateCalendar(long double TimeZone);
    // The same for the local day of the selected date under a zone's rules (the Precise method's
    // events of that day, each at the offset in force then; the Classic one at the offset of the
    // day's noon), with the season starts on the zone's dates: under the computer's rules when zone
    // is ComputerZone(), else at zone's offset at the selected date.
    void UpdateCalendar(const ZoneRules& zone);
    // The day number or the weekday heading of a cell; empty for cells outside the month.
    std::string GetCellText(int ACol, int ARow) const;
    // The holiday code of a date for a state (see GermanHolidayCode); 0 without coCalcHolidays.
    int GetHolidayCode(TGermanState State, TDateTime Date) const;

    // ---- Results of the last UpdateCalendar ----
    TDateTime SelectedDate() const { return selectedDate_; }
    Word SelectedDayOfYear() const { return selectedDayOfYear_; }
    Word SelectedWeekOfYear() const { return selectedWeekOfYear_; }
    Word MonthLength() const { return monthLength_; }
    // 0 winter, 1 spring, 2 summer, 3 autumn.
    std::uint8_t Season() const { return season_; }
    // Day numbers of the season starts of the selected year, indexed 0 December solstice,
    // 1 March equinox, 2 June solstice, 3 September equinox.
    const TSeasonStarts& SeasonStart() const { return seasonStart_; }
    // 1..17 legal holiday, -1..-26 special day, 0 none.
    int HolidayCode() const { return holidayCodes_[0]; }
    // The name of HolidayCode in Windows-1252; empty for 0.
    std::string HolidayName() const { return holidayName_; }
    // The code of a shown day 1..31, refreshed when its cell is painted.
    int DayHolidayCodes(int Day) const { return holidayCodes_[Day]; }
    // 0..11, see ZodiacSignOfDay.
    std::uint8_t ZodiacSign() const { return zodiacSign_; }
    // The day number in column 0 of row 1, -5..1.
    int FirstDayOffset() const { return firstDayOffset_; }
    bool Updating() const { return updating_; }

    // Earth-Moon distance in km at SelectedDate.
    long double MoonDistanceKm() const { return moon_.DistanceKm; }
    // Illuminated fraction 0..1 at the start of the selected UT day plus the zone.
    long double MoonFraction() const { return moon_.Fraction; }
    // 0 new-moon day, 1 rising, 2 full-moon day, 3 falling.
    std::uint8_t MoonTrend() const { return moon_.Trend; }
    // The Moon's and the Sun's data of the last UpdateCalendar, with which events the day has.
    const TMoonData& MoonData() const { return moon_; }
    const TSunData& SunData() const { return sun_; }
    // Zone time of the last UpdateCalendar; with the Classic method rise equals set when the Moon
    // neither rises nor sets, with the Precise one a missing event reads 0 (see MoonData).
    TDateTime MoonRiseTime() const { return moon_.RiseTime; }
    TDateTime MoonSetTime() const { return moon_.SetTime; }
    TDateTime MoonTransitTime() const { return moon_.TransitTime; }
    // Earth-Sun distance in km at SelectedDate.
    long double SunDistanceKm() const { return sun_.DistanceKm; }
    // Zone time of the last UpdateCalendar, as for the Moon.
    TDateTime SunRiseTime() const { return sun_.RiseTime; }
    TDateTime SunSetTime() const { return sun_.SetTime; }
    TDateTime SunTransitTime() const { return sun_.TransitTime; }

    // ---- Events; in this order after a date change ----
    TNotifyEvent OnBeforeChange; // before any check of a new date
    TNotifyEvent OnChange;
    TNotifyEvent OnMonthChange;
    TNotifyEvent OnYearChange;

protected:
    bool SelectCell(int ACol, int ARow) override;
    void DrawCell(int ACol, int ARow, TRect ARect, TGridDrawState AState) override;
    void Click() override;
    void KeyDown(Word& Key, TShiftState Shift) override;
    void Resize() override;
    // A heading says its weekday; a day its date and marks (see DayDescription), an empty cell nothing.
    TAccessibleCell AccessibleCell(int ACol, int ARow) override;

    virtual void BeforeChange();
    virtual void Change();
    virtual void MonthChange();
    virtual void YearChange();

    // Selects another day; a new clock time on the same day changes nothing.
    void SetSelectedDate(TDateTime Value);
    // Steps to the month before (Delta < 0) or after, keeping the day where the month has it.
    void ChangeMonth(int Delta);
    // In the zone of the last update; raises E_OutOfAlgorithRange for a year outside -1000..3000.
    void ComputeSeasonStarts();
    void DrawButtonFrame(TRect ARect, bool Pushed);

private:
    // After a new SelectedDate: update, then OnChange, OnMonthChange and OnYearChange as they apply.
    void DateChanged(bool monthChanged, bool yearChanged);
    // Recomputes the season starts ahead of the update after a change of year, so that Season is
    // right at once; an out-of-range year keeps the old starts and YearChange reports it.
    void PrepareNewYear();
    TDateTime DateOfShownDay(int Day) const;

    std::unique_ptr<TCalendarColors> backgroundColors_;
    std::unique_ptr<TCalendarColors> textColors_;
    TGermanState germanState_ = gsNordrhein_Westfalen;
    TCalendarOptions calendarOptions_;
    TDateTime selectedDate_ = 0;
    Word selectedDayOfYear_ = 0;
    Word monthLength_ = 0;
    TCalendarDrawStyle drawStyle_ = cdsColorGrid;
    std::string holidayName_;
    // Element 0 is the selected date's code, 1..31 those of the shown days.
    std::array<int, 32> holidayCodes_{};
    // The default state's place.
    float longitude_ = static_cast<float>(StateLongitudes[gsNordrhein_Westfalen]);
    float latitude_ = static_cast<float>(StateLatitudes[gsNordrhein_Westfalen]);
    // Index 1..31.
    std::array<bool, 32> marks_{};
    std::string markName_ = "marked";
    std::array<std::string, 32> dayNotes_;
    int firstDayOffset_ = 1;
    TMoonData moon_;
    // The updates of one user action ask for the same day two or three times.
    TAstroDataCache astroData_;
    bool saturdayAsSunday_ = false;
    std::uint8_t season_ = 0;
    TDayOfWeek startOfWeek_ = dowSunday;
    TSunData sun_;
    TSkyMethod skyMethod_ = TSkyMethod::Precise;
    bool updating_ = false;
    Word selectedWeekOfYear_ = 0;
    std::uint8_t zodiacSign_ = 0;
    TSeasonStarts seasonStart_{};
    // The season starts' zone: that of the last update, a fixed offset or the computer's rules.
    double seasonZoneHours_ = 0;
    bool seasonZoneIsComputers_ = false;
};
