/*
 * Composes the three tooltip lines for one UT instant at one place. NowLinesAt finds the next
 * phase first, because PhaseNow needs it to name the current one, and then searches ahead for the
 * next rise or set. Words such as "today" and "tomorrow" compare local dates of the zone, while
 * the searches themselves run in UT.
 */
#include "NowLines.h"

#include "TimeFunc.h"

#include <cctype>
#include <cmath>

namespace {

// The longest the Moon stays up or down, at the polar circles and beyond, with a margin.
constexpr double kCrossingSearchDays = 35;

std::string Capitalised(std::string text) {
    if (!text.empty())
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

TPhaseName PrincipalPhase(TMoonQuarter quarter) {
    // Principal phases sit at the even places of TPhaseName: FullMoon is quarter 2 and phase 4.
    return static_cast<TPhaseName>(2 * static_cast<int>(quarter));
}

// A principal phase names its local date; between two, the phase after the last one names the span.
TPhaseName PhaseNow(TDateTime universal, const ZoneRules& zone, const TPhaseInstant& next) {
    const TDateTime today = DatePart(LocalDateTimeOf(zone, universal));
    // The span excludes its end, so nextafter moves the end just past universal and a phase at
    // this very instant counts as the last one. Ten days back exceed the gap between principal
    // phases, so recent has an element for back().
    const std::vector<TPhaseInstant> recent =
        PhaseInstantsBetween(universal - 10, std::nextafter(universal, universal + 1), zone);
    const TPhaseInstant& last = recent.back();
    if (DatePart(last.Local) == today)
        return PrincipalPhase(last.Quarter);
    if (DatePart(next.Local) == today)
        return PrincipalPhase(next.Quarter);
    // The odd place after a principal phase is the span that follows it: last quarter 3 gives 2 *
    // 3 + 1 = 7, WaningCrescent.
    return static_cast<TPhaseName>(2 * static_cast<int>(last.Quarter) + 1);
}

// "11:50" today, "tomorrow 00:12", else "Fri 14 Mar 09:12".
std::string WhenText(TDateTime local, TDateTime today, const TDateWords& words) {
    const double days = DatePart(local) - today;
    if (days == 0)
        return MinuteText(local);
    if (days == 1)
        return "tomorrow " + MinuteText(local);
    return ShortDateTimeText(local, words);
}

} // namespace

TNowLines NowLinesAt(TDateTime universal, double latitude, double longitude, const ZoneRules& zone,
                     const TDateWords& words) {
    TNowLines now;
    const TDateTime today = DatePart(LocalDateTimeOf(zone, universal));
    now.NextPhase = NextPhaseInstant(universal, zone);
    now.Phase = PhaseNow(universal, zone, now.NextPhase);
    now.IlluminatedPercent = static_cast<int>(std::lround(MoonIlluminatedFraction(universal) * 100));
    now.PhaseLine =
        Capitalised(PhaseNameText(now.Phase)) + ", " + std::to_string(now.IlluminatedPercent) + " % lit";

    // The first rise or set ahead tells which side of the horizon the Moon is on now.
    for (TDateTime from = universal; from < universal + kCrossingSearchDays && !now.NextCrossing; from += 1) {
        // Searching a day at a time ends the loop at the first day with a crossing, so the full 35
        // days are computed only where the Moon stays up or down that long.
        const std::vector<TMoonCrossing> crossings =
            MoonCrossingsBetween(from, from + 1, latitude, longitude);
        if (!crossings.empty())
            now.NextCrossing = crossings.front();
    }
    if (now.NextCrossing) {
        now.MoonUp = !now.NextCrossing->Rise;
        now.MoonLine = std::string(now.MoonUp ? "Moon up, sets " : "Moon down, rises ") +
                       WhenText(LocalDateTimeOf(zone, now.NextCrossing->Universal), today, words);
    } else {
        // Without a crossing in the whole search the Moon keeps to one side of the horizon, so the
        // state of the coming day decides.
        now.MoonUp = BodyEventsInSpan(TSkyBody::Moon, universal, universal + 1, latitude, longitude).AllDay ==
                     TAllDay::UpAllDay;
        now.MoonLine = now.MoonUp ? "Moon up" : "Moon down";
    }

    // Counts calendar dates, not spans of 24 hours: at 23:50 a phase due at 00:10 is already 1 day
    // ahead.
    now.DaysToNextPhase = static_cast<int>(DatePart(now.NextPhase.Local) - today);
    const std::string phase = Capitalised(QuarterName(now.NextPhase.Quarter));
    if (now.DaysToNextPhase == 0)
        now.CountdownLine = phase + " today, " + MinuteText(now.NextPhase.Local);
    else if (now.DaysToNextPhase == 1)
        now.CountdownLine = phase + " tomorrow, " + ShortDateTimeText(now.NextPhase.Local, words);
    else
        now.CountdownLine = phase + " in " + std::to_string(now.DaysToNextPhase) + " days, " +
                            ShortDateTimeText(now.NextPhase.Local, words);
    return now;
}
