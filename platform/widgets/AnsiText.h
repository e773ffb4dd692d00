#pragma once

#include <QString>

#include <string>

// The program's texts are 8-bit Windows-1252; Qt's are Unicode. These two convert at the border.

// Every byte has a character; the five bytes that Windows-1252 leaves unassigned keep their code.
QString FromAnsi(const std::string& text);
// Characters without a Windows-1252 byte become '?'.
std::string ToAnsi(const QString& text);
