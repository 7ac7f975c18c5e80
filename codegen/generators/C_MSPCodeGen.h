#pragma once
#include <string>

#include "C_Emitra.h"
#include "C_SettingsReader.h"

namespace tk8::emitra {

// What one build of the MSP reads and computes, before any template is filled.
struct S_MSPValues {
    // Settings as read; choice values are register bits (low byte).
    int interrupt = 0;
    unsigned statusBit6 = 0;
    unsigned statusBit5 = 0;
    unsigned enable = 0;
    unsigned mode1Bit4 = 0;
    unsigned mode1Bit3 = 0;
    unsigned mode1Bit0 = 0;
    unsigned mode2Bit7 = 0;
    unsigned mode2Bit3 = 0;

    // Register bytes; an option sets its bit when its value is 1.
    unsigned stat = 0;
    unsigned m1 = 0;
    unsigned m2 = 0;

    // "@" marks of each block (the setting changed last).
    bool interruptMarked = false;
    bool statMarked = false;
    bool m1Marked = false;
    bool m2Marked = false;
    bool enableMarked = false;
};

// Generator 6: the MSP; one unit. Writes the interrupt enable (when asked
// for), MSPSTAT, MSPM1, MSPM2 and the MSP enable (when its value is
// nonzero); the interrupt routine when its interrupt item is 1. Returned
// texts stay valid until the next call that rebuilds the same text.
class C_MSPCodeGen : public C_Emitra {
public:
    C_MSPCodeGen();

    static S_MSPValues Compute(const C_SettingsReader& msp);

    // The body of the MSP settings in the provider's language; empty without them.
    const wchar_t* GetPreviewCode() override;
    // The function frame around the body, between "$" when the MSP page is shown.
    const wchar_t* BuildFunctionCode(int codeType, int flag) override;
    // The interrupt routine when the interrupt item is exactly 1.
    const wchar_t* BuildInterruptCode(int codeType) override;

private:
    // The body; empty without settings.
    std::wstring Body(int codeType) const;
    std::wstring Emit(const S_MSPValues& v, int codeType) const;

    std::wstring m_function;
    std::wstring m_interrupt;
    std::wstring m_preview;
};

} // namespace tk8::emitra
