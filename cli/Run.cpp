#include "Run.h"

#include "Arguments.h"
#include "FirstStart.h"
#include "Output.h"
#include "Preferences.h"
#include "Progress.h"
#include "SettingsLocation.h"
#include "TimeFunc.h"
#include "TimeZoneChoice.h"
#include "VelUtils.h"
#include "ZoneTable.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <span>

namespace {

constexpr const char* kProgram = "nivara-almanac: ";

// The window's settings: from its file, or without one those of its first start (the computer's
// zone and the place the zone table gives it); none when the file cannot be read, which is bad
// input only where its place or zone is needed.
std::optional<PreferenceLines> SavedLines(bool needed) {
    const std::string file = PreferenceFilePath();
    PreferenceFile loaded = LoadPreferenceFile(file);
    if (loaded.State == PreferenceFileState::Missing)
        return FirstStartLines(ZoneCoordinatesOf(ComputerZoneName()));
    if (loaded.State != PreferenceFileState::Unreadable)
        return std::move(loaded.Lines);
    if (needed)
        throw UsageError("cannot read the settings file " + file);
    return std::nullopt;
}

// The method line, which files written before it lack.
std::string MethodLine(const PreferenceLines& lines) {
    return lines.size() > kSkyMethodLine ? lines[kSkyMethodLine] : std::string();
}

// Today's date in the zone.
TDateTime Today(const ZoneChoice& zone) {
    if (zone.automatic)
        return Date();
    const TDateTime universal = Now() + GetTimeZoneBias() / 1440.0;
    return DatePart(universal + zone.hours / 24);
}

double Seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The days in the format asked for. JSON and CSV go out in parts, so that a long range never
// holds all of its text at once.
void Write(std::ostream& out, const Request& request, const std::vector<DayRecord>& days,
           const OutputContext& context) {
    constexpr std::size_t kPart = 1024;
    const std::span<const DayRecord> all(days);
    switch (request.format) {
    case OutputFormat::Json:
    case OutputFormat::Csv:
        if (request.format == OutputFormat::Csv)
            out << CsvTable({}, context);
        for (std::size_t at = 0; at < all.size(); at += kPart) {
            const auto part = all.subspan(at, std::min(kPart, all.size() - at));
            out << (request.format == OutputFormat::Json ? JsonLines(part, context) : CsvLines(part, context));
        }
        break;
    case OutputFormat::Plain:
        out << NowLine(days.front());
        break;
    case OutputFormat::Waybar:
        out << NowWaybar(days.front(), context);
        break;
    case OutputFormat::Text:
        out << (request.command == Command::Day ? TextDay(days.front(), context) : TextTable(days, context));
        break;
    }
    out << std::flush;
}

} // namespace

int RunAlmanac(int argc, const char* const* argv, std::ostream& out, std::ostream& err, bool errIsTerminal) {
    Request request;
    OutputContext context;
    try {
        std::optional<Request> parsed = ParseArguments(argc, argv, out);
        if (!parsed)
            return 0;
        request = *parsed;
        const std::optional<PreferenceLines> saved = SavedLines(!request.latitude || !request.zone);
        if (request.latitude) {
            context.place.latitude = static_cast<float>(*request.latitude);
            context.place.longitude = -static_cast<float>(*request.longitudeEast);
        } else {
            const SavedPlace place = SavedPlaceOf(*saved);
            context.place.latitude = place.latitude;
            context.place.longitude = place.longitude;
        }
        if (request.zone) {
            context.zone = *request.zone;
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
        if (!request.first) {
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

    DayCalculator calculator(context.place, context.zone, context.holidays, context.method);
    const auto count = static_cast<std::size_t>(*request.last - *request.first) + 1;
    std::vector<DayRecord> days;
    days.reserve(count);
    const bool longWork = request.command == Command::Year || request.command == Command::Range;
    ProgressBar progress(err, longWork && errIsTerminal, Seconds);
    const TDateTime clockTime = Time();
    TDateTime day = *request.first;
    try {
        for (std::size_t i = 0; i < count; ++i, day += 1) {
            days.push_back(calculator.Day(day, clockTime));
            progress.Update(i + 1, count);
        }
    } catch (const Exception& e) {
        progress.Finish();
        err << kProgram << OneLine("cannot compute " + IsoDate(day) + ": " + e.Message()) << "\n";
        return 1;
    }
    progress.Finish();
    Write(out, request, days, context);
    return 0;
}
