#pragma once
#include <string>
#include <string_view>

namespace tk8::emitra {

// The value rules of the LCD layouts: how a choice's bit-string text (such as
// "0", "01" or "101") or its register value becomes a register byte, a bit
// in C or a bit instruction in assembly. Pure functions of their arguments; a
// text outside the set a rule knows gives that rule's fallback, never an error.
class C_LCDValues {
public:
    C_LCDValues() = delete;

    // 1 when the text is exactly "1", otherwise 0 (the empty text included).
    static unsigned Flag(std::wstring_view text);
    // The flag as C writes the bit: "1" or "0".
    static std::wstring FlagText(std::wstring_view text);
    // "B0BSET" for "1", "B0BCLR" for "0", the empty text for any other text.
    static std::wstring FlagInstruction(std::wstring_view text);

    // A choice value as one bit: "1" when it equals 1, else "0" ...
    static std::wstring BitText(int value);
    // ... and as an instruction: "B0BSET" when it equals 1, else "B0BCLR".
    static std::wstring BitInstruction(int value);
    // A rate bit in assembly: "B0BCLR" for 0, "B0BSET" for 1, the empty text otherwise.
    static std::wstring RateInstruction(unsigned rate);

    // Two bits "00".."11" -> 0..3; any other text 0.
    static unsigned TwoBits(std::wstring_view text);
    // Three bits "000".."111" -> 0..7; any other text 0.
    static unsigned ThreeBits(std::wstring_view text);
    // The frame field of the first layout: "000".."100" -> 0..4; any other
    // text, the empty one included, 7.
    static unsigned FrameBits(std::wstring_view text);
    // Charge pump output voltage: "0000".."0111" -> 0..7, "1111" -> 0x0F; any other text 0.
    static unsigned ChargeVoltage(std::wstring_view text);

    // Mode byte of the first layout: duty in bits 7..6, driver type in bit 5,
    // frame in bits 4..2, bias in bit 1.
    static unsigned Type1ModeByte(std::wstring_view duty, std::wstring_view driverType, std::wstring_view frame,
                                  std::wstring_view bias);
    // Mode byte of the second and the default layout: clock in bit 3, P3
    // segments in bit 2, bias in bit 1.
    static unsigned ModeByte(std::wstring_view clock, std::wstring_view p3Segment, std::wstring_view bias);
    // Voltage byte of the default layout: duty in bits 5..4, voltage in bits 3..1.
    static unsigned VoltageByte(std::wstring_view duty, std::wstring_view voltage);
    // The two-bit text in bits 7..6 ("01" -> 0x40).
    static unsigned HighBitsOfText(std::wstring_view text);
    // The low byte of a value shifted into bits 7..6, kept to eight bits: only
    // its two low bits survive (3 -> 0xC0, 5 -> 0x40).
    static unsigned HighBitsOfValue(int value);
    // The low byte of a choice value.
    static unsigned LowByte(int value);
};

} // namespace tk8::emitra
