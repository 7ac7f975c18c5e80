#pragma once
#include "C_SettingsReader.h"

namespace tk8::emitra {

class C_UnitRun;

struct S_DaValues {
    unsigned outValue = 0; // the output byte
    bool enable = false;
};

// The DA unit, the same in every routine: the output value, then the enable.
class C_DaRoutine {
public:
    C_DaRoutine() = delete;

    static S_DaValues Compute(const C_SettingsReader& read);
    static void Emit(C_UnitRun& run, const S_DaValues& values);
};

} // namespace tk8::emitra
