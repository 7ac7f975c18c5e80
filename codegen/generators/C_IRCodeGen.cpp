#include "C_IRCodeGen.h"

namespace tk8::emitra {
namespace {

// Template rows: id, INI section, key. A pair is read as <name>C, then <name>ASM.
constexpr S_CodeRow kTemplateRows[] = {
    {0, L"IR Code", L"FunCodeGenC"},
    {1, L"IR Code", L"FunCodeGenASM"},
    {2, L"IR Code", L"MainCodeGenC"},
    {3, L"IR Code", L"MainCodeGenASM"},
    {4, L"IR Code", L"IROUTPinConEnCodeGenC"},
    {5, L"IR Code", L"IROUTPinConEnCodeGenASM"},
    {6, L"IR Code", L"IRCarSigOutConEnCodeGenC"},
    {7, L"IR Code", L"IRCarSigOutConEnCodeGenASM"},
    {8, L"IR Code", L"IntrvalTimeCodeGenC"},
    {9, L"IR Code", L"IntrvalTimeCodeGenASM"},
    {10, L"IR Code", L"AutoLoadTimeCodeGenC"},
    {11, L"IR Code", L"AutoLoadTimeCodeGenASM"},
    {12, L"IR Code", L"IRDutyCodeGenC"},
    {13, L"IR Code", L"IRDutyCodeGenASM"},
    {14, L"IR Code", L"InterruptFunCodeGenC"},
    {15, L"IR Code", L"InterruptFunCodeGenASM"},
};

// Stored-code rows: 0 the C function code, 1 the assembly one, then one CodeGen flag per unit.
constexpr S_CodeRow kStoredRows[] = {
    {0, L"IR Code", L"Code_C"},
    {1, L"IR Code", L"Code_A"},
    {2, L"IR Code", L"CodeGen"},
};

// Section of the generator's function head and main call.
constexpr const wchar_t* kMainSection = L"IR Code";

constexpr int kUnitCount = 1;

} // namespace

C_IRCodeGen::C_IRCodeGen() : C_Emitra(kIRId, kTemplateRows, kStoredRows, kUnitCount)
{
}

int C_IRCodeGen::GenerateCode(int flag)
{
    return StandardGenerateCode(flag, false);
}

const wchar_t* C_IRCodeGen::GetMainCallCode()
{
    return StandardMainCallCode(kMainSection);
}

int C_IRCodeGen::SetUnitCodeGen(int unit, int flag)
{
    return StandardSetUnitCodeGen(unit, flag);
}

const wchar_t* C_IRCodeGen::GetFunctionCode()
{
    return StandardFunctionCode();
}

const wchar_t* C_IRCodeGen::GetDeclareCode()
{
    return StandardDeclareCode({{-1, L"IR Code"}});
}

} // namespace tk8::emitra
