#include "C_CommonCodeGen.h"

#include "C_Notation.h"

namespace tk8::emitra {
namespace {

// Template rows: id, INI section, key. A pair is read as <name>C, then <name>ASM.
constexpr S_CodeRow kTemplateRows[] = {
    {0, L"Common Code", L"IncludeCodeGenC"},
    {1, L"Common Code", L"IncludeCodeGenASM"},
    {2, L"Common Code", L"MainCodeGenC"},
    {3, L"Common Code", L"MainCodeGenASM"},
    {4, L"Common Code", L"BeginCallCodeGenC"},
    {5, L"Common Code", L"BeginCallCodeGenASM"},
    {6, L"Common Code", L"AfterCallCodeGenC"},
    {7, L"Common Code", L"AfterCallCodeGenASM"},
    {8, L"Common Code", L"LastCodeGenC"},
    {9, L"Common Code", L"LastCodeGenASM"},
    {10, L"Common Code", L"LastFunCodeGenC"},
    {11, L"Common Code", L"LastFunCodeGenASM"},
    {12, L"Common Code", L"InterruptFunCodeGenC"},
    {13, L"Common Code", L"InterruptFunCodeGenASM"},
};

// Stored-code rows: 0 the C function code, 1 the assembly one, then one CodeGen flag per unit.
constexpr S_CodeRow kStoredRows[] = {
    {0, L"Common Code", L"Code_C"},
    {1, L"Common Code", L"Code_A"},
    {2, L"Common Code", L"CodeGen"},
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
constexpr int kItemChipNameC = 17;
constexpr int kItemChipNameAsm = 18;
constexpr int kItemGenerateMain = 23;
constexpr int kItemInterruptEnable = 25;
constexpr int kItemWatchdogClear = 26;

constexpr int kUnitCount = 1;

} // namespace

C_CommonCodeGen::C_CommonCodeGen() : C_Emitra(kCommonId, kTemplateRows, kStoredRows, kUnitCount)
{
}

int C_CommonCodeGen::GenerateCode(int flag)
{
    return StandardGenerateCode(flag, true);
}

const wchar_t* C_CommonCodeGen::GetFunctionCode()
{
    return StandardFunctionCode();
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
    const bool generateMain = IntOf(chip, kItemGenerateMain) != 0;
    m_function.clear();
    if (codeType == kCodeTypeC) {
        m_function += Template(kIncludeC);
        m_function += L"__DeclareFunctionList/";
        if (generateMain)
            m_function += Template(kMainC);
        m_function += L"//__PeripheralFunctionList";
        C_Notation::ReplaceAll(m_function, L"__ChipNameH", TextOf(chip, kItemChipNameC));
    } else {
        m_function += Template(kIncludeAsm);
        if (generateMain)
            m_function += Template(kMainAsm);
        m_function += L"__PeripheralFunctionList";
        m_function += Template(kLastAsm);
        C_Notation::ReplaceAll(m_function, L"__ChipName", TextOf(chip, kItemChipNameAsm));
    }
    return m_function.c_str();
}

const wchar_t* C_CommonCodeGen::BuildInterruptCode(int codeType)
{
    return Template(codeType == kCodeTypeC ? kInterruptFunC : kInterruptFunAsm).c_str();
}

std::wstring C_CommonCodeGen::GetWatchDogCode()
{
    const bool clear = IntOf(SettingsOf(kCommonId), kItemWatchdogClear) != 0;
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
    const bool enable = IntOf(SettingsOf(kCommonId), kItemInterruptEnable) != 0;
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

const wchar_t* C_CommonCodeGen::GetInterruptCode()
{
    return StandardInterruptCode();
}

const wchar_t* C_CommonCodeGen::GetInterruptVectorCode()
{
    return StandardInterruptVectorCode();
}

} // namespace tk8::emitra
