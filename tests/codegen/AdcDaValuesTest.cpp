// The converter generator's value rules, as tables: one row per case, each
// with where its expected value comes from.
#include <gtest/gtest.h>

#include <string>

#include "C_ADC_DAValues.h"

namespace tk8::emitra {
namespace {

using V = C_ADC_DAValues;

TEST(AdcDaValues, VariantIsChosenByTheExactClassName)
{
    const struct {
        const wchar_t* className;
        E_ConverterVariant expected;
    } rows[] = {
        {L"Type1", E_ConverterVariant::kType1},
        {L"Type2", E_ConverterVariant::kType2},
        {L"Type3", E_ConverterVariant::kType3},
        {L"Type4", E_ConverterVariant::kType4},
        {L"Type5", E_ConverterVariant::kType5},
        {L"type1", E_ConverterVariant::kStandard},  // case counts
        {L"Type1 ", E_ConverterVariant::kStandard}, // a trailing blank counts
        {L" Type3", E_ConverterVariant::kStandard},
        {L"Type6", E_ConverterVariant::kStandard},
        {L"", E_ConverterVariant::kStandard},
        {L"NotExist", E_ConverterVariant::kStandard},
    };
    for (const auto& row : rows)
        EXPECT_EQ(V::VariantOf(row.className), row.expected) << '"' << std::wstring(row.className).size() << '"';
}

TEST(AdcDaValues, FrequencyUnitsAreLookedUpExactlyWithoutKilohertz)
{
    EXPECT_EQ(V::FrequencyMultiplier(L"MHZ"), 1000000.0);
    EXPECT_EQ(V::FrequencyMultiplier(L"HZ"), 1.0);
    EXPECT_EQ(V::FrequencyMultiplier(L"KHZ"), 0.0); // no row: this generator has no kHz oscillator
    EXPECT_EQ(V::FrequencyMultiplier(L"Mhz"), 0.0); // no upper-casing
    EXPECT_EQ(V::FrequencyMultiplier(L""), 0.0);
}

TEST(AdcDaValues, ClockRateByteOfType1AndType2)
{
    const struct {
        double multiplier;
        double oscillator;
        const wchar_t* rate;
        unsigned expected;
    } rows[] = {
        // 256 - (4 MHz / 32 kHz) * 0.5 = 193.5, truncated: 193.
        {1e6, 4, L"32K", 0xC1},
        {1e6, 4, L"32k", 0xC1},    // either case of K
        {1e6, 4, L"32000", 0xC1},  // Hz written out
        // 256 - (8 MHz / 32 kHz) * 0.5 = 131.
        {1e6, 8, L"32K", 0x83},
        // "32KHz": the rest is not exactly "K", so f = 32 Hz:
        // 256 - 125000 * 0.5 = -62244 = -(243 * 256 + 36) -> low byte 256 - 36 = 220.
        {1e6, 4, L"32KHz", 0xDC},
        // A kHz oscillator is multiplier 0: 256 - 0 = 256, low byte 0.
        {0, 4, L"32K", 0x00},
        // Negative and unbounded values keep their low byte: 16 MHz / 3 Hz * 0.5 =
        // 2666666.67; 256 - that = -2666410.67 -> -2666410 = -(10415 * 256 + 170) -> 86.
        {1e6, 16, L"3", 0x56},
        // No number: f = 0, the rate is -infinity, written as 0x00.
        {1e6, 4, L"K", 0x00},
        {1e6, 4, L"", 0x00},
        // 0 / 0 is NaN: 0x00 too.
        {0, 4, L"fast", 0x00},
    };
    for (const auto& row : rows)
        EXPECT_EQ(V::ClockRateByte(row.multiplier, row.oscillator, row.rate), row.expected)
            << row.oscillator << " " << std::wstring(row.rate).size();
}

TEST(AdcDaValues, OutValueIsTheLowByteOfAHexadecimalText)
{
    const struct {
        const wchar_t* text;
        unsigned expected;
    } rows[] = {
        {L"1A3", 0xA3}, // 0x1A3, low eight bits
        {L"ff", 0xFF},
        {L"0x1F", 0x1F},
        {L"80", 0x80},
        {L"123456789ABCDEF", 0xEF}, // longer than any integer: still its low byte
        {L"zz", 0x00},              // no number
        {L"", 0x00},
    };
    for (const auto& row : rows)
        EXPECT_EQ(V::OutValueByte(row.text), row.expected) << std::wstring(row.text).size();
}

TEST(AdcDaValues, ClockResolutionBytesOfEveryLayout)
{
    const struct {
        unsigned resolution;
        const wchar_t* clockBits;
        S_ClockResolution expected;
    } rows[] = {
        // Worked example: c = 3, "10": 0x60 with bit 6 set, bit 4 cleared = 0x60;
        // split 0x60 | 0x40 = 0x60; clock only 0x40; packed 0x30 | (2 << 5) = 0x70.
        {3, L"10", {.plain = 0x60, .split = 0x60, .clockOnly = 0x40, .packed = 0x70}},
        {0, L"00", {.plain = 0x00, .split = 0x00, .clockOnly = 0x00, .packed = 0x00}},
        {0, L"01", {.plain = 0x10, .split = 0x10, .clockOnly = 0x10, .packed = 0x20}},
        {1, L"11", {.plain = 0x70, .split = 0x70, .clockOnly = 0x50, .packed = 0x70}},
        // c = 7: 0xE0 in the plain byte already has bit 6; "00" clears it: 0xA0.
        {7, L"00", {.plain = 0xA0, .split = 0xE0, .clockOnly = 0x00, .packed = 0x70}},
        // Not a two-bit text: the plain byte keeps c << 5; "111" reads as 7 elsewhere.
        {0, L"111", {.plain = 0x00, .split = 0x50, .clockOnly = 0x50, .packed = 0xE0}},
        // Not a bit string at all: n = 0.
        {1, L"2", {.plain = 0x20, .split = 0x20, .clockOnly = 0x00, .packed = 0x10}},
        {1, L"", {.plain = 0x20, .split = 0x20, .clockOnly = 0x00, .packed = 0x10}},
        // c = 8 shifted left 5 is 0x100: low byte 0.
        {8, L"00", {.plain = 0x00, .split = 0x00, .clockOnly = 0x00, .packed = 0x80}},
    };
    for (const auto& row : rows) {
        const S_ClockResolution got = V::ClockResolution(row.resolution, row.clockBits);
        const std::string where = std::to_string(row.resolution) + " " + std::to_string(std::wstring(row.clockBits).size());
        EXPECT_EQ(got.plain, row.expected.plain) << where;
        EXPECT_EQ(got.split, row.expected.split) << where;
        EXPECT_EQ(got.clockOnly, row.expected.clockOnly) << where;
        EXPECT_EQ(got.packed, row.expected.packed) << where;
    }
}

TEST(AdcDaValues, VrefhCode)
{
    const struct {
        int reference;
        const wchar_t* text;
        unsigned expected;
    } rows[] = {
        {0, L"3.0V", 0}, // reference flag 0: VDD, code 0 whatever the text
        {1, L"VDD", 3},  {1, L"2.0V", 0}, {1, L"3.0V", 1}, {1, L"4.0V", 2},
        {1, L"NULL", 0}, {-2, L"4.0V", 2}, {1, L"3.0v", 0}, // texts compared exactly
    };
    for (const auto& row : rows)
        EXPECT_EQ(V::VrefhCode(row.reference, row.text), row.expected) << row.reference;
}

TEST(AdcDaValues, Type3Mode2SpreadsItsBits)
{
    const struct {
        unsigned v;
        unsigned expected;
    } rows[] = {
        {0, 0x00},
        {1, 0x08}, // bit 0 to bit 3
        {2, 0x80}, // bit 1 to bit 7
        {3, 0x88},
        {6, 0x80}, // ((6 & 0xFE) * 8) * 8 = 384: low byte 0x80
        {5, 0x08}, // (4 * 8 + 1) * 8 = 264: low byte 0x08
    };
    for (const auto& row : rows)
        EXPECT_EQ(V::SpreadMode2(row.v), row.expected) << row.v;
}

} // namespace
} // namespace tk8::emitra
