#include "MainWindowFixture.h"

#include "Arguments.h"
#include "Cp1252.h"
#include "DeltaT.h"
#include "Holidays.h"
#include "LocalDay.h"
#include "Numbers.h"
#include "Output.h"
#include "ProcessZone.h"
#include "Run.h"
#include "TimeFunc.h"
#include "TimeZoneChoice.h"
#include "VelUtils.h"
#include "ZoneRules.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <sstream>

namespace {

using nlohmann::json;

// The window and the command, told the same place and zone, must show the same for every day.
class WindowAndCommand : public MainWindow {
protected:
    void SetUp() override {
        MainWindow::SetUp();
        // The window's times follow the locale's long time format; the command's are ISO 8601.
        setenv("LC_ALL", "C", 1);
    }

    // The command's JSON lines for the arguments after the program's name.
    std::vector<json> Command(std::vector<std::string> args) {
        args.insert(args.begin(), "nivara-almanac");
        std::vector<const char*> argv;
        for (const std::string& arg : args)
            argv.push_back(arg.c_str());
        std::ostringstream out, err;
        const int status = RunAlmanac(static_cast<int>(argv.size()), argv.data(), out, err, false);
        EXPECT_EQ(status, 0) << err.str();
        std::vector<json> days;
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);)
            days.push_back(json::parse(line));
        return days;
    }

    // The clock text of a JSON time, or "-" for none, as the window's label shows it.
    static std::string Label(const json& time) {
        return time.is_null() ? "-" : time.get<std::string>().substr(11, 8);
    }

    // The date of a JSON time, or "-".
    static std::string DateOf(const json& time) {
        return time.is_null() ? "-" : time.get<std::string>().substr(0, 10);
    }

    static std::string DateOf(TDateTime value) {
        return IsoDateTime(value, 0).substr(0, 10);
    }

    static json AllDay(TAllDay allDay) {
        return allDay == TAllDay::UpAllDay ? json("up") : allDay == TAllDay::DownAllDay ? json("down") : json(nullptr);
    }

    static std::string Days(const json& days) {
        std::string text;
        for (const json& day : days)
            text += (text.empty() ? "" : ", ") + std::to_string(day.get<int>());
        return text;
    }

    // Every value of one day: the window's labels and calendar against the command's object.
    void ExpectSameDay(const json& day) {
        TVelCalendar& calendar = *form->VelCalendar;
        EXPECT_EQ(day["date"], DateOf(calendar.SelectedDate()));
        EXPECT_EQ(day["utc_offset"], UtcOffset(TimeZoneHours));
        const json& moon = day["moon"];
        const json& sun = day["sun"];
        const struct {
            const json& event;
            const TLabel* label;
            TDateTime time;
        } events[] = {
            {moon["rise"], form->uppgang, calendar.MoonRiseTime()},
            {moon["transit"], form->hogstupp, calendar.MoonTransitTime()},
            {moon["set"], form->nedgang, calendar.MoonSetTime()},
            {sun["rise"], form->soluppgang, calendar.SunRiseTime()},
            {sun["transit"], form->solhogstupp, calendar.SunTransitTime()},
            {sun["set"], form->solnedgang, calendar.SunSetTime()},
        };
        for (const auto& e : events) {
            SCOPED_TRACE(e.label->Name());
            EXPECT_EQ(Label(e.event), e.label->Caption());
            // The label shows no date: the calendar's time carries it.
            if (!e.event.is_null()) {
                EXPECT_EQ(DateOf(e.event), DateOf(e.time));
            }
        }
        EXPECT_EQ(moon["all_day"], AllDay(calendar.MoonData().AllDay));
        EXPECT_EQ(sun["all_day"], AllDay(calendar.SunData().AllDay));
        EXPECT_EQ(std::to_string(moon["illuminated_percent"].get<int>()) + "%", form->ManFasVarde->Caption());
        EXPECT_EQ(std::to_string(moon["distance_km"].get<long long>()) + " km", form->mandistans->Caption());
        if (calendar.SkyMethod() == TSkyMethod::Precise) {
            // Both are those of the day's noon on the zone's clock, at terrestrial time.
            const FixedZoneRules fixed(TimeZoneHours);
            const ZoneRules& zone = form->ListBox3->ItemIndex() == kComputerZoneRow ? ComputerZone() : fixed;
            const auto noon =
                static_cast<TDateTime>(TerrestrialTime(LocalDayOf(zone, calendar.SelectedDate()).Noon()));
            EXPECT_EQ(moon["illuminated_percent"], Round(MoonIlluminatedFraction(noon) * 100));
            EXPECT_EQ(moon["distance_km"], Round(MoonDistance(noon)));
        }
        EXPECT_EQ(day["phase_slot"], TargetSlot);
        const json& quarters = day["quarter_days"];
        EXPECT_EQ(Days(quarters["new_moon"]), form->newmoon->Caption());
        EXPECT_EQ(Days(quarters["first_quarter"]), form->firstq->Caption());
        EXPECT_EQ(Days(quarters["full_moon"]), form->fullmoon->Caption());
        EXPECT_EQ(Days(quarters["last_quarter"]), form->lastq->Caption());
        EXPECT_EQ(day["good_fishing_day"], calendar.Marks(calendar.Day()));
        EXPECT_EQ(day["season"], SeasonName(SeasonAt(calendar.Season(), calendar.Latitude())));
        EXPECT_EQ(day["week"], calendar.SelectedWeekOfYear());
        EXPECT_EQ(day["zodiac"], ZodiacName(calendar.ZodiacSign()));
    }

    static std::string Number(double value) {
        char text[32];
        std::snprintf(text, sizeof text, "%.9g", value);
        return text;
    }
};

struct PlaceAndZone {
    const char* name;
    int latitudeRow, latitudeHundredths, longitudeRow, longitudeHundredths;
    const char* line2; // the zone line as saved; it counts only without summer and half hour
    int zoneRow;
    bool summer, halfHour;
    int year, month;
    bool classic; // the window's first method, saved in the line after the twelve
    const char* computerZone = nullptr; // TZ for the computer's zone (row 25, or a first start)
    bool firstStart = false;            // no settings file at all
};

// Places the lists can hold, on both sides of the equator, of Greenwich and of the date line,
// beyond the polar circles, with whole, half and summer hours, at the ends of the years allowed.
const PlaceAndZone kCases[] = {
    {"Stockholm, summer time, midsummer", 30, 33, 199, 7, "2", 13, true, false, 2024, 6, false},
    {"Stockholm, summer time, midsummer, classic", 30, 33, 199, 7, "2", 13, true, false, 2024, 6, true},
    {"Sydney, UTC+10, January", 123, 87, 332, 21, "10", 22, false, false, 2025, 1, false},
    {"New York, summer time, March", 49, 71, 106, 1, "-4", 7, true, false, 2025, 3, false},
    {"Adelaide, half hour, leap February", 124, 93, 319, 60, "9", 21, false, true, 2024, 2, false},
    {"Svalbard, polar night", 11, 22, 196, 63, "1", 13, false, false, 2023, 12, false},
    {"Svalbard, midnight Sun", 11, 22, 196, 63, "1", 13, false, false, 2023, 6, false},
    {"Svalbard, midnight Sun, classic", 11, 22, 196, 63, "1", 13, false, false, 2023, 6, true},
    {"Fiji by the date line, UTC+12", 108, 14, 359, 44, "12", 24, false, false, 2025, 10, false},
    {"Honolulu, UTC-10", 68, 30, 23, 86, "-10", 2, false, false, 2001, 7, false},
    {"Newfoundland, -4 with the half hour", 42, 56, 128, 71, "-3", 8, false, true, 2999, 12, false},
    {"Equator and Greenwich, UTC", 90, 0, 181, 0, "0", 12, false, false, 1600, 1, false},
    {"Zone line disagreeing with its row, classic", 38, 50, 170, 10, "5", 12, false, false, 1900, 2, true},
    // The computer's zone over the change to summer time, with boxes it does not take.
    {"Computer's zone, Stockholm, March", 30, 33, 199, 7, "1", 25, true, true, 2025, 3, false, "Europe/Stockholm"},
    {"Computer's zone, Sydney, April", 123, 87, 332, 21, "11", 25, false, false, 2025, 4, true, "Australia/Sydney"},
    // No settings file: the computer's zone and the place the zone table gives it.
    {"First start in New York, November", 0, 0, 0, 0, "", 0, false, false, 2025, 11, false, "America/New_York", true},
    {"First start in UTC", 0, 0, 0, 0, "", 0, false, false, 2025, 5, false, "UTC", true},
};

TEST_F(WindowAndCommand, ShowsWhatTheWindowShowsForEveryDayOfTheMonth) {
    bool inConfigFolder = false;
    for (const PlaceAndZone& c : kCases) {
        SCOPED_TRACE(c.name);
        std::optional<ProcessZone> zone;
        if (c.computerZone)
            zone.emplace(c.computerZone);
        std::filesystem::remove("mfpref.ini");
        std::filesystem::remove(config / "nivara" / "mfpref.ini");
        if (!c.firstStart)
            WriteFile({IntToStr(c.latitudeRow), IntToStr(c.longitudeRow), c.line2, IntToStr(c.zoneRow),
                   c.summer ? "1" : "0", "1", c.halfHour ? "0.5" : "0", IntToStr(c.latitudeHundredths),
                   IntToStr(c.longitudeHundredths), "0", "0", "0", c.classic ? "1" : "0"});
        // Every other case keeps its settings where a saving window puts them, the others in the
        // working folder, which both read first.
        inConfigFolder = !inConfigFolder;
        if (inConfigFolder && !c.firstStart) {
            std::filesystem::create_directories(config / "nivara");
            std::filesystem::rename("mfpref.ini", config / "nivara" / "mfpref.ini");
        }
        const TDateTime first = EncodeDate(static_cast<Word>(c.year), static_cast<Word>(c.month), 1);
        Start(first);
        clock.AdvanceMs(1000);
        const std::string month = IsoDateTime(first, 0).substr(0, 7);
        // From the saved settings, and from the same place and zone told on the command line.
        const std::vector<json> saved = Command({"month", month, "--format", "json"});
        ASSERT_EQ(form->VelCalendar->SkyMethod(), c.classic ? TSkyMethod::Classic : TSkyMethod::Precise);
        const int length = DaysPerMonth(c.year, c.month);
        ASSERT_EQ(saved.size(), static_cast<std::size_t>(length));
        // The lists reach 180.001 deg W, which the command line takes as bad input.
        if (std::fabs(form->VelCalendar->Longitude()) <= 180) {
            const std::vector<json> told =
                Command({"month", month, "--format", "json", "--lat", Number(form->VelCalendar->Latitude()),
                         "--lon", Number(-form->VelCalendar->Longitude()),
                         "--zone=" + (c.computerZone ? std::string("auto") : Number(TimeZoneHours)), "--method",
                         c.classic ? "classic" : "precise"});
            ASSERT_EQ(told, saved);
        }
        // A first start leaves the fish days unmarked; the command always tells them.
        form->Checkfiske->SetChecked(true);
        // The window took its first day at start, a second before the command's clock time.
        form->VelCalendar->SetDay(2);
        for (int day = 1; day <= length; ++day) {
            SCOPED_TRACE(day);
            form->VelCalendar->SetDay(day);
            ExpectSameDay(saved[day - 1]);
        }
    }
}

TEST_F(WindowAndCommand, NamesTheHolidaysTheCalendarFindsForEachState) {
    Start(EncodeDate(2024, 1, 1));
    clock.AdvanceMs(1000);
    TVelCalendar& calendar = *form->VelCalendar;
    TCalendarOptions options = calendar.CalendarOptions();
    calendar.SetCalendarOptions(options << coCalcHolidays);
    const TDateTime newYear = EncodeDate(2024, 1, 1);
    auto expectSame = [&](TGermanState state, TDateTime date, const json& day) {
        SCOPED_TRACE(day["date"].get<std::string>());
        const int code = calendar.GetHolidayCode(state, date + Time());
        const json& holiday = day["holiday"];
        if (code == 0) {
            EXPECT_TRUE(holiday.is_null());
            return;
        }
        ASSERT_FALSE(holiday.is_null());
        EXPECT_EQ(holiday["code"], code);
        EXPECT_EQ(holiday["legal"], code > 0);
        EXPECT_EQ(holiday["name"], Cp1252ToUtf8(HolidayName(code)));
    };
    // Every day of a leap year for the nationwide days and two states with many of their own.
    for (TGermanState state : {gsNone, gsBayern, gsSachsen}) {
        SCOPED_TRACE(StateName(state));
        const std::vector<json> days = Command({"year", "2024", "--format", "json", "--holidays", StateName(state)});
        ASSERT_EQ(days.size(), 366u);
        for (std::size_t i = 0; i < days.size(); ++i)
            expectSame(state, newYear + static_cast<double>(i), days[i]);
    }
    // Every state on the days that differ between states: Epiphany, Corpus Christi, the
    // Assumption, Reformation Day, All Saints' and Repentance Day.
    for (int state = gsBaden_Wuerttemberg; state <= gsNone; ++state) {
        SCOPED_TRACE(StateName(static_cast<TGermanState>(state)));
        for (const char* date : {"2024-01-06", "2024-05-30", "2024-08-15", "2024-10-31", "2024-11-01", "2024-11-20"}) {
            const std::vector<json> days =
                Command({"day", date, "--format", "json", "--holidays", StateName(static_cast<TGermanState>(state))});
            ASSERT_EQ(days.size(), 1u);
            expectSame(static_cast<TGermanState>(state), ParseDate(date), days.front());
        }
    }
}

} // namespace
