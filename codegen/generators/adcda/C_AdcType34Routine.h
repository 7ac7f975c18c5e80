#pragma once
#include "C_SettingsReader.h"

namespace tk8::emitra {

class C_UnitRun;

// What the settings of the Type3 and Type4 layouts give: register bytes, the
// selection bits of Type4, and each block's condition as the layout has it.
struct S_AdcType34Values {
    bool type4 = false;
    unsigned gain = 0;      // the choice times 2
    unsigned channel = 0;   // Type4: moved to bits 7..4
    unsigned reference = 0; // Type3: moved to bits 7..4 (0 without FRVS); Type4: times 8
    unsigned mode1 = 0;     // ADCM1: the choice times 2
    unsigned mode2 = 0;     // Type3 ADCM2 (bits spread), Type4 ADCM3 (the choice)
    unsigned offset = 0;    // the choice times 2
    unsigned oversampling = 0; // moved to bits 7..4
    // Type4's selection bits: the choice index is exactly 1.
    bool commonModeBit = false;
    bool avddVoltageBit = false;
    bool aveBit = false;
    bool detectorBit = false;
    // Block conditions.
    bool bandGap = false;
    bool commonModeSelect = false;
    bool analogCommonMode = false;
    bool avddVoltageSelect = false; // Type4
    bool avddRegulator = false;
    bool aveSelect = false;
    bool aveRegulator = false;
    bool amplifier = false;
    bool amplifierClock = false;
    bool detector = false;
    bool detectorSelect = false;
    bool gx = false;
    bool gr = false;
    bool unityGainHigh = false; // Type3
    bool inputResistor = false; // Type4
    bool referenceOn = false;
    bool clockInverse = false; // Type4
    bool chopper = false;      // Type4
    bool enable = false;
};

// The ADC of the Type3 and Type4 layouts (a gain amplifier with a voltage
// detector, and three ADC mode registers). The two share most blocks but
// write a few of them in another order. Compute reads the converter
// settings; Emit writes the blocks in the layout's order.
class C_AdcType34Routine {
public:
    C_AdcType34Routine() = delete;

    static S_AdcType34Values Compute(const C_SettingsReader& read, bool type4);
    static void Emit(C_UnitRun& run, const S_AdcType34Values& values);
};

} // namespace tk8::emitra
