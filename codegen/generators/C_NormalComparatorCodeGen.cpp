#include "C_NormalComparatorCodeGen.h"

namespace tk8::emitra {
namespace {

// Template rows: id, INI section, key. A pair is read as <name>C, then <name>ASM.
constexpr S_CodeRow kTemplateRows[] = {
    {0, L"NormalComparator Code", L"FunCodeGenC"},
    {1, L"NormalComparator Code", L"FunCodeGenASM"},
    {2, L"NormalComparator Code", L"MainCodeGenC"},
    {3, L"NormalComparator Code", L"MainCodeGenASM"},
    {4, L"NormalComparator Code", L"InterruptCodeGenC"},
    {5, L"NormalComparator Code", L"InterruptCodeGenASM"},
    {6, L"NormalComparator Code", L"CmpEnCodeGenC"},
    {7, L"NormalComparator Code", L"CmpEnCodeGenASM"},
    {8, L"NormalComparator Code", L"CMP0MCodeGenC"},
    {9, L"NormalComparator Code", L"CMP0MCodeGenASM"},
    {10, L"NormalComparator Code", L"CMP0M1CodeGenC"},
    {11, L"NormalComparator Code", L"CMP0M1CodeGenASM"},
    {12, L"NormalComparator Code", L"OutputEnableCodeGenC"},
    {13, L"NormalComparator Code", L"OutputEnableCodeGenASM"},
    {14, L"NormalComparator Code", L"CM0MCodeGenC"},
    {15, L"NormalComparator Code", L"CM0MCodeGenASM"},
    {16, L"NormalComparator Code", L"CM0M1CodeGenC"},
    {17, L"NormalComparator Code", L"CM0M1CodeGenASM"},
    {18, L"NormalComparator Code", L"FCM0GCodeGenC"},
    {19, L"NormalComparator Code", L"FCM0GCodeGenASM"},
    {20, L"NormalComparator Code", L"OutputInternalLogicEnableCodeGenC"},
    {21, L"NormalComparator Code", L"OutputInternalLogicEnableCodeGenASM"},
    {22, L"NormalComparator Code", L"ClassName"},
};

// Stored-code rows: 0 the C function code, 1 the assembly one, then one CodeGen flag per unit.
constexpr S_CodeRow kStoredRows[] = {
    {0, L"NormalComparator Code", L"Code_C"},
    {1, L"NormalComparator Code", L"Code_A"},
    {2, L"NormalComparator Code", L"CodeGen"},
};

// Section of the generator's function head and main call.
constexpr const wchar_t* kMainSection = L"NormalComparator Code";

constexpr int kUnitCount = 1;

} // namespace

C_NormalComparatorCodeGen::C_NormalComparatorCodeGen() : C_Emitra(kNormalComparatorId, kTemplateRows, kStoredRows, kUnitCount)
{
}

int C_NormalComparatorCodeGen::GenerateCode(int flag)
{
    return StandardGenerateCode(flag, true);
}

const wchar_t* C_NormalComparatorCodeGen::GetMainCallCode()
{
    return StandardMainCallCode(kMainSection);
}

int C_NormalComparatorCodeGen::SetUnitCodeGen(int unit, int flag)
{
    return StandardSetUnitCodeGen(unit, flag);
}

const wchar_t* C_NormalComparatorCodeGen::GetFunctionCode()
{
    return StandardFunctionCode();
}

const wchar_t* C_NormalComparatorCodeGen::GetDeclareCode()
{
    return StandardDeclareCode({{-1, L"NormalComparator Code"}});
}

const wchar_t* C_NormalComparatorCodeGen::GetInterruptCode()
{
    return StandardInterruptCode();
}

const wchar_t* C_NormalComparatorCodeGen::GetInterruptVectorCode()
{
    return StandardInterruptVectorCode();
}

} // namespace tk8::emitra
