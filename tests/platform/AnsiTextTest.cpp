/*
 * Checks the conversion between Windows-1252 bytes and Unicode, for whole strings with FromAnsi
 * and ToAnsi and for single characters with Cp1252ToUnicode and UnicodeToCp1252. Chosen bytes are
 * compared with their characters, the byte values are sent there and back, and characters that
 * have no byte must come out as question marks.
 */
#include "AnsiText.h"
#include "Cp1252.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(AnsiText, BytesOfTheHighControlRangeBecomeTheirWindows1252Characters) {
    const struct {
        unsigned char Byte;
        char16_t Unicode;
    } cases[] = {
        {0x80, 0x20AC}, // euro sign
        {0x85, 0x2026}, // ellipsis
        {0x8A, 0x0160}, {0x92, 0x2019}, {0x96, 0x2013},
        {0x9F, 0x0178}, {0x81, 0x0081}, // the unassigned bytes keep their code
        {0x8D, 0x008D}, {0x8F, 0x008F}, {0x90, 0x0090},
        {0x9D, 0x009D}, {0xB0, 0x00B0}, // the degree sign, as Latin-1
        {0x41, u'A'},   {0xFF, 0x00FF},
    };
    for (const auto& c : cases) {
        const QString text = FromAnsi(std::string(1, char(c.Byte)));
        // An ASSERT, because the next line reads the first character.
        ASSERT_EQ(text.size(), 1) << int(c.Byte);
        EXPECT_EQ(text[0].unicode(), c.Unicode) << int(c.Byte);
        EXPECT_EQ(Cp1252ToUnicode(c.Byte), char32_t(c.Unicode)) << int(c.Byte);
    }
}

TEST(AnsiText, EveryByteSurvivesTheRoundTripThroughUnicode) {
    std::string all;
    // The string leaves out byte 0; the loop over single characters below includes it.
    for (int byte = 1; byte < 256; ++byte)
        all.push_back(char(byte));
    EXPECT_EQ(ToAnsi(FromAnsi(all)), all);
    for (int byte = 0; byte < 256; ++byte)
        EXPECT_EQ(UnicodeToCp1252(Cp1252ToUnicode((unsigned char)byte)), char(byte)) << byte;
}

TEST(AnsiText, CharactersWithoutAByteBecomeOneQuestionMarkEach) {
    // The inputs are UTF-8: C2 B0 is the degree sign and becomes the one byte B0, E2 82 AC is the
    // euro sign and becomes 80.
    const struct {
        QString Text;
        std::string Ansi;
    } cases[] = {
        {QString::fromUtf8("59\xC2\xB0N"), "59\xB0N"},    {QString::fromUtf8("\xE2\x82\xAC 5"), "\x80 5"},
        {QString::fromUtf8("\xD0\x96x"), "?x"},           // a Cyrillic letter
        {QString::fromUtf8("a\xF0\x9F\x8C\x95z"), "a?z"}, // a surrogate pair is one character
        {QString::fromUtf8("\xE2\x80\xA8"), "?"},         // a line separator
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToAnsi(c.Text), c.Ansi) << c.Text.toStdString();
}

} // namespace
