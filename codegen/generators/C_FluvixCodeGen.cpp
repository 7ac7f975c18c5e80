#include "C_FluvixCodeGen.h"

namespace tk8::emitra {
namespace {

// Template rows: id, INI section, key. A pair is read as <name>C, then <name>ASM.
constexpr S_CodeRow kTemplateRows[] = {
    {0, L"Erase Code",   L"FunCodeGenC"},
    {1, L"Erase Code",   L"FunCodeGenASM"},
    {2, L"Erase Code",   L"MainCodeGenC"},
    {3, L"Erase Code",   L"MainCodeGenASM"},
    {4, L"Erase Code",   L"FlashEraAddrCodeGenC"},
    {5, L"Erase Code",   L"FlashEraAddrCodeGenASM"},
    {6, L"Erase Code",   L"FlashProEraConCodeGenC"},
    {7, L"Erase Code",   L"FlashProEraConCodeGenASM"},
    {8, L"Erase Code",   L"InterruptFunCodeGenC"},
    {9, L"Erase Code",   L"InterruptFunCodeGenASM"},
    {10, L"Program Code", L"FunCodeGenC"},
    {11, L"Program Code", L"FunCodeGenASM"},
    {12, L"Program Code", L"MainCodeGenC"},
    {13, L"Program Code", L"MainCodeGenASM"},
    {14, L"Program Code", L"FlashProEraConCodeGenC"},
    {15, L"Program Code", L"FlashProEraConCodeGenASM"},
    {16, L"Program Code", L"FlashWorkAddrCodeGenC"},
    {17, L"Program Code", L"FlashWorkAddrCodeGenASM"},
    {18, L"Program Code", L"FlashProgRAMAddrCodeGenC"},
    {19, L"Program Code", L"FlashProgRAMAddrCodeGenASM"},
    {20, L"Program Code", L"PERAMCNTCodeGenC"},
    {21, L"Program Code", L"PERAMCNTCodeGenCASM"},
    {22, L"Program Code", L"InterruptFunCodeGenC"},
    {23, L"Program Code", L"InterruptFunCodeGenASM"},
};

// Stored-code rows: 0 the C function code, 1 the assembly one, then one CodeGen flag per unit.
constexpr S_CodeRow kStoredRows[] = {
    {0, L"Fluvix Code",         L"Code_C"},
    {1, L"Fluvix Code",         L"Code_A"},
    {2, L"Fluvix_Erase Code",   L"CodeGen"},
    {3, L"Fluvix_Program Code", L"CodeGen"},
};

constexpr int kUnitCount = 2;

} // namespace

C_FluvixCodeGen::C_FluvixCodeGen() : C_Emitra(kFluvixId, kTemplateRows, kStoredRows, kUnitCount)
{
}

int C_FluvixCodeGen::GenerateCode(int flag)
{
    return StandardGenerateCode(flag, false);
}

int C_FluvixCodeGen::SetUnitCodeGen(int unit, int flag)
{
    return StandardSetUnitCodeGen(unit, flag);
}

const wchar_t* C_FluvixCodeGen::GetFunctionCode()
{
    return StandardFunctionCode();
}

const wchar_t* C_FluvixCodeGen::GetDeclareCode()
{
    return StandardDeclareCode({{2, L"Erase Code"}, {3, L"Program Code"}});
}

} // namespace tk8::emitra
