#include "C_UnitRun.h"

#include "CodeGenTypes.h"
#include "C_Notation.h"

namespace tk8::emitra {
namespace {

constexpr const wchar_t* kUnitNames[C_UnitRun::kUnitCount] = {
    L"T0", L"T1", L"T2", L"T3", L"TC0", L"TC1", L"TC2", L"TC3",
};

} // namespace

C_UnitRun::C_UnitRun(I_PeripheralSettings& settings, int unit, int codeType,
                             const TemplateLookup& templates, S_TickwavePending& pending)
    : m_settings(settings), m_unit(unit), m_codeType(codeType), m_templates(templates), m_pending(pending)
{
}

std::wstring_view C_UnitRun::UnitName(int unit)
{
    return kUnitNames[unit];
}

std::wstring C_UnitRun::Section(int unit)
{
    std::wstring section(UnitName(unit));
    section.append(L" Code");
    return section;
}

bool C_UnitRun::IsC() const
{
    return m_codeType == kCodeTypeC;
}

std::wstring C_UnitRun::Text(int item)
{
    const wchar_t* text = m_settings.GetText(item);
    return text != nullptr ? std::wstring(text) : std::wstring();
}

unsigned C_UnitRun::Choice(int list, int item, int textItem)
{
    const int index = m_settings.GetChoiceIndex(list, textItem);
    return static_cast<unsigned>(m_settings.GetChoiceValue(item, index, 2)) & 0xFFu;
}

std::wstring C_UnitRun::Template(std::wstring_view name) const
{
    std::wstring key(name);
    key.append(IsC() ? L"C" : L"ASM");
    return m_templates(Section(m_unit), key);
}

void C_UnitRun::Emit(int settingId, std::wstring_view block)
{
    // Asked once, so the two marks always pair up.
    C_Notation::AppendMarked(m_output, block, m_settings.IsMarked(m_unit, settingId) != 0);
}

void C_UnitRun::Fail(wchar_t registerLetter)
{
    m_pending.pending = true;
    m_pending.message = L"Illegal ";
    m_pending.message.append(UnitName(m_unit));
    m_pending.message.push_back(registerLetter);
    m_pending.message.append(L" initial time, please check parameters!");
}

} // namespace tk8::emitra
