/*
 * Runs a multi-unit generator's per-unit function over its units and frames the result. Function
 * asks the filter for each unit in turn, joins the enabled units' code and marks it either per
 * shown unit or as a whole. Preview runs only the unit named by the settings page.
 */
#include "C_UnitPass.h"

#include <utility>

#include "CodeGenTypes.h"
#include "C_Notation.h"

namespace tk8::emitra {

C_UnitPass::C_UnitPass(I_PeripheralSettings& settings, int unitCount, UnitFilter enabled, RunUnit run)
    : m_settings(settings), m_unitCount(unitCount), m_enabled(std::move(enabled)), m_run(std::move(run))
{
}

std::wstring C_UnitPass::Function(int codeType, std::wstring_view head, E_ShownMark mark, bool peripheralActive) const
{
    // Any code type other than C becomes assembly before the units run, so the run function and
    // the frame always see one of two values.
    const int language = codeType == kCodeTypeC ? kCodeTypeC : kCodeTypeAsm;
    std::wstring units;
    for (int unit = 0; unit < m_unitCount; ++unit) {
        if (!m_enabled(unit))
            continue;
        const std::wstring code = m_run(unit, language);
        if (mark == E_ShownMark::kEachShownUnit)
            C_Notation::AppendActive(units, code, m_settings.IsUnitShown(unit) != 0);
        else
            units += code;
    }
    // In this mode the marks are already around each shown unit; wrapping the body again would add
    // a second, outer pair of "$".
    if (mark == E_ShownMark::kEachShownUnit)
        return C_Notation::FunctionFrame(language, head, units);
    std::wstring body;
    C_Notation::AppendActive(body, units, peripheralActive);
    return C_Notation::FunctionFrame(language, head, body);
}

std::wstring C_UnitPass::Preview(int codeType) const
{
    // The page type is used directly as the unit index. Preview passes the code type to the run
    // function as given, without turning other types into assembly.
    const int unit = m_settings.GetPageType();
    if (unit < 0 || unit >= m_unitCount)
        return std::wstring();
    return m_run(unit, codeType);
}

} // namespace tk8::emitra
