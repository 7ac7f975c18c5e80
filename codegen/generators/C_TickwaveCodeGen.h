#pragma once
#include "C_Emitra.h"

namespace tk8::emitra {

// Generator 3: the timers T0..T3 and timer/counters TC0..TC3 (units 0..7); 8 units. Its own building
// rules (GenerateCode, GetPreviewCode, BuildFunctionCode, BuildInterruptCode) keep the base behaviour
// until they are written.
class C_TickwaveCodeGen : public C_Emitra {
public:
    C_TickwaveCodeGen();

    const wchar_t* GetMainCallCode() override;
    int SetUnitCodeGen(int unit, int flag) override;
    const wchar_t* GetFunctionCode() override;
    const wchar_t* GetDeclareCode() override;
    const wchar_t* GetInterruptCode() override;
    const wchar_t* GetInterruptVectorCode() override;
};

} // namespace tk8::emitra
