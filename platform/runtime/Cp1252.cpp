/*
 * Converts text between UTF-8 and Windows-1252, one character at a time by way of its Unicode code
 * point. Both directions share one table for bytes 0x80 to 0x9F; the other bytes equal their code
 * points. Bad input never stops a conversion, since each undecodable byte yields a '?' and reading
 * goes on.
 */
#include "Cp1252.h"

namespace {

// Code points of bytes 0x80..0x9F; the unassigned ones keep their own code.
constexpr char32_t high[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                               0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                               0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                               0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

char32_t Cp1252ToUnicode(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? high[byte - 0x80] : char32_t(byte);
}

char UnicodeToCp1252(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (int i = 0; i < 32; ++i)
        if (high[i] == c)
            return static_cast<char>(0x80 + i);
    return '?';
}

std::string Utf8ToCp1252(const std::string& text) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = lead < 0x80         ? 1
                     : (lead >> 5) == 6  ? 2
                     : (lead >> 4) == 14 ? 3
                     : (lead >> 3) == 30 ? 4
                                         : 0;
        // Length 0 means the byte cannot start a sequence; the second test catches a sequence cut
        // off by the end of the text.
        if (length == 0 || i + length > text.size()) {
            out += '?';
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload bits. For E2 82 AC the length is 3 and the mask
        // 0x0F, so c goes 0x2, 0x82, 0x20AC, which becomes byte 0x80.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                valid = false;
            c = (c << 6) | (next & 0x3F);
        }
        if (!valid) {
            out += '?';
            // Only the lead byte is skipped, so a good character after it survives: C3 41 gives
            // "?A".
            ++i;
            continue;
        }
        out += UnicodeToCp1252(c);
        i += length;
    }
    return out;
}

std::string Cp1252ToUtf8(const std::string& text) {
    std::string out;
    for (const char byte : text) {
        const char32_t c = Cp1252ToUnicode(static_cast<unsigned char>(byte));
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            // Three bytes are enough, as the table's largest code point is 0x2122.
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}
