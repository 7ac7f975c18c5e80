#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

// The number notations of the system, one reader each: INI values and item
// texts, command-line numbers, and single digits. Every reader is total:
// text it cannot read gives nothing, never an error.
namespace orlith::common {

// The value of c as a digit of a radix up to 36: 0-9, then a/A = 10 up to
// z/Z = 35; kCmNoDigit for every other character (never below any radix).
inline constexpr int kCmNoDigit = 99;
int CmDigitValue(wchar_t c);

// The integer notation of INI values and item texts: leading blanks (space,
// tab, vertical tab, form feed, CR, LF), one sign, then digits of radix (2 to
// 36; radix 16 also takes "0x" or "0X" before its first digit). Reading stops
// at the first other character, and the value is kept modulo 2^32, so "-1"
// and "4294967295" are the same number. Nothing when no digit follows the
// sign, or for a radix outside 2 to 36.
std::optional<std::uint32_t> CmReadInteger(std::wstring_view text, int radix = 10);

// The notation of command-line numbers: the whole text is one optional sign
// and decimal digits whose magnitude is at most INT_MAX. Nothing for anything
// else (empty, blanks, trailing characters, a larger magnitude).
std::optional<int> CmReadWholeDecimal(std::wstring_view text);

} // namespace orlith::common
