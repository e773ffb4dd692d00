/*
 * Parses and prints decimal integers, and rounds extended-precision values to a 64-bit integer or
 * to 40 significant bits. StrToInt leaves the parsing to TryStrToInt and turns its refusal into an
 * exception, while the rounding functions raise their own errors. No state is kept between calls.
 */
#include "Numbers.h"

#include "Exceptions.h"

#include <cctype>
#include <cfenv>
#include <cmath>
#include <limits>

bool TryStrToInt(const std::string& text, int& value) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    const std::size_t firstDigit = i;
    std::int64_t number = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        number = number * 10 + (text[i] - '0');
        // Stopping here keeps the 64-bit sum from overflowing on long digit strings and leaves i
        // short of the end, so the check below refuses the text. 2147483648 still passes, because
        // a minus sign makes it a valid int.
        if (number > static_cast<std::int64_t>(std::numeric_limits<int>::max()) + 1)
            break;
    }
    if (negative)
        number = -number;
    if (i == firstDigit || i != text.size() || number < std::numeric_limits<int>::min() ||
        number > std::numeric_limits<int>::max())
        return false;
    value = static_cast<int>(number);
    return true;
}

int StrToInt(const std::string& text) {
    int value = 0;
    if (!TryStrToInt(text, value))
        throw EConvertError("'" + text + "' is not a valid integer value");
    return value;
}

std::string IntToStr(std::int64_t value) {
    return std::to_string(value);
}

// In the default mode 2.5 gives 2 and 3.5 gives 4.
std::int64_t Round(long double x) {
    if (!std::isfinite(x) || x >= 9223372036854775808.0L || x < -9223372036854775808.0L)
        throw EInvalidOp();
    // nearbyint honours the current rounding mode, which is to-nearest-even unless changed.
    return static_cast<std::int64_t>(std::nearbyintl(x));
}

long double RoundToReal48(long double x) {
    if (x == 0 || !std::isfinite(x)) {
        if (!std::isfinite(x))
            throw EInvalidOp();
        return 0;
    }
    int exponent;
    const long double mantissa = std::frexp(std::fabs(x), &exponent); // in [0.5, 1)
    // 40 bits of mantissa; the long double holds 64, so the half is exact.
    long double scaled = std::floor(std::ldexp(mantissa, 40) + 0.5L);
    long double result = std::ldexp(scaled, exponent - 40);
    // The limits are tested after rounding, since a magnitude just under 2^127 can round up to it.
    if (result < 0x1p-128L)
        return 0;
    if (result >= 0x1p127L)
        throw EOverflow();
    return std::signbit(x) ? -result : result;
}
