#include "C_SIOCodeGen.h"

namespace tk8::emitra {
namespace {

// Template rows: id, INI section, key. A pair is read as <name>C, then <name>ASM.
constexpr S_CodeRow kTemplateRows[] = {
    {0, L"SIO Code", L"FunCodeGenC"},
    {1, L"SIO Code", L"FunCodeGenASM"},
    {2, L"SIO Code", L"MainCodeGenC"},
    {3, L"SIO Code", L"MainCodeGenASM"},
    {4, L"SIO Code", L"SIOMCodeGenC"},
    {5, L"SIO Code", L"SIOMCodeGenASM"},
    {6, L"SIO Code", L"SIOCCodeGenC"},
    {7, L"SIO Code", L"SIOCCodeGenASM"},
    {8, L"SIO Code", L"SIOEnCodeGenC"},
    {9, L"SIO Code", L"SIOEnCodeGenASM"},
    {10, L"SIO Code", L"InterruptCodeGenC"},
    {11, L"SIO Code", L"InterruptCodeGenASM"},
    {12, L"SIO Code", L"InterruptFunCodeGenC"},
    {13, L"SIO Code", L"InterruptFunCodeGenASM"},
};

// Stored-code rows: 0 the C function code, 1 the assembly one, then one CodeGen flag per unit.
constexpr S_CodeRow kStoredRows[] = {
    {0, L"SIO Code", L"Code_C"},
    {1, L"SIO Code", L"Code_A"},
    {2, L"SIO Code", L"CodeGen"},
};

// Section of the generator's function head and main call.
constexpr const wchar_t* kMainSection = L"SIO Code";

constexpr int kUnitCount = 1;

} // namespace

C_SIOCodeGen::C_SIOCodeGen() : C_Emitra(kSIOId, kTemplateRows, kStoredRows, kUnitCount)
{
}

int C_SIOCodeGen::GenerateCode(int flag)
{
    return StandardGenerateCode(flag, true);
}

const wchar_t* C_SIOCodeGen::GetMainCallCode()
{
    return StandardMainCallCode(kMainSection);
}

int C_SIOCodeGen::SetUnitCodeGen(int unit, int flag)
{
    return StandardSetUnitCodeGen(unit, flag);
}

const wchar_t* C_SIOCodeGen::GetFunctionCode()
{
    return StandardFunctionCode();
}

const wchar_t* C_SIOCodeGen::GetDeclareCode()
{
    return StandardDeclareCode({{-1, L"SIO Code"}});
}

const wchar_t* C_SIOCodeGen::GetInterruptCode()
{
    return StandardInterruptCode();
}

const wchar_t* C_SIOCodeGen::GetInterruptVectorCode()
{
    return StandardInterruptVectorCode();
}

} // namespace tk8::emitra
