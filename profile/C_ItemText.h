#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tk8::sorvel {

// How the text of an item is read as a number or a list. Every function is
// total: malformed text gives the documented fallback, never an error.
class C_ItemText {
public:
    // A base-10 integer: leading blanks and one sign allowed, reading stops at
    // the first other character, reduced modulo 2^32. Nothing when no digit
    // follows the sign.
    static std::optional<std::int32_t> TryParseInt(std::wstring_view text);
    // TryParseInt, or 0.
    static std::int32_t ParseInt(std::wstring_view text);
    // The same in radix 2 to 36 (radix 16 also takes a "0x" prefix); 0 for no
    // digit or a radix outside that range.
    static std::int32_t ParseRadix(std::wstring_view text, int radix);
    // A decimal real read the same way (digits, one ".", an exponent), 0 when
    // there is no digit or the value is out of range. Independent of the
    // process locale.
    static double ParseReal(std::wstring_view text);

    // The "|"-separated entries, kept as written (blanks included). Empty
    // text has no entries; "a|" has two.
    static std::vector<std::wstring> Split(std::wstring_view text);

    // The item number of a key: canonical decimal ("0", "17"; not "017",
    // "+1" or "Units"), or nothing.
    static std::optional<int> ItemNumber(std::wstring_view key);

    static std::wstring FromInt(std::int64_t value);

    // The value with every line break turned into a blank: an INI value is
    // one line.
    static std::wstring SingleLine(std::wstring value);
    // The value as written into an INI file so that it reads back unchanged:
    // wrapped in double quotes when reading would otherwise trim its outer
    // blanks or strip a pair of outer quotes.
    static std::wstring ForIni(const std::wstring& value);
};

} // namespace tk8::sorvel
