/*
 * Produces the single comparator's code from one template section, "NormalComparator Code", under
 * the standard slot rules. Body reads the settings through a C_UnitRun over unit 0, picks the
 * register layout from that section's ClassName row, computes the values with
 * C_NormalComparatorLayout and emits them into the run. GetPreviewCode returns the body alone, and
 * BuildFunctionCode frames it with SingleUnitFunction. Each keeps its text in its own member, so
 * the pointer it returns stays valid until that member is rebuilt.
 */
#include "C_NormalComparatorCodeGen.h"

#include "C_NormalComparatorLayout.h"
#include "C_Notation.h"
#include "NormalComparatorItems.h"

namespace tk8::emitra {
namespace {

// Template rows, numbered from 0 in the order the rule adds them; a pair is
// read as <name>C, then <name>ASM.
const C_CodeTable& Templates()
{
    static const C_CodeTable table([](C_CodeTable& t) {
        t.Section(L"NormalComparator Code")
            .Pairs({L"FunCodeGen", L"MainCodeGen", L"InterruptCodeGen", L"CmpEnCodeGen", L"CMP0MCodeGen",
                    L"CMP0M1CodeGen", L"OutputEnableCodeGen", L"CM0MCodeGen", L"CM0M1CodeGen", L"FCM0GCodeGen",
                    L"OutputInternalLogicEnableCodeGen"})
            .Keys({L"ClassName"});
    });
    return table;
}

constexpr const wchar_t* kMainSection = L"NormalComparator Code";

constexpr S_GeneratorDescription kDescription{
    .id = kNormalComparatorId,
    .mainSection = kMainSection,
    .storedSection = L"NormalComparator Code",
    .unitFlagSection = L"NormalComparator Code",
    .unitFlagKey = L"CodeGen",
    .generateCode = E_SlotRule::kStandard,
    .mainCall = E_SlotRule::kStandard,
    .unitFlags = E_SlotRule::kStandard,
    .functionCode = E_SlotRule::kStandard,
    .declaration = E_SlotRule::kStandard,
    .interruptCode = E_SlotRule::kStandard,
    .templates = Templates,
};

} // namespace

C_NormalComparatorCodeGen::C_NormalComparatorCodeGen()
    : C_Emitra(kDescription),
      m_templates([this](std::wstring_view section, std::wstring_view key) -> const std::wstring& {
          return TemplateOf(section, key);
      })
{
}

const wchar_t* C_NormalComparatorCodeGen::GetPreviewCode()
{
    m_preview = Body(CodeType());
    return m_preview.c_str();
}

const wchar_t* C_NormalComparatorCodeGen::BuildFunctionCode(int codeType, int)
{
    // Any code type other than C is built as assembly.
    const int language = codeType == kCodeTypeC ? kCodeTypeC : kCodeTypeAsm;
    m_function = SingleUnitFunction(language, Body(codeType));
    return m_function.c_str();
}

const wchar_t* C_NormalComparatorCodeGen::BuildInterruptCode(int)
{
    return L"";
}

std::wstring C_NormalComparatorCodeGen::Body(int codeType)
{
    I_PeripheralSettings* settings = Settings();
    // Without settings the body is empty, and BuildFunctionCode still frames that empty body.
    if (settings == nullptr)
        return std::wstring();
    // The section of the single unit is "NormalComparator Code", the unit's name and " Code".
    C_UnitRun run(*settings, tk8::items::normal_comparator::kUnit, Description().Peripheral().units[0], codeType,
                  m_templates);
    // A ClassName that is neither CodeGenType1 nor CodeGenType2, the empty one included, gives the
    // default layout.
    const E_ComparatorLayout layout = C_NormalComparatorLayout::LayoutOf(TemplateOf(kMainSection, L"ClassName"));
    C_NormalComparatorLayout::Emit(run, C_NormalComparatorLayout::Compute(run.Read(), layout));
    return run.Output();
}

} // namespace tk8::emitra
