/*
 * Turns converter setting texts and numbers into the bytes and texts the ADC and DA routines
 * write. Small lookup tables map an exact text to a variant, a Hz multiplier or a VREFH code, with
 * a fixed fallback for any unmatched text. Numeric rules read texts with wcstod or CmReadInteger,
 * count a missing number as 0, and mask results to the low byte. No state is kept; each result
 * depends only on the arguments.
 */
#include "C_ADC_DAValues.h"

#include <cwchar>

#include "CmNumber.h"
#include "C_TickwaveValues.h"

namespace tk8::emitra {
namespace {

struct S_VariantRow {
    const wchar_t* name;
    E_ConverterVariant variant;
};

constexpr S_VariantRow kVariants[] = {
    {L"Type1", E_ConverterVariant::kType1}, {L"Type2", E_ConverterVariant::kType2},
    {L"Type3", E_ConverterVariant::kType3}, {L"Type4", E_ConverterVariant::kType4},
    {L"Type5", E_ConverterVariant::kType5},
};

struct S_UnitRow {
    const wchar_t* text;
    double multiplier;
};

// No "KHZ" row: an oscillator given in kHz counts as 0 here.
constexpr S_UnitRow kFrequencyUnits[] = {
    {L"MHZ", 1000000.0},
    {L"HZ", 1.0},
};

struct S_VrefhRow {
    const wchar_t* text;
    unsigned code;
};

constexpr S_VrefhRow kVrefhCodes[] = {
    {L"VDD", 3},
    {L"2.0V", 0},
    {L"3.0V", 1},
    {L"4.0V", 2},
};

constexpr unsigned kByteMask = 0xFFu;
constexpr double kKilo = 1000.0;
constexpr double kRateBase = 256.0;
constexpr double kRateScale = 0.5;
constexpr int kBinary = 2;
constexpr int kHexadecimal = 16;

// ADR bit positions.
constexpr unsigned kResolutionShift = 5;
constexpr unsigned kPackedResolutionShift = 4;
constexpr unsigned kPackedClockShift = 5;
constexpr unsigned kClockBit1 = 0x40u; // bit 1 of the clock bits
constexpr unsigned kClockBit0 = 0x10u; // bit 0 of the clock bits

struct S_ForcedBits {
    const wchar_t* text;
    unsigned set;
};

// The plain layout forces bits 6 and 4 only for the four two-bit texts.
constexpr S_ForcedBits kForcedClockBits[] = {
    {L"00", 0},
    {L"01", kClockBit0},
    {L"10", kClockBit1},
    {L"11", kClockBit1 | kClockBit0},
};

// Moves bit 1 of the clock bits to bit 6 and bit 0 to bit 4 and drops higher bits: 3 gives 0x50, 2
// gives 0x40.
unsigned SpreadClockBits(unsigned bits)
{
    return ((bits & 2u) != 0 ? kClockBit1 : 0u) | ((bits & 1u) != 0 ? kClockBit0 : 0u);
}

} // namespace

E_ConverterVariant C_ADC_DAValues::VariantOf(std::wstring_view className)
{
    for (const S_VariantRow& row : kVariants) {
        if (className == row.name)
            return row.variant;
    }
    return E_ConverterVariant::kStandard;
}

double C_ADC_DAValues::FrequencyMultiplier(std::wstring_view unit)
{
    for (const S_UnitRow& row : kFrequencyUnits) {
        if (unit == row.text)
            return row.multiplier;
    }
    return 0.0;
}

double C_ADC_DAValues::RateHz(std::wstring_view rateText)
{
    const std::wstring text(rateText);
    wchar_t* end = nullptr;
    // Without a leading number, wcstod sets end to the start of the text, so number is 0 and the
    // rest is the whole text.
    const double number = std::wcstod(text.c_str(), &end);
    const std::wstring_view rest(end, text.size() - static_cast<std::size_t>(end - text.c_str()));
    // "32K" gives 32000 and "1.5k" gives 1500; "32 K" leaves " K" as the rest and gives 32.
    return rest == L"K" || rest == L"k" ? number * kKilo : number;
}

unsigned C_ADC_DAValues::ClockRateByte(double multiplier, double oscillator, std::wstring_view rateText)
{
    // Example: multiplier 1000000, oscillator 4 and rate "32K" give 4000000 / 32000 = 125, half of
    // that is 62.5, and 256 - 62.5 = 193.5, truncated to 193 (0xC1).
    const double rate = kRateBase - (multiplier * oscillator / RateHz(rateText)) * kRateScale;
    return C_TickwaveValues::TruncatedByte(rate);
}

unsigned C_ADC_DAValues::OutValueByte(std::wstring_view hexText)
{
    return orlith::common::CmReadInteger(hexText, kHexadecimal).value_or(0) & kByteMask;
}

unsigned C_ADC_DAValues::BitsOf(std::wstring_view bitText)
{
    return orlith::common::CmReadInteger(bitText, kBinary).value_or(0);
}

S_ClockResolution C_ADC_DAValues::ClockResolution(unsigned resolution, std::wstring_view clockBits)
{
    const unsigned n = BitsOf(clockBits);
    S_ClockResolution bytes;
    bytes.plain = (resolution << kResolutionShift) & kByteMask;
    for (const S_ForcedBits& forced : kForcedClockBits) {
        // Unless the text is exactly one of the four rows, bits 6 and 4 of the plain byte keep
        // whatever the shifted resolution put there.
        if (clockBits == forced.text)
            bytes.plain = (bytes.plain & ~(kClockBit1 | kClockBit0)) | forced.set;
    }
    bytes.split = ((resolution << kResolutionShift) | SpreadClockBits(n)) & kByteMask;
    bytes.clockOnly = SpreadClockBits(n);
    // Example: resolution 1 with "10" gives plain 0x60, split 0x60, clockOnly 0x40 and packed 0x10
    // | 0x40 = 0x50.
    bytes.packed = ((resolution << kPackedResolutionShift) | (n << kPackedClockShift)) & kByteMask;
    return bytes;
}

unsigned C_ADC_DAValues::VrefhCode(int reference, std::wstring_view vrefhText)
{
    // The reference flag 0 wins over the text, so "VDD" with flag 0 still gives 0.
    if (reference == 0)
        return 0;
    for (const S_VrefhRow& row : kVrefhCodes) {
        if (vrefhText == row.text)
            return row.code;
    }
    return 0;
}

unsigned C_ADC_DAValues::SpreadMode2(unsigned v)
{
    // Example: v = 3 gives (2 * 8 + 1) * 8 = 136 (0x88), so bit 1 lands in bit 7 and bit 0 in bit
    // 3.
    return (((v & 0xFEu) * 8u + (v & 1u)) * 8u) & kByteMask;
}

std::wstring_view C_ADC_DAValues::BitInstruction(bool set)
{
    return set ? L"B0BSET" : L"B0BCLR";
}

std::wstring_view C_ADC_DAValues::BitText(bool set)
{
    return set ? L"1" : L"0";
}

} // namespace tk8::emitra
