/*
 * Generates the comparator code for CMP0..CMP2. It holds a shared template table and a generator
 * description that plugs the standard slot rules into C_Emitra. Each unit build hands that
 * comparator's C_UnitRun to C_TrivelaComparator. Function code goes through a C_UnitPass whose
 * unit callback, UnitText, either rebuilds a unit with RunUnit or returns the text kept in
 * m_unitCache, so RunUnit is where every unit's text is produced. The preview pass calls RunUnit
 * directly and never touches the cache, and ResetCode empties the cache before the base reset.
 */
#include "C_TrivelaCodeGen.h"

#include <string_view>

#include "C_TrivelaComparator.h"
#include "TrivelaItems.h"

namespace tk8::emitra {
namespace {

// Template rows, numbered from 0 in the order the rule adds them; a pair is
// read as <name>C, then <name>ASM.
const C_CodeTable& Templates()
{
    // Built once, on the first call, and then shared by every generator instance. Rows are added
    // in the order the rule runs, so CMP0's rows come before CMP1's.
    static const C_CodeTable table([](C_CodeTable& t) {
        t.Section(L"Trivela Code").Pairs({L"FunCodeGen", L"MainCodeGen"});
        for (const wchar_t* cmp : {L"0", L"1", L"2"}) {
            t.With(cmp)
                .Section(L"CMP{} Code")
                .Pairs({L"CMP{}EnCodeGen", L"CMP{}InterruptCodeGen", L"CMP{}OutputEnCodeGen", L"CMP{}MCodeGen",
                        L"InterruptFunCodeGen"})
                .Keys({L"ClassName"})
                .Pairs({L"CMP{}SFCodeGen", L"CMP{}GCodeGen", L"CMDB{}CodeGen"});
            // CMP1 and CMP2 end with a CM<n>M pair; CMP0 does not.
            if (cmp != std::wstring_view(L"0"))
                t.Pairs({L"CM{}MCodeGen"});
        }
        t.With(L"");
    });
    return table;
}

constexpr const wchar_t* kMainSection = L"Trivela Code";

namespace items = tk8::items::trivela;
constexpr int kUnitCount = items::kUnitCount;
// The unit name table must hold exactly one entry per unit, because UnitName indexes it without a
// check.
static_assert(static_cast<std::size_t>(kUnitCount) == std::size(orlith::common::peripheral_units::kTrivela));

constexpr S_GeneratorDescription kDescription{
    .id = kTrivelaId,
    .mainSection = kMainSection,
    .storedSection = L"Trivela Code",
    .unitFlagSection = L"Trivela Code",
    .unitFlagKey = L"{}_CodeGen",
    .generateCode = E_SlotRule::kStandard,
    .mainCall = E_SlotRule::kStandard,
    .unitFlags = E_SlotRule::kStandard,
    .functionCode = E_SlotRule::kStandard,
    .declaration = E_SlotRule::kStandard,
    .interruptCode = E_SlotRule::kStandard,
    .templates = Templates,
};

std::wstring_view UnitName(int unit)
{
    // No range check is made, so callers must pass 0..kUnitCount-1, as the loop in
    // BuildInterruptCode does.
    return orlith::common::peripheral_units::kTrivela[unit];
}

// Index of a language in the unit cache; -1 for a code type that is neither.
int CacheLanguage(int codeType)
{
    if (codeType == kCodeTypeC)
        return 0;
    // kCodeTypeC maps to 0 and kCodeTypeAsm to 1. For -1, UnitText still builds the unit but
    // neither stores nor reads a cached text.
    return codeType == kCodeTypeAsm ? 1 : -1;
}

} // namespace

C_TrivelaCodeGen::C_TrivelaCodeGen()
    : C_Emitra(kDescription),
      m_templates([this](std::wstring_view section, std::wstring_view key) -> const std::wstring& {
          // Unit runs look up their templates through this generator's own table.
          return TemplateOf(section, key);
      })
{
}

const wchar_t* C_TrivelaCodeGen::GetPreviewCode()
{
    m_preview.clear();
    if (I_PeripheralSettings* settings = Settings(); settings != nullptr) {
        // Every unit passes the filter, and units are built by RunUnit rather than UnitText, so
        // the preview neither reads nor writes the cache.
        const C_UnitPass pass(
            *settings, kUnitCount, [](int) { return true; },
            [this, settings](int unit, int codeType) { return RunUnit(*settings, unit, codeType); });
        m_preview = pass.Preview(CodeType());
    }
    return m_preview.c_str();
}

const wchar_t* C_TrivelaCodeGen::BuildFunctionCode(int codeType, int flag)
{
    m_function.clear();
    I_PeripheralSettings* settings = Settings();
    if (settings == nullptr)
        return m_function.c_str();
    // Any code type other than C is built as assembly.
    const int language = codeType == kCodeTypeC ? kCodeTypeC : kCodeTypeAsm;
    m_function = Pass(*settings, flag).Function(language, PairTemplate(language, kMainSection, L"FunCodeGen"),
                                                E_ShownMark::kEachShownUnit, false);
    return m_function.c_str();
}

const wchar_t* C_TrivelaCodeGen::BuildInterruptCode(int codeType)
{
    m_interrupt.clear();
    I_PeripheralSettings* settings = Settings();
    if (settings == nullptr)
        return m_interrupt.c_str();
    for (int unit = 0; unit < kUnitCount; ++unit) {
        // Enable flags are stored from kStoredFirstUnit on, so unit 0 is checked at
        // kStoredFirstUnit. An interrupt setting other than exactly 1 adds nothing.
        if (IsUnitEnabled(kStoredFirstUnit + unit) && settings->GetInt(items::InterruptItem(unit)) == 1)
            m_interrupt += PairTemplate(codeType, C_UnitRun::Section(UnitName(unit)), L"InterruptFunCodeGen");
    }
    return m_interrupt.c_str();
}

int C_TrivelaCodeGen::ResetCode()
{
    // The cache is emptied before the base reset, so no unit text survives it. The base result is
    // returned unchanged.
    for (auto& languages : m_unitCache)
        for (std::wstring& text : languages)
            text.clear();
    return C_Emitra::ResetCode();
}

C_UnitPass C_TrivelaCodeGen::Pass(I_PeripheralSettings& settings, int flag)
{
    return C_UnitPass(
        settings, kUnitCount, [this](int unit) { return IsUnitEnabled(kStoredFirstUnit + unit); },
        [this, &settings, flag](int unit, int codeType) { return UnitText(settings, unit, codeType, flag); });
}

std::wstring C_TrivelaCodeGen::UnitText(I_PeripheralSettings& settings, int unit, int codeType, int flag)
{
    const int language = CacheLanguage(codeType);
    // Off the comparator page, on the unit's own page, or when asked to rebuild
    // everything, the unit is built afresh; otherwise its last text stands.
    if (!IsActivePeripheral() || settings.IsUnitShown(unit) != 0 || flag != 0) {
        std::wstring text = RunUnit(settings, unit, codeType);
        // A rebuilt text replaces the cached one for its language, so later calls with flag 0
        // return it while another unit's page is shown.
        if (language >= 0)
            m_unitCache[static_cast<std::size_t>(unit)][static_cast<std::size_t>(language)] = text;
        return text;
    }
    // An unknown language has no cache slot, so a unit that is not rebuilt yields empty text.
    if (language < 0)
        return std::wstring();
    return m_unitCache[static_cast<std::size_t>(unit)][static_cast<std::size_t>(language)];
}

std::wstring C_TrivelaCodeGen::RunUnit(I_PeripheralSettings& settings, int unit, int codeType)
{
    C_UnitRun run(settings, unit, UnitName(unit), codeType, m_templates);
    // The unit section's ClassName picks the register variant: exactly "Type1" gives Type1,
    // anything else gives normal.
    C_TrivelaComparator::Run(run, TemplateOf(C_UnitRun::Section(UnitName(unit)), L"ClassName"));
    return run.Output();
}

} // namespace tk8::emitra
