/*
 * Turns item texts into numbers, lists, item numbers and INI-safe values. Every function answers
 * malformed text with 0, nothing or an empty list rather than an error.
 */
#include "C_ItemText.h"

#include <charconv>

#include "CmNumber.h"

namespace tk8::sorvel {
namespace {

bool IsBlank(wchar_t c)
{
    return c == L' ' || c == L'\t' || c == L'\v' || c == L'\f' || c == L'\r' || c == L'\n';
}

bool IsDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

// Skips blanks and one sign; returns the position of the first digit.
std::size_t SkipBlanksAndSign(std::wstring_view text, bool& negative)
{
    // Only one sign is taken, so for "--5" reading stops at the second '-', where no digit
    // follows.
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    negative = false;
    if (i < text.size() && (text[i] == L'+' || text[i] == L'-')) {
        negative = text[i] == L'-';
        ++i;
    }
    return i;
}

} // namespace

std::optional<std::int32_t> C_ItemText::TryParseInt(std::wstring_view text)
{
    const std::optional<std::uint32_t> value = orlith::common::CmReadInteger(text);
    if (!value)
        return std::nullopt;
    // The unsigned result is converted to 32 bits signed, so a result of 4294967295 comes back as
    // -1.
    return static_cast<std::int32_t>(*value);
}

std::int32_t C_ItemText::ParseInt(std::wstring_view text)
{
    return TryParseInt(text).value_or(0);
}

std::int32_t C_ItemText::ParseRadix(std::wstring_view text, int radix)
{
    // A failed read gives 0, which callers cannot tell apart from the text "0".
    return static_cast<std::int32_t>(orlith::common::CmReadInteger(text, radix).value_or(0));
}

double C_ItemText::ParseReal(std::wstring_view text)
{
    bool negative = false;
    std::size_t i = SkipBlanksAndSign(text, negative);
    // The digits are copied, without the sign, into a narrow string for std::from_chars, which
    // ignores the process locale. The sign is applied at the end.
    std::string number;
    std::size_t digits = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i, ++digits)
        number += static_cast<char>(text[i]);
    if (i < text.size() && text[i] == L'.') {
        number += '.';
        for (++i; i < text.size() && IsDigit(text[i]); ++i, ++digits)
            number += static_cast<char>(text[i]);
    }
    // Text such as "-." or "abc" has no digit and reads as 0.
    if (digits == 0)
        return 0.0;
    // An exponent counts only when at least one digit follows it.
    if (i < text.size() && (text[i] == L'e' || text[i] == L'E')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < text.size() && (text[j] == L'+' || text[j] == L'-'))
            exponent += static_cast<char>(text[j++]);
        // For "2e+" nothing is appended and the result is 2, while "2e+3" gives 2000.
        if (j < text.size() && IsDigit(text[j])) {
            for (; j < text.size() && IsDigit(text[j]); ++j)
                exponent += static_cast<char>(text[j]);
            number += exponent;
        }
    }
    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    // A value beyond the range of double, such as 1e999, gives 0.
    if (result.ec == std::errc::result_out_of_range)
        return 0.0;
    return negative ? -value : value;
}

std::vector<std::wstring> C_ItemText::Split(std::wstring_view text)
{
    std::vector<std::wstring> entries;
    if (text.empty())
        return entries;
    std::size_t start = 0;
    for (;;) {
        // Each bar ends one entry, so "a||b" gives "a", "" and "b", and a trailing bar adds an
        // empty last entry.
        const std::size_t bar = text.find(L'|', start);
        if (bar == std::wstring_view::npos) {
            entries.emplace_back(text.substr(start));
            return entries;
        }
        entries.emplace_back(text.substr(start, bar - start));
        start = bar + 1;
    }
}

std::optional<int> C_ItemText::ItemNumber(std::wstring_view key)
{
    // Allowing at most nine digits keeps the value below 10^9, inside int. A leading zero is
    // allowed only for "0" itself.
    if (key.empty() || key.size() > 9 || (key.size() > 1 && key[0] == L'0'))
        return std::nullopt;
    int value = 0;
    for (wchar_t c : key) {
        if (!IsDigit(c))
            return std::nullopt;
        value = value * 10 + (c - L'0');
    }
    return value;
}

std::wstring C_ItemText::FromInt(std::int64_t value)
{
    return std::to_wstring(value);
}

std::wstring C_ItemText::SingleLine(std::wstring value)
{
    for (wchar_t& c : value) {
        if (c == L'\r' || c == L'\n')
            c = L' ';
    }
    return value;
}

std::wstring C_ItemText::ForIni(const std::wstring& value)
{
    if (value.empty())
        return value;
    auto trimmed = [](wchar_t c) { return c == L' ' || c == L'\t' || c == L'\v'; };
    const wchar_t first = value.front();
    const wchar_t last = value.back();
    // A lone quote character is not a pair, hence the size check.
    const bool quoted = value.size() >= 2 && first == last && (first == L'"' || first == L'\'');
    // A value that starts or ends with a blank, tab or vertical tab, or one such as 'a' wrapped in
    // matching quotes, gets an extra pair of double quotes around it.
    if (trimmed(first) || trimmed(last) || quoted)
        return L'"' + value + L'"';
    return value;
}

} // namespace tk8::sorvel
