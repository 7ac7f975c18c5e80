#include "C_OperationModeCodeGen.h"

namespace tk8::emitra {
namespace {

// Template rows: id, INI section, key. A pair is read as <name>C, then <name>ASM.
constexpr S_CodeRow kTemplateRows[] = {
    {0, L"Operation Mode Code", L"PowerDownModeMacro"},
    {1, L"Operation Mode Code", L"SlowModeMacro"},
    {2, L"Operation Mode Code", L"GreenModeMacro"},
    {3, L"Operation Mode Code", L"Slow2NormalMacro"},
    {4, L"Operation Mode Code", L"OperModecodeGenC"},
    {5, L"Operation Mode Code", L"OperModecodeGenASM"},
    {6, L"Operation Mode Code", L"FunCodeGenC"},
    {7, L"Operation Mode Code", L"FunCodeGenASM"},
    {8, L"Operation Mode Code", L"MainCodeGenC"},
    {9, L"Operation Mode Code", L"MainCodeGenASM"},
    {10, L"Operation Mode Code", L"InterruptFunCodeGenC"},
    {11, L"Operation Mode Code", L"InterruptFunCodeGenASM"},
};

// Stored-code rows: 0 the C function code, 1 the assembly one, then one CodeGen flag per unit.
constexpr S_CodeRow kStoredRows[] = {
    {0, L"Operation Mode Code", L"Code_C"},
    {1, L"Operation Mode Code", L"Code_A"},
    {2, L"Operation Mode Code", L"CodeGen"},
};

constexpr int kUnitCount = 1;

} // namespace

C_OperationModeCodeGen::C_OperationModeCodeGen() : C_Emitra(kOperationModeId, kTemplateRows, kStoredRows, kUnitCount)
{
}

int C_OperationModeCodeGen::GenerateCode(int flag)
{
    return StandardGenerateCode(flag, false);
}

int C_OperationModeCodeGen::SetUnitCodeGen(int unit, int flag)
{
    return StandardSetUnitCodeGen(unit, flag);
}

const wchar_t* C_OperationModeCodeGen::GetFunctionCode()
{
    return StandardFunctionCode();
}

const wchar_t* C_OperationModeCodeGen::GetDeclareCode()
{
    return StandardDeclareCode({{-1, L"Operation Mode Code"}});
}

} // namespace tk8::emitra
