/*
 * Holds the pure rules that turn texts and numbers into LCD register values. Bit-string texts are
 * looked up in small tables that give a fallback for unknown text, single bits come from an exact
 * "1" or 1, and the byte builders shift each field into its place and OR the fields together.
 * Nothing here reads settings: C_LCDLayouts passes in the texts and values.
 */
#include "C_LCDValues.h"

#include <span>

namespace tk8::emitra {
namespace {

// A bit-string text and the field value it stands for.
struct S_BitCode {
    std::wstring_view text;
    unsigned value;
};

// Lookups compare whole texts exactly, so "1" or "011" is not a two-bit code and gives the
// fallback.
constexpr S_BitCode kTwoBits[] = {{L"00", 0}, {L"01", 1}, {L"10", 2}, {L"11", 3}};

constexpr S_BitCode kThreeBits[] = {{L"000", 0}, {L"001", 1}, {L"010", 2}, {L"011", 3},
                                    {L"100", 4}, {L"101", 5}, {L"110", 6}, {L"111", 7}};

// The first layout's frame field knows only its five settings.
constexpr S_BitCode kFrameBits[] = {{L"000", 0}, {L"001", 1}, {L"010", 2}, {L"011", 3}, {L"100", 4}};
// An unknown frame text sets all three frame bits, which is 7<<2 = 28 in Type1ModeByte.
constexpr unsigned kFrameFallback = 7;

// Only the codes for 0 to 7 and all ones are known; "1000" to "1110" read as 0.
constexpr S_BitCode kChargeVoltages[] = {{L"0000", 0}, {L"0001", 1}, {L"0010", 2}, {L"0011", 3}, {L"0100", 4},
                                         {L"0101", 5}, {L"0110", 6}, {L"0111", 7}, {L"1111", 0x0F}};

constexpr unsigned kByteMask = 0xFFu;

// Bit positions of the fields.
constexpr unsigned kType1DutyShift = 6;
// In Type1's byte, duty takes bits 6-7, driver type bit 5, frame bits 2-4 and bias bit 1. The
// fields never overlap, since no lookup exceeds its width.
constexpr unsigned kType1DriverShift = 5;
constexpr unsigned kType1FrameShift = 2;
constexpr unsigned kType1BiasShift = 1;
constexpr unsigned kModeClockShift = 3;
constexpr unsigned kModeP3SegmentShift = 2;
constexpr unsigned kModeBiasShift = 1;
constexpr unsigned kVoltageDutyShift = 4;
constexpr unsigned kVoltageLevelShift = 1;
constexpr unsigned kHighBitsShift = 6;

unsigned Lookup(std::span<const S_BitCode> table, std::wstring_view text, unsigned fallback)
{
    for (const S_BitCode& code : table) {
        if (code.text == text)
            return code.value;
    }
    return fallback;
}

} // namespace

unsigned C_LCDValues::Flag(std::wstring_view text)
{
    // Only the exact text "1" is set; "01", " 1" and the empty text are clear.
    return text == L"1" ? 1u : 0u;
}

std::wstring C_LCDValues::FlagText(std::wstring_view text)
{
    return Flag(text) != 0 ? L"1" : L"0";
}

std::wstring C_LCDValues::FlagInstruction(std::wstring_view text)
{
    // Any text other than "1" or "0", the empty text included, gives no instruction at all.
    if (text == L"1")
        return L"B0BSET";
    if (text == L"0")
        return L"B0BCLR";
    return std::wstring();
}

std::wstring C_LCDValues::BitText(int value)
{
    return value == 1 ? L"1" : L"0";
}

std::wstring C_LCDValues::BitInstruction(int value)
{
    return value == 1 ? L"B0BSET" : L"B0BCLR";
}

std::wstring C_LCDValues::RateInstruction(unsigned rate)
{
    if (rate == 0)
        return L"B0BCLR";
    if (rate == 1)
        return L"B0BSET";
    return std::wstring();
}

unsigned C_LCDValues::TwoBits(std::wstring_view text)
{
    return Lookup(kTwoBits, text, 0);
}

unsigned C_LCDValues::ThreeBits(std::wstring_view text)
{
    return Lookup(kThreeBits, text, 0);
}

unsigned C_LCDValues::FrameBits(std::wstring_view text)
{
    return Lookup(kFrameBits, text, kFrameFallback);
}

unsigned C_LCDValues::ChargeVoltage(std::wstring_view text)
{
    return Lookup(kChargeVoltages, text, 0);
}

unsigned C_LCDValues::Type1ModeByte(std::wstring_view duty, std::wstring_view driverType, std::wstring_view frame,
                                    std::wstring_view bias)
{
    return TwoBits(duty) << kType1DutyShift | Flag(driverType) << kType1DriverShift |
           FrameBits(frame) << kType1FrameShift | Flag(bias) << kType1BiasShift;
}

unsigned C_LCDValues::ModeByte(std::wstring_view clock, std::wstring_view p3Segment, std::wstring_view bias)
{
    return Flag(clock) << kModeClockShift | Flag(p3Segment) << kModeP3SegmentShift | Flag(bias) << kModeBiasShift;
}

unsigned C_LCDValues::VoltageByte(std::wstring_view duty, std::wstring_view voltage)
{
    return TwoBits(duty) << kVoltageDutyShift | ThreeBits(voltage) << kVoltageLevelShift;
}

unsigned C_LCDValues::HighBitsOfText(std::wstring_view text)
{
    return TwoBits(text) << kHighBitsShift;
}

unsigned C_LCDValues::HighBitsOfValue(int value)
{
    // Masking after the shift keeps eight bits: 3 gives 192, and 5 gives 320 & 255 = 64.
    return (LowByte(value) << kHighBitsShift) & kByteMask;
}

unsigned C_LCDValues::LowByte(int value)
{
    // Conversion to unsigned is modular, so a negative value keeps its low byte: -1 gives 255.
    return static_cast<unsigned>(value) & kByteMask;
}

} // namespace tk8::emitra
