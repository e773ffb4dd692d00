#pragma once

#include <optional>
#include <string>
#include <vector>

// Where the time-zone database places a zone: its principal city, to the second of arc.
struct ZoneCoordinates {
    int latitudeSeconds;  // seconds of arc, NORTH positive
    int longitudeSeconds; // seconds of arc, EAST positive, as the database writes it
};

// The coordinates of a zone in the text of a zone table (zone1970.tab or zone.tab: tab-separated
// country codes, "+DDMM+DDDMM" or "+DDMMSS+DDDMMSS", the zone's name and a comment; "#" lines
// are comments). None when the zone is not listed or its coordinates cannot be read.
std::optional<ZoneCoordinates> ZoneCoordinatesIn(const std::string& table, const std::string& zone);

// The zones a zone table lists, in its order.
std::vector<std::string> ZoneNamesIn(const std::string& table);

// The texts of the installed database's (TZDIR, else /usr/share/zoneinfo) zone1970.tab and
// zone.tab, in that order; empty for one that is missing.
std::vector<std::string> InstalledZoneTables();

// The name of the computer's zone, such as "Europe/Stockholm": the process's TZ when set (a POSIX
// rule such as "CET-1CEST" comes back as it is, "UTC" for an empty TZ), else the zone file that
// /etc/localtime links to, else the first line of /etc/timezone; empty when none tells.
std::string ComputerZoneName();

// The coordinates that the installed database (TZDIR, else /usr/share/zoneinfo) gives for a zone:
// from zone1970.tab, else zone.tab, under the zone's own name or that of the zone file it links to
// (Asia/Calcutta is Asia/Kolkata). None for a zone no table lists (UTC, a POSIX rule).
std::optional<ZoneCoordinates> ZoneCoordinatesOf(const std::string& zone);
