// The number readers, one table per notation. Expected values follow the
// notation's rules as stated at each declaration.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "CmNumber.h"

namespace orlith::common::test {
namespace {

TEST(ReadInteger, LenientNotationOfIniValuesAndItemTexts)
{
    const struct {
        const wchar_t* text;
        int radix;
        std::optional<std::uint32_t> value;
    } cases[] = {
        {L"42", 10, 42u},
        {L"  \t\f\r\n42", 10, 42u},       // every blank before the number
        {L"+7", 10, 7u},
        {L"-1", 10, 0xFFFFFFFFu},         // kept modulo 2^32
        {L"4294967297", 10, 1u},          // 2^32 + 1
        {L"12abc", 10, 12u},              // stops at the first other character
        {L"0x10", 10, 0u},                // no prefix in decimal
        {L"", 10, std::nullopt},
        {L"-", 10, std::nullopt},
        {L"+-5", 10, std::nullopt},       // one sign only
        {L"x12", 10, std::nullopt},
        {L"0x1F", 16, 31u},
        {L"0XfF", 16, 255u},
        {L"-0x10", 16, 0xFFFFFFF0u},
        {L"0x", 16, 0u},                  // "0" read, the "x" stops it
        {L"0xg", 16, 0u},
        {L"1z", 36, 71u},                 // 1*36 + 35
        {L"102", 2, 2u},                  // "10", then "2" is no binary digit
        {L"7", 1, std::nullopt},
        {L"7", 37, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CmReadInteger(c.text, c.radix), c.value) << '"' << ::testing::PrintToString(std::wstring(c.text))
                                                          << "\" radix " << c.radix;
}

TEST(ReadWholeDecimal, CommandLineNotation)
{
    const struct {
        const wchar_t* text;
        std::optional<int> value;
    } cases[] = {
        {L"3", 3},
        {L"-12", -12},
        {L"+0", 0},
        {L"2147483647", 2147483647},
        {L"2147483648", std::nullopt},
        {L"99999999999999999999", std::nullopt},
        {L"", std::nullopt},
        {L"-", std::nullopt},
        {L" 3", std::nullopt},
        {L"3 ", std::nullopt},
        {L"3a", std::nullopt},
        {L"0x3", std::nullopt},
        {L"\uFF13", std::nullopt}, // a full-width digit is no digit here
    };
    for (const auto& c : cases)
        EXPECT_EQ(CmReadWholeDecimal(c.text), c.value) << ::testing::PrintToString(std::wstring(c.text));
}

TEST(DigitValue, DigitsThenLettersEitherCase)
{
    EXPECT_EQ(CmDigitValue(L'0'), 0);
    EXPECT_EQ(CmDigitValue(L'9'), 9);
    EXPECT_EQ(CmDigitValue(L'a'), 10);
    EXPECT_EQ(CmDigitValue(L'F'), 15);
    EXPECT_EQ(CmDigitValue(L'z'), 35);
    EXPECT_EQ(CmDigitValue(L'Z'), 35);
    for (const wchar_t c : {L' ', L'-', L'/', L':', L'@', L'[', L'`', L'{', L'\u00E9', L'\uFF10'})
        EXPECT_EQ(CmDigitValue(c), kCmNoDigit) << static_cast<int>(c);
}

} // namespace
} // namespace orlith::common::test
