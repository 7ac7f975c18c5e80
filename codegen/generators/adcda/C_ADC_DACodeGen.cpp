/*
 * Builds the converter code for two units, ADC then DA, from chip templates and the page settings.
 * A static template table names the sections and pairs the chip files supply, and the constructor
 * points each unit's template lookup at that unit's own section. The public builders (preview,
 * main calls, functions, interrupt) each clear their own member string, fill it from those
 * templates and return its c_str. A returned pointer therefore lasts until the same builder runs
 * again. Function text goes through UnitFunction, which rebuilds a unit's body or reuses the
 * cache, then Body, which runs a C_UnitRun through the DA routine or through the ADC routine that
 * EmitAdc picks.
 */
#include "C_ADC_DACodeGen.h"

#include <optional>

#include "ADC_DAItems.h"
#include "C_ADC_DAValues.h"
#include "C_AdcStandardRoutine.h"
#include "C_AdcType12Routine.h"
#include "C_AdcType34Routine.h"
#include "C_AdcType5Routine.h"
#include "C_DaRoutine.h"
#include "C_Notation.h"

namespace tk8::emitra {
namespace {

// Template rows, numbered from 0 in the order the rule adds them; a pair is
// read as <name>C, then <name>ASM.
const C_CodeTable& Templates()
{
    static const C_CodeTable table([](C_CodeTable& t) {
        // The chip files spell the section two ways; both are kept as they are read.
        t.Section(L"ADC setting Code")
            .Keys({L"ClassName"})
            .Pairs({L"FunCodeGen", L"MainCodeGen", L"ADCEnCodeGen", L"InputchannelCodeGen", L"ADRCodeGen",
                    L"InterruptEnableCodeGen", L"ANChanEnableCodeGen", L"InterVREFHCodeGen", L"VREFHEnCodeGen",
                    L"VREFHDisCodeGen", L"InterruptFunCodeGen"});
        t.Section(L"DA setting Code").Pairs({L"FunCodeGen", L"MainCodeGen", L"DAEnCodeGen", L"OutValueCodeGen"});
        t.Section(L"ADC setting Code").Pairs({L"InterruptFunCodeGen"});
        t.Section(L"ADC Setting Code")
            .Pairs({L"CLRFWRS0CodeGen", L"CLRVREGCodeGen", L"CLRAMPM2CodeGen", L"CLRADCM1CodeGen", L"BandGapEnCodeGen",
                    L"CPREnCodeGen", L"CPCKSCodeGen", L"CPONEnCodeGen", L"CPAUTOEnCodeGen", L"CPSTSCodeGen",
                    L"ACMEnCodeGen", L"AVDDREnCodeGen", L"AVEEnCodeGen", L"CPMCodeGen", L"AMPEnCodeGen",
                    L"AMPMCodeGen", L"PGIAGainSelCodeGen", L"ChopLowFreqSetCodeGen", L"CHPEnCodeGen",
                    L"AMPCKSCodeGen", L"AMPCHSCodeGen", L"ADCMCodeGen", L"FRVS0CodeGen", L"FRVS1CodeGen",
                    L"FRVSCodeGen", L"ADCKSCodeGen", L"FWRS0CodeGen", L"ACMSelCodeGen", L"AVESELCodeGen",
                    L"DTEnCodeGen", L"DTSelCodeGen", L"GXEnCodeGen", L"GREnCodeGen", L"UGBHCodeGen",
                    L"ADCM1CodeGen", L"ADCM2CodeGen", L"OffSetSelCodeGen", L"OSRSelCodeGen",
                    L"AVDDRVoltageSelCodeGen", L"ADCM3CodeGen", L"ADCClockInverseEnCodeGen",
                    L"ADCChopperEnCodeGen", L"INRENBCodeGen"});
        t.Section(L"ADC setting Code")
            .Pairs({L"FAREGEN1CodeGen", L"FAREGEN2CodeGen", L"FPGIA1ENBCodeGen", L"PGIA1Gain1SelCodeGen",
                    L"PGIA1Gain2SelCodeGen", L"PGIA1CKSCodeGen", L"FPGIA2ENBCodeGen", L"PGIA2Gain1SelCodeGen",
                    L"PGIA2Gain2SelCodeGen", L"PGIA2CKSCodeGen", L"FOP1ENBCodeGen", L"FOP1UGBCodeGen",
                    L"FOP2ENBCodeGen", L"FOP2UGBCodeGen", L"FADENBCodeGen", L"FGCHSCodeGen", L"FLVBATCodeGen"});
    });
    // Built once, on the first call, and shared by every generator object afterwards.
    return table;
}

// Template section of each unit: its function head, main call and blocks;
// also declared per enabled unit, in unit order.
constexpr const wchar_t* kUnitSections[] = {L"ADC setting Code", L"DA setting Code"};
// Declarations reuse the unit sections, ADC before DA, so a unit's declaration comes from the same
// section as its function head and main call.
constexpr const wchar_t* kDeclaredUnitSections[] = {kUnitSections[0], kUnitSections[1]};

namespace units = orlith::common::peripheral_units;
// These checks keep the section list, the item unit count and the unit-name table the same length,
// so indexing any of them by a unit number stays in range.
static_assert(std::size(kUnitSections) == std::size(units::kADC_DA));
static_assert(tk8::items::adc_da::kUnitCount == std::size(units::kADC_DA));

using tk8::items::adc_da::kADC;
using tk8::items::adc_da::kDA;
using tk8::items::adc_da::kInterrupt;

constexpr const wchar_t* kAdcSection = kUnitSections[kADC];

// Index of a language in the body cache.
std::size_t LanguageIndex(int codeType)
{
    // Only C maps to 0 and every other code type maps to 1; that slot holds assembly only because
    // each caller checks IsLanguage first.
    return codeType == kCodeTypeC ? 0 : 1;
}

bool IsLanguage(int codeType)
{
    return codeType == kCodeTypeC || codeType == kCodeTypeAsm;
}

constexpr S_GeneratorDescription kDescription{
    .id = kADC_DAId,
    .storedSection = L"ADCDA",
    .unitFlagSection = L"ADCDA_{}",
    .unitFlagKey = L"CodeGen",
    .generateCode = E_SlotRule::kStandard,
    .mainCall = E_SlotRule::kOwn, // the MainCodeGen pair of each enabled unit's section
    .unitFlags = E_SlotRule::kStandard,
    .functionCode = E_SlotRule::kStandard,
    .declaration = E_SlotRule::kStandard,
    .declaredUnitSections = kDeclaredUnitSections,
    .interruptCode = E_SlotRule::kStandard,
    .templates = Templates,
};

} // namespace

C_ADC_DACodeGen::C_ADC_DACodeGen() : C_Emitra(kDescription)
{
    // The runs name their units "ADC" and "DA", but the templates live in the units' own sections.
    for (std::size_t unit = 0; unit < kUnits; ++unit) {
        // The lookup ignores the section name the run passes and reads the key from the unit's own
        // section; it captures this and the unit number by value.
        m_unitTemplates[unit] = [this, unit](std::wstring_view, std::wstring_view key) -> const std::wstring& {
            return TemplateOf(kUnitSections[unit], key);
        };
    }
}

const wchar_t* C_ADC_DACodeGen::GetPreviewCode()
{
    m_preview.clear();
    I_PeripheralSettings* settings = Settings();
    if (settings == nullptr)
        return m_preview.c_str();
    // The page type doubles as the unit number: 0 previews the ADC body, 1 the DA body, and any
    // other page leaves the preview empty.
    const int unit = settings->GetPageType();
    if (unit == kADC || unit == kDA)
        m_preview = Body(*settings, unit, CodeType());
    return m_preview.c_str();
}

const wchar_t* C_ADC_DACodeGen::GetMainCallCode()
{
    m_mainCall.clear();
    // Enable flags are read at kStoredFirstUnit plus the unit number, so the loop visits the ADC,
    // then the DA, and skips each disabled one.
    for (int unit = 0; unit < kUnits; ++unit) {
        if (IsUnitEnabled(kStoredFirstUnit + unit))
            m_mainCall += PairTemplate(CodeType(), kUnitSections[unit], L"MainCodeGen");
    }
    return m_mainCall.c_str();
}

// A nonzero flag forces every enabled unit to be rebuilt instead of reusing its cached body; see
// UnitFunction.
const wchar_t* C_ADC_DACodeGen::BuildFunctionCode(int codeType, int flag)
{
    m_function.clear();
    I_PeripheralSettings* settings = Settings();
    if (settings == nullptr || !IsLanguage(codeType))
        return m_function.c_str();
    for (int unit = 0; unit < kUnits; ++unit) {
        if (IsUnitEnabled(kStoredFirstUnit + unit))
            m_function += UnitFunction(*settings, unit, codeType, flag);
    }
    return m_function.c_str();
}

const wchar_t* C_ADC_DACodeGen::BuildInterruptCode(int codeType)
{
    m_interrupt.clear();
    I_PeripheralSettings* settings = Settings();
    // The stored interrupt value must be exactly 1, so any other number gives no routine; the DA
    // never contributes an interrupt block.
    if (settings != nullptr && IsUnitEnabled(kStoredFirstUnit + kADC) && settings->GetInt(kInterrupt) == 1)
        m_interrupt = PairTemplate(codeType, kAdcSection, L"InterruptFunCodeGen");
    return m_interrupt.c_str();
}

int C_ADC_DACodeGen::ResetCode()
{
    // Clears both languages of both units, so until a unit is rebuilt, a build that reuses its
    // body gets empty text.
    for (auto& unit : m_bodyCache) {
        for (std::wstring& body : unit)
            body.clear();
    }
    return C_Emitra::ResetCode();
}

const std::wstring& C_ADC_DACodeGen::CachedBody(int unit, int codeType) const
{
    // A static empty string lets the method return a reference for units outside 0..1 and for
    // unknown languages.
    static const std::wstring kNone;
    if (unit < 0 || unit >= kUnits || !IsLanguage(codeType))
        return kNone;
    return m_bodyCache[static_cast<std::size_t>(unit)][LanguageIndex(codeType)];
}

std::wstring C_ADC_DACodeGen::UnitFunction(I_PeripheralSettings& settings, int unit, int codeType, int flag)
{
    const bool shown = settings.IsUnitShown(unit) != 0;
    // Example: with this generator active, the DA page shown and flag 0, the DA body is rebuilt
    // while the ADC keeps its cached body; when the generator is not active, or flag is nonzero,
    // each unit is rebuilt.
    std::wstring& cached = m_bodyCache[static_cast<std::size_t>(unit)][LanguageIndex(codeType)];
    // While one unit's page is edited only that unit is rebuilt; the other keeps the body it had.
    if (!IsActivePeripheral() || shown || flag != 0)
        cached = Body(settings, unit, codeType);
    std::wstring body;
    // The page marks come from shown and are added after the cache, so a cached body stays free of
    // them and can be reused whether or not its page is shown.
    C_Notation::AppendActive(body, cached, shown);
    return C_Notation::FunctionFrame(codeType, PairTemplate(codeType, kUnitSections[unit], L"FunCodeGen"), body);
}

std::wstring C_ADC_DACodeGen::Body(I_PeripheralSettings& settings, int unit, int codeType)
{
    const auto index = static_cast<std::size_t>(unit);
    C_UnitRun run(settings, unit, units::kADC_DA[index], codeType, m_unitTemplates[index]);
    // Callers only pass 0 or 1, so every unit other than the DA takes the ADC routine.
    if (unit == kDA)
        C_DaRoutine::Emit(run, C_DaRoutine::Compute(run.Read()));
    else
        EmitAdc(run);
    return run.Output();
}

void C_ADC_DACodeGen::EmitAdc(C_UnitRun& run) const
{
    const C_SettingsReader& read = run.Read();
    std::optional<C_SettingsReader> timer;
    // The timer reader exists only when tickwave settings do; with none, oscillator is null, the
    // default routine leaves out its ADR block and Type1 and Type2 write nothing at all.
    if (I_PeripheralSettings* timerSettings = SettingsOf(kTickwaveId); timerSettings != nullptr)
        timer.emplace(*timerSettings);
    const C_SettingsReader* oscillator = timer ? &*timer : nullptr;
    // Only an exact "Type1" to "Type5" picks a variant; any other text, the empty one included,
    // takes the default routine.
    const E_ConverterVariant variant = C_ADC_DAValues::VariantOf(TemplateOf(kAdcSection, L"ClassName"));
    switch (variant) {
    case E_ConverterVariant::kStandard:
        C_AdcStandardRoutine::Emit(run, C_AdcStandardRoutine::Compute(read, oscillator));
        break;
    case E_ConverterVariant::kType1:
    case E_ConverterVariant::kType2:
        C_AdcType12Routine::Emit(
            run, C_AdcType12Routine::Compute(read, oscillator, variant == E_ConverterVariant::kType2));
        break;
    case E_ConverterVariant::kType3:
    case E_ConverterVariant::kType4:
        C_AdcType34Routine::Emit(run, C_AdcType34Routine::Compute(read, variant == E_ConverterVariant::kType4));
        break;
    case E_ConverterVariant::kType5:
        C_AdcType5Routine::Emit(run, C_AdcType5Routine::Compute(read));
        break;
    }
}

} // namespace tk8::emitra
