/*
 * Turns tab-separated text into rows of strings and ISO times into UT day values, and condenses a
 * set of errors into one printed line. The functions share no state; a caller passes the fields
 * from ReadTable to ParseIsoUtc and its own errors through FiguresOf to PrintFigures. Text where
 * std::stoi finds no digits makes ParseIsoUtc throw.
 */
#pragma once

#include "DateTime.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// Readers of the independent ephemeris tables and the figures the accuracy tests report.

// "2025-03-31T00:34:30.539Z", "2026-03-08T03:30:22.539-02:30" (the zone's offset) or a bare date,
// as a UT date-time.
inline TDateTime ParseIsoUtc(const std::string& text) {
    const Word year = static_cast<Word>(std::stoi(text.substr(0, 4)));
    const Word month = static_cast<Word>(std::stoi(text.substr(5, 2)));
    const Word day = static_cast<Word>(std::stoi(text.substr(8, 2)));
    TDateTime value = EncodeDate(year, month, day);
    if (text.size() > 10) {
        const double seconds = std::stoi(text.substr(11, 2)) * 3600.0 + std::stoi(text.substr(14, 2)) * 60.0 +
                               std::strtod(text.c_str() + 17, nullptr);
        value += seconds / 86400;
        // The search starts just past the whole seconds, so the hyphens of the date are not taken
        // for a zone sign.
        const std::size_t sign = text.find_first_of("+-", 19);
        if (sign != std::string::npos) {
            const double offset =
                std::stoi(text.substr(sign + 1, 2)) / 24.0 + std::stoi(text.substr(sign + 4, 2)) / 1440.0;
            // Local time minus its offset is UT: 03:30:22.539-02:30 becomes 06:00:22.539.
            value -= text[sign] == '+' ? offset : -offset;
        }
    }
    return value;
}

// The rows of a tab-separated table, its lines starting with '#' left out.
inline std::vector<std::vector<std::string>> ReadTable(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::vector<std::string>> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::vector<std::string> row;
        std::string field;
        // An empty field between two tabs is kept, but one after a trailing tab is not, so such a
        // row is shorter.
        while (std::getline(fields, field, '\t'))
            row.push_back(field);
        rows.push_back(row);
    }
    return rows;
}

// Median, 95th percentile (nearest rank) and worst of absolute errors in seconds.
struct ErrorFigures {
    std::size_t count = 0;
    double median = 0, p95 = 0, worst = 0;
};

// Takes a copy to sort. Errors must already be absolute, since worst is simply the largest value.
inline ErrorFigures FiguresOf(std::vector<double> errors) {
    ErrorFigures f;
    f.count = errors.size();
    if (errors.empty())
        return f;
    std::sort(errors.begin(), errors.end());
    const auto rank = [&](double q) {
        // Ranks count from 1: 30 errors give ceil(28.5) = 29, hence errors[28].
        const auto n = static_cast<std::size_t>(std::ceil(q * static_cast<double>(errors.size())));
        return errors[std::clamp<std::size_t>(n, 1, errors.size()) - 1];
    };
    f.median = errors.size() % 2 ? errors[errors.size() / 2]
                                 : (errors[errors.size() / 2 - 1] + errors[errors.size() / 2]) / 2;
    f.p95 = rank(0.95);
    f.worst = errors.back();
    return f;
}

inline void PrintFigures(const char* what, const ErrorFigures& f) {
    std::printf("%-28s n=%5zu  median %7.2f s  p95 %7.2f s  worst %7.2f s\n", what, f.count, f.median, f.p95,
                f.worst);
}
