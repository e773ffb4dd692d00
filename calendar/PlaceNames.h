#pragma once

#include "ZoneTable.h"

#include <optional>
#include <string>
#include <vector>

// Places by name: the principal city of each zone of the time-zone database ("Stockholm" is
// Europe/Stockholm at 59°20' N 18°03' E), as a command line takes them.

struct TNamedPlace {
    std::string Zone; // "America/New_York"
    std::string Name; // "New York"
    ZoneCoordinates Coordinates;
};

// The places of zone tables (InstalledZoneTables: zone1970.tab, then those of zone.tab it lacks),
// each zone once, in the order read.
std::vector<TNamedPlace> PlacesInZoneTables(const std::vector<std::string>& tables);

// The place a name means: a city ("Stockholm", "new york", "NewYork", "new_york") or a zone
// ("Asia/Kolkata"), case, spaces, underscores and hyphens forgiven.
std::optional<TNamedPlace> FindPlace(const std::vector<TNamedPlace>& places, const std::string& name);

// For a name not found: up to count city names nearest to it in spelling, nearest first; none
// when every one is far off.
std::vector<std::string> NearestPlaceNames(const std::vector<TNamedPlace>& places, const std::string& name,
                                           std::size_t count = 3);
