#pragma once
#include "C_Emitra.h"

namespace tk8::emitra {

// Generator 6: the MSP; one unit. Its own building rules (GetPreviewCode, BuildFunctionCode,
// BuildInterruptCode) keep the base behaviour until they are written.
class C_MSPCodeGen : public C_Emitra {
public:
    C_MSPCodeGen();

    int GenerateCode(int flag) override;
    const wchar_t* GetMainCallCode() override;
    int SetUnitCodeGen(int unit, int flag) override;
    const wchar_t* GetFunctionCode() override;
    const wchar_t* GetDeclareCode() override;
    const wchar_t* GetInterruptCode() override;
    const wchar_t* GetInterruptVectorCode() override;
};

} // namespace tk8::emitra
