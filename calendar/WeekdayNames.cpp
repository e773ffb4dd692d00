/*
 * Lets strftime name the weekday; %a needs just tm_wday, which counts from 0 = Sunday.
 */
#include "WeekdayNames.h"

#include <array>
#include <ctime>

std::string ShortDayName(int weekday) {
    std::tm day{};
    day.tm_wday = weekday - 1;
    std::array<char, 64> text{};
    const std::size_t length = std::strftime(text.data(), text.size(), "%a", &day);
    return std::string(text.data(), length);
}
