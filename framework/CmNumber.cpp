/*
 * Parses numbers from wide text for the system's readers. CmDigitValue maps one character, and
 * both readers loop over it, stopping or failing at the first value that is not below their radix.
 * CmReadInteger is lenient and wraps, while CmReadWholeDecimal is strict and range-checked.
 */
#include "CmNumber.h"

#include <climits>

namespace orlith::common {
namespace {

constexpr int kMinRadix = 2;
constexpr int kMaxRadix = 36;
constexpr int kDecimal = 10;
constexpr int kHexadecimal = 16;

bool IsBlank(wchar_t c)
{
    return c == L' ' || c == L'\t' || c == L'\v' || c == L'\f' || c == L'\r' || c == L'\n';
}

// Reads one sign at i; true for "-".
bool ReadSign(std::wstring_view text, std::size_t& i)
{
    if (i < text.size() && (text[i] == L'+' || text[i] == L'-'))
        return text[i++] == L'-';
    return false;
}

} // namespace

int CmDigitValue(wchar_t c)
{
    if (c >= L'0' && c <= L'9')
        return c - L'0';
    if (c >= L'a' && c <= L'z')
        return c - L'a' + 10;
    if (c >= L'A' && c <= L'Z')
        return c - L'A' + 10;
    return kCmNoDigit;
}

std::optional<std::uint32_t> CmReadInteger(std::wstring_view text, int radix)
{
    if (radix < kMinRadix || radix > kMaxRadix)
        return std::nullopt;
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    const bool negative = ReadSign(text, i);
    // The prefix is skipped only when a hex digit follows it, so "0x" alone reads as the digit 0
    // and stops at "x" (digit value 33).
    if (radix == kHexadecimal && i + 2 < text.size() && text[i] == L'0' && (text[i + 1] == L'x' || text[i + 1] == L'X') &&
        CmDigitValue(text[i + 2]) < kHexadecimal)
        i += 2;
    std::uint32_t value = 0;
    bool any = false;
    for (; i < text.size(); ++i) {
        const int digit = CmDigitValue(text[i]);
        if (digit >= radix)
            break;
        value = value * static_cast<std::uint32_t>(radix) + static_cast<std::uint32_t>(digit);
        any = true;
    }
    if (!any)
        return std::nullopt;
    // Unsigned negation wraps: "  -0x1F" in radix 16 reads 31, then gives 4294967265.
    return negative ? 0u - value : value;
}

std::optional<int> CmReadWholeDecimal(std::wstring_view text)
{
    std::size_t i = 0;
    const bool negative = ReadSign(text, i);
    if (i == text.size())
        return std::nullopt;
    long long value = 0;
    for (; i < text.size(); ++i) {
        const int digit = CmDigitValue(text[i]);
        if (digit >= kDecimal)
            return std::nullopt;
        value = value * kDecimal + digit;
        // Checked after each digit, so the long long never overflows. "2147483648" fails on its
        // last digit, and so does "-2147483648", so INT_MIN is never read.
        if (value > INT_MAX)
            return std::nullopt;
    }
    return static_cast<int>(negative ? -value : value);
}

} // namespace orlith::common
