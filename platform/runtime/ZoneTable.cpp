#include "ZoneTable.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A signed angle of degreeDigits digits of degrees, then minutes and optionally seconds, at the
// start of text; the number of characters read, or 0 when it is not one.
std::size_t ReadAngle(const std::string& text, std::size_t degreeDigits, int& seconds) {
    if (text.empty() || (text[0] != '+' && text[0] != '-'))
        return 0;
    std::size_t digits = 1;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9')
        ++digits;
    // Without the sign, two degree digits allow a run of 4 or 6 digits, and three allow 5 or 7.
    digits -= 1;
    if (digits != degreeDigits + 2 && digits != degreeDigits + 4)
        return 0;
    auto number = [&](std::size_t from, std::size_t count) {
        return std::stoi(text.substr(1 + from, count));
    };
    const int degrees = number(0, degreeDigits), minutes = number(degreeDigits, 2);
    const int secs = digits == degreeDigits + 4 ? number(degreeDigits + 2, 2) : 0;
    if (minutes > 59 || secs > 59)
        return 0;
    // "+5920" gives (59 * 60 + 20) * 60 = 213600.
    seconds = (degrees * 60 + minutes) * 60 + secs;
    // The sign is applied to the total, as "-0030" has degrees of 0 that could not carry it; it
    // gives -1800.
    if (text[0] == '-')
        seconds = -seconds;
    // Counts the sign too, so "+5920" returns 5 and the caller can go on from there.
    return 1 + digits;
}

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    std::string field;
    while (std::getline(in, field, '\t'))
        fields.push_back(field);
    return fields;
}

// The fields of a table's zone lines, each with at least the codes, the coordinates and the zone.
std::vector<std::vector<std::string>> Entries(const std::string& table) {
    std::vector<std::vector<std::string>> entries;
    std::stringstream in(table);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> fields = Fields(line);
        if (fields.size() >= 3)
            entries.push_back(std::move(fields));
    }
    return entries;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

fs::path DatabaseFolder() {
    const char* folder = std::getenv("TZDIR");
    // An empty TZDIR counts as unset.
    return folder && *folder ? fs::path(folder) : fs::path("/usr/share/zoneinfo");
}

// The zone's name within a path to its file: what follows "zoneinfo/", without the "posix/" or
// "right/" variant folders; empty when the path names no file of the database.
std::string ZoneNameInPath(const std::string& path) {
    const std::string marker = "zoneinfo/";
    // The last marker counts, so "/usr/share/zoneinfo/posix/Europe/Stockholm" gives
    // "Europe/Stockholm".
    const std::size_t at = path.rfind(marker);
    if (at == std::string::npos)
        return {};
    std::string name = path.substr(at + marker.size());
    for (const char* variant : {"posix/", "right/"})
        if (name.rfind(variant, 0) == 0)
            name.erase(0, std::string(variant).size());
    return name;
}

} // namespace

std::optional<ZoneCoordinates> ZoneCoordinatesIn(const std::string& table, const std::string& zone) {
    for (const std::vector<std::string>& fields : Entries(table)) {
        if (fields[2] != zone)
            continue;
        ZoneCoordinates place{};
        const std::string& text = fields[1];
        const std::size_t latitude = ReadAngle(text, 2, place.latitudeSeconds);
        if (latitude == 0 ||
            ReadAngle(text.substr(latitude), 3, place.longitudeSeconds) != text.size() - latitude)
            return std::nullopt;
        return place;
    }
    return std::nullopt;
}

std::vector<std::string> ZoneNamesIn(const std::string& table) {
    std::vector<std::string> names;
    for (const std::vector<std::string>& fields : Entries(table))
        names.push_back(fields[2]);
    return names;
}

std::vector<std::string> InstalledZoneTables() {
    const fs::path folder = DatabaseFolder();
    return {ReadFile(folder / "zone1970.tab"), ReadFile(folder / "zone.tab")};
}

std::string ComputerZoneName() {
    if (const char* tz = std::getenv("TZ")) {
        std::string name = tz;
        if (name.empty())
            return "UTC";
        // A leading colon is not part of the name: ":Europe/Stockholm" and "Europe/Stockholm" come
        // out alike.
        if (name[0] == ':')
            name.erase(0, 1);
        if (!name.empty() && name[0] == '/') {
            const std::string inDatabase = ZoneNameInPath(name);
            // A file outside the database has no zone name, so its full path is returned.
            return inDatabase.empty() ? name : inDatabase;
        }
        return name;
    }
    std::error_code error;
    const fs::path link = fs::read_symlink("/etc/localtime", error);
    // An error also means that /etc/localtime is a plain file rather than a link; then
    // /etc/timezone is asked.
    if (!error) {
        const std::string name = ZoneNameInPath(link.string());
        if (!name.empty())
            return name;
    }
    std::stringstream timezone(ReadFile("/etc/timezone"));
    std::string name;
    std::getline(timezone, name);
    return name;
}

std::optional<ZoneCoordinates> ZoneCoordinatesOf(const std::string& zone) {
    if (zone.empty())
        return std::nullopt;
    const fs::path folder = DatabaseFolder();
    std::vector<std::string> names = {zone};
    std::error_code fileError, folderError;
    const fs::path file = fs::canonical(folder / zone, fileError);
    const fs::path base = fs::canonical(folder, folderError);
    if (!fileError && !folderError) {
        // The name of the file a link leads to, when that file lies inside the database.
        const std::string linked = file.lexically_relative(base).generic_string();
        if (!linked.empty() && linked != zone && linked.rfind("..", 0) != 0)
            names.push_back(linked);
    }
    for (const std::string& text : InstalledZoneTables()) {
        for (const std::string& name : names)
            if (const auto place = ZoneCoordinatesIn(text, name))
                return place;
    }
    return std::nullopt;
}
