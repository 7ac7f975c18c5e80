/*
 * Builds the function that switches the chip into the mode chosen on its page. ModeCode looks up
 * the mode name in kModes, reads that mode's macro from the template table and puts it into the
 * OperModecodeGen template of the requested language. GetPreviewCode and BuildFunctionCode both go
 * through ModeCode and keep their text in a member, while GetMainCallCode hands the main-call
 * template to the base helper.
 */
#include "C_OperationModeCodeGen.h"

#include "C_Notation.h"
#include "OperationModeItems.h"

namespace tk8::emitra {
namespace {

// Template rows, numbered from 0 in the order the rule adds them; a pair is
// read as <name>C, then <name>ASM.
const C_CodeTable& Templates()
{
    // The four macro keys come first as rows 0 to 3, so the pairs start at row 4 with
    // OperModecodeGenC.
    static const C_CodeTable table([](C_CodeTable& t) {
        t.Section(L"Operation Mode Code")
            .Keys({L"PowerDownModeMacro", L"SlowModeMacro", L"GreenModeMacro", L"Slow2NormalMacro"})
            .Pairs({L"OperModecodeGen", L"FunCodeGen", L"MainCodeGen", L"InterruptFunCodeGen"});
    });
    return table;
}

constexpr const wchar_t* kMainSection = L"Operation Mode Code";

// The mode table: the mode name the page writes, and the key of its macro
// template. The macro text is read when the code is built, so a template
// file loaded later takes effect.
struct S_ModeRow {
    const wchar_t* modeName;
    const wchar_t* macroKey;
};
constexpr S_ModeRow kModes[] = {
    {L"Sleep mode", L"PowerDownModeMacro"},
    {L"Slow mode", L"SlowModeMacro"},
    {L"Green mode", L"GreenModeMacro"},
    {L"Normal mode", L"Slow2NormalMacro"},
};

constexpr const wchar_t* kModePlaceholder = L"__SwitchModeValue";

constexpr S_GeneratorDescription kDescription{
    .id = kOperationModeId,
    .mainSection = kMainSection,
    .storedSection = L"Operation Mode Code",
    .unitFlagSection = L"Operation Mode Code",
    .unitFlagKey = L"CodeGen",
    .generateCode = E_SlotRule::kStandard,
    .mainCall = E_SlotRule::kOwn,
    .unitFlags = E_SlotRule::kStandard,
    .functionCode = E_SlotRule::kStandard,
    .declaration = E_SlotRule::kStandard,
    .interruptCode = E_SlotRule::kNone,
    .templates = Templates,
};

} // namespace

C_OperationModeCodeGen::C_OperationModeCodeGen() : C_Emitra(kDescription)
{
}

const wchar_t* C_OperationModeCodeGen::MacroKeyOf(std::wstring_view modeName)
{
    // A linear scan returns the first row whose name equals modeName.
    for (const S_ModeRow& row : kModes) {
        if (modeName == row.modeName)
            return row.macroKey;
    }
    return nullptr;
}

const wchar_t* C_OperationModeCodeGen::GetMainCallCode()
{
    // The description marks mainCall as kOwn, yet this override reuses the standard helper with
    // the main section.
    return StandardMainCallCode(kMainSection);
}

const wchar_t* C_OperationModeCodeGen::GetPreviewCode()
{
    m_preview.clear();
    if (I_PeripheralSettings* settings = Settings(); settings != nullptr)
        m_preview = ModeCode(settings, CodeType());
    return m_preview.c_str();
}

const wchar_t* C_OperationModeCodeGen::BuildFunctionCode(int codeType, int)
{
    m_function.clear();
    I_PeripheralSettings* settings = Settings();
    if (settings == nullptr)
        return m_function.c_str();
    // Any code type other than C is built as assembly.
    const int language = codeType == kCodeTypeC ? kCodeTypeC : kCodeTypeAsm;
    m_function = SingleUnitFunction(language, ModeCode(settings, language));
    return m_function.c_str();
}

std::wstring C_OperationModeCodeGen::ModeCode(I_PeripheralSettings* settings, int codeType) const
{
    const std::wstring mode = TextOf(settings, tk8::items::operation_mode::kMode);
    const wchar_t* macroKey = MacroKeyOf(mode);
    std::wstring code = PairTemplate(codeType, kMainSection, L"OperModecodeGen");
    // For example, "Slow mode" puts the SlowModeMacro text in place; an unknown name replaces the
    // placeholder with nothing, so the frame is written without a mode switch.
    C_Notation::ReplaceAll(code, kModePlaceholder,
                           macroKey != nullptr ? TemplateOf(kMainSection, macroKey) : std::wstring());
    return code;
}

} // namespace tk8::emitra
