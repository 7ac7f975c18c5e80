#include "C_ItemText.h"

#include <charconv>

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

// Value of c as a digit of any radix up to 36, or 99.
int DigitValue(wchar_t c)
{
    if (c >= L'0' && c <= L'9')
        return c - L'0';
    if (c >= L'a' && c <= L'z')
        return c - L'a' + 10;
    if (c >= L'A' && c <= L'Z')
        return c - L'A' + 10;
    return 99;
}

// Skips blanks and one sign; returns the position of the first digit.
std::size_t SkipBlanksAndSign(std::wstring_view text, bool& negative)
{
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

// Digits of radix from position i, wrapped modulo 2^32; nothing without a digit.
std::optional<std::int32_t> ReadDigits(std::wstring_view text, std::size_t i, int radix, bool negative)
{
    std::uint32_t value = 0;
    bool any = false;
    for (; i < text.size(); ++i) {
        const int digit = DigitValue(text[i]);
        if (digit >= radix)
            break;
        value = value * static_cast<std::uint32_t>(radix) + static_cast<std::uint32_t>(digit);
        any = true;
    }
    if (!any)
        return std::nullopt;
    if (negative)
        value = 0u - value;
    return static_cast<std::int32_t>(value);
}

} // namespace

std::optional<std::int32_t> C_ItemText::TryParseInt(std::wstring_view text)
{
    bool negative = false;
    const std::size_t i = SkipBlanksAndSign(text, negative);
    return ReadDigits(text, i, 10, negative);
}

std::int32_t C_ItemText::ParseInt(std::wstring_view text)
{
    return TryParseInt(text).value_or(0);
}

std::int32_t C_ItemText::ParseRadix(std::wstring_view text, int radix)
{
    if (radix < 2 || radix > 36)
        return 0;
    bool negative = false;
    std::size_t i = SkipBlanksAndSign(text, negative);
    if (radix == 16 && i + 2 < text.size() && text[i] == L'0' && (text[i + 1] == L'x' || text[i + 1] == L'X') &&
        DigitValue(text[i + 2]) < 16)
        i += 2;
    return ReadDigits(text, i, radix, negative).value_or(0);
}

double C_ItemText::ParseReal(std::wstring_view text)
{
    bool negative = false;
    std::size_t i = SkipBlanksAndSign(text, negative);
    std::string number;
    std::size_t digits = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i, ++digits)
        number += static_cast<char>(text[i]);
    if (i < text.size() && text[i] == L'.') {
        number += '.';
        for (++i; i < text.size() && IsDigit(text[i]); ++i, ++digits)
            number += static_cast<char>(text[i]);
    }
    if (digits == 0)
        return 0.0;
    // An exponent counts only when at least one digit follows it.
    if (i < text.size() && (text[i] == L'e' || text[i] == L'E')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < text.size() && (text[j] == L'+' || text[j] == L'-'))
            exponent += static_cast<char>(text[j++]);
        if (j < text.size() && IsDigit(text[j])) {
            for (; j < text.size() && IsDigit(text[j]); ++j)
                exponent += static_cast<char>(text[j]);
            number += exponent;
        }
    }
    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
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
    const bool quoted = value.size() >= 2 && first == last && (first == L'"' || first == L'\'');
    if (trimmed(first) || trimmed(last) || quoted)
        return L'"' + value + L'"';
    return value;
}

} // namespace tk8::sorvel
