#pragma once
#include "C_SettingsReader.h"

namespace tk8::emitra {

class C_UnitRun;

// What the settings of the Type1 and Type2 layouts give: register bytes and
// the flags that ask for blocks (each block's condition as the layout has it).
struct S_AdcType12Values {
    bool type2 = false;
    bool hasTimer = false; // without the timer settings no ADC block is written
    unsigned chargePumpClock = 0;
    unsigned aveVoltage = 0; // Type1: the choice times 8
    unsigned gain = 0;       // the choice times 2
    unsigned chopLowFrequency = 0;
    unsigned amplifierClock = 0;
    unsigned channel = 0;
    unsigned reference0 = 0; // FRVS0, written as a decimal bit in C and a bit instruction in assembly
    unsigned clockRate = 0;  // ADCKS
    bool bandGap = false;
    bool chargePumpOn = false;
    bool chargePumpAuto = false;
    bool chargePumpStatus = false; // Type2
    bool chargePumpRegulator = false;
    bool analogCommonMode = false;
    bool avddRegulator = false;
    bool aveSelect = false; // Type1 CPM, Type2 AVESEL
    bool aveRegulator = false;
    bool chopper = false; // Type1
    bool amplifier = false;
    bool reference1 = false;
    bool referenceSelect = false;
    bool writeReference0 = false;
    bool enable = false;
};

// The ADC of the Type1 and Type2 layouts (a charge pump and a gain amplifier
// in front of the converter). The two share their blocks but for a few that
// only one has. Compute reads the converter settings and the oscillator of
// the timer settings (borrowed; null when there are none); Emit writes the
// blocks in their order.
class C_AdcType12Routine {
public:
    C_AdcType12Routine() = delete;

    static S_AdcType12Values Compute(const C_SettingsReader& read, const C_SettingsReader* timer, bool type2);
    static void Emit(C_UnitRun& run, const S_AdcType12Values& values);
};

} // namespace tk8::emitra
