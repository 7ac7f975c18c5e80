#pragma once

// Item numbers of the timer peripheral's settings object (peripheral 3): the
// one place they are written. The timer generator, its tests and the timer
// page all read them from here, so a page and the generator cannot disagree
// on which item holds which setting.
namespace tk8::items::tickwave {

// Units of the timer peripheral: the basic timers, then the timer/counters.
enum E_Unit : int {
    kT0 = 0,
    kT1 = 1,
    kT2 = 2,
    kT3 = 3,
    kTC0 = 4,
    kTC1 = 5,
    kTC2 = 6,
    kTC3 = 7,
};
inline constexpr int kUnitCount = 8;
inline constexpr int kCounterCount = 4; // TC0..TC3

// Oscillator items. Other peripherals (SIO, ADC) read them from the timer
// settings object too.
inline constexpr int kOscillatorValue = 5; // real, in the unit of kOscillatorUnit
inline constexpr int kOscillatorUnit = 7;  // "MHZ", "KHZ" or "HZ"
inline constexpr int kFcpuSelection = 9;   // "Fhosc/N": N divides the oscillator down to Fcpu

// A choice among a list: GetChoiceIndex(indexList, textItem) finds the current
// text, GetChoiceValue(valueItem, index, 2) gives its register bits. For a
// rate choice the text item is the rate list whose text ("Fcpu/N",
// "Fhosc/N") gives the divider.
struct S_ChoiceItems {
    int indexList;
    int valueItem;
    int textItem;
};

// T0: always clocked from Fcpu through its rate choice.
namespace t0 {
inline constexpr int kRealTimeClock = 12;
inline constexpr int kInterrupt = 13;
inline constexpr S_ChoiceItems kRate = {.indexList = 14, .valueItem = 15, .textItem = 16};
inline constexpr int kIntervalUnit = 18;  // "ms", "us", "s"
inline constexpr int kIntervalValue = 19; // real
inline constexpr int kEnable = 20;
} // namespace t0

// T1 and its capture and counter functions.
namespace t1 {
// One capture/counter control: a choice, and the flag that asks for its block.
struct S_Control {
    S_ChoiceItems choice;
    int flag;
};

inline constexpr int kInterrupt = 23;
inline constexpr int kSource = 25; // "Fcpu", "Fhosc" or anything else
inline constexpr S_ChoiceItems kFcpuRate = {.indexList = 26, .valueItem = 27, .textItem = 28};
inline constexpr S_ChoiceItems kFhoscRate = {.indexList = 29, .valueItem = 30, .textItem = 31};
inline constexpr int kIntervalUnit = 33;
inline constexpr int kIntervalValue = 34;
inline constexpr int kEnable = 35;
inline constexpr int kCaptureTimer = 36;
inline constexpr int kCapturePresent = 38; // the chip has the capture and counter functions
inline constexpr S_Control kCaptureControl = {.choice = {.indexList = 39, .valueItem = 40, .textItem = 41}, .flag = 42};
inline constexpr S_Control kModeControl = {.choice = {.indexList = 43, .valueItem = 44, .textItem = 45}, .flag = 46};
inline constexpr S_Control kInputSource = {.choice = {.indexList = 47, .valueItem = 48, .textItem = 49}, .flag = 50};
inline constexpr S_Control kCounterControl = {.choice = {.indexList = 51, .valueItem = 52, .textItem = 53}, .flag = 54};
inline constexpr int kEventCounter = 55;
} // namespace t1

// T2 and T3: the same settings at different items.
struct S_CaptureTimerItems {
    int interrupt;
    int source;
    S_ChoiceItems fcpuRate;
    S_ChoiceItems fhoscRate;
    int intervalUnit;
    int intervalValue;
    int captureEnable;
    int captureMode; // text: "CPT2 overflow mode" (or "CPT3 ...") or another mode
    S_ChoiceItems captureControl;
    int enable;
};

inline constexpr S_CaptureTimerItems kT2Items = {
    .interrupt = 59,
    .source = 61,
    .fcpuRate = {.indexList = 62, .valueItem = 63, .textItem = 64},
    .fhoscRate = {.indexList = 65, .valueItem = 66, .textItem = 67},
    .intervalUnit = 69,
    .intervalValue = 70,
    .captureEnable = 71,
    .captureMode = 73,
    .captureControl = {.indexList = 74, .valueItem = 75, .textItem = 76},
    .enable = 77,
};

inline constexpr S_CaptureTimerItems kT3Items = {
    .interrupt = 80,
    .source = 82,
    .fcpuRate = {.indexList = 83, .valueItem = 84, .textItem = 85},
    .fhoscRate = {.indexList = 86, .valueItem = 87, .textItem = 88},
    .intervalUnit = 90,
    .intervalValue = 91,
    .captureEnable = 92,
    .captureMode = 94,
    .captureControl = {.indexList = 95, .valueItem = 96, .textItem = 97},
    .enable = 98,
};

// A timer/counter. TC1..TC3 sit 32, 64 and 96 items after TC0, except the
// auto-reload flag of TC1, which the chip profiles keep at 134.
struct S_CounterItems {
    int autoReload;
    int buzzer;    // buzzer output
    int pwm;       // PWM output
    int highUnit;  // high pulse width unit
    int highValue; // high pulse width value
    int highFlag;  // high pulse width block; -1 makes the width count as 0
    int interrupt;
    int source;
    S_ChoiceItems fcpuRate;
    S_ChoiceItems fhoscRate;
    int intervalUnit;
    int intervalValue;
    int greenMode;
    int periodIndex; // PWM period: 0..3 for 256, 64, 32, 16 counts
    int periodFlag;  // PWM period block
    int buzzerUnit;  // buzzer frequency unit
    int buzzerValue; // buzzer frequency value
    int buzzerFlag;  // buzzer block
    int dutyMode;    // duty register mode
    int enable;
};

inline constexpr S_CounterItems kCounterItems[kCounterCount] = {
    {.autoReload = 101, .buzzer = 103, .pwm = 104, .highUnit = 106, .highValue = 107, .highFlag = 108,
     .interrupt = 109, .source = 111,
     .fcpuRate = {.indexList = 112, .valueItem = 113, .textItem = 114},
     .fhoscRate = {.indexList = 115, .valueItem = 116, .textItem = 117},
     .intervalUnit = 119, .intervalValue = 120, .greenMode = 122, .periodIndex = 123, .periodFlag = 124,
     .buzzerUnit = 126, .buzzerValue = 127, .buzzerFlag = 128, .dutyMode = 129, .enable = 130},
    {.autoReload = 134, .buzzer = 135, .pwm = 136, .highUnit = 138, .highValue = 139, .highFlag = 140,
     .interrupt = 141, .source = 143,
     .fcpuRate = {.indexList = 144, .valueItem = 145, .textItem = 146},
     .fhoscRate = {.indexList = 147, .valueItem = 148, .textItem = 149},
     .intervalUnit = 151, .intervalValue = 152, .greenMode = 154, .periodIndex = 155, .periodFlag = 156,
     .buzzerUnit = 158, .buzzerValue = 159, .buzzerFlag = 160, .dutyMode = 161, .enable = 162},
    {.autoReload = 165, .buzzer = 167, .pwm = 168, .highUnit = 170, .highValue = 171, .highFlag = 172,
     .interrupt = 173, .source = 175,
     .fcpuRate = {.indexList = 176, .valueItem = 177, .textItem = 178},
     .fhoscRate = {.indexList = 179, .valueItem = 180, .textItem = 181},
     .intervalUnit = 183, .intervalValue = 184, .greenMode = 186, .periodIndex = 187, .periodFlag = 188,
     .buzzerUnit = 190, .buzzerValue = 191, .buzzerFlag = 192, .dutyMode = 193, .enable = 194},
    {.autoReload = 197, .buzzer = 199, .pwm = 200, .highUnit = 202, .highValue = 203, .highFlag = 204,
     .interrupt = 205, .source = 207,
     .fcpuRate = {.indexList = 208, .valueItem = 209, .textItem = 210},
     .fhoscRate = {.indexList = 211, .valueItem = 212, .textItem = 213},
     .intervalUnit = 215, .intervalValue = 216, .greenMode = 218, .periodIndex = 219, .periodFlag = 220,
     .buzzerUnit = 222, .buzzerValue = 223, .buzzerFlag = 224, .dutyMode = 225, .enable = 226},
};

// The items of a timer/counter unit (kTC0..kTC3).
constexpr const S_CounterItems& CounterItems(int unit)
{
    return kCounterItems[unit - kTC0];
}

// The interrupt enable of each unit, T0..T3 then TC0..TC3.
inline constexpr int kInterruptEnable[kUnitCount] = {
    t0::kInterrupt,          t1::kInterrupt,          kT2Items.interrupt,      kT3Items.interrupt,
    kCounterItems[0].interrupt, kCounterItems[1].interrupt, kCounterItems[2].interrupt, kCounterItems[3].interrupt,
};

} // namespace tk8::items::tickwave
