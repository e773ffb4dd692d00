#pragma once

#include <string>

// UTF-8 to Windows-1252; characters it lacks and broken sequences become '?'.
std::string Utf8ToCp1252(const std::string& text);
// Windows-1252 to UTF-8.
std::string Cp1252ToUtf8(const std::string& text);

// The character of a Windows-1252 byte; the five bytes the code page leaves unassigned keep their
// code (as C1 controls), so every byte survives a round trip.
char32_t Cp1252ToUnicode(unsigned char byte);
// The Windows-1252 byte of a character; '?' when the code page lacks it.
char UnicodeToCp1252(char32_t character);
