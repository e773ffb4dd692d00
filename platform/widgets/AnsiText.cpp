#include "AnsiText.h"

#include <array>

namespace {

// Unicode of the bytes 0x80 to 0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t UnicodeOf(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : char16_t(byte);
}

} // namespace

QString FromAnsi(const std::string& text) {
    QString result;
    result.reserve(qsizetype(text.size()));
    for (char c : text)
        result.append(QChar(UnicodeOf(static_cast<unsigned char>(c))));
    return result;
}

std::string ToAnsi(const QString& text) {
    std::string result;
    result.reserve(std::size_t(text.size()));
    for (QChar c : text) {
        if (c.isLowSurrogate())
            continue; // the high half already stood for the whole character
        const char16_t unicode = c.unicode();
        char byte = '?';
        if (unicode < 0x80 || (unicode >= 0xA0 && unicode < 0x100)) {
            byte = char(unicode);
        } else {
            for (int i = 0; i < 32; ++i)
                if (kHighControls[i] == unicode)
                    byte = char(0x80 + i);
        }
        result.push_back(byte);
    }
    return result;
}
