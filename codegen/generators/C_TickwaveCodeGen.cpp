/*
 * Generates the timer and timer/counter code, one driver run per unit. The constructor hands the
 * template rows, the stored-code rows and the unit count to the base. It also builds m_templates,
 * the lookup the drivers use to read templates through this generator. Each C_TickwaveRun gets the
 * settings, one unit, the language, that lookup and m_pending, and a driver fills its output and
 * may record an illegal-value message in m_pending. Preview covers only the shown page's unit,
 * while the function code joins every enabled unit; GenerateCode and GetPreviewCode show any
 * pending message once they finish.
 */
#include "C_TickwaveCodeGen.h"

#include "CmMessage.h"
#include "C_Notation.h"
#include "C_TickwaveCounterDriver.h"
#include "C_TickwaveTimerDriver.h"

namespace tk8::emitra {
namespace {

// Template rows: id, INI section, key. A pair is read as <name>C, then <name>ASM.
constexpr S_CodeRow kTemplateRows[] = {
    {0, L"Timer/PWM Code", L"FunCodeGenC"},
    {1, L"Timer/PWM Code", L"FunCodeGenASM"},
    {2, L"Timer/PWM Code", L"MainCodeGenC"},
    {3, L"Timer/PWM Code", L"MainCodeGenASM"},
    {4, L"T0 Code",        L"T0EnCodeGenC"},
    {5, L"T0 Code",        L"T0EnCodeGenASM"},
    {6, L"T0 Code",        L"RTCEnCodeGenC"},
    {7, L"T0 Code",        L"RTCEnCodeGenASM"},
    {8, L"T0 Code",        L"InterruptEnCodeGenC"},
    {9, L"T0 Code",        L"InterruptEnCodeGenASM"},
    {10, L"T0 Code",        L"T0MCodeGenC"},
    {11, L"T0 Code",        L"T0MCodeGenASM"},
    {12, L"T0 Code",        L"T0CCodeGenC"},
    {13, L"T0 Code",        L"T0CCodeGenASM"},
    {14, L"T0 Code",        L"InterruptFunCodeGenC"},
    {15, L"T0 Code",        L"InterruptFunCodeGenASM"},
    {16, L"T1 Code",        L"T1EnCodeGenC"},
    {17, L"T1 Code",        L"T1EnCodeGenASM"},
    {18, L"T1 Code",        L"InterruptEnCodeGenC"},
    {19, L"T1 Code",        L"InterruptEnCodeGenASM"},
    {20, L"T1 Code",        L"T1MCodeGenC"},
    {21, L"T1 Code",        L"T1MCodeGenASM"},
    {22, L"T1 Code",        L"T1CCodeGenC"},
    {23, L"T1 Code",        L"T1CCodeGenASM"},
    {24, L"T1 Code",        L"InterruptFunCodeGenC"},
    {25, L"T1 Code",        L"InterruptFunCodeGenASM"},
    {26, L"T1 Code",        L"CaptureTimerEnCodeGenC"},
    {27, L"T1 Code",        L"CaptureTimerEnCodeGenASM"},
    {28, L"T1 Code",        L"CPTMCodeGenC"},
    {29, L"T1 Code",        L"CPTMCodeGenASM"},
    {30, L"T1 Code",        L"ModeControlCodeGenC"},
    {31, L"T1 Code",        L"ModeControlCodeGenASM"},
    {32, L"T1 Code",        L"InputSrcSelCodeGenC"},
    {33, L"T1 Code",        L"InputSrcSelCodeGenASM"},
    {34, L"T1 Code",        L"CounterControlCodeGenC"},
    {35, L"T1 Code",        L"CounterControlCodeGenASM"},
    {36, L"T1 Code",        L"EventCounterEnCodeGenC"},
    {37, L"T1 Code",        L"EventCounterEnCodeGenASM"},
    {38, L"T2 Code",        L"T2EnCodeGenC"},
    {39, L"T2 Code",        L"T2EnCodeGenASM"},
    {40, L"T2 Code",        L"InterruptEnCodeGenC"},
    {41, L"T2 Code",        L"InterruptEnCodeGenASM"},
    {42, L"T2 Code",        L"InterruptFunCodeGenC"},
    {43, L"T2 Code",        L"InterruptFunCodeGenASM"},
    {44, L"T2 Code",        L"FT2CKSCodeGenC"},
    {45, L"T2 Code",        L"FT2CKSCodeGenASM"},
    {46, L"T2 Code",        L"FCPT2ENCodeGenC"},
    {47, L"T2 Code",        L"FCPT2ENCodeGenASM"},
    {48, L"T2 Code",        L"FCPT2MDCodeGenC"},
    {49, L"T2 Code",        L"FCPT2MDCodeGenASM"},
    {50, L"T2 Code",        L"T2MCodeGenC"},
    {51, L"T2 Code",        L"T2MCodeGenASM"},
    {52, L"T2 Code",        L"CPT2MCodeGenC"},
    {53, L"T2 Code",        L"CPT2MCodeGenASM"},
    {54, L"T2 Code",        L"T2CCodeGenC"},
    {55, L"T2 Code",        L"T2CCodeGenASM"},
    {56, L"T3 Code",        L"T3EnCodeGenC"},
    {57, L"T3 Code",        L"T3EnCodeGenASM"},
    {58, L"T3 Code",        L"InterruptEnCodeGenC"},
    {59, L"T3 Code",        L"InterruptEnCodeGenASM"},
    {60, L"T3 Code",        L"InterruptFunCodeGenC"},
    {61, L"T3 Code",        L"InterruptFunCodeGenASM"},
    {62, L"T3 Code",        L"FT3CKSCodeGenC"},
    {63, L"T3 Code",        L"FT3CKSCodeGenASM"},
    {64, L"T3 Code",        L"FCPT3ENCodeGenC"},
    {65, L"T3 Code",        L"FCPT3ENCodeGenASM"},
    {66, L"T3 Code",        L"FCPT3MDCodeGenC"},
    {67, L"T3 Code",        L"FCPT3MDCodeGenASM"},
    {68, L"T3 Code",        L"T3MCodeGenC"},
    {69, L"T3 Code",        L"T3MCodeGenASM"},
    {70, L"T3 Code",        L"T3CCodeGenC"},
    {71, L"T3 Code",        L"T3CCodeGenASM"},
    {72, L"T3 Code",        L"CPT3MCodeGenC"},
    {73, L"T3 Code",        L"CPT3MCodeGenASM"},
    {74, L"TC0 Code",       L"TC0EnCodeGenC"},
    {75, L"TC0 Code",       L"TC0EnCodeGenASM"},
    {76, L"TC0 Code",       L"InterruptEnCodeGenC"},
    {77, L"TC0 Code",       L"InterruptEnCodeGenASM"},
    {78, L"TC0 Code",       L"TC0MCodeGenC"},
    {79, L"TC0 Code",       L"TC0MCodeGenASM"},
    {80, L"TC0 Code",       L"TC0CCodeGenC"},
    {81, L"TC0 Code",       L"TC0CCodeGenASM"},
    {82, L"TC0 Code",       L"AutoReloadCodeGenC"},
    {83, L"TC0 Code",       L"AutoReloadCodeGenASM"},
    {84, L"TC0 Code",       L"FALOAD0CodeGenC"},
    {85, L"TC0 Code",       L"FALOAD0CodeGenASM"},
    {86, L"TC0 Code",       L"FTC0OUTCodeGenC"},
    {87, L"TC0 Code",       L"FTC0OUTCodeGenASM"},
    {88, L"TC0 Code",       L"PWMOutenableCodeGenC"},
    {89, L"TC0 Code",       L"PWMOutenableCodeGenASM"},
    {90, L"TC0 Code",       L"PWMHiPulseWidthPerCodeGenC"},
    {91, L"TC0 Code",       L"PWMHiPulseWidthPerCodeGenASM"},
    {92, L"TC0 Code",       L"CLKSrcSelCodeGenC"},
    {93, L"TC0 Code",       L"CLKSrcSelCodeGenASM"},
    {94, L"TC0 Code",       L"InterruptFunCodeGenC"},
    {95, L"TC0 Code",       L"InterruptFunCodeGenASM"},
    {96, L"TC0 Code",       L"GreenModeCodeGenC"},
    {97, L"TC0 Code",       L"GreenModeCodeGenASM"},
    {98, L"TC0 Code",       L"PWMPeriodCodeGenC"},
    {99, L"TC0 Code",       L"PWMPeriodCodeGenASM"},
    {100, L"TC0 Code",       L"FTC0CKSCodeGenC"},
    {101, L"TC0 Code",       L"FTC0CKSCodeGenASM"},
    {102, L"TC1 Code",       L"TC1EnCodeGenC"},
    {103, L"TC1 Code",       L"TC1EnCodeGenASM"},
    {104, L"TC1 Code",       L"InterruptEnCodeGenC"},
    {105, L"TC1 Code",       L"InterruptEnCodeGenASM"},
    {106, L"TC1 Code",       L"TC1MCodeGenC"},
    {107, L"TC1 Code",       L"TC1MCodeGenASM"},
    {108, L"TC1 Code",       L"TC1CCodeGenC"},
    {109, L"TC1 Code",       L"TC1CCodeGenASM"},
    {110, L"TC1 Code",       L"AutoReloadCodeGenC"},
    {111, L"TC1 Code",       L"AutoReloadCodeGenASM"},
    {112, L"TC1 Code",       L"FALOAD1CodeGenC"},
    {113, L"TC1 Code",       L"FALOAD1CodeGenASM"},
    {114, L"TC1 Code",       L"FTC1OUTCodeGenC"},
    {115, L"TC1 Code",       L"FTC1OUTCodeGenASM"},
    {116, L"TC1 Code",       L"PWMOutenableCodeGenC"},
    {117, L"TC1 Code",       L"PWMOutenableCodeGenASM"},
    {118, L"TC1 Code",       L"PWMHiPulseWidthPerCodeGenC"},
    {119, L"TC1 Code",       L"PWMHiPulseWidthPerCodeGenASM"},
    {120, L"TC1 Code",       L"GreenModeCodeGenC"},
    {121, L"TC1 Code",       L"GreenModeCodeGenASM"},
    {122, L"TC1 Code",       L"PWMPeriodCodeGenC"},
    {123, L"TC1 Code",       L"PWMPeriodCodeGenASM"},
    {124, L"TC1 Code",       L"CLKSrcSelCodeGenC"},
    {125, L"TC1 Code",       L"CLKSrcSelCodeGenASM"},
    {126, L"TC1 Code",       L"InterruptFunCodeGenC"},
    {127, L"TC1 Code",       L"InterruptFunCodeGenASM"},
    {128, L"TC1 Code",       L"FTC1CKSCodeGenC"},
    {129, L"TC1 Code",       L"FTC1CKSCodeGenASM"},
    {130, L"TC2 Code",       L"TC2EnCodeGenC"},
    {131, L"TC2 Code",       L"TC2EnCodeGenASM"},
    {132, L"TC2 Code",       L"InterruptEnCodeGenC"},
    {133, L"TC2 Code",       L"InterruptEnCodeGenASM"},
    {134, L"TC2 Code",       L"TC2MCodeGenC"},
    {135, L"TC2 Code",       L"TC2MCodeGenASM"},
    {136, L"TC2 Code",       L"TC2CCodeGenC"},
    {137, L"TC2 Code",       L"TC2CCodeGenASM"},
    {138, L"TC2 Code",       L"AutoReloadCodeGenC"},
    {139, L"TC2 Code",       L"AutoReloadCodeGenASM"},
    {140, L"TC2 Code",       L"FALOAD2CodeGenC"},
    {141, L"TC2 Code",       L"FALOAD2CodeGenASM"},
    {142, L"TC2 Code",       L"FTC2OUTCodeGenC"},
    {143, L"TC2 Code",       L"FTC2OUTCodeGenASM"},
    {144, L"TC2 Code",       L"PWMOutenableCodeGenC"},
    {145, L"TC2 Code",       L"PWMOutenableCodeGenASM"},
    {146, L"TC2 Code",       L"PWMHiPulseWidthPerCodeGenC"},
    {147, L"TC2 Code",       L"PWMHiPulseWidthPerCodeGenASM"},
    {148, L"TC2 Code",       L"CLKSrcSelCodeGenC"},
    {149, L"TC2 Code",       L"CLKSrcSelCodeGenASM"},
    {150, L"TC2 Code",       L"InterruptFunCodeGenC"},
    {151, L"TC2 Code",       L"InterruptFunCodeGenASM"},
    {152, L"TC2 Code",       L"GreenModeCodeGenC"},
    {153, L"TC2 Code",       L"GreenModeCodeGenASM"},
    {154, L"TC2 Code",       L"PWMPeriodCodeGenC"},
    {155, L"TC2 Code",       L"PWMPeriodCodeGenASM"},
    {156, L"TC2 Code",       L"FTC2CKSCodeGenC"},
    {157, L"TC2 Code",       L"FTC2CKSCodeGenASM"},
    {158, L"TC3 Code",       L"TC3EnCodeGenC"},
    {159, L"TC3 Code",       L"TC3EnCodeGenASM"},
    {160, L"TC3 Code",       L"InterruptEnCodeGenC"},
    {161, L"TC3 Code",       L"InterruptEnCodeGenASM"},
    {162, L"TC3 Code",       L"TC3MCodeGenC"},
    {163, L"TC3 Code",       L"TC3MCodeGenASM"},
    {164, L"TC3 Code",       L"TC3CCodeGenC"},
    {165, L"TC3 Code",       L"TC3CCodeGenASM"},
    {166, L"TC3 Code",       L"AutoReloadCodeGenC"},
    {167, L"TC3 Code",       L"AutoReloadCodeGenASM"},
    {168, L"TC3 Code",       L"FALOAD3CodeGenC"},
    {169, L"TC3 Code",       L"FALOAD3CodeGenASM"},
    {170, L"TC3 Code",       L"FTC3OUTCodeGenC"},
    {171, L"TC3 Code",       L"FTC3OUTCodeGenASM"},
    {172, L"TC3 Code",       L"PWMOutenableCodeGenC"},
    {173, L"TC3 Code",       L"PWMOutenableCodeGenASM"},
    {174, L"TC3 Code",       L"PWMHiPulseWidthPerCodeGenC"},
    {175, L"TC3 Code",       L"PWMHiPulseWidthPerCodeGenASM"},
    {176, L"TC3 Code",       L"CLKSrcSelCodeGenC"},
    {177, L"TC3 Code",       L"CLKSrcSelCodeGenASM"},
    {178, L"TC3 Code",       L"InterruptFunCodeGenC"},
    {179, L"TC3 Code",       L"InterruptFunCodeGenASM"},
    {180, L"TC3 Code",       L"GreenModeCodeGenC"},
    {181, L"TC3 Code",       L"GreenModeCodeGenASM"},
    {182, L"TC3 Code",       L"PWMPeriodCodeGenC"},
    {183, L"TC3 Code",       L"PWMPeriodCodeGenASM"},
    {184, L"TC3 Code",       L"FTC3CKSCodeGenC"},
    {185, L"TC3 Code",       L"FTC3CKSCodeGenASM"},
};

// Stored-code rows: 0 the C function code, 1 the assembly one, then one CodeGen flag per unit.
constexpr S_CodeRow kStoredRows[] = {
    {0, L"Tickwave",     L"Code_C"},
    {1, L"Tickwave",     L"Code_A"},
    {2, L"Tickwave_T0",  L"CodeGen"},
    {3, L"Tickwave_T1",  L"CodeGen"},
    {4, L"Tickwave_T2",  L"CodeGen"},
    {5, L"Tickwave_T3",  L"CodeGen"},
    {6, L"Tickwave_TC0", L"CodeGen"},
    {7, L"Tickwave_TC1", L"CodeGen"},
    {8, L"Tickwave_TC2", L"CodeGen"},
    {9, L"Tickwave_TC3", L"CodeGen"},
};

// Section of the generator's function head and main call.
constexpr const wchar_t* kMainSection = L"Timer/PWM Code";

// This count sizes kInterruptEnable and bounds each unit loop and the preview's page check, which
// keeps these tables and the drivers in step.
constexpr int kUnitCount = C_TickwaveRun::kUnitCount;

// Interrupt enable of each unit, T0..T3 then TC0..TC3.
constexpr int kInterruptEnable[kUnitCount] = {13, 23, 59, 80, 109, 141, 173, 205};

// Caption of the message box that ShowPendingMessage opens.
constexpr const wchar_t* kMessageCaption = L"TK8Korvane";

} // namespace

// m_templates captures this, so the generator must outlive any run that uses the lookup; the runs
// made in RunDriver are locals that end inside that call.
C_TickwaveCodeGen::C_TickwaveCodeGen()
    : C_Emitra(kTickwaveId, kTemplateRows, kStoredRows, kUnitCount),
      m_templates([this](std::wstring_view section, std::wstring_view key) -> const std::wstring& {
          // The explicit reference return type keeps the lambda from returning a copy of the
          // template; without it the result would decay to a std::wstring value.
          return TemplateOf(section, key);
      })
{
}

int C_TickwaveCodeGen::GenerateCode(int flag)
{
    // Runs the shared generate step, during which the drivers may queue a message, and the method
    // returns 1 whatever happens.
    StandardGenerateCode(flag, true);
    // The message is shown only after the shared step ends, so a build that runs many units opens
    // at most one box.
    ShowPendingMessage();
    return 1;
}

const wchar_t* C_TickwaveCodeGen::GetPreviewCode()
{
    // Clearing first means a missing settings object, or a page outside 0..kUnitCount-1, gives an
    // empty preview rather than the previous one.
    m_preview.clear();
    if (I_PeripheralSettings* settings = Settings(); settings != nullptr) {
        // The page type doubles as the unit index; for example, page 5 runs the counter driver for
        // TC1.
        const int unit = settings->GetPageType();
        if (unit >= 0 && unit < kUnitCount)
            m_preview = RunDriver(*settings, unit, CodeType());
    }
    // This runs even when no driver ran; with nothing pending it returns at once.
    ShowPendingMessage();
    return m_preview.c_str();
}

const wchar_t* C_TickwaveCodeGen::GetMainCallCode()
{
    // The main call uses the same section as the function head.
    return StandardMainCallCode(kMainSection);
}

int C_TickwaveCodeGen::SetUnitCodeGen(int unit, int flag)
{
    return StandardSetUnitCodeGen(unit, flag);
}

const wchar_t* C_TickwaveCodeGen::GetFunctionCode()
{
    return StandardFunctionCode();
}

const wchar_t* C_TickwaveCodeGen::GetDeclareCode()
{
    // The declaration is built from the Timer/PWM Code section alone, passed with the id -1 rather
    // than a unit's.
    return StandardDeclareCode({{-1, kMainSection}});
}

const wchar_t* C_TickwaveCodeGen::BuildFunctionCode(int codeType, int)
{
    // Clearing first means the early null return leaves no old text in m_function.
    m_function.clear();
    // The active state is read before the settings check and later decides, in AppendActive, how
    // the joined unit code enters the body.
    const bool active = IsActivePeripheral();
    I_PeripheralSettings* settings = Settings();
    // Without settings nothing can be built: null keeps the stored code,
    // where an empty text would be taken as new (empty) code.
    if (settings == nullptr)
        return nullptr;
    // Unit output is gathered separately so AppendActive can place it as one block.
    std::wstring units;
    // Units are joined in index order, T0 first and TC3 last, each one only when its stored
    // CodeGen flag is set.
    for (int unit = 0; unit < kUnitCount; ++unit) {
        // The unit index is shifted by kStoredFirstUnit to reach that unit's CodeGen flag among
        // the stored rows.
        if (IsUnitEnabled(kStoredFirstUnit + unit))
            units += RunDriver(*settings, unit, codeType);
    }
    std::wstring body;
    C_Notation::AppendActive(body, units, active);
    // Any code type other than C is treated as assembly for the frame and its FunCodeGen template,
    // even though the drivers above received the raw code type.
    const int language = codeType == kCodeTypeC ? kCodeTypeC : kCodeTypeAsm;
    // The head template comes from Timer/PWM Code, not from any unit's section.
    m_function = C_Notation::FunctionFrame(language, PairTemplate(language, kMainSection, L"FunCodeGen"), body);
    return m_function.c_str();
}

const wchar_t* C_TickwaveCodeGen::BuildInterruptCode(int codeType)
{
    // Unlike BuildFunctionCode, a missing settings object gives empty text here rather than null.
    m_interrupt.clear();
    I_PeripheralSettings* settings = Settings();
    if (settings == nullptr)
        return m_interrupt.c_str();
    // Every unit is checked here, not just the shown page's unit as in the preview.
    for (int unit = 0; unit < kUnitCount; ++unit) {
        // A routine is added only for a unit that is enabled and whose interrupt item is exactly
        // 1. Routines follow in unit order, each taken from that unit's own section.
        if (IsUnitEnabled(kStoredFirstUnit + unit) && settings->GetInt(kInterruptEnable[unit]) == 1)
            m_interrupt += PairTemplate(codeType, C_TickwaveRun::Section(unit), L"InterruptFunCodeGen");
    }
    return m_interrupt.c_str();
}

const wchar_t* C_TickwaveCodeGen::GetInterruptCode()
{
    return StandardInterruptCode();
}

const wchar_t* C_TickwaveCodeGen::GetInterruptVectorCode()
{
    return StandardInterruptVectorCode();
}

// Each unit is built with a fresh run, so no output carries over from one unit to the next; only
// m_pending is shared across calls.
std::wstring C_TickwaveCodeGen::RunDriver(I_PeripheralSettings& settings, int unit, int codeType)
{
    // The run gets the settings, this unit, the language, the template lookup and m_pending, where
    // a driver records an illegal value.
    C_TickwaveRun run(settings, unit, codeType, m_templates, m_pending);
    switch (unit) {
    case 0:
        C_TickwaveTimerDriver::RunT0(run);
        break;
    case 1:
        C_TickwaveTimerDriver::RunT1(run);
        break;
    case 2:
    // T2 and T3 share one driver entry; the run passes it the unit number.
    case 3:
        C_TickwaveTimerDriver::RunT2T3(run);
        break;
    // Every other unit, which the callers keep to 4..kUnitCount-1, takes the counter driver for
    // TC0..TC3.
    default:
        C_TickwaveCounterDriver::Run(run);
        break;
    }
    return run.Output();
}

// Several illegal values in one call leave only the last message; it is shown once.
void C_TickwaveCodeGen::ShowPendingMessage()
{
    // With nothing queued no box opens, which is the usual case.
    if (!m_pending.pending)
        return;
    // The message is moved out and m_pending is reset before the box opens, so the state is
    // already clear during the call and the same message cannot be shown twice.
    const std::wstring message = std::move(m_pending.message);
    m_pending = S_TickwavePending{};
    // No icon is shown with the message.
    orlith::common::CmMessageBox(message.c_str(), kMessageCaption, orlith::common::kCmIconNone);
}

} // namespace tk8::emitra
