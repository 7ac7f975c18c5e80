#pragma once
#include <string>

#include "C_Emitra.h"
#include "C_SettingsReader.h"

namespace tk8::emitra {

// What one build of the IR output reads and computes, before any template is filled.
struct S_IRValues {
    int outputPin = 0;
    int carrier = 0;
    // IRC, IRR and IRD: the low byte of each hexadecimal text (0 for a text
    // that does not start with a hexadecimal number).
    unsigned irc = 0;
    unsigned irr = 0;
    unsigned ird = 0;

    // "@" marks of each block (the setting changed last).
    bool outputPinMarked = false;
    bool carrierMarked = false;
    bool ircMarked = false;
    bool irrMarked = false;
    bool irdMarked = false;
};

// Generator 11: the infrared output; one unit, no interrupt code. With the
// carrier enabled it writes IRC, IRR and IRD and the carrier output enable;
// the output pin enable when asked for. Returned texts stay valid until the
// next call that rebuilds the same text.
class C_IRCodeGen : public C_Emitra {
public:
    C_IRCodeGen();

    static S_IRValues Compute(const C_SettingsReader& ir);

    // The body of the IR settings in the provider's language; empty without them.
    const wchar_t* GetPreviewCode() override;
    // The function frame around the body, between "$" when the IR page is shown.
    const wchar_t* BuildFunctionCode(int codeType, int flag) override;

private:
    std::wstring Body(int codeType) const;
    std::wstring Emit(const S_IRValues& v, int codeType) const;

    std::wstring m_function;
    std::wstring m_preview;
};

} // namespace tk8::emitra
