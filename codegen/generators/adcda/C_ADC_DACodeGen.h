#pragma once
#include <array>
#include <string>

#include "C_Emitra.h"
#include "C_UnitRun.h"

namespace tk8::emitra {

// Generator 4: the ADC (unit 0) and the DA (unit 1). Each enabled unit is a
// function of its own, ADC first. The chip's template "ClassName" picks the
// ADC routine ("Type1".."Type5" exactly, anything else the default routine);
// the DA blocks are the same for every chip. The oscillator comes from the
// timer settings object. There are no range checks and no messages: every
// value is written as its low byte.
//
// Body cache: while the converter page is shown, a call with flag 0 rebuilds
// only the unit whose page is shown and reuses the body last built for the
// other unit and language (empty before the first build); ResetCode forgets
// the bodies. Returned texts stay valid until the next call that rebuilds
// the same text.
class C_ADC_DACodeGen : public C_Emitra {
public:
    C_ADC_DACodeGen();

    // The body of the unit on the page (GetPageType) in the provider's
    // language: no function frame, no cache; empty for a unit other than 0 or 1.
    const wchar_t* GetPreviewCode() override;
    // The main calls of the enabled units, ADC first.
    const wchar_t* GetMainCallCode() override;
    // The function of each enabled unit, ADC first; code types other than C
    // (100) and assembly (500) give the empty text.
    const wchar_t* BuildFunctionCode(int codeType, int flag) override;
    // The ADC's interrupt routine when the ADC is enabled and its interrupt enable is exactly 1.
    const wchar_t* BuildInterruptCode(int codeType) override;
    // Also forgets the cached bodies.
    int ResetCode() override;

    // The body last built for a unit (0 ADC, 1 DA) and language (C or assembly); empty for anything else.
    const std::wstring& CachedBody(int unit, int codeType) const;

private:
    static constexpr int kUnits = 2;
    static constexpr std::size_t kLanguages = 2;

    // One unit's function in one language (see the class comment for the cache).
    std::wstring UnitFunction(I_PeripheralSettings& settings, int unit, int codeType, int flag);
    // The routine's blocks for one unit, without frame or marks of the page.
    std::wstring Body(I_PeripheralSettings& settings, int unit, int codeType);
    // The ADC blocks of the routine "ClassName" picks.
    void EmitAdc(C_UnitRun& run) const;

    std::array<C_UnitRun::TemplateLookup, static_cast<std::size_t>(kUnits)> m_unitTemplates;
    std::array<std::array<std::wstring, kLanguages>, static_cast<std::size_t>(kUnits)> m_bodyCache;
    std::wstring m_function;
    std::wstring m_interrupt;
    std::wstring m_preview;
    std::wstring m_mainCall;
};

} // namespace tk8::emitra
