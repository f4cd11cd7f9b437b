// Number <-> text conversions of the run-time library: IntToStr writes a 32-bit integer in
// decimal; StrToIntDef reads a whole number in decimal or hexadecimal form and falls back to a
// default for every other text.
//
// StrToIntDef accepts, after any leading spaces:
//   - decimal: an optional '+' or '-' directly followed by one or more digits, within the signed
//     32-bit range;
//   - hexadecimal, unsigned: "$", "x", "X", "0x" or "0X" followed by one or more hex digits, at
//     most eight after leading zeros, the 32 bits taken as a signed value ("$FFFFFFFF" is -1).
// The digits must run to the end of the text; anything else, the empty text included, gives the
// default.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

std::int32_t StrToIntDef(std::string_view text, std::int32_t defaultValue);
std::string IntToStr(std::int32_t value);
