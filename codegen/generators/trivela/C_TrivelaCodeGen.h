#pragma once
#include <array>
#include <string>

#include "C_Emitra.h"
#include "C_UnitPass.h"
#include "C_UnitRun.h"

namespace tk8::emitra {

// Generator 10: the multi-channel comparator CMP0..CMP2 (units 0..2), each in
// the normal or the Type1 register variant that the "ClassName" of its
// template section names (C_TrivelaComparator). Reports nothing.
//
// Unit text cache: every time a unit is built for the function code, its text
// (without "$" marks) is kept per language. While the comparator page is the
// one shown, a call with flag 0 rebuilds only the unit whose page is shown and
// takes the other units' text from the cache, so editing one comparator does
// not rewrite the others; ResetCode empties the cache.
// Returned texts stay valid until the next call that rebuilds the same text.
class C_TrivelaCodeGen : public C_Emitra {
public:
    C_TrivelaCodeGen();

    // The code of the unit on the page (GetPageType) alone, in the provider's
    // language, without marks of the page; empty for a unit outside 0..2 or
    // without the comparator settings. Leaves the cache alone.
    const wchar_t* GetPreviewCode() override;
    // Head, every enabled unit in unit order (each shown unit between "$"),
    // end of the function; empty altogether without the comparator settings.
    const wchar_t* BuildFunctionCode(int codeType, int flag) override;
    // The interrupt service template of every enabled unit whose interrupt enable is exactly 1.
    const wchar_t* BuildInterruptCode(int codeType) override;
    // The base reset, and the unit text cache emptied.
    int ResetCode() override;

private:
    // The pass over the units with these settings (borrowed for the call);
    // `flag` nonzero rebuilds every unit.
    C_UnitPass Pass(I_PeripheralSettings& settings, int flag);
    // The text of one unit for the function code: rebuilt or cached.
    std::wstring UnitText(I_PeripheralSettings& settings, int unit, int codeType, int flag);
    // One comparator's blocks in one language.
    std::wstring RunUnit(I_PeripheralSettings& settings, int unit, int codeType);

    C_UnitRun::TemplateLookup m_templates;
    // Last text of each unit, C then assembly.
    std::array<std::array<std::wstring, 2>, 3> m_unitCache;
    std::wstring m_function;
    std::wstring m_interrupt;
    std::wstring m_preview;
};

} // namespace tk8::emitra
