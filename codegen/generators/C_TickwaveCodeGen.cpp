#include "C_TickwaveCodeGen.h"

#include <string_view>

#include "CmMessage.h"
#include "C_Notation.h"
#include "C_TickwaveCounterDriver.h"
#include "C_TickwaveTimerDriver.h"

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

constexpr int kUnitCount = C_TickwaveRun::kUnitCount;
static_assert(static_cast<std::size_t>(kUnitCount) == std::size(orlith::common::peripheral_units::kTickwave));

// Interrupt enable of each unit, T0..T3 then TC0..TC3.
constexpr int kInterruptEnable[kUnitCount] = {13, 23, 59, 80, 109, 141, 173, 205};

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
    ShowPendingMessage();
    return 1;
}

const wchar_t* C_TickwaveCodeGen::GetPreviewCode()
{
    m_preview.clear();
    if (I_PeripheralSettings* settings = Settings(); settings != nullptr) {
        const int unit = settings->GetPageType();
        if (unit >= 0 && unit < kUnitCount)
            m_preview = RunDriver(*settings, unit, CodeType());
    }
    ShowPendingMessage();
    return m_preview.c_str();
}

const wchar_t* C_TickwaveCodeGen::BuildFunctionCode(int codeType, int)
{
    m_function.clear();
    const bool active = IsActivePeripheral();
    I_PeripheralSettings* settings = Settings();
    if (settings == nullptr)
        return m_function.c_str();
    std::wstring units;
    for (int unit = 0; unit < kUnitCount; ++unit) {
        if (IsUnitEnabled(kStoredFirstUnit + unit))
            units += RunDriver(*settings, unit, codeType);
    }
    std::wstring body;
    C_Notation::AppendActive(body, units, active);
    const int language = codeType == kCodeTypeC ? kCodeTypeC : kCodeTypeAsm;
    m_function = C_Notation::FunctionFrame(language, PairTemplate(language, kMainSection, L"FunCodeGen"), body);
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
            m_interrupt += PairTemplate(codeType, C_TickwaveRun::Section(unit), L"InterruptFunCodeGen");
    }
    return m_interrupt.c_str();
}

std::wstring C_TickwaveCodeGen::RunDriver(I_PeripheralSettings& settings, int unit, int codeType)
{
    C_TickwaveRun run(settings, unit, codeType, m_templates, m_pending);
    switch (unit) {
    case 0:
        C_TickwaveTimerDriver::RunT0(run);
        break;
    case 1:
        C_TickwaveTimerDriver::RunT1(run);
        break;
    case 2:
    case 3:
        C_TickwaveTimerDriver::RunT2T3(run);
        break;
    default:
        C_TickwaveCounterDriver::Run(run);
        break;
    }
    return run.Output();
}

// Several illegal values in one call leave only the last message; it is shown once.
void C_TickwaveCodeGen::ShowPendingMessage()
{
    if (!m_pending.pending)
        return;
    const std::wstring message = std::move(m_pending.message);
    m_pending = S_TickwavePending{};
    orlith::common::CmMessageBox(message.c_str(), kMessageCaption, orlith::common::kCmIconNone);
}

} // namespace tk8::emitra
