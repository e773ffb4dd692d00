/*
 * Loads a tab-separated table of local days into plain structs, one LocalDayRow for each data
 * line, in the order of the file. ReadLocalDaysTable splits a line into fields, TableList cuts a
 * field into its comma-separated items, and ParseTableInstant turns an item into UT and an offset.
 * A row that is too short, or a number or instant that cannot be parsed, ends the whole read with
 * an exception, so a caller never gets a partly read table.
 */
#pragma once

#include "DateTime.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

// The table of local days from the independent ephemeris (tests/data/real-sky-local-days.tsv, its
// columns in tests/data/README.md), read as it stands.

// "2026-03-08T03:30:22.539-02:30": the UT instant and the offset it is written with.
struct TableInstant {
    TDateTime universal = 0;
    double hours = 0; // east of UT
};

inline TableInstant ParseTableInstant(const std::string& text) {
    // The full form with milliseconds and a signed hh:mm offset is 29 characters long; the fixed
    // positions below rely on it.
    if (text.size() < 29)
        throw std::invalid_argument("not an instant with an offset: " + text);
    const TDateTime local =
        EncodeDate(static_cast<Word>(std::stoi(text.substr(0, 4))), static_cast<Word>(std::stoi(text.substr(5, 2))),
                   static_cast<Word>(std::stoi(text.substr(8, 2)))) +
        (std::stoi(text.substr(11, 2)) * 3600.0 + std::stoi(text.substr(14, 2)) * 60.0 +
         std::stod(text.substr(17, 6))) /
            86400;
    // The sign counts for hours and minutes together: "-02:30" gives -(2 + 30 / 60) = -2.5.
    const double sign = text[23] == '-' ? -1 : 1;
    const double hours = sign * (std::stoi(text.substr(24, 2)) + std::stoi(text.substr(27, 2)) / 60.0);
    // A TDateTime counts in days, hence the 24. Local 03:30:22.539 at -2.5 hours becomes
    // 06:00:22.539 UT.
    return {local - hours / 24, hours};
}

// "a,b,c" -> {"a", "b", "c"}; "-" -> {}.
inline std::vector<std::string> TableList(const std::string& field) {
    std::vector<std::string> items;
    // An empty field gives an empty list as well, because getline finds no item in it.
    if (field == "-")
        return items;
    std::stringstream in(field);
    std::string item;
    while (std::getline(in, item, ','))
        items.push_back(item);
    return items;
}

struct TableEvents {
    std::vector<TableInstant> times;
    std::vector<double> excursions; // degrees past the horizon, rises and sets only; under 0.05 a graze
};

struct TableBody {
    TableEvents rises, sets, transits;
    std::string allDay;                 // "up", "down" or "-"
    std::vector<TableInstant> nearMiss; // within 0.05 degrees of the horizon without crossing it
};

// An event within 10 minutes outside the day: "sunrise", "moontransit" ...
struct TableEdge {
    std::string kind;
    TableInstant instant;
};

struct LocalDayRow {
    int number = 0;
    std::string group, aim, zone;
    TDateTime date = 0;
    double latitude = 0, longitudeEast = 0;
    TableInstant start, end;
    std::vector<TableInstant> changes;
    TableBody sun, moon;
    std::vector<TableEdge> nearEdges;
};

inline std::vector<LocalDayRow> ReadLocalDaysTable(const std::string& path) {
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::vector<LocalDayRow> rows;
    std::string line;
    const auto instants = [](const std::string& field) {
        std::vector<TableInstant> list;
        for (const std::string& item : TableList(field))
            list.push_back(ParseTableInstant(item));
        return list;
    };
    const auto numbers = [](const std::string& field) {
        std::vector<double> list;
        for (const std::string& item : TableList(field))
            list.push_back(std::stod(item));
        return list;
    };
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> f;
        std::stringstream fields(line);
        std::string field;
        // getline yields nothing after a final tab, so an empty last column would leave the row
        // one field short; it has to be written as "-".
        while (std::getline(fields, field, '\t'))
            f.push_back(field);
        if (f.size() < 27)
            throw std::runtime_error("short row: " + line);
        LocalDayRow row;
        row.number = std::stoi(f[0]);
        row.group = f[1];
        row.aim = f[2];
        row.zone = f[3];
        row.date = EncodeDate(static_cast<Word>(std::stoi(f[4].substr(0, 4))),
                              static_cast<Word>(std::stoi(f[4].substr(5, 2))),
                              static_cast<Word>(std::stoi(f[4].substr(8, 2))));
        row.latitude = std::stod(f[5]);
        row.longitudeEast = std::stod(f[6]);
        row.start = ParseTableInstant(f[7]);
        row.end = ParseTableInstant(f[8]);
        row.changes = instants(f[9]);
        // Rises and sets take two columns each, the instants and their excursions. Transits have
        // instants only, so their excursions stay empty.
        row.sun = {{instants(f[10]), numbers(f[11])}, {instants(f[12]), numbers(f[13])}, {instants(f[14]), {}}, f[15],
                   instants(f[16])};
        row.moon = {{instants(f[18]), numbers(f[19])}, {instants(f[20]), numbers(f[21])}, {instants(f[22]), {}},
                    f[23], instants(f[24])};
        for (const std::string& edge : TableList(f[26])) {
            // An edge reads as its kind, "=", and an instant; the cut is at the first "=".
            const std::size_t equals = edge.find('=');
            row.nearEdges.push_back({edge.substr(0, equals), ParseTableInstant(edge.substr(equals + 1))});
        }
        rows.push_back(std::move(row));
    }
    return rows;
}
