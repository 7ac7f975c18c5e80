#pragma once
#include <string>

#include "C_Emitra.h"
#include "C_UnitPass.h"
#include "C_UnitRun.h"

namespace tk8::emitra {

// Generator 8: flash self-programming, units Erase (0) and Program (1). Each
// enabled unit is a function of its own, with its own head, main call and
// declaration. While the flash page is shown, only the unit on the page is
// rebuilt (between "$" marks); the other keeps the body it was last built
// with, from the unit text cache (ids 4..7 of the stored-code map, never in
// the stored-code file). Nothing is reported. Returned texts stay valid until
// the next call that rebuilds the same text.
class C_FluvixCodeGen : public C_Emitra {
public:
    C_FluvixCodeGen();

    // Erase's function, then Program's, each when its unit is enabled: the
    // unit's body is rebuilt and cached when the flash page is not the one
    // shown, when the unit's page is shown, or when `flag` is nonzero; else
    // it is the cached body. C and assembly (500) only; empty for any other
    // code type or without the flash settings.
    const wchar_t* BuildFunctionCode(int codeType, int flag) override;
    // The MainCodeGen of each enabled unit, in unit order, in the provider's language.
    const wchar_t* GetMainCallCode() override;
    // The body of the unit on the page (GetPageType) alone, unmarked, in the
    // provider's code type; empty for a unit outside 0..1 or without the settings.
    const wchar_t* GetPreviewCode() override;

    // Stored-code ids of the unit text cache: the body of `unit` in C or assembly.
    static int CacheId(int unit, int codeType);

private:
    C_UnitPass Pass(I_PeripheralSettings& settings);
    std::wstring RunUnit(I_PeripheralSettings& settings, int unit, int codeType);
    // One unit's complete function in C (100) or assembly (500).
    std::wstring UnitFunction(I_PeripheralSettings& settings, int unit, int codeType, int flag);

    C_UnitRun::TemplateLookup m_templates;
    std::wstring m_function;
    std::wstring m_mainCall;
    std::wstring m_preview;
};

} // namespace tk8::emitra
