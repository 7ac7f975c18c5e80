#pragma once

// Item numbers of the converter peripheral's settings object (peripheral 4,
// units ADC and DA): the one place they are written. The converters of the
// family differ a lot, so one chip uses the items of one routine only (the
// default routine or one of the layouts Type1..Type5, chosen by the chip's
// template "ClassName"); several layouts reuse the same numbers for
// different settings (item 63 is a clock rate text in Type1/Type2 and a
// choice text in Type3/Type4).
namespace tk8::items::adc_da {

enum E_Unit : int {
    kADC = 0,
    kDA = 1,
};
inline constexpr int kUnitCount = 2;

// A choice among a list: GetChoiceIndex(indexList, textItem) finds the current
// text, GetChoiceValue(valueItem, index, 2) gives its register bits.
struct S_ChoiceItems {
    int indexList;
    int valueItem;
    int textItem;
};

// Read by every routine.
inline constexpr int kEnable = 6;    // ADC enable flag
inline constexpr int kInterrupt = 7; // interrupt enable; the handler is listed when exactly 1
// The input channel: a choice read from the first list, or from the second
// when the reference flag is set (1 or -2). The text item is also the
// channel name of the comment.
inline constexpr S_ChoiceItems kChannel = {.indexList = 10, .valueItem = 11, .textItem = 12};
inline constexpr S_ChoiceItems kChannelAlternate = {.indexList = 13, .valueItem = 14, .textItem = 15};

// Default routine.
namespace standard {
inline constexpr int kInputChannel = 8; // the input channel blocks on
// The ADC clock: list 16 of rate texts ("Fcpu/N"), list 17 of their two bits
// as text ("00".."11"), item 18 the chosen rate (its N divides Fcpu down to
// the ADC clock of the comment).
inline constexpr int kClockList = 16;
inline constexpr int kClockBitsList = 17;
inline constexpr int kClockText = 18;
// The resolution: a choice whose bits go to the resolution bit; item 21 is
// also the resolution text of the comment.
inline constexpr S_ChoiceItems kResolution = {.indexList = 19, .valueItem = 20, .textItem = 21};
// -1: no VREFH blocks; 0: VREFH from VDD (and the alternate channel bit); set
// (1 or -2): the internal VREFH of kVrefhText and the alternate channel list.
inline constexpr int kReference = 22;
inline constexpr int kVrefhText = 23; // "VDD", "2.0V", "3.0V", "4.0V" or "NULL"
} // namespace standard

// Type1 and Type2: a charge pump, a programmable gain amplifier and the ADC.
namespace type12 {
inline constexpr int kClearFlags = 25; // Type2's CLRFWRS0 block
inline constexpr int kBandGap = 29;
inline constexpr int kChargePumpRegulator = 30;
inline constexpr S_ChoiceItems kChargePumpClock = {.indexList = 31, .valueItem = 32, .textItem = 33};
inline constexpr int kChargePumpOn = 34;
inline constexpr int kChargePumpAuto = 35;
inline constexpr int kAnalogCommonMode = 36;
inline constexpr int kAvddRegulator = 37;
inline constexpr int kAveRegulator = 38;
inline constexpr S_ChoiceItems kAveVoltage = {.indexList = 39, .valueItem = 40, .textItem = 41};
inline constexpr int kAmplifier = 42;
inline constexpr S_ChoiceItems kGain = {.indexList = 43, .valueItem = 44, .textItem = 45};
inline constexpr int kChopLowFrequency = 46;
inline constexpr int kChopper = 47; // Type1
inline constexpr S_ChoiceItems kAmplifierClock = {.indexList = 48, .valueItem = 49, .textItem = 50};
inline constexpr S_ChoiceItems kAmplifierChannel = {.indexList = 51, .valueItem = 52, .textItem = 53};
inline constexpr S_ChoiceItems kReference0 = {.indexList = 54, .valueItem = 55, .textItem = 56};
inline constexpr int kReference1 = 57;
inline constexpr int kReferenceList = 58; // index 1 asks for the FRVS block
inline constexpr int kReferenceText = 60;
inline constexpr int kClockRate = 63; // the ADC clock as text: a number, "K" for kHz ("32K")
inline constexpr int kWriteReference0 = 64;
inline constexpr int kChargePumpStatusList = 65; // Type2: index 1 asks for the CPSTS block
inline constexpr int kChargePumpStatusText = 67;
} // namespace type12

// Type3 and Type4: a gain amplifier with a detector and the ADC mode registers.
namespace type34 {
inline constexpr int kClearVreg = 26; // Type3's three clearing blocks
inline constexpr int kClearAmpM2 = 27;
inline constexpr int kClearAdcM1 = 28;
inline constexpr int kBandGap = 29;
inline constexpr int kAnalogCommonMode = 36;
inline constexpr int kAvddRegulator = 37;
inline constexpr int kAveRegulator = 38;
inline constexpr int kAveSelectList = 39;
inline constexpr int kAveSelectText = 41;
inline constexpr int kAmplifier = 42;
inline constexpr S_ChoiceItems kGain = {.indexList = 43, .valueItem = 44, .textItem = 45};
inline constexpr S_ChoiceItems kChannel = {.indexList = 51, .valueItem = 52, .textItem = 53};
inline constexpr int kReferenceOn = 57;
inline constexpr S_ChoiceItems kReference = {.indexList = 58, .valueItem = 59, .textItem = 60};
inline constexpr S_ChoiceItems kMode2 = {.indexList = 61, .valueItem = 62, .textItem = 63}; // ADCM2 (Type3), ADCM3 (Type4)
inline constexpr int kCommonModeSelectList = 68;
inline constexpr int kCommonModeSelectText = 70;
inline constexpr int kAvddVoltageList = 71; // Type4
inline constexpr int kAvddVoltageText = 73;
inline constexpr int kAmplifierClock = 74;
inline constexpr int kDetector = 75; // only with the channel "Voltage Detection"
inline constexpr int kDetectorSelectList = 76;
inline constexpr int kDetectorSelectText = 77;
inline constexpr int kGx = 78;
inline constexpr int kGr = 79;
inline constexpr int kUnityGainHigh = 80; // Type3
inline constexpr int kInputResistor = 81; // Type4
inline constexpr S_ChoiceItems kMode1 = {.indexList = 82, .valueItem = 83, .textItem = 84};
inline constexpr S_ChoiceItems kOffset = {.indexList = 85, .valueItem = 86, .textItem = 87};
inline constexpr S_ChoiceItems kOversampling = {.indexList = 88, .valueItem = 89, .textItem = 90};
inline constexpr int kClockInverse = 91; // Type4
inline constexpr int kChopper = 92;      // Type4
} // namespace type34

// Type5: two gain amplifiers, two operational amplifiers and the ADC.
namespace type5 {
// One gain amplifier: its enable, two gain choices and its clock.
struct S_AmplifierItems {
    int enable;
    S_ChoiceItems gain1;
    S_ChoiceItems gain2;
    S_ChoiceItems clock;
};

inline constexpr int kRegulator1 = 93;
inline constexpr int kRegulator2 = 94;
inline constexpr S_ChoiceItems kChargePumpClock = {.indexList = 95, .valueItem = 96, .textItem = 97};
inline constexpr S_AmplifierItems kAmplifiers[] = {
    {.enable = 98,
     .gain1 = {.indexList = 99, .valueItem = 100, .textItem = 101},
     .gain2 = {.indexList = 102, .valueItem = 103, .textItem = 104},
     .clock = {.indexList = 105, .valueItem = 106, .textItem = 107}},
    {.enable = 108,
     .gain1 = {.indexList = 109, .valueItem = 110, .textItem = 111},
     .gain2 = {.indexList = 112, .valueItem = 113, .textItem = 114},
     .clock = {.indexList = 115, .valueItem = 116, .textItem = 117}},
};
inline constexpr int kOp1Enable = 118;
inline constexpr int kOp1UnityGain = 119;
inline constexpr int kOp2Enable = 120;
inline constexpr int kOp2UnityGain = 121;
inline constexpr int kGainChannel = 122;
inline constexpr S_ChoiceItems kResolution = {.indexList = 16, .valueItem = 17, .textItem = 18};
inline constexpr int kLowBattery = 124; // "1/2 VBAT" or the other divider
} // namespace type5

// DA.
namespace da {
inline constexpr int kEnable = 127;
inline constexpr int kOutValue = 128; // hexadecimal text; the low byte is written
} // namespace da

} // namespace tk8::items::adc_da
