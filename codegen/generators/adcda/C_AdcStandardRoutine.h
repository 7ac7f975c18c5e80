#pragma once
#include <string>

#include "C_ADC_DAValues.h"
#include "C_SettingsReader.h"

namespace tk8::emitra {

class C_UnitRun;

// What the default routine's settings give.
struct S_AdcStandardValues {
    bool enable = false;
    bool interrupt = false;
    bool inputChannel = false;
    int reference = 0;           // -1 no VREFH blocks, 0 VDD, set (1 or -2) internal VREFH
    unsigned channel = 0;        // "__InputChannelValue"
    unsigned channelWithVdd = 0; // "__InputChannelValue1": bit 3 set when the reference flag is 0
    std::wstring channelName;
    S_ClockResolution clockResolution;
    bool hasClockComment = false; // false without the timer settings: no ADR block at all
    std::wstring clockComment;    // "/" already written as a grave accent
    std::wstring resolutionText;  // the same
    unsigned vrefhCode = 0;
    std::wstring vrefhText;
};

// The ADC of the default routine (chips whose "ClassName" names no layout):
// input channel, enable, interrupt, the ADR clock and resolution byte with
// its clock comment, and the internal VREFH. Compute reads the converter
// settings and, for the clock comment, the timer settings (borrowed; null
// when the chip has none); Emit writes the blocks in their order.
class C_AdcStandardRoutine {
public:
    C_AdcStandardRoutine() = delete;

    static S_AdcStandardValues Compute(const C_SettingsReader& read, const C_SettingsReader* timer);
    static void Emit(C_UnitRun& run, const S_AdcStandardValues& values);
};

} // namespace tk8::emitra
