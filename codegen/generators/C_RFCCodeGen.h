#pragma once
#include <string>

#include "C_Emitra.h"
#include "C_SettingsReader.h"

namespace tk8::emitra {

// What one build of the RFC reads and computes, before any template is filled.
struct S_RFCValues {
    int enable = 0;
    int run = 0;
    unsigned channel = 0; // choice value, low byte

    // RFCM: the enable bit 7, and the channel in bits 7..1 only while running.
    unsigned rfcm = 0;
    // The other RFCM layout: the channel in the low bits, bit 4 always, bit 3 the enable.
    unsigned rfcm1 = 0;

    // "@" marks of the mode block and the start block.
    bool modeMarked = false;
    bool runMarked = false;
};

// Generator 12: the RFC; one unit, no interrupt code. Writes RFCM, and the
// start block while the RFC runs. Returned texts stay valid until the next
// call that rebuilds the same text.
class C_RFCCodeGen : public C_Emitra {
public:
    C_RFCCodeGen();

    static S_RFCValues Compute(const C_SettingsReader& rfc);

    // The body of the RFC settings in the provider's language; empty without them.
    const wchar_t* GetPreviewCode() override;
    // The function frame around the body, between "$" when the RFC page is shown.
    const wchar_t* BuildFunctionCode(int codeType, int flag) override;

private:
    std::wstring Body(int codeType) const;
    std::wstring Emit(const S_RFCValues& v, int codeType) const;

    std::wstring m_function;
    std::wstring m_preview;
};

} // namespace tk8::emitra
