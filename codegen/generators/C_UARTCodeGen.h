#pragma once
#include "C_Emitra.h"

namespace tk8::emitra {

// Generator 7: the UART: clock (unit 0), transmit (unit 1), receive (unit 2); 3 units. Its own
// building rules (GetPreviewCode, BuildFunctionCode, BuildInterruptCode) keep the base behaviour until
// they are written.
class C_UARTCodeGen : public C_Emitra {
public:
    C_UARTCodeGen();

    int GenerateCode(int flag) override;
    const wchar_t* GetMainCallCode() override;
    int SetUnitCodeGen(int unit, int flag) override;
    const wchar_t* GetFunctionCode() override;
    const wchar_t* GetDeclareCode() override;
    const wchar_t* GetInterruptCode() override;
    const wchar_t* GetInterruptVectorCode() override;
};

} // namespace tk8::emitra
