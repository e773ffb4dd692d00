/*
 * Predicts the sky data that the window's start will need and offers it to the calendars through
 * TAstroDataCache. The constructor turns the clock and the preferences file into requests, builds
 * the prefetch from them and registers it; the destructor withdraws it.
 */
#include "StartupSky.h"

#include "GermanState.h"
#include "SettingsLocation.h"
#include "TimeZoneChoice.h"

#include <algorithm>

std::vector<TSkyInputs> StartupSkyRequests(TDateTime now, const PreferenceFile& loaded) {
    std::vector<TSkyInputs> requests;
    const TLocalDay ut = FixedLocalDay(now, 0);
    const auto add = [&](const TLocalDay& day, float latitude, float longitude) {
        const TSkyInputs r{now, day, latitude, longitude, TSkyMethod::Precise};
        // With a saved zone of 0 hours the zone's requests can repeat those of ut; a repeat is
        // dropped.
        if (std::none_of(requests.begin(), requests.end(),
                         [&](const TSkyInputs& o) { return o.SameDayAs(r); }))
            requests.push_back(r);
    };
    // The calendar's own first place (its default state's), no state's (-1, -1) a coordinate at a
    // time, then the form's place before the preferences, likewise.
    const auto stateLatitude = static_cast<float>(StateLatitudes[gsNordrhein_Westfalen]);
    const auto stateLongitude = static_cast<float>(StateLongitudes[gsNordrhein_Westfalen]);
    add(ut, stateLatitude, stateLongitude);
    add(ut, -1, stateLongitude);
    add(ut, -1, -1);
    // Latitude changes first because CreateDateAndZoneControls sets it first: the calendar passes
    // through (150, -1), not (-1, 150).
    add(ut, kPlaceBeforePreferences, -1);
    add(ut, kPlaceBeforePreferences, kPlaceBeforePreferences);
    if (loaded.State == PreferenceFileState::Missing)
        return requests;

    const PreferenceLines& lines = loaded.Lines;
    const SavedPlace saved = SavedPlaceOf(lines);
    const TLocalDay zone = saved.computerZone ? LocalDayOf(ComputerZone(), now) : FixedLocalDay(now, saved.zoneHours);
    // The zone's boxes are set before the place.
    add(zone, kPlaceBeforePreferences, kPlaceBeforePreferences);
    // The size test has to come first: it keeps the index inside lines, and a file that ends
    // before that line counts as Precise.
    const bool precise =
        lines.size() <= kSkyMethodLine || SkyMethodFromLine(lines[kSkyMethodLine]) == TSkyMethod::Precise;
    if (precise) {
        add(ut, saved.latitude, saved.longitude);
        add(zone, saved.latitude, saved.longitude);
    }
    return requests;
}

TStartupSky::TStartupSky() : prefetch_(StartupSkyRequests(Now(), LoadPreferenceFile(PreferenceFilePath()))) {
    TAstroDataCache::TakeAheadFrom(&prefetch_);
}

TStartupSky::~TStartupSky() {
    // This runs before prefetch_ is destroyed, so the cache is not left with a pointer to a dead
    // object.
    TAstroDataCache::TakeAheadFrom(nullptr);
}
