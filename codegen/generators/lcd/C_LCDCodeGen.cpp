/*
 * Drives the LCD generator's single initialisation routine. The description binds every slot to
 * the "LCD Code" section with the standard rules and no interrupt code, and the template table
 * lists that section's rows. Body is the one path that both the preview and the function code
 * take: it picks the layout named by the ClassName template, computes that layout's blocks from
 * the settings and lets a C_UnitRun fill them for the code type.
 */
#include "C_LCDCodeGen.h"

#include "C_LCDLayouts.h"
#include "C_Notation.h"
#include "LCDItems.h"

namespace tk8::emitra {
namespace {

// Template rows, numbered from 0 in the order the rule adds them; a pair is
// read as <name>C, then <name>ASM.
const C_CodeTable& Templates()
{
    // Built once, on the first call, and kept from then on; the order of these calls fixes the row
    // numbers, so reordering them renumbers the rows.
    static const C_CodeTable table([](C_CodeTable& t) {
        t.Section(L"LCD Code")
            .Pairs({L"FunCodeGen", L"MainCodeGen", L"ControlEnCodeGen", L"LCDMCodeGen", L"VLCDCodeGen",
                    L"ChargePumpConEnCodeGen", L"InterruptFunCodeGen", L"ComSelCodeGen", L"BankEnCodeGen",
                    L"RCLKCodeGen", L"P3SegCodeGen", L"BiasCodeGen", L"LCDM1CodeGen", L"RateCodeGen",
                    L"LCDREFCodeGen", L"DriverTypeCodeGen", L"LCDM2CodeGen", L"VPPINTLCodeGen"})
            .Keys({L"ClassName"})
            .Pairs({L"LCDResisterSelCodeGen", L"BandGapSelCodeGen", L"P2SegCodeGen"});
    });
    return table;
}

// Every LCD template lives here; the one unit's section is the same ("LCD" + " Code").
constexpr const wchar_t* kSection = L"LCD Code";
constexpr const wchar_t* kClassNameKey = L"ClassName";
constexpr const wchar_t* kUnitName = orlith::common::peripheral_units::kLCD[tk8::items::lcd::kUnit];

constexpr S_GeneratorDescription kDescription{
    .id = kLCDId,
    .mainSection = kSection,
    .storedSection = kSection,
    .unitFlagSection = kSection,
    .unitFlagKey = L"CodeGen",
    .generateCode = E_SlotRule::kStandard, // BuildFunctionCode(100) and (500); no interrupt code
    .mainCall = E_SlotRule::kStandard,
    .unitFlags = E_SlotRule::kStandard,
    .functionCode = E_SlotRule::kStandard,
    .declaration = E_SlotRule::kStandard,
    .interruptCode = E_SlotRule::kNone,
    .templates = Templates,
};

} // namespace

C_LCDCodeGen::C_LCDCodeGen()
    : C_Emitra(kDescription),
      m_templates([this](std::wstring_view section, std::wstring_view key) -> const std::wstring& {
          return TemplateOf(section, key);
      })
{
}

const wchar_t* C_LCDCodeGen::GetPreviewCode()
{
    m_preview = Body(CodeType());
    return m_preview.c_str();
}

const wchar_t* C_LCDCodeGen::BuildFunctionCode(int codeType, int)
{
    m_function = SingleUnitFunction(codeType, Body(codeType));
    return m_function.c_str();
}

std::wstring C_LCDCodeGen::Body(int codeType) const
{
    I_PeripheralSettings* settings = Settings();
    if (settings == nullptr)
        return std::wstring();
    // The ClassName template is read on every build, so the layout always follows its current
    // text.
    const E_LCDLayout layout = C_LCDLayouts::LayoutOf(TemplateOf(kSection, kClassNameKey));
    const S_LCDValues values = C_LCDLayouts::Compute(layout, C_SettingsReader(*settings));
    C_UnitRun run(*settings, tk8::items::lcd::kUnit, kUnitName, codeType, m_templates);
    C_LCDLayouts::Emit(run, values);
    return run.Output();
}

} // namespace tk8::emitra
