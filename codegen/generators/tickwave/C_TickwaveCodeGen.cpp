#include "C_TickwaveCodeGen.h"

#include <string_view>

#include "C_Notation.h"
#include "C_TickwaveCounterDriver.h"
#include "C_TickwaveTimerDriver.h"
#include "C_TickwaveValues.h"
#include "C_UnitPass.h"
#include "TickwaveItems.h"

namespace tk8::emitra {
namespace {

// Template rows, numbered from 0 in the order the rule adds them; a pair is
// read as <name>C, then <name>ASM.
const C_CodeTable& Templates()
{
    static const C_CodeTable table([](C_CodeTable& t) {
        t.Section(L"Timer/PWM Code").Pairs({L"FunCodeGen", L"MainCodeGen"});
        t.Section(L"T0 Code")
            .Pairs({L"T0EnCodeGen", L"RTCEnCodeGen", L"InterruptEnCodeGen", L"T0MCodeGen", L"T0CCodeGen",
                    L"InterruptFunCodeGen"});
        t.Section(L"T1 Code")
            .Pairs({L"T1EnCodeGen", L"InterruptEnCodeGen", L"T1MCodeGen", L"T1CCodeGen", L"InterruptFunCodeGen",
                    L"CaptureTimerEnCodeGen", L"CPTMCodeGen", L"ModeControlCodeGen", L"InputSrcSelCodeGen",
                    L"CounterControlCodeGen", L"EventCounterEnCodeGen"});
        // T2 and T3 share their head; their last three pairs come in different orders.
        const auto timerHead = [&t](const wchar_t* timer) -> C_CodeTable& {
            return t.With(timer)
                .Section(L"T{} Code")
                .Pairs({L"T{}EnCodeGen", L"InterruptEnCodeGen", L"InterruptFunCodeGen", L"FT{}CKSCodeGen",
                        L"FCPT{}ENCodeGen", L"FCPT{}MDCodeGen"});
        };
        timerHead(L"2").Pairs({L"T{}MCodeGen", L"CPT{}MCodeGen", L"T{}CCodeGen"});
        timerHead(L"3").Pairs({L"T{}MCodeGen", L"T{}CCodeGen", L"CPT{}MCodeGen"});
        // TC0..TC3 alike, except that TC1 puts GreenMode and PWMPeriod before its clock source.
        for (const wchar_t* counter : {L"0", L"1", L"2", L"3"}) {
            t.With(counter)
                .Section(L"TC{} Code")
                .Pairs({L"TC{}EnCodeGen", L"InterruptEnCodeGen", L"TC{}MCodeGen", L"TC{}CCodeGen", L"AutoReloadCodeGen",
                        L"FALOAD{}CodeGen", L"FTC{}OUTCodeGen", L"PWMOutenableCodeGen", L"PWMHiPulseWidthPerCodeGen"});
            if (counter == std::wstring_view(L"1"))
                t.Pairs({L"GreenModeCodeGen", L"PWMPeriodCodeGen", L"CLKSrcSelCodeGen", L"InterruptFunCodeGen"});
            else
                t.Pairs({L"CLKSrcSelCodeGen", L"InterruptFunCodeGen", L"GreenModeCodeGen", L"PWMPeriodCodeGen"});
            t.Pairs({L"FTC{}CKSCodeGen"});
        }
        t.With(L"");
    });
    return table;
}

// Section of the generator's function head and main call.
constexpr const wchar_t* kMainSection = L"Timer/PWM Code";

constexpr int kUnitCount = tk8::items::tickwave::kUnitCount;
static_assert(static_cast<std::size_t>(kUnitCount) == std::size(orlith::common::peripheral_units::kTickwave));

using tk8::items::tickwave::kInterruptEnable;

constexpr const wchar_t* kMessageCaption = L"TK8Korvane";

// GenerateCode is the timer's own (it shows the pending message); the other
// slots are the standard ones.
constexpr S_GeneratorDescription kDescription{
    .id = kTickwaveId,
    .mainSection = kMainSection,
    .storedSection = L"Tickwave",
    .unitFlagSection = L"Tickwave_{}",
    .unitFlagKey = L"CodeGen",
    .generateCode = E_SlotRule::kOwn,
    .mainCall = E_SlotRule::kStandard,
    .unitFlags = E_SlotRule::kStandard,
    .functionCode = E_SlotRule::kStandard,
    .declaration = E_SlotRule::kStandard,
    .interruptCode = E_SlotRule::kStandard,
    .templates = Templates,
};

} // namespace

C_TickwaveCodeGen::C_TickwaveCodeGen()
    : C_Emitra(kDescription),
      m_templates([this](std::wstring_view section, std::wstring_view key) -> const std::wstring& {
          return TemplateOf(section, key);
      })
{
}

int C_TickwaveCodeGen::GenerateCode(int flag)
{
    StandardGenerateCode(flag, true);
    m_pending.Show(kMessageCaption);
    return 1;
}

const wchar_t* C_TickwaveCodeGen::GetPreviewCode()
{
    m_preview.clear();
    if (I_PeripheralSettings* settings = Settings(); settings != nullptr)
        m_preview = Pass(*settings).Preview(CodeType());
    m_pending.Show(kMessageCaption);
    return m_preview.c_str();
}

const wchar_t* C_TickwaveCodeGen::BuildFunctionCode(int codeType, int)
{
    m_function.clear();
    const bool active = IsActivePeripheral();
    I_PeripheralSettings* settings = Settings();
    // Without settings nothing can be built: null keeps the stored code,
    // where an empty text would be taken as new (empty) code.
    if (settings == nullptr)
        return nullptr;
    const int language = codeType == kCodeTypeC ? kCodeTypeC : kCodeTypeAsm;
    // The whole pass is the timer page's code: every unit between one "$" pair.
    m_function = Pass(*settings).Function(language, PairTemplate(language, kMainSection, L"FunCodeGen"),
                                          E_ShownMark::kWholePass, active);
    return m_function.c_str();
}

const wchar_t* C_TickwaveCodeGen::BuildInterruptCode(int codeType)
{
    m_interrupt.clear();
    I_PeripheralSettings* settings = Settings();
    if (settings == nullptr)
        return m_interrupt.c_str();
    for (int unit = 0; unit < kUnitCount; ++unit) {
        if (IsUnitEnabled(kStoredFirstUnit + unit) && settings->GetInt(kInterruptEnable[unit]) == 1)
            m_interrupt += PairTemplate(codeType, C_UnitRun::Section(C_TickwaveValues::UnitName(unit)),
                                        L"InterruptFunCodeGen");
    }
    return m_interrupt.c_str();
}

C_UnitPass C_TickwaveCodeGen::Pass(I_PeripheralSettings& settings)
{
    return C_UnitPass(
        settings, kUnitCount, [this](int unit) { return IsUnitEnabled(kStoredFirstUnit + unit); },
        [this, &settings](int unit, int codeType) { return RunUnit(settings, unit, codeType); });
}

std::wstring C_TickwaveCodeGen::RunUnit(I_PeripheralSettings& settings, int unit, int codeType)
{
    C_UnitRun run(settings, unit, C_TickwaveValues::UnitName(unit), codeType, m_templates);
    if (unit < tk8::items::tickwave::kTC0)
        C_TickwaveTimerDriver::Run(run);
    else
        C_TickwaveCounterDriver::Run(run);
    m_pending.Keep(run);
    return run.Output();
}

} // namespace tk8::emitra
