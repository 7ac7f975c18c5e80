#pragma once

// Item numbers of the LCD driver's settings object (peripheral 13, one unit):
// the one place they are written. The LCD generator, its tests and the LCD
// page read them from here. Chips of the family have different LCD blocks, so
// not every chip uses every item; the comments say which register layouts
// read an item (Type1..Type8 for the template "ClassName" values
// "CodeGenType1".."CodeGenType8", Default for any other).
namespace tk8::items::lcd {

// The LCD driver has one unit; every mark is asked for unit 0.
inline constexpr int kUnit = 0;

// A choice among a list. The page keeps the entries in `list`, the chosen
// entry's text in `text` and, entry for entry, the register bits in `value`:
// either as bit strings read as text ("0", "01", "101") or read as a number in
// base 2 through GetChoiceValue.
struct S_ChoiceItems {
    int list;
    int text;
    int value;
};

// Integer switches: a block is written when the switch is nonzero (or, where
// the layout says so, exactly 1).
inline constexpr int kEnable = 2;       // LCD driver on (every layout)
inline constexpr int kChargePump = 18;  // charge pump on (Type6: exactly 1; Type7, Default: nonzero)
inline constexpr int kBankEnable = 28;  // LCD RAM bank select (Type3..Type7)
inline constexpr int kReference = 35;   // internal LCD reference, exactly 1 (Type6)
inline constexpr int kVppInternal = 36; // VPP from the internal source (Type6, Type7)
inline constexpr int kBandGap = 41;     // band-gap reference select (Type7)

// Choices.
// LCD clock source; its second entry (index 1) is the clock with a frame rate.
inline constexpr S_ChoiceItems kClock = {.list = 3, .text = 5, .value = 4};
// Bias; Type7 reads the charge voltage of its first entry from kBiasVoltage.
inline constexpr S_ChoiceItems kBias = {.list = 6, .text = 8, .value = 7};
// P3 pins as segments.
inline constexpr S_ChoiceItems kP3Segment = {.list = 9, .text = 11, .value = 10};
// Two bits: Type1 mode bits 7..6, Default VLCD bits 5..4.
inline constexpr S_ChoiceItems kDuty = {.list = 12, .text = 14, .value = 13};
// LCD voltage: Type6 and Type7 charge pump output, Default VLCD bits 3..1.
inline constexpr S_ChoiceItems kVoltage = {.list = 15, .text = 17, .value = 16};
// Driver type: resistor (0) or charge pump.
inline constexpr S_ChoiceItems kDriverType = {.list = 19, .text = 21, .value = 20};
// Three bits: Type1 mode bits 4..2.
inline constexpr S_ChoiceItems kFrame = {.list = 22, .text = 24, .value = 23};
// Common pin select (Type2).
inline constexpr S_ChoiceItems kComSelect = {.list = 25, .text = 27, .value = 26};
// Two bits: Type4 LCDM1 bits 7..6.
inline constexpr S_ChoiceItems kResistorSelect = {.list = 29, .text = 31, .value = 30};
// Frame rate of the rated clock (Type5..Type7).
inline constexpr S_ChoiceItems kRate = {.list = 32, .text = 34, .value = 33};
// Bias resistor of Type7's resistor driver.
inline constexpr S_ChoiceItems kResistor = {.list = 38, .text = 40, .value = 39};
// Charge pump output voltage of Type7's first bias entry.
inline constexpr S_ChoiceItems kBiasVoltage = {.list = 43, .text = 45, .value = 44};
// Two bits: Type8 mode bits 7..6.
inline constexpr S_ChoiceItems kMode = {.list = 46, .text = 48, .value = 47};
// P2 pins as segments (Type8).
inline constexpr S_ChoiceItems kP2Segment = {.list = 49, .text = 51, .value = 50};

} // namespace tk8::items::lcd
