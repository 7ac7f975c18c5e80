#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "I_PeripheralSettings.h"

namespace tk8::emitra {

// Which code of a pass "$" marks as the code of the page shown.
enum class E_ShownMark {
    kWholePass,     // all units' code together, when the generator's peripheral is the one shown
    kEachShownUnit, // the code of each unit for which IsUnitShown(unit) is nonzero
};

// The pass of a multi-unit generator over its units: the function code with
// every enabled unit in unit order, and the preview of the unit on the page.
// The generator supplies which units are enabled and how one unit is run (a
// C_UnitRun, usually) as two functions, which the pass keeps copies of.
// Borrows the settings object for its own lifetime, which is one call.
class C_UnitPass {
public:
    using I_PeripheralSettings = orlith::common::I_PeripheralSettings;
    using UnitFilter = std::function<bool(int unit)>;
    // The code of one unit in one language.
    using RunUnit = std::function<std::wstring(int unit, int codeType)>;

    C_UnitPass(I_PeripheralSettings& settings, int unitCount, UnitFilter enabled, RunUnit run);
    C_UnitPass(const C_UnitPass&) = delete;
    C_UnitPass& operator=(const C_UnitPass&) = delete;

    // The function frame around the enabled units' code: C `head` "/{" body
    // "/}//", any other code type assembly, `head` body "\ret//". With
    // kWholePass the body is between "$" when `peripheralActive`; with
    // kEachShownUnit each shown unit's code is, and `peripheralActive` is not used.
    std::wstring Function(int codeType, std::wstring_view head, E_ShownMark mark, bool peripheralActive) const;
    // The code of the unit GetPageType names, alone and unmarked; empty for a unit outside 0..unitCount-1.
    std::wstring Preview(int codeType) const;

private:
    I_PeripheralSettings& m_settings;
    int m_unitCount;
    UnitFilter m_enabled;
    RunUnit m_run;
};

} // namespace tk8::emitra
