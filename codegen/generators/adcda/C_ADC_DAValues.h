#pragma once
#include <string>
#include <string_view>

namespace tk8::emitra {

// The converter routines a chip's templates can ask for by their "ClassName" text.
enum class E_ConverterVariant : int {
    kStandard, // any text that is not exactly one of the names below, also the empty one
    kType1,
    kType2,
    kType3,
    kType4,
    kType5,
};

// The clock and resolution bytes of the default routine's ADR block, one per
// register layout a chip's template may name (see C_AdcStandardRoutine).
struct S_ClockResolution {
    unsigned plain = 0;   // "__ClockResolvalue"
    unsigned split = 0;   // "__ClockResolvalue1"
    unsigned clockOnly = 0; // "__ClockResolvalue2"
    unsigned packed = 0;  // "__ClockResolvalue3"
};

// Value rules of the converter generator. Pure functions; every byte is the
// low eight bits of its value, and no text, however bad, makes a rule fail.
class C_ADC_DAValues {
public:
    C_ADC_DAValues() = delete;

    // The routine for a "ClassName" text, compared exactly (case and blanks count).
    static E_ConverterVariant VariantOf(std::wstring_view className);

    // Hz per unit of this generator's own table, looked up exactly: "MHZ"
    // and "HZ"; any other text, "KHZ" and "Mhz" too, is 0.
    static double FrequencyMultiplier(std::wstring_view unit);
    // The ADC clock of a rate text such as "32K": the number at its start (0
    // when there is none), times 1000 when the rest is exactly "K" or "k".
    static double RateHz(std::wstring_view rateText);
    // ADCKS of Type1/Type2: 256 - (multiplier * oscillator / rate) * 0.5,
    // truncated toward zero, low eight bits; 0 when that is not finite.
    static unsigned ClockRateByte(double multiplier, double oscillator, std::wstring_view rateText);

    // The DA output byte: the text read as a hexadecimal number, low eight bits; 0 without a number.
    static unsigned OutValueByte(std::wstring_view hexText);
    // A bit-string text ("10") read as a base-2 number; 0 when it does not start with a bit.
    static unsigned BitsOf(std::wstring_view bitText);
    // The default routine's ADR bytes from the resolution value (moved to bit
    // 5, or bit 4 in the packed layout) and the clock bits text (bit 1 to bit
    // 6 and bit 0 to bit 4; packed: the whole number from bit 5).
    static S_ClockResolution ClockResolution(unsigned resolution, std::wstring_view clockBits);
    // The internal VREFH code: 0 for reference flag 0; otherwise "VDD" 3,
    // "2.0V" 0, "3.0V" 1, "4.0V" 2, anything else 0.
    static unsigned VrefhCode(int reference, std::wstring_view vrefhText);
    // Type3's ADCM2: bit 1 of v to bit 7, bit 0 to bit 3, the higher bits
    // beyond, low eight bits kept.
    static unsigned SpreadMode2(unsigned v);
    // A one-bit selection in assembly, "B0BSET" or "B0BCLR" (static text).
    static std::wstring_view BitInstruction(bool set);
    // The same bit in C, "1" or "0" (static text).
    static std::wstring_view BitText(bool set);
};

} // namespace tk8::emitra
