/*
 * Converts between Windows-1252 bytes and QString, giving one byte for each character, even one
 * stored as a surrogate pair.
 */
#include "AnsiText.h"

#include "Cp1252.h"

QString FromAnsi(const std::string& text) {
    QString result;
    result.reserve(qsizetype(text.size()));
    // The unsigned cast keeps byte 0xB0 at 176; a signed char would give -80.
    for (char c : text)
        result.append(QChar(char16_t(Cp1252ToUnicode(static_cast<unsigned char>(c)))));
    return result;
}

std::string ToAnsi(const QString& text) {
    std::string result;
    result.reserve(std::size_t(text.size()));
    for (QChar c : text) {
        if (c.isLowSurrogate())
            continue; // the high half already stood for the whole character
        result.push_back(UnicodeToCp1252(c.unicode()));
    }
    return result;
}
