#pragma once

#include "Preferences.h"
#include "ZoneTable.h"

#include <optional>

// The preference lines of a first start, when there is no file yet: the defaults, with the zone
// row on the computer's own zone and, when the time-zone database places that zone, the place
// lines on the list rows nearest to its coordinates.
PreferenceLines FirstStartLines(const std::optional<ZoneCoordinates>& zonePlace);
