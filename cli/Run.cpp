#include "Run.h"

#include "AlmanacCalendar.h"
#include "Arguments.h"
#include "BuiltInCatalogue.h"
#include "Exceptions.h"
#include "FirstStart.h"
#include "ICalendar.h"
#include "NowLines.h"
#include "Output.h"
#include "PlaceNames.h"
#include "Preferences.h"
#include "Progress.h"
#include "Services.h"
#include "SettingsLocation.h"
#include "TextFile.h"
#include "TimeFunc.h"
#include "TimeZoneChoice.h"
#include "Translation.h"
#include "VelUtils.h"
#include "ZoneTable.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <span>
#include <sstream>

namespace {

// The program's texts come from the catalogue while it lives; then from the one before.
class CatalogueInUse {
public:
    explicit CatalogueInUse(const TranslationCatalogue& catalogue) : previous_(ProgramServices().translations) {
        ProgramServices().translations = &catalogue;
    }
    ~CatalogueInUse() { ProgramServices().translations = previous_; }
    CatalogueInUse(const CatalogueInUse&) = delete;
    CatalogueInUse& operator=(const CatalogueInUse&) = delete;

private:
    const TranslationCatalogue* previous_;
};

constexpr const char* kProgram = "nivara-almanac: ";

// The window's settings: from its file, or without one those of its first start (the computer's
// zone and the place the zone table gives it); none when the file cannot be read, which is bad
// input only where its place or zone is needed. Lines repaired in a file whose settings are used
// are told on err, as the window tells them.
std::optional<PreferenceLines> SavedLines(bool needed, bool used, std::ostream& err) {
    const std::string file = PreferenceFilePath();
    PreferenceFile loaded = LoadPreferenceFile(file);
    if (loaded.State == PreferenceFileState::Missing)
        return FirstStartLines(ZoneCoordinatesOf(ComputerZoneName()));
    if (loaded.State == PreferenceFileState::Repaired && used)
        err << kProgram
            << OneLine(std::string(kPreferenceLoadError) + ": " + PreferenceLoadProblem(file, loaded))
            << "\n";
    if (loaded.State != PreferenceFileState::Unreadable)
        return std::move(loaded.Lines);
    if (needed)
        throw UsageError("cannot read the settings file " + file + " (" + loaded.Problem + ")");
    return std::nullopt;
}

// The method line, which files written before it lack.
std::string MethodLine(const PreferenceLines& lines) {
    return lines.size() > kSkyMethodLine ? lines[kSkyMethodLine] : std::string();
}

// Sets the process's zone (TZ) for the run, so that the computer's rules are those of a place
// named on the command line, and puts the one before back at the end.
class RunZone {
public:
    RunZone() = default;
    RunZone(const RunZone&) = delete;
    RunZone& operator=(const RunZone&) = delete;
    ~RunZone() {
        if (!set_)
            return;
        if (previous_)
            setenv("TZ", previous_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    void Use(const std::string& zone) {
        if (!set_)
            if (const char* before = std::getenv("TZ"))
                previous_ = before;
        set_ = true;
        setenv("TZ", zone.c_str(), 1);
        tzset();
    }

private:
    bool set_ = false;
    std::optional<std::string> previous_;
};

// The place a city's name means, or bad input naming the nearest names.
TNamedPlace NamedPlace(const std::string& name) {
    const std::vector<TNamedPlace> places = PlacesInZoneTables(InstalledZoneTables());
    if (const std::optional<TNamedPlace> place = FindPlace(places, name))
        return *place;
    const std::vector<std::string> nearest = NearestPlaceNames(places, name);
    std::string message = "unknown place '" + name + "'";
    if (nearest.empty()) {
        message += " (a city of the time-zone database, such as Stockholm, New York or Kolkata)";
    } else {
        message += " (did you mean ";
        for (std::size_t i = 0; i < nearest.size(); ++i)
            message += (i == 0 ? "" : i + 1 == nearest.size() ? " or " : ", ") + nearest[i];
        message += "?)";
    }
    throw UsageError(message);
}

// Now as a UT instant.
TDateTime UniversalNow() {
    return Now() + GetTimeZoneBias() / 1440.0;
}

// Today's date in the zone.
TDateTime Today(const ZoneChoice& zone) {
    if (zone.automatic)
        return Date();
    return DatePart(UniversalNow() + zone.hours / 24);
}

// The calendar file of the request, to standard output as it is made, or written whole to a file
// (all or nothing). Returns the exit status.
int WriteCalendar(const Request& request, const OutputContext& context, std::ostream& out, std::ostream& err) {
    TAlmanacCalendarRequest calendar;
    calendar.First = *request.first;
    calendar.Last = *request.last;
    calendar.Kinds = request.events;
    calendar.Latitude = context.place.latitude;
    calendar.Longitude = context.place.longitude;
    calendar.State = context.holidays.value_or(gsNone);
    const bool toFile = !request.output.empty() && request.output != "-";
    std::ostringstream file;
    std::ostream& text = toFile ? file : out;
    try {
        TICalendarWriter writer(text, std::string("-//Nivara//nivara-almanac ") + NIVARA_VERSION + "//EN",
                                "Nivara almanac", UniversalNow());
        AlmanacCalendarEvents(calendar, ZoneChoiceRules(context.zone),
                              [&](const TCalendarEvent& event) { writer.Add(event); });
        writer.Finish();
        if (toFile)
            ReplaceFile(request.output, file.str());
    } catch (const Exception& e) {
        err << kProgram << OneLine(e.Message()) << "\n";
        return 1;
    }
    out << std::flush;
    return 0;
}

double Seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Writes the days in the format asked for as they come, each as soon as it is computed (a table
// month by month), so that a long range never holds more than a month.
class DayWriter {
public:
    DayWriter(std::ostream& out, const Request& request, const OutputContext& context)
        : out_(out), request_(request), context_(context) {
        if (request.format == OutputFormat::Csv)
            out_ << CsvTable({}, context);
        else if (InTable())
            out_ << TextTableHead(context);
    }
    // False when the output cannot be written.
    bool Add(const DayRecord& day) {
        const std::span<const DayRecord> one(&day, 1);
        if (request_.format == OutputFormat::Json) {
            out_ << JsonLines(one, context_);
        } else if (request_.format == OutputFormat::Csv) {
            out_ << CsvLines(one, context_);
        } else if (!InTable()) {
            out_ << TextDay(day, context_);
        } else {
            if (!month_.empty() && !SameMonth(month_.front().date, day.date))
                WriteMonth();
            month_.push_back(day);
            return true;
        }
        return out_.flush().good();
    }
    bool Finish() {
        if (!month_.empty())
            WriteMonth();
        return out_.flush().good();
    }

private:
    bool InTable() const { return request_.format == OutputFormat::Text && request_.command != Command::Day; }
    void WriteMonth() {
        out_ << (monthsWritten_++ > 0 ? "\n" : "") << TextMonth(month_, context_) << std::flush;
        month_.clear();
    }

    std::ostream& out_;
    const Request& request_;
    const OutputContext& context_;
    std::vector<DayRecord> month_;
    int monthsWritten_ = 0;
};

// Output that cannot be written (a full disk; a closed pipe ends the program before, by its signal).
int WriteFailed(ProgressBar& progress, std::ostream& err) {
    progress.Finish();
    err << kProgram << "cannot write the output\n";
    return 1;
}

} // namespace

int RunAlmanac(int argc, const char* const* argv, std::ostream& out, std::ostream& err, bool showProgress) {
    Request request;
    OutputContext context;
    RunZone runZone;
    try {
        std::optional<Request> parsed = ParseArguments(argc, argv, out);
        if (!parsed)
            return 0;
        request = *parsed;
        const bool placeOrZoneSaved = (!request.latitude && !request.place) || !request.zone;
        const std::optional<PreferenceLines> saved =
            SavedLines(placeOrZoneSaved, placeOrZoneSaved || !request.method, err);
        if (request.place) {
            const TNamedPlace place = NamedPlace(*request.place);
            context.place.latitude = static_cast<float>(place.Coordinates.latitudeSeconds / 3600.0);
            context.place.longitude = -static_cast<float>(place.Coordinates.longitudeSeconds / 3600.0);
            if (request.zone && request.zone->automatic)
                runZone.Use(place.Zone);
        } else if (request.latitude) {
            context.place.latitude = static_cast<float>(*request.latitude);
            context.place.longitude = -static_cast<float>(*request.longitudeEast);
        } else {
            const SavedPlace place = SavedPlaceOf(*saved);
            context.place.latitude = place.latitude;
            context.place.longitude = place.longitude;
        }
        if (request.zone) {
            context.zone = *request.zone;
            // A named zone's rules become the process's own, which the computer's rules follow.
            if (!context.zone.name.empty())
                runZone.Use(":" + context.zone.name);
            if (request.summer)
                context.zone.hours += 1;
        } else {
            // --summer ticks the window's box: the saved row and half hour with the summer hour.
            const PreferenceLines& lines = *saved;
            const SavedPlace place = SavedPlaceOf(lines);
            if (place.computerZone && request.summer)
                throw UsageError("--summer does not go with the computer's zone saved by the window, whose rules "
                                 "hold summer time already");
            context.zone.automatic = place.computerZone;
            context.zone.hours = request.summer ? ZoneHours(ZoneRowFromLine(lines[3]), "1", lines[6]) : place.zoneHours;
        }
        context.holidays = request.holidays;
        context.method = request.method.value_or(saved ? SkyMethodFromLine(MethodLine(*saved))
                                                       : TSkyMethod::Precise);
        // The first method divides by the cosine of the latitude; the precise one takes the poles.
        if (context.method == TSkyMethod::Classic && std::fabs(context.place.latitude) >= 90)
            throw UsageError("latitude at the pole has no classic times: '" +
                             std::to_string(static_cast<int>(context.place.latitude)) + "' (use --method precise)");
        if (!request.first && request.command == Command::Ics) {
            Word y, m, d;
            DecodeDate(Today(context.zone), y, m, d);
            request.first = EncodeDate(y, 1, 1);
            request.last = EncodeDate(static_cast<Word>(y + 1), 12, 31);
        } else if (!request.first) {
            const TDateTime today = Today(context.zone);
            request.first = request.last = today;
            if (request.wholeMonth) {
                Word y, m, d;
                DecodeDate(today, y, m, d);
                request.first = today - (d - 1);
                request.last = *request.first + DaysPerMonth(y, m) - 1;
            }
        }
    } catch (const UsageError& e) {
        err << kProgram << OneLine(e.what()) << "\n";
        return 2;
    }

    if (request.command == Command::Ics)
        return WriteCalendar(request, context, out, err);

    if (request.format == OutputFormat::Plain || request.format == OutputFormat::Waybar) {
        const TNowLines now = NowLinesAt(UniversalNow(), context.place.latitude, context.place.longitude,
                                         ZoneChoiceRules(context.zone));
        out << (request.format == OutputFormat::Plain ? NowLine(now) : NowWaybar(now)) << std::flush;
        return out ? 0 : 1;
    }

    // The text speaks the user's language where it is one of those shipped; every other output
    // stays English for the scripts that read it.
    const BuiltInCatalogue catalogue(request.format == OutputFormat::Text ? UserLanguages()
                                                                          : std::vector<std::string>());
    const CatalogueInUse translated(catalogue);
    DayCalculator calculator(context.place, context.zone, context.holidays, context.method);
    const auto count = static_cast<std::size_t>(*request.last - *request.first) + 1;
    const bool longWork = request.command == Command::Year || request.command == Command::Range;
    ProgressBar progress(err, longWork && showProgress, Seconds);
    const TDateTime clockTime = Time();
    DayWriter writer(out, request, context);
    TDateTime day = *request.first;
    try {
        for (std::size_t i = 0; i < count; ++i, day += 1) {
            if (!writer.Add(calculator.Day(day, clockTime)))
                return WriteFailed(progress, err);
            progress.Update(i + 1, count);
        }
    } catch (const Exception& e) {
        progress.Finish();
        err << kProgram << OneLine("cannot compute " + IsoDate(day) + ": " + e.Message()) << "\n";
        return 1;
    }
    if (!writer.Finish())
        return WriteFailed(progress, err);
    progress.Finish();
    return 0;
}
