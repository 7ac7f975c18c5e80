#include "C_FluvixCodeGen.h"

#include <iterator>

#include "C_FluvixUnitDriver.h"
#include "C_Notation.h"
#include "FluvixItems.h"

namespace tk8::emitra {
namespace {

// Template rows, numbered from 0 in the order the rule adds them; a pair is
// read as <name>C, then <name>ASM.
const C_CodeTable& Templates()
{
    static const C_CodeTable table([](C_CodeTable& t) {
        t.Section(L"Erase Code")
            .Pairs({L"FunCodeGen", L"MainCodeGen", L"FlashEraAddrCodeGen", L"FlashProEraConCodeGen",
                    L"InterruptFunCodeGen"});
        // The chip files name the RAM-count pair PERAMCNTCodeGenC / PERAMCNTCodeGenCASM.
        t.Section(L"Program Code")
            .Pairs({L"FunCodeGen", L"MainCodeGen", L"FlashProEraConCodeGen", L"FlashWorkAddrCodeGen",
                    L"FlashProgRAMAddrCodeGen"})
            .Keys({L"PERAMCNTCodeGenC", L"PERAMCNTCodeGenCASM"})
            .Pairs({L"InterruptFunCodeGen"});
    });
    return table;
}

namespace items = tk8::items::fluvix;

constexpr int kUnitCount = items::kUnitCount;
static_assert(static_cast<std::size_t>(kUnitCount) == std::size(orlith::common::peripheral_units::kFluvix));

// Each unit's function head, main call and declaration live in its own section, in unit order.
constexpr const wchar_t* kUnitSections[] = {L"Erase Code", L"Program Code"};
static_assert(std::size(kUnitSections) == static_cast<std::size_t>(kUnitCount));

// The unit text cache follows the stored-code table's four rows: per unit, C then assembly.
constexpr int kFirstCacheId = kStoredFirstUnit + kUnitCount;

constexpr S_GeneratorDescription kDescription{
    .id = kFluvixId,
    .storedSection = L"Fluvix Code",
    .unitFlagSection = L"Fluvix_{} Code",
    .unitFlagKey = L"CodeGen",
    .generateCode = E_SlotRule::kStandard,
    .mainCall = E_SlotRule::kOwn,
    .unitFlags = E_SlotRule::kStandard,
    .functionCode = E_SlotRule::kStandard,
    .declaration = E_SlotRule::kStandard,
    .declaredUnitSections = kUnitSections,
    .interruptCode = E_SlotRule::kNone,
    .templates = Templates,
};

} // namespace

C_FluvixCodeGen::C_FluvixCodeGen()
    : C_Emitra(kDescription),
      m_templates([this](std::wstring_view section, std::wstring_view key) -> const std::wstring& {
          return TemplateOf(section, key);
      })
{
}

int C_FluvixCodeGen::CacheId(int unit, int codeType)
{
    return kFirstCacheId + 2 * unit + (codeType == kCodeTypeC ? 0 : 1);
}

const wchar_t* C_FluvixCodeGen::BuildFunctionCode(int codeType, int flag)
{
    m_function.clear();
    I_PeripheralSettings* settings = Settings();
    if (settings == nullptr)
        return m_function.c_str();
    for (int unit = 0; unit < kUnitCount; ++unit) {
        if (IsUnitEnabled(kStoredFirstUnit + unit))
            m_function += UnitFunction(*settings, unit, codeType, flag);
    }
    return m_function.c_str();
}

const wchar_t* C_FluvixCodeGen::GetMainCallCode()
{
    m_mainCall.clear();
    const int codeType = CodeType();
    for (int unit = 0; unit < kUnitCount; ++unit) {
        if (IsUnitEnabled(kStoredFirstUnit + unit))
            m_mainCall += PairTemplate(codeType, kUnitSections[unit], L"MainCodeGen");
    }
    return m_mainCall.c_str();
}

const wchar_t* C_FluvixCodeGen::GetPreviewCode()
{
    m_preview.clear();
    if (I_PeripheralSettings* settings = Settings(); settings != nullptr)
        m_preview = Pass(*settings).Preview(CodeType());
    return m_preview.c_str();
}

C_UnitPass C_FluvixCodeGen::Pass(I_PeripheralSettings& settings)
{
    return C_UnitPass(
        settings, kUnitCount, [this](int unit) { return IsUnitEnabled(kStoredFirstUnit + unit); },
        [this, &settings](int unit, int codeType) { return RunUnit(settings, unit, codeType); });
}

std::wstring C_FluvixCodeGen::RunUnit(I_PeripheralSettings& settings, int unit, int codeType)
{
    C_UnitRun run(settings, unit, orlith::common::peripheral_units::kFluvix[unit], codeType, m_templates);
    C_FluvixUnitDriver::Run(run);
    return run.Output();
}

std::wstring C_FluvixCodeGen::UnitFunction(I_PeripheralSettings& settings, int unit, int codeType, int flag)
{
    if (codeType != kCodeTypeC && codeType != kCodeTypeAsm)
        return std::wstring();
    const bool shown = settings.IsUnitShown(unit) != 0;
    const int cacheId = CacheId(unit, codeType);
    std::wstring body;
    // While the flash page is up, only its own unit follows the settings as
    // they are edited; the other keeps the text it was last built with.
    if (!IsActivePeripheral() || shown || flag != 0) {
        const std::wstring fresh = RunUnit(settings, unit, codeType);
        SetUnitCache(cacheId, fresh);
        C_Notation::AppendActive(body, fresh, shown);
    } else {
        body = StoredText(cacheId);
    }
    return C_Notation::FunctionFrame(codeType, PairTemplate(codeType, kUnitSections[unit], L"FunCodeGen"), body);
}

} // namespace tk8::emitra
