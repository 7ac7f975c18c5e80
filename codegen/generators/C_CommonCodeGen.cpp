#include "C_CommonCodeGen.h"

#include "C_Notation.h"

namespace tk8::emitra {
namespace {

// Template rows, numbered from 0 in the order the rule adds them; a pair is
// read as <name>C, then <name>ASM.
const C_CodeTable& Templates()
{
    static const C_CodeTable table([](C_CodeTable& t) {
        t.Section(L"Common Code")
            .Pairs({L"IncludeCodeGen", L"MainCodeGen", L"BeginCallCodeGen", L"AfterCallCodeGen", L"LastCodeGen",
                    L"LastFunCodeGen", L"InterruptFunCodeGen"});
    });
    return table;
}

// The frame keeps its code and interrupt frame the standard way; it has no
// main call and no unit to switch.
constexpr S_GeneratorDescription kDescription{
    .id = kCommonId,
    .mainSection = L"Common Code",
    .storedSection = L"Common Code",
    .unitFlagSection = L"Common Code",
    .unitFlagKey = L"CodeGen",
    .generateCode = E_SlotRule::kStandard,
    .mainCall = E_SlotRule::kNone,
    .unitFlags = E_SlotRule::kNone,
    .functionCode = E_SlotRule::kStandard,
    .declaration = E_SlotRule::kOwn,
    .interruptCode = E_SlotRule::kStandard,
    .templates = Templates,
};

// Template ids, in table order.
enum : int {
    kIncludeC = 0,
    kIncludeAsm,
    kMainC,
    kMainAsm,
    kBeginCallC,
    kBeginCallAsm,
    kAfterCallC,
    kAfterCallAsm,
    kLastC,
    kLastAsm,
    kLastFunC,
    kLastFunAsm,
    kInterruptFunC,
    kInterruptFunAsm,
};

// Items of the chip-wide settings object.
using orlith::common::kChipItemChipNameAsm;
using orlith::common::kChipItemChipNameC;
using orlith::common::kChipItemGenerateMain;
using orlith::common::kChipItemInterruptControl;
using orlith::common::kChipItemWatchdogControl;

} // namespace

C_CommonCodeGen::C_CommonCodeGen() : C_Emitra(kDescription)
{
}

const wchar_t* C_CommonCodeGen::GetDeclareCode()
{
    return L"";
}

// The frame of the main file. The facade fills "__DeclareFunctionList",
// "__PeripheralFunctionList", "__MainBody" and the interrupt places the
// templates hold.
const wchar_t* C_CommonCodeGen::BuildFunctionCode(int codeType, int)
{
    I_PeripheralSettings* chip = SettingsOf(kCommonId);
    const bool generateMain = IntOf(chip, kChipItemGenerateMain) != 0;
    m_function.clear();
    if (codeType == kCodeTypeC) {
        m_function += Template(kIncludeC);
        m_function += L"__DeclareFunctionList/";
        if (generateMain)
            m_function += Template(kMainC);
        m_function += L"//__PeripheralFunctionList";
        C_Notation::ReplaceAll(m_function, L"__ChipNameH", TextOf(chip, kChipItemChipNameC));
    } else {
        m_function += Template(kIncludeAsm);
        if (generateMain)
            m_function += Template(kMainAsm);
        m_function += L"__PeripheralFunctionList";
        m_function += Template(kLastAsm);
        C_Notation::ReplaceAll(m_function, L"__ChipName", TextOf(chip, kChipItemChipNameAsm));
    }
    return m_function.c_str();
}

const wchar_t* C_CommonCodeGen::BuildInterruptCode(int codeType)
{
    return Template(codeType == kCodeTypeC ? kInterruptFunC : kInterruptFunAsm).c_str();
}

std::wstring C_CommonCodeGen::GetWatchDogCode()
{
    const bool clear = IntOf(SettingsOf(kCommonId), kChipItemWatchdogControl) != 0;
    if (CodeType() == kCodeTypeC) {
        if (!clear)
            return std::wstring();
        std::wstring text = Template(kBeginCallC);
        C_Notation::ReplaceAll(text, L"__WatchDogTimerClearValue", L"WDTR = 0x5A");
        return text;
    }
    std::wstring text = Template(kBeginCallAsm);
    if (clear) {
        C_Notation::ReplaceAll(text, L"__WatchDogTimerClearASMValue", L"MOV A, #(0x5A)\\B0MOV WDTR, A");
    } else {
        // The line goes together with its line break; a placeholder written
        // without one must not reach the source either.
        C_Notation::RemoveAll(text, L"\\__WatchDogTimerClearASMValue");
        C_Notation::RemoveAll(text, L"__WatchDogTimerClearASMValue");
    }
    return text;
}

std::wstring C_CommonCodeGen::GetFGIECode()
{
    const bool enable = IntOf(SettingsOf(kCommonId), kChipItemInterruptControl) != 0;
    if (CodeType() == kCodeTypeC) {
        if (!enable)
            return std::wstring();
        std::wstring text = Template(kAfterCallC);
        C_Notation::ReplaceAll(text, L"__FGIEValue", L"FGIE = 1");
        return text;
    }
    std::wstring text = Template(kAfterCallAsm);
    C_Notation::RemoveAll(text, L"\\__FGIEASMValue");
    C_Notation::RemoveAll(text, L"__FGIEASMValue");
    m_fgieAsm = enable ? L"\\B0BSET FGIE" : L"";
    return text;
}

std::wstring C_CommonCodeGen::GetFGIEAsmCode()
{
    return m_fgieAsm;
}

} // namespace tk8::emitra
