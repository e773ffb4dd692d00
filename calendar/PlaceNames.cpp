/*
 * Builds a list of cities from zone tables and looks names up in it, exactly or by likeness. Both
 * lookups compare the reduced form that Key gives, so case and separators don't count as
 * differences. FindPlace accepts a city or a whole zone name, while NearestPlaceNames measures
 * against city names only.
 */
#include "PlaceNames.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace {

// What a name is compared by: lower case, without spaces, underscores, hyphens, dots and apostrophes.
std::string Key(const std::string& name) {
    // "New_York" and "new york" both become "newyork"; the slash stays, so a zone gives
    // "asia/kolkata". The character is unsigned because isspace and tolower are undefined for
    // negative values.
    std::string key;
    for (unsigned char c : name)
        if (!std::isspace(c) && c != '_' && c != '-' && c != '.' && c != '\'')
            key += static_cast<char>(std::tolower(c));
    return key;
}

// "America/Argentina/Buenos_Aires" -> "Buenos Aires".
std::string CityName(const std::string& zone) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
    std::string city = zone.substr(zone.rfind('/') + 1);
    std::replace(city.begin(), city.end(), '_', ' ');
    return city;
}

// Edits (insert, delete, replace, swap of neighbours) that turn a into b.
std::size_t Distance(const std::string& a, const std::string& b) {
    // d[i][j] is the cost of turning the first i letters of a into the first j of b, so row 0 and
    // column 0 are pure inserts and deletes.
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i)
        d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j)
        d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i)
        for (std::size_t j = 1; j <= b.size(); ++j) {
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] != b[j - 1])});
            // Two swapped neighbours cost one edit instead of two replacements: "pairs" and
            // "paris" are 1 apart.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[a.size()][b.size()];
}

// Names longer than this are no city's; the spelling distance is not worth computing for them.
constexpr std::size_t kLongestName = 64;

} // namespace

std::vector<TNamedPlace> PlacesInZoneTables(const std::vector<std::string>& tables) {
    std::vector<TNamedPlace> places;
    std::set<std::string> seen;
    for (const std::string& table : tables)
        for (const std::string& zone : ZoneNamesIn(table)) {
            // A zone met before is skipped, so the earlier table wins.
            if (!seen.insert(zone).second)
                continue;
            if (const auto coordinates = ZoneCoordinatesIn(table, zone))
                places.push_back({zone, CityName(zone), *coordinates});
        }
    return places;
}

std::optional<TNamedPlace> FindPlace(const std::vector<TNamedPlace>& places, const std::string& name) {
    const std::string key = Key(name);
    // A name made only of separators, such as "--", leaves nothing to compare.
    if (key.empty())
        return std::nullopt;
    for (const TNamedPlace& place : places)
        if (Key(place.Name) == key || Key(place.Zone) == key)
            return place;
    return std::nullopt;
}

std::vector<std::string> NearestPlaceNames(const std::vector<TNamedPlace>& places, const std::string& name,
                                           std::size_t count) {
    const std::string key = Key(name);
    if (key.empty() || key.size() > kLongestName)
        return {};
    // A third of the letters may be wrong, and at least two.
    const std::size_t limit = std::max<std::size_t>(2, key.size() / 3);
    std::vector<std::pair<std::size_t, std::string>> near;
    for (const TNamedPlace& place : places) {
        const std::size_t distance = Distance(key, Key(place.Name));
        if (distance <= limit)
            near.emplace_back(distance, place.Name);
    }
    // A stable sort keeps equally distant names in the order of places.
    std::stable_sort(near.begin(), near.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> names;
    // Zones can share a city name, so repeats are dropped here and don't use up count.
    for (const auto& entry : near)
        if (names.size() < count && std::find(names.begin(), names.end(), entry.second) == names.end())
            names.push_back(entry.second);
    return names;
}
