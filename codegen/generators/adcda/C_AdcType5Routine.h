#pragma once
#include <array>

#include "C_SettingsReader.h"

namespace tk8::emitra {

class C_UnitRun;

// One gain amplifier of Type5.
struct S_Type5Amplifier {
    bool enable = false;
    unsigned gain1 = 0; // the choice times 2
    unsigned gain2 = 0; // moved to bits 7..4
    unsigned clock = 0;
};

// What the settings of the Type5 layout give.
struct S_AdcType5Values {
    bool regulator1 = false;
    bool regulator2 = false;
    unsigned chargePumpClock = 0;
    std::array<S_Type5Amplifier, 2> amplifiers{};
    bool op1Enable = false;
    bool op1UnityGain = false;
    bool op2Enable = false;
    bool op2UnityGain = false;
    bool interrupt = false;
    bool gainChannel = false;
    unsigned channel = 0;
    unsigned resolution = 0; // ADR: moved to bits 7..4
    bool halfBattery = false; // the low-battery divider is exactly "1/2 VBAT"
    bool enable = false;
};

// The ADC of the Type5 layout (two gain amplifiers and two operational
// amplifiers in front of the converter). Compute reads the converter
// settings; Emit writes the blocks in their order.
class C_AdcType5Routine {
public:
    C_AdcType5Routine() = delete;

    static S_AdcType5Values Compute(const C_SettingsReader& read);
    static void Emit(C_UnitRun& run, const S_AdcType5Values& values);
};

} // namespace tk8::emitra
