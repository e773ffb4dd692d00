#pragma once

#include "AstroDataCache.h"
#include "DateTime.h"
#include "Preferences.h"

#include <vector>

// The calendar's place from the form's build until the saved one is set: no place at all.
inline constexpr float kPlaceBeforePreferences = 150;

// The Precise sky data that the window's start asks for on the day of now (local time) with the
// preferences as loaded: the places the calendar passes through while the form is built, then
// the saved place, in zone 0 and in the saved zone. A first start (no file) finds its place only
// later, and gets only the first of these.
std::vector<TSkyInputs> StartupSkyRequests(TDateTime now, const PreferenceFile& loaded);

// Computes the start's sky data on another thread from the preferences file and the clock, while
// the window system starts and the form is built; every calendar takes them where it would compute
// them, for as long as this lives. What the start asks for with other inputs (a day that has
// changed in between, a Classic method) is computed in place, as without this.
class TStartupSky {
public:
    TStartupSky();
    ~TStartupSky();
    TStartupSky(const TStartupSky&) = delete;
    TStartupSky& operator=(const TStartupSky&) = delete;

    const TSkyPrefetch& Prefetch() const { return prefetch_; }

private:
    TSkyPrefetch prefetch_;
};
