#pragma once
#include "C_Emitra.h"

namespace tk8::emitra {

// Generator 0: the frame of the main file (includes, main function, the
// places the facade fills), the watchdog-clear and interrupt-enable blocks
// of the main body, and the frame of the shared interrupt routine. Reads the
// chip-wide settings object: 17/18 chip name (C / assembly), 23 generate a
// main function, 25 global interrupt enable, 26 watchdog clear. A missing
// chip-wide object reads as all switches off and empty names.
class C_CommonCodeGen : public C_Emitra {
public:
    C_CommonCodeGen();

    // The empty text: the frame declares nothing.
    const wchar_t* GetDeclareCode() override;
    const wchar_t* BuildFunctionCode(int codeType, int flag) override;
    const wchar_t* BuildInterruptCode(int codeType) override;
    std::wstring GetWatchDogCode() override;
    // Also sets the assembly interrupt-enable instruction GetFGIEAsmCode returns.
    std::wstring GetFGIECode() override;
    std::wstring GetFGIEAsmCode() override;

private:
    std::wstring m_function;
    std::wstring m_fgieAsm;
};

} // namespace tk8::emitra
