/*
 * Holds one unit's run: template lookups keyed by the unit's section, blocks appended to the
 * output with "@" marks taken from the settings, and a failure flag with its message. Generators
 * call Template or TemplateKey, then Emit for each block, then read Output and, when HasFailed,
 * Message.
 */
#include "C_UnitRun.h"

#include "CodeGenTypes.h"
#include "C_Notation.h"

namespace tk8::emitra {

C_UnitRun::C_UnitRun(I_PeripheralSettings& settings, int unit, std::wstring_view unitName, int codeType,
                     const TemplateLookup& templates)
    : m_reader(settings), m_unit(unit), m_unitName(unitName), m_codeType(codeType), m_templates(templates)
{
}

std::wstring C_UnitRun::Section(std::wstring_view unitName)
{
    std::wstring section(unitName);
    section.append(L" Code");
    return section;
}

bool C_UnitRun::IsC() const
{
    return m_codeType == kCodeTypeC;
}

std::wstring C_UnitRun::Template(std::wstring_view name) const
{
    std::wstring key(name);
    key.append(IsC() ? L"C" : L"ASM");
    // Example: for a unit named "ADC setting", Template(L"FunCodeGen") in assembly looks up
    // section "ADC setting Code", key "FunCodeGenASM". The referenced text is copied into the
    // result.
    return m_templates(Section(m_unitName), key);
}

std::wstring C_UnitRun::TemplateKey(std::wstring_view key) const
{
    return m_templates(Section(m_unitName), key);
}

void C_UnitRun::Emit(int item, std::wstring_view block)
{
    // Asked once, so the two marks always pair up.
    C_Notation::AppendMarked(m_output, block, m_reader.Settings().IsMarked(m_unit, item) != 0);
}

void C_UnitRun::Emit(std::initializer_list<int> items, std::wstring_view block)
{
    bool marked = false;
    // Through ||, IsMarked is no longer asked once one item is marked. An empty list leaves the
    // block unmarked.
    for (const int item : items)
        marked = marked || m_reader.Settings().IsMarked(m_unit, item) != 0;
    C_Notation::AppendMarked(m_output, block, marked);
}

void C_UnitRun::Fail(std::wstring_view message)
{
    // The flag is never cleared within a run: a later Fail replaces only the message.
    m_failed = true;
    m_message.assign(message);
}

} // namespace tk8::emitra
