#pragma once

#include <string>

// UTF-8 to Windows-1252; characters it lacks and broken sequences become '?'.
std::string Utf8ToCp1252(const std::string& text);
