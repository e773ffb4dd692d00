#pragma once

#include <cstdint>
#include <string>

// Decimal text to a 32-bit integer: optional leading blanks, an optional sign, digits and nothing
// after them. Raises EConvertError ("'<text>' is not a valid integer value") otherwise.
int StrToInt(const std::string& text);
// The same without an exception: false (value unchanged) for text that StrToInt refuses.
bool TryStrToInt(const std::string& text, int& value);
std::string IntToStr(std::int64_t value);

// Nearest integer, halves to even; raises EInvalidOp when x is not finite or leaves the 64-bit range.
std::int64_t Round(long double x);

// x as stored in a six-byte real: 40 significant bits, halves rounded away from zero. Values below
// 2^-128 in magnitude become 0; values of 2^127 and more raise EOverflow.
long double RoundToReal48(long double x);
